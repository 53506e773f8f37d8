#pragma once

#include "split_join/OperationUi.h"

#include <string>

enum class ReadOnlyAnswer { NotReadOnly = 0, Agreed = 1, Declined = 2 };

// For a read-only file, asks whether to go on and on Yes clears the read-only flag alone;
// whether the flag really went is not examined. A file whose attributes cannot be read
// counts as not read-only: the caller's next step on it reports the trouble.
ReadOnlyAnswer ConfirmClearReadOnly(OperationUi& ui, const std::string& path);
