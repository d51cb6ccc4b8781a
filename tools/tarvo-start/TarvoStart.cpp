// SPDX-License-Identifier: GPL-3.0-or-later
// The installed tarvo command: makes the user's program directory, copies into it the shipped defaults
// that are missing there, and starts the launcher in it, since the launcher takes its program directory
// from its current directory. The defaults and the launcher are found relative to this program, so an
// installation works under any prefix, and a staged one in the build folder too.
#include "CommandLine.h"
#include "LinuxDefaults.h"
#include "ProgramHome.h"
#include "SeedFile.h"
#include "platform/ProgramPlace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path OwnFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// The games of a Linux machine are its source ports, which keep their own heap size. The seeded games have
// no folder yet and start in the program directory, so their programs are looked for as a shell there would.
std::string LinuxSeed(const std::filesystem::path& home, const std::string& shipped,
                      const std::string& bytes) {
    const std::filesystem::path name = std::filesystem::path(shipped).filename();
    if (name == "Tarvo.dat")
        return DataForLinux(bytes, shipped);
    if (name == "Tarvo.ini")
        return CatalogueForLinux(bytes, [&home](const std::string& port) {
            return platform::PlaceOnPath(port, home.string()).found;
        });
    return bytes;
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

int main(int argc, char** argv) {
    if (const auto status = AnswerArguments(argc, argv))
        return *status;
    try {
        const std::filesystem::path installed = OwnFolder();
        const std::filesystem::path home = MakeProgramHome(ProgramHome());
        SeedMissingFiles((installed / TARVO_DEFAULTS_FROM_BIN).lexically_normal().string(), home.string(),
                         [&home](const std::string& shipped, const std::string& bytes) {
                             return LinuxSeed(home, shipped, bytes);
                         });
        StartLauncher((installed / TARVO_LAUNCHER_FROM_BIN).lexically_normal(), home);
    } catch (const std::exception& error) {
        std::cerr << "tarvo: " << error.what() << '\n';
        return 1;
    }
}
