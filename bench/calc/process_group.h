#pragma once

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace calc_bench {

// A program started in a process group of its own, so that ending the group also ends what
// it started (soffice runs soffice.bin under a starter process). The group ends with the
// object, and with the benchmark when it is interrupted.
class ProcessGroup final {
public:
    // Starts `argv[0]` (a full path) with `env` as its whole environment, its output in
    // `logFile`. `pid()` is 0 when it could not be started.
    ProcessGroup(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                 const std::string& logFile)
    {
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> vars;
        for (const auto& e : env)
            vars.push_back(const_cast<char*>(e.c_str()));
        vars.push_back(nullptr);

        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            const int out = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int in = ::open("/dev/null", O_RDONLY);
            if (out >= 0) {
                ::dup2(out, STDOUT_FILENO);
                ::dup2(out, STDERR_FILENO);
            }
            if (in >= 0)
                ::dup2(in, STDIN_FILENO);
            ::execve(args[0], args.data(), vars.data());
            ::_exit(127);
        }
        if (pid < 0)
            return;
        ::setpgid(pid, pid);  // also here, so the group exists before either side goes on
        pid_ = pid;
        remember(pid);
    }
    ~ProcessGroup() { stop(); }
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    pid_t pid() const { return pid_; }

    // The started program itself has not ended.
    bool running()
    {
        if (pid_ == 0 || exited_)
            return false;
        int status = 0;
        exited_ = ::waitpid(pid_, &status, WNOHANG) == pid_;
        return !exited_;
    }

    // Asks the whole group to end, then kills what is left of it after `graceMs`.
    void stop(int graceMs = 10000)
    {
        if (pid_ == 0)
            return;
        ::kill(-pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
        while (groupAlive() && std::chrono::steady_clock::now() < deadline) {
            reap();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(-pid_, SIGKILL);
        const auto killed = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (groupAlive() && std::chrono::steady_clock::now() < killed) {
            reap();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        reap();
        forget(pid_);
        pid_ = 0;
    }

    // Kills every group still started, from a signal handler: only async-signal-safe calls.
    static void killAllFromSignal()
    {
        for (const pid_t group : groups())
            if (group != 0)
                ::kill(-group, SIGKILL);
    }

private:
    bool groupAlive() const { return ::kill(-pid_, 0) == 0 || errno != ESRCH; }
    void reap()
    {
        // The started program is our child; what it started belongs to the group but is
        // reaped by init once its parent has gone.
        if (!exited_) {
            int status = 0;
            exited_ = ::waitpid(pid_, &status, WNOHANG) == pid_;
        }
    }

    static std::array<volatile pid_t, 8>& groups()
    {
        static std::array<volatile pid_t, 8> all{};
        return all;
    }
    static void remember(pid_t group)
    {
        for (auto& slot : groups())
            if (slot == 0) {
                slot = group;
                return;
            }
    }
    static void forget(pid_t group)
    {
        for (auto& slot : groups())
            if (slot == group)
                slot = 0;
    }

    pid_t pid_ = 0;
    bool exited_ = false;
};

}  // namespace calc_bench
