// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spawn.h"

#include "Compare.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// Starts programs with posix_spawn for the bench and waits for them. SpawnSeconds times a start
// and collects the child itself, while SpawnReporting returns the child for the caller to pass to
// WaitFor. EnvironmentWith prepares the variables that SpawnReporting takes, and WaitForNoChildren
// polls until children collected elsewhere are gone. A program that cannot be started ends the
// whole run.
extern char** environ;

namespace {

constexpr auto kMostChildWait = std::chrono::seconds(10);
constexpr auto kChildPoll = std::chrono::microseconds(200);

[[noreturn]] void Fail(const std::string& program, int error) {
    std::cerr << "bench: cannot start " << program << ": " << std::strerror(error) << std::endl;
    std::exit(1);
}

// The pointers refer into texts, which must stay alive and unchanged until posix_spawn has
// returned. The closing null marks the end of the array, as argv and envp require.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const auto& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

bool HasChildren() {
    // Linux lists children under the thread that created them, so the file of every thread is
    // looked at until one names a child.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        std::string child;
        if (children >> child)
            return true;
    }
    return false;
}

} // namespace

void WaitFor(pid_t child) {
    int status = 0;
    // A signal can interrupt the wait, which is then repeated; any other failure ends it.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

void WaitForNoChildren() {
    const auto until = std::chrono::steady_clock::now() + kMostChildWait;
    while (HasChildren()) {
        if (std::chrono::steady_clock::now() > until) {
            std::cerr << "bench: a started program did not end" << std::endl;
            std::exit(1);
        }
        std::this_thread::sleep_for(kChildPoll);
    }
}

double SpawnSeconds(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& folder) {
    std::vector<char*> argv = Pointers(arguments);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    pid_t child = 0;
    int error = 0;
    // The setup and release of the spawn attributes are timed along with the spawn; the error
    // check and the wait for the child are not.
    const double seconds = Seconds([&] {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        error = posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    });
    // posix_spawn returns its error number instead of setting errno, so the value is handed on to
    // Fail.
    if (error != 0)
        Fail(program, error);
    WaitFor(child);
    return seconds;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& set) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // An entry whose name is in set is dropped here and appended with its new value below.
        // Setting QT_QPA_PLATFORM to xcb thus leaves no older entry for the child to find first.
        const std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const auto& [setName, value] : set)
            replaced = replaced || setName == name;
        if (!replaced)
            environment.push_back(text);
    }
    for (const auto& [name, value] : set)
        environment.push_back(name + "=" + value);
    return environment;
}

pid_t SpawnReporting(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder, int report, const std::vector<std::string>& environment) {
    // The program's path becomes argv[0] here, whereas SpawnSeconds expects the name among its
    // arguments.
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(all);
    std::vector<char*> envp = Pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // The child finds the report under the fixed number 3, whatever number the caller's descriptor
    // has.
    posix_spawn_file_actions_adddup2(&actions, report, 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        Fail(program, error);
    return child;
}
