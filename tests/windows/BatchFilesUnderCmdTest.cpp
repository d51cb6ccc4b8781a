// SPDX-License-Identifier: GPL-3.0-or-later
// The batch files as cmd runs them: "cmd /c Tarvo.bat x y" starts the Windows test game with the Glide
// variables the batch file sets, and with the arguments that the launcher's own start gives it (the
// options, the call of the console script) and the batch file's two, also in a game folder with a blank
// and with values that hold cmd's special characters.
#include "output/BatchFile.h"
#include "output/ConsoleScript.h"
#include "output/GlideVariables.h"
#include "platform/WindowsCommandLine.h"
#include "store/TextFile.h"
#include "support/FakeGameRecord.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

using ::testing::UnorderedElementsAreArray;

namespace {

// Runs a command line through cmd in folder, what it shows going to the file output, and waits for its
// end; its exit code.
DWORD RunCmd(const std::string& command, const std::string& folder, const std::string& output) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE shown = CreateFileA(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = shown;
    PROCESS_INFORMATION process{};
    std::string line = "cmd.exe /c " + command;
    const BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        folder.c_str(), &startup, &process);
    CloseHandle(shown);
    if (!started)
        return GetLastError();
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

struct BatchCase {
    const char* what;
    const char* folder;
    int position;
    std::string heapSize;
    output::GlideSettings glide;
};

output::GlideSettings Glide(const std::string& gamma, const std::string& refresh) {
    output::GlideSettings glide;
    glide.refresh = refresh;
    glide.gamma = true;
    glide.gammaValue = gamma;
    glide.overclock = "55 MHz";
    return glide;
}

class BatchFilesUnderCmdTest : public ::testing::Test {
protected:
    BatchFilesUnderCmdTest() { RecordFakeGameTo(record); }

    TempDir dir;
    std::string record = dir.File("record.txt");
};

TEST_F(BatchFilesUnderCmdTest, TheGameGetsWhatTheBatchFileSays) {
    const BatchCase cases[] = {
        {"a plain folder", "quake", 0, "16384", Glide("1.3", "60")},
        {"a folder with a blank, the QuakeWorld client", "my quake", 1, "16384", Glide("1.3", "72")},
        {"cmd's special characters", "hexen ii", 2, "16384&echo X|y<z>w^v%PATH%%1",
         Glide("1.3&x|y<z>w^v%PATH%!", "60 ^&")},
        {"quotes around them", "quake", 0, "1\"&\"2&3", Glide("\"a&b\"c&d", "75")},
        {"cmd's special characters in the folder", "q&a 100%", 3, "16384", Glide("1.3", "60")},
        {"and without a blank", "q&a%", 4, "16384", Glide("1.3", "60")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = dir.Path() / c.folder;
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(TARVO_FAKE_GAME, folder / "glquake.exe",
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string gameDir = (folder / "").string();

        output::SystemOptions options;
        options.resolution = 2;
        options.window = true;
        options.heapSize = c.heapSize;
        options.sound = false;
        std::vector<std::string> glideLines;
        std::vector<std::string> environment;
        for (const output::GlideVariable& variable : output::GlideVariables(c.glide)) {
            glideLines.push_back(output::BatchLine(variable));
            environment.push_back(variable.name + "=" + variable.value);
        }
        const std::string line = gameDir + "glquake.exe -game ctf";
        const std::string commandLine =
            output::BatchCommandLine(line, platform::FindNamedProgram(line), output::BatchOptions(options));
        const std::string batch = output::BatchName(c.position);
        store::WriteTextFile(gameDir + batch, output::BatchFile(c.position, glideLines, commandLine),
                             store::WriteAll, store::Flush::None);

        const std::string shown = dir.File("cmd.txt");
        ASSERT_EQ(RunCmd(batch + " x y", gameDir, shown), 0u) << ReadBytes(shown);
        FakeGameRecord started;
        ASSERT_TRUE(WaitForRecord(record, started)) << "cmd never started the game:\n" << ReadBytes(shown);
        std::filesystem::remove(record);
        // The arguments of the line the launcher itself starts, with the batch file's two.
        EXPECT_EQ(started.arguments,
                  platform::SplitArguments("-game ctf" + output::CommandOptions(options) + " x y +exec " +
                                           output::ScriptName(c.position)));
        EXPECT_THAT(started.environment, UnorderedElementsAreArray(environment));
    }
}

} // namespace
