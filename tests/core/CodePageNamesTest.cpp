// SPDX-License-Identifier: GPL-3.0-or-later
// Folder and file names holding the bytes 0x80 to 0xFF of Windows-1252, as the stored texts hold them: the
// probes, a launch plan, the left temporaries and the log all find the folder and file of those bytes. On
// Windows the bytes are characters of the ANSI code page (1252 here), even where they also read as UTF-8;
// elsewhere they are the name's bytes themselves.
#include "platform/FileTests.h"
#include "platform/LeftTemporaries.h"
#include "platform/LogFile.h"
#include "platform/Paths.h"
#include "platform/PlannedStart.h"
#include "platform/ReplacementFile.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#ifdef _WIN32
#include <windows.h>
#endif

using ::testing::ElementsAre;
using ::testing::Optional;

namespace {

namespace fs = std::filesystem;

struct Name {
    const char* bytes;
    const char8_t* characters; // the bytes read in code page 1252
    const char8_t* misread;    // another reading of them (Latin-1, UTF-8), a name of another file on Windows
};

const Name kNames[] = {
    {"t\x80", u8"t\u20ac", u8"t\u0080"},       // the euro sign, a C1 control in Latin-1
    {"Qu\xe4ke", u8"Qu\u00e4ke", nullptr},     // a letter of the upper half, no valid UTF-8
    {"\xc9t\xe9", u8"\u00c9t\u00e9", nullptr}, // one letter in two cases
    {"\x8a\x9c\x9f\xff", u8"\u0160\u0153\u0178\u00ff", u8"\u008a\u009c\u009f\u00ff"}, // letters at 0x80-0x9F
    {"\xc3\xa4", u8"\u00c3\u00a4", u8"\u00e4"}, // valid UTF-8 by chance: still two characters
};

void PrintTo(const Name& name, std::ostream* out) {
    *out << reinterpret_cast<const char*>(name.characters);
}

// The name the system keeps for the name's bytes and an ASCII suffix, as another program (Explorer, a
// shell) lists and makes it.
fs::path SystemName(const Name& name, const std::string& suffix = "") {
#ifdef _WIN32
    return fs::path(name.characters) += suffix;
#else
    return fs::path(name.bytes + suffix);
#endif
}

// The names in a folder as the system keeps them.
std::set<fs::path::string_type> Listed(const fs::path& folder) {
    std::set<fs::path::string_type> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().native());
    return names;
}

std::string AsciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

class CodePageName : public ::testing::TestWithParam<Name> {
protected:
    void SetUp() override {
#ifdef _WIN32
        ASSERT_EQ(GetACP(), 1252u) << "the names are characters of code page 1252";
#endif
    }

    // The folder made by its characters, as a user makes it, with nothing in it.
    void MakeFolder() {
        fs::create_directory(systemFolder);
    }

    const std::string bytes = GetParam().bytes;
    TempDir temp;
    const std::string folder = temp.Dir() + bytes;
    const std::string inFolder = platform::WithTrailingSeparator(folder);
    const fs::path systemFolder = temp.Path() / SystemName(GetParam());
};

TEST_P(CodePageName, TheProbesFindTheFolderAndTheFileOfTheBytesAndNoOther) {
    if (const char8_t* misread = GetParam().misread;
        misread && fs::path(misread) != systemFolder.filename()) {
        fs::create_directory(temp.Path() / misread);
        EXPECT_FALSE(platform::NameTaken(folder)) << "a folder of another name was taken for the bytes";
        fs::remove(temp.Path() / misread);
    }
    MakeFolder();
    const std::string file = inFolder + bytes + ".cfg";
    WriteBytes(file, "x");
    EXPECT_THAT(Listed(systemFolder), ElementsAre(SystemName(GetParam(), ".cfg").native()));

    EXPECT_TRUE(platform::DirectoryExists(folder));
    EXPECT_FALSE(platform::FileExists(folder));
    EXPECT_TRUE(platform::FileExists(file));
    EXPECT_FALSE(platform::DirectoryExists(file));
    EXPECT_TRUE(platform::NameTaken(file));
    EXPECT_TRUE(platform::SameDirectory(folder, temp.Dir() + platform::kSeparator + bytes));
    EXPECT_EQ(platform::MatchCase(file), file);
    EXPECT_THAT(platform::MatchCaseFolder(folder), Optional(folder));
    EXPECT_TRUE(platform::FileExists(platform::MatchCase(inFolder + AsciiUpper(bytes + ".cfg"))));
    const auto other = platform::MatchCaseFolder(temp.Dir() + AsciiUpper(bytes));
    ASSERT_TRUE(other);
    EXPECT_TRUE(platform::SameDirectory(*other, folder));

    EXPECT_TRUE(platform::RemoveFile(file));
    EXPECT_FALSE(platform::NameTaken(file));
}

TEST_P(CodePageName, ALaunchPlanStartsTheProgramOfTheBytesInTheFolderOfTheBytes) {
    MakeFolder();
    const std::string extension = fs::path(TARVO_FAKE_GAME).extension().string();
    fs::copy_file(TARVO_FAKE_GAME, systemFolder / SystemName(GetParam(), extension));
    const std::string program = inFolder + bytes + extension;
    const auto here = fs::current_path();
    fs::current_path(temp.Path());
    // The program named with its extension and without, which the lookup adds as Windows does; the game's
    // directory full and as a folder of the current directory.
    for (const std::string& named : {program, inFolder + bytes})
        for (const std::string& directory : {inFolder, platform::WithTrailingSeparator(bytes)}) {
            SCOPED_TRACE(named + " in " + directory);
            const platform::PlannedStart start = platform::PlanProgramStart(named + " -game x", directory);
            EXPECT_EQ(start.directory, inFolder);
            EXPECT_TRUE(start.directoryExists);
            EXPECT_TRUE(start.found);
            EXPECT_EQ(start.program, program);
            EXPECT_THAT(start.arguments, ElementsAre(program, "-game", "x"));
        }
    fs::current_path(here);
}

TEST_P(CodePageName, TheLeftTemporariesInTheFolderAreFoundAndRemoved) {
    MakeFolder();
    const std::string target = bytes + ".ini";
    WriteBytes(inFolder + target, "kept");
    WriteBytes(inFolder + platform::TemporaryNameFor(target), "left");
    platform::RemoveLeftTemporaries(folder, {target.c_str()});
    EXPECT_THAT(Listed(systemFolder), ElementsAre(SystemName(GetParam(), ".ini").native()));
    EXPECT_EQ(ReadBytes(inFolder + target), "kept");
}

TEST_P(CodePageName, TheLogIsMadeInTheFolderItLacks) {
    const std::string path = inFolder + bytes + ".log";
    {
        platform::LogFile log;
        ASSERT_EQ(log.Create(path, {"started"}), std::nullopt);
        EXPECT_EQ(log.Path(), path);
    }
    EXPECT_THAT(Listed(temp.Path()), ElementsAre(systemFolder.filename().native()));
    EXPECT_THAT(Listed(systemFolder), ElementsAre(SystemName(GetParam(), ".log").native()));
    EXPECT_TRUE(ReadBytes(path).starts_with("started"));
}

INSTANTIATE_TEST_SUITE_P(Windows1252, CodePageName, ::testing::ValuesIn(kNames));

} // namespace
