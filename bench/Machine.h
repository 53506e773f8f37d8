#pragma once

#include <string>

// What the figures were measured on, for the report.
int CoreCount();
std::string TodayUtc();
std::string CpuModel();
std::string KernelRelease();
// First line that a command prints (run through the shell, never timed).
std::string FirstLineOf(const std::string& command);
