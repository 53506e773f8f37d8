#pragma once

#include "bench/Sample.h"

#include <string>
#include <vector>

// Runs a program without a shell, in folder, with its standard output sent to stdoutPath
// (an absolute path, created anew) or to /dev/null when that is empty. The time runs from
// the spawn to the reaped exit, so it holds the program's start-up. Raises
// std::runtime_error when the program cannot start or exits with a failure.
Sample RunProgram(const std::vector<std::string>& argv, const std::string& folder,
                  const std::string& stdoutPath);
