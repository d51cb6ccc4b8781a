// SPDX-License-Identifier: GPL-3.0-or-later
// The installed tarvo command: makes the user's program directory, copies into it the shipped defaults
// that are missing there, and starts the launcher in it, since the launcher takes its program directory
// from its current directory. The defaults and the launcher are found relative to this program, so an
// installation works under any prefix, and a staged one in the build folder too.
#include "ProgramHome.h"
#include "SeedFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kShippedFiles[] = {"Tarvo.dat", "Tarvo.ini", "Tarvo.hlp"};

std::filesystem::path OwnFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void MakeFolder(const std::filesystem::path& home) {
    std::error_code error;
    std::filesystem::create_directories(home, error);
    if (error)
        throw std::runtime_error("cannot create the program directory " + home.string() + ": " +
                                 error.message());
}

// The launcher is given its own path and nothing else: it takes no options.
[[noreturn]] void StartLauncher(const std::filesystem::path& launcher, const std::filesystem::path& home) {
    if (chdir(home.c_str()) != 0)
        throw std::runtime_error("cannot enter " + home.string() + ": " + std::strerror(errno));
    std::string path = launcher.string();
    char* arguments[] = {path.data(), nullptr};
    execv(path.c_str(), arguments);
    throw std::runtime_error("cannot start " + path + ": " + std::strerror(errno));
}

} // namespace

int main() {
    try {
        const std::filesystem::path installed = OwnFolder();
        const std::filesystem::path home = ProgramHome();
        MakeFolder(home);
        const std::filesystem::path defaults = (installed / TARVO_DEFAULTS_FROM_BIN).lexically_normal();
        for (const char* name : kShippedFiles)
            SeedFile(defaults / name, home / name);
        StartLauncher((installed / TARVO_LAUNCHER_FROM_BIN).lexically_normal(), home);
    } catch (const std::exception& error) {
        std::cerr << "tarvo: " << error.what() << '\n';
        return 1;
    }
}
