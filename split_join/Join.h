#pragma once

#include "split_join/OperationUi.h"

#include <string>

// The bytes an extension may not hold: " * / : < > ? \ |
extern const std::string IllegalExtensionChars;
bool HasIllegalExtensionChar(const std::string& extension);

struct JoinRequest {
    std::string firstPiece;   // path text of the ".001" piece
    std::string extension;    // extension of the joined file, with or without its dot
    std::string targetFolder; // never empty
    bool deletePieces;        // delete each piece once copied, and the extension file
};

enum class JoinOutcome {
    Done,                   // the success box was shown
    Stopped,                // a box stopped it; the extension field stays as it is
    StoppedRestoreExtension // a box stopped it; the extension field takes the saved one
};

// From the test that the first piece exists to the success box. Errors other than a
// failed creation of the joined file are raised to the caller.
JoinOutcome JoinPieces(OperationUi& ui, const JoinRequest& request);
