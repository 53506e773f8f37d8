/*
 * Starts a program with posix_spawnp, waits for it with wait4, and turns two clock readings and
 * the kernel's usage record into a Sample. FileActions owns the list of steps the child takes
 * before the program runs, so an exception on the way out still frees it. A run that fails gives
 * no Sample, only an exception.
 */
#include "bench/Spawn.h"

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
}

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

} // namespace

Sample RunProgram(const std::vector<std::string>& argv, const std::string& folder,
                  const std::string& stdoutPath) {
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // The array borrows argv's characters and must end in a null pointer; argv has to hold at
    // least the program name.
    args.push_back(nullptr);

    FileActions actions;
    const std::string output = stdoutPath.empty() ? "/dev/null" : stdoutPath;
    // The actions run in the order they are added, so the output opens before the folder changes.
    posix_spawn_file_actions_addopen(actions.Get(), 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addchdir_np(actions.Get(), folder.c_str());

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failure = posix_spawnp(&pid, args[0], actions.Get(), nullptr, args.data(), environ);
    if (failure != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failure));
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        throw std::runtime_error("lost " + argv[0]);
    const auto end = std::chrono::steady_clock::now();
    // The message carries the raw wait status, in which exit code 1 reads as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed with status " + std::to_string(status));

    Sample sample;
    sample.wallSeconds = std::chrono::duration<double>(end - start).count();
    sample.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    // Linux counts these blocks in units of 512 bytes: 8 blocks give 4096.
    sample.bytesDirtied = usage.ru_oublock * 512LL;
    return sample;
}
