#include "support/TempDir.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

using ::testing::HasSubstr;

namespace {

struct ChildRun {
    int status;
    std::string output;
};

// Runs tarvo-dat as a child process and takes what it prints.
ChildRun TarvoDat(const std::string& arguments) {
    const std::string command = std::string(TARVO_DAT) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(TarvoDat, DumpOfTheShippedFileBuildsItBackByteForByte) {
    TempDir dir;
    const ChildRun dump = TarvoDat(std::string("dump ") + TARVO_SHIPPED_DAT);
    ASSERT_EQ(dump.status, 0) << dump.output;
    for (const char* name : {"Speed", "Speed + sync", "Quality", "Quality + sync", "No options"})
        EXPECT_THAT(dump.output, HasSubstr(name));
    EXPECT_LT(dump.output.find("\"index\""), dump.output.find("\"active\""));
    EXPECT_LT(dump.output.find("\"name\""), dump.output.find("\"cmbRes\""));
    EXPECT_LT(dump.output.find("\"rbtnlHUD\""), dump.output.find("\"cmbOverClk\""));
    WriteBytes(dir.File("dump.json"), dump.output);
    const ChildRun build = TarvoDat("build " + dir.File("dump.json") + " " + dir.File("again.dat"));
    ASSERT_EQ(build.status, 0) << build.output;
    EXPECT_EQ(ReadBytes(dir.File("again.dat")), ReadBytes(TARVO_SHIPPED_DAT));
}

TEST(TarvoDat, BadInputIsRefusedWithoutAnOutputFile) {
    TempDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "array"},
        {"[{\"cmbRes\": \"two\"}]", "record 0 key \"cmbRes\""},
        {"[{}, {\"colour\": 1}]", "record 1 has an unknown key \"colour\""},
        {"[{\"edtSens\": \"1234567\"}]", "longer than 5"},
        {"[{\"chbWin\": 1}]", "true or false"},
        {"[{", "parse"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        WriteBytes(dir.File("in.json"), json);
        const ChildRun build = TarvoDat("build " + dir.File("in.json") + " " + dir.File("out.dat"));
        EXPECT_NE(build.status, 0);
        EXPECT_THAT(build.output, HasSubstr(message));
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
    }
    EXPECT_EQ(TarvoDat("frobnicate").status, 2);
    EXPECT_NE(TarvoDat("dump " + dir.File("missing.dat")).status, 0);
}

} // namespace
