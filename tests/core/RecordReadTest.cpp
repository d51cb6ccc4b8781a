// SPDX-License-Identifier: GPL-3.0-or-later
// Loading one configuration reads its own record, and what is no regular file is refused without waiting.
#include "platform/IoError.h"
#include "store/DatFile.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

// Checks ReadRecord, which fetches one configuration from a record file by its position. The files
// are built from records whose names carry their position, so a read at a wrong offset shows as a
// wrong name. A position without a whole record, a missing file and a folder give an empty result,
// while a FIFO or a device raises IoError with the reason.
store::TCfgRecord Named(int index, const std::string& name) {
    store::TCfgRecord record;
    record.SetInteger(store::CfgField::Index, index);
    record.SetText(store::CfgField::Name, name);
    return record;
}

// The tail goes behind the last whole record and plays the part of one that was cut short.
std::string Bytes(int count, const std::string& tail = "") {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        const store::TCfgRecord record = Named(i, "Configuration " + std::to_string(i));
        bytes.append(record.RawBytes().begin(), record.RawBytes().end());
    }
    return bytes + tail;
}

// Keeps a missing record apart from a record with an empty name.
std::optional<std::string> NameAt(const std::string& path, int p) {
    const auto record = store::ReadRecord(path, p);
    return record ? std::optional(record->Text(store::CfgField::Name)) : std::nullopt;
}

TEST(ReadRecord, ReadsTheRecordAtItsPosition) {
    TempDir dir;
    const std::string path = dir.File("Tarvo.dat");
    WriteBytes(path, Bytes(10000));
    EXPECT_EQ(NameAt(path, 0), "Configuration 0");
    EXPECT_EQ(NameAt(path, 9999), "Configuration 9999");
    // A single read must give the same bytes as a read of the whole file, not just the same name.
    EXPECT_EQ(store::ReadRecord(path, 9999)->RawBytes(), (*store::ReadRecords(path))[9999].RawBytes());
    // Records 0 to 9999 exist, so position 10000 begins exactly where the file ends.
    EXPECT_EQ(NameAt(path, 10000), std::nullopt) << "at the end";
    EXPECT_EQ(NameAt(path, 20000), std::nullopt) << "past the end";
    EXPECT_EQ(NameAt(path, -1), std::nullopt);
    EXPECT_EQ(NameAt(dir.File("Missing.dat"), 0), std::nullopt);
    fs::create_directory(dir.File("Folder.dat"));
    EXPECT_EQ(NameAt(dir.File("Folder.dat"), 0), std::nullopt) << "a folder is no file";
}

TEST(ReadRecord, ACutShortLastRecordIsNoRecord) {
    TempDir dir;
    const std::string path = dir.File("Tarvo.dat");
    WriteBytes(path, Bytes(3, std::string(100, 'x')));
    EXPECT_EQ(NameAt(path, 2), "Configuration 2") << "a whole record before the broken one reads";
    // Position 3 starts inside the file, but the 100 bytes left there are fewer than a record
    // needs.
    EXPECT_EQ(NameAt(path, 3), std::nullopt) << "the broken record";
    EXPECT_EQ(NameAt(path, 4), std::nullopt) << "past the broken record";
}

TEST(ReadRecord, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    TempDir dir;
    const std::string fifo = dir.File("Tarvo.dat");
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string device = dir.File("Zero.dat");
    // A link needs no privilege to create, unlike a device node, and it shows that the target's
    // kind is what gets judged.
    fs::create_symlink("/dev/zero", device);
    const std::pair<std::string, std::string> cases[] = {{fifo, "it is a FIFO"}, {device, "it is a device"}};
    for (const auto& [path, reason] : cases) {
        try {
            store::ReadRecord(path, 0);
            ADD_FAILURE() << "no error for " << path;
        } catch (const platform::IoError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Reading " + path + " failed: " + reason));
        }
    }
}

} // namespace
