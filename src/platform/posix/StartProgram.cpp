#include "platform/StartProgram.h"

#include "platform/ProgramStart.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

struct Program {
    std::string path;
    std::vector<std::string> arguments; // the program's own name first
};

Program Parse(const std::string& commandLine, const std::string& currentDir) {
    ProgramStart start = PlanProgramStart(commandLine, currentDir);
    return {std::move(start.file), std::move(start.arguments)};
}

// In the grandchild, between fork and exec, only async-signal-safe calls: report errno through the pipe.
[[noreturn]] void Fail(int pipe) {
    const int error = errno;
    [[maybe_unused]] const auto written = write(pipe, &error, sizeof error);
    _exit(127);
}

[[noreturn]] void RunGrandchild(const Program& program, char* const* argv, const std::string& currentDir,
                                int pipe) {
    if (!currentDir.empty() && chdir(currentDir.c_str()) != 0)
        Fail(pipe);
    // Only standard input, output and error and the report pipe stay open in the game.
    if (dup2(pipe, 3) < 0 || fcntl(3, F_SETFD, FD_CLOEXEC) < 0)
        Fail(pipe);
    closefrom(4);
    execv(program.path.c_str(), argv);
    Fail(3);
}

} // namespace

std::uint16_t StartProgram(const std::string& commandLine, const std::string& currentDir, std::uint16_t) {
    const Program program = Parse(commandLine, currentDir);
    if (program.path.empty())
        return ENOENT;
    std::vector<char*> argv;
    for (const auto& argument : program.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return std::uint16_t(errno & 0xFFFF);
    // The game is a grandchild: its parent ends at once, so it never stays behind as a zombie of ours.
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return std::uint16_t(error & 0xFFFF);
    }
    if (child == 0) {
        close(report[0]);
        setsid();
        const pid_t grandchild = fork();
        if (grandchild < 0)
            Fail(report[1]);
        if (grandchild == 0)
            RunGrandchild(program, argv.data(), currentDir, report[1]);
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    // Nothing read: the pipe closed on a successful exec.
    return got == sizeof error ? std::uint16_t(error & 0xFFFF) : 0;
}

} // namespace platform
