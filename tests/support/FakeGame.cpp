// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the game in the launch tests: records the file it runs from, its own name and arguments, working
// directory, Glide environment and open descriptors to the file named by TARVO_FAKE_GAME_RECORD, then ends.
// Its options, in the order given: --print TEXT writes a line to standard output, --linger waits three
// seconds, --exit N ends with status N, --signal N ends by signal N.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

extern char** environ;

int main(int argc, char** argv) {
    const char* record = std::getenv("TARVO_FAKE_GAME_RECORD");
    if (record == nullptr)
        return 2;
    const std::string temporary = std::string(record) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary);
        char cwd[4096];
        out << "pid=" << getpid() << '\n';
        out << "cwd=" << (getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?") << '\n';
        char file[4096] = {};
        out << "file=" << (readlink("/proc/self/exe", file, sizeof file - 1) > 0 ? file : "?") << '\n';
        out << "name=" << argv[0] << '\n';
        for (int i = 1; i < argc; ++i)
            out << "arg=" << argv[i] << '\n';
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (std::strncmp(*variable, "SST_", 4) == 0 || std::strncmp(*variable, "FX_", 3) == 0)
                out << "env=" << *variable << '\n';
        // The record file itself is the one descriptor this program opened.
        int open = 0;
        for (int fd = 3; fd < 256; ++fd)
            open += fcntl(fd, F_GETFD) != -1 ? 1 : 0;
        out << "descriptors=" << open - 1 << '\n';
    }
    std::rename(temporary.c_str(), record);
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--print") == 0 && valued)
            std::cout << argv[++i] << std::endl;
        else if (std::strcmp(argv[i], "--linger") == 0)
            sleep(3);
        else if (std::strcmp(argv[i], "--exit") == 0 && valued)
            return std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--signal") == 0 && valued)
            std::raise(std::atoi(argv[++i]));
    }
    return 0;
}
