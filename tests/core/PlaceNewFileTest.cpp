// SPDX-License-Identifier: GPL-3.0-or-later
// A new file takes its name only while the name is free, whole or not at all; also run under Wine.
#include "platform/IoError.h"
#include "store/RewriteFile.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

// Checks that PlaceNewFile creates a file without replacing what already has the name. It answers
// false when the name is taken, whether before the call or while the content is being written, and
// throws IoError when the writer fails. The parameterised tests run with a file and with a folder
// in the way, the plain ones with a free name and with a failing writer. Each test also lists the
// folder, where a leftover temporary file would show.
const std::string kSeed(480 * 2, 'd');

// What already stands at the name stays as it is, and no temporary file is left.
struct Standing {
    // Also becomes the suffix of the test's name, so it must be made of characters GoogleTest
    // accepts there.
    const char* name;
    std::function<void(const fs::path&)> make;
};

const Standing kStanding[] = {
    {"File", [](const fs::path& at) { WriteBytes(at.string(), "mine"); }},
    {"Folder", [](const fs::path& at) { fs::create_directory(at); }},
};

class PlaceNewFileBeside : public ::testing::TestWithParam<Standing> {};

TEST_P(PlaceNewFileBeside, WhatStandsAtTheNameBeforeTheWriteStays) {
    TempDir dir;
    const fs::path path = dir.Path() / "Tarvo.ini";
    GetParam().make(path);
    const auto before = EntriesOf(dir.Path());
    EXPECT_FALSE(store::PlaceNewFile(path.string(), kSeed));
    EXPECT_EQ(EntriesOf(dir.Path()), before);
    // A folder has no bytes to compare; the listing above covers it.
    if (fs::is_regular_file(path)) {
        EXPECT_EQ(ReadBytes(path.string()), "mine");
    }
}

TEST_P(PlaceNewFileBeside, WhatTakesTheNameDuringTheWriteStays) {
    TempDir dir;
    const fs::path path = dir.Path() / "Tarvo.ini";
    // The writer itself puts the obstacle in place after the call has begun, so a look at the name
    // before writing is not enough to pass.
    EXPECT_FALSE(store::PlaceNewFile(path.string(), kSeed, [&](std::ostream& out, const std::string& all) {
        GetParam().make(path);
        // Success is reported here, so the false result comes from the taken name and not from the
        // writer.
        return bool(out.write(all.data(), std::streamsize(all.size())));
    }));
    EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string>{"Tarvo.ini"}) << "no temporary file is left";
    if (fs::is_regular_file(path)) {
        EXPECT_EQ(ReadBytes(path.string()), "mine");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceNewFileBeside, ::testing::ValuesIn(kStanding),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlaceNewFile, AFreeNameGetsTheWholeFile) {
    TempDir dir;
    EXPECT_TRUE(store::PlaceNewFile(dir.File("Tarvo.dat"), kSeed));
    EXPECT_EQ(ReadBytes(dir.File("Tarvo.dat")), kSeed);
    EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string>{"Tarvo.dat"});
}

TEST(PlaceNewFile, AFailedWriteLeavesNothingAndNamesTheFile) {
    TempDir dir;
    const std::string path = dir.File("Tarvo.hlp");
    try {
        store::PlaceNewFile(path, kSeed, [](std::ostream& out, const std::string& all) {
            // 10 of the 960 bytes go out before the failure, so there is partial content to clean
            // up.
            out.write(all.data(), 10);
            return false;
        });
        ADD_FAILURE() << "no error";
    } catch (const platform::IoError& error) {
        EXPECT_THAT(error.what(), HasSubstr(path));
    }
    EXPECT_THAT(EntriesOf(dir.Path()), IsEmpty());
}

} // namespace
