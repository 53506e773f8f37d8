#pragma once

#include "split_join/OperationUi.h"

#include <cstdint>
#include <string>

struct SplitRequest {
    std::string source;       // path text of the file to split
    std::string targetFolder; // never empty
    std::int64_t pieceSize;   // bytes, at least 1
};

// Cuts the source into its piece set in the target folder, from opening the source to the
// completion box. Errors other than a failed piece creation are raised to the caller.
void SplitFile(OperationUi& ui, const SplitRequest& request);
