/*
 * Gathers facts about the machine from system calls, /proc and shell commands. The core count
 * falls back to 1, and the CPU model and command output to "unknown", so a fact that cannot be
 * read does not stop the caller.
 */
#include "bench/Machine.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sched.h>
#include <sys/utsname.h>

// Counts the cores in this process's affinity mask, so a run pinned to two cores gives 2 on a
// larger machine.
int CoreCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return CPU_COUNT(&set);
}

std::string TodayUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%F", &utc);
    return text;
}

std::string CpuModel() {
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            // Steps over the colon and the space after it.
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    }
    return "unknown";
}

std::string KernelRelease() {
    utsname name{};
    uname(&name);
    return name.release;
}

std::string FirstLineOf(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "unknown";
    char line[256] = "";
    if (std::fgets(line, sizeof line, pipe) == nullptr)
        line[0] = '\0';
    pclose(pipe);
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text.empty() ? "unknown" : text;
}
