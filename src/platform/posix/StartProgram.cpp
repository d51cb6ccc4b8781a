#include "platform/StartProgram.h"

#include "platform/CurrentDirectory.h"
#include "platform/WindowsCommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Where a program named in a command line is: a name with a separator is taken relative to this
// program's current directory, a bare name is looked for there and then on PATH.
std::string Locate(const std::string& name) {
    const std::string here = CurrentDirectory().value_or(".") + "/";
    if (name.find('/') != std::string::npos)
        return name.front() == '/' ? name : here + name;
    if (IsExecutableFile(here + name))
        return here + name;
    const char* path = std::getenv("PATH");
    for (std::string rest = path != nullptr ? path : ""; !rest.empty();) {
        const std::size_t colon = rest.find(':');
        const std::string folder = rest.substr(0, colon);
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (IsExecutableFile(candidate))
            return candidate;
    }
    return here + name;
}

struct Program {
    std::string path;
    std::vector<std::string> arguments; // the program's own name first
};

Program Parse(const std::string& commandLine) {
    const auto candidates = ProgramCandidates(commandLine);
    if (candidates.empty())
        return {};
    ProgramCandidate chosen = candidates.front();
    for (const auto& candidate : candidates) {
        if (IsExecutableFile(Locate(candidate.program))) {
            chosen = candidate;
            break;
        }
    }
    Program program{Locate(chosen.program), {chosen.program}};
    for (auto& argument : SplitArguments(chosen.rest))
        program.arguments.push_back(std::move(argument));
    return program;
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
    const Program program = Parse(commandLine);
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
