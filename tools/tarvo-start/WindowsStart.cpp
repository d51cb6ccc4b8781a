// SPDX-License-Identifier: GPL-3.0-or-later
// Tarvo's entry in the Start menu on Windows: makes the user's program directory %APPDATA%\Tarvo, copies into
// it the installed defaults that are missing there, and starts tarvo.exe in it, since Tarvo takes its program
// directory from its current directory. The defaults and tarvo.exe are found beside this program, so the
// installation works in any folder.
#include "SeedFile.h"
#include "platform/Paths.h"
#include "platform/StartProgram.h"
#include "platform/win32/SystemReasons.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <windows.h>

#include <shlobj.h>

namespace {

// The text in the ANSI code page, in which Tarvo names its files; nothing when the code page lacks one of
// its characters. A UTF-8 code page lacks none, and takes neither the flag nor the question.
std::optional<std::string> AnsiText(const std::wstring& text) {
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL lossy = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, flags, text.data(), int(text.size()), nullptr, 0, nullptr,
                                         utf8 ? nullptr : &lossy);
    if (size <= 0 || lossy)
        return std::nullopt;
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_ACP, flags, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::string AnsiPath(const std::wstring& path, const std::string& folder) {
    const auto ansi = AnsiText(path);
    if (!ansi)
        throw std::runtime_error("the name of " + folder +
                                 " has a character that the system's code page lacks, and Tarvo names its "
                                 "files in that code page");
    return *ansi;
}

// Where the installation keeps tarvo.exe and the defaults.
std::string InstalledFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        throw std::runtime_error("cannot find the installation folder: " +
                                 platform::SystemError("Finding").reason);
    const std::wstring program(path, length);
    return AnsiPath(program.substr(0, program.find_last_of(L'\\')), "the installation folder");
}

// %APPDATA%, made where it is missing, by the call that Windows XP has too: on Vista and later it finds the
// same folder as the known folder FOLDERID_RoamingAppData.
std::wstring RoamingAppData() {
    wchar_t folder[MAX_PATH];
    if (!SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                                    folder)))
        throw std::runtime_error("cannot find the folder of the user's application data (%APPDATA%)");
    return folder;
}

// %APPDATA%\Tarvo, made where it is missing.
std::string MakeProgramDirectory() {
    const std::string home =
        AnsiPath(RoamingAppData() + L"\\Tarvo", "the program directory %APPDATA%\\Tarvo");
    if (!CreateDirectoryA(home.c_str(), nullptr)) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesA(home.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            throw std::runtime_error("cannot create the program directory " + home + ": " +
                                     platform::SystemError("Creating", error).reason);
    }
    return home;
}

void StartTarvo(const std::string& installed, const std::string& home) {
    const std::string program = platform::WithTrailingSeparator(installed) + "tarvo.exe";
    if (const std::uint16_t error = platform::StartProgram("\"" + program + "\"", home, SW_SHOWNORMAL))
        throw std::runtime_error("cannot start " + program + ": " +
                                 platform::SystemError("Starting", error).reason);
}

} // namespace

int main() {
    try {
        const std::string installed = InstalledFolder();
        const std::string home = MakeProgramDirectory();
        // Windows games are what the defaults were made for: they are copied as they are.
        SeedMissingFiles(installed, home, [](const std::string&, const std::string& bytes) { return bytes; });
        StartTarvo(installed, home);
    } catch (const std::exception& error) {
        // A window program has no console to write to. The text is in the ANSI code page, as the A call
        // takes it.
        MessageBoxA(nullptr, error.what(), "Tarvo", MB_OK | MB_ICONERROR);
        return 1;
    }
    return 0;
}
