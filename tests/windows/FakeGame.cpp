// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the game in the Windows tests: records its command line as Windows handed it over, its arguments
// as a Windows program splits them, its working directory and its Glide environment to the file named by
// TARVO_FAKE_GAME_RECORD, in the form that FakeGameRecord reads, then ends. Its options, in the order given:
// --print TEXT writes a line to standard output, --linger waits three seconds, --exit N ends with status N.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <windows.h>

int main(int argc, char** argv) {
    const char* record = std::getenv("TARVO_FAKE_GAME_RECORD");
    if (record == nullptr)
        return 2;
    const std::string temporary = std::string(record) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary);
        char cwd[MAX_PATH];
        const DWORD length = GetCurrentDirectoryA(MAX_PATH, cwd);
        out << "pid=" << GetCurrentProcessId() << '\n';
        out << "cwd=" << (length > 0 && length < MAX_PATH ? std::string(cwd, length) : "?") << '\n';
        out << "line=" << GetCommandLineA() << '\n';
        for (int i = 1; i < argc; ++i)
            out << "arg=" << argv[i] << '\n';
        for (char** variable = _environ; *variable != nullptr; ++variable)
            if (std::strncmp(*variable, "SST_", 4) == 0 || std::strncmp(*variable, "FX_", 3) == 0)
                out << "env=" << *variable << '\n';
    }
    MoveFileExA(temporary.c_str(), record, MOVEFILE_REPLACE_EXISTING);
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--print") == 0 && valued)
            std::cout << argv[++i] << std::endl;
        else if (std::strcmp(argv[i], "--linger") == 0)
            Sleep(3000);
        else if (std::strcmp(argv[i], "--exit") == 0 && valued)
            return std::atoi(argv[++i]);
    }
    return 0;
}
