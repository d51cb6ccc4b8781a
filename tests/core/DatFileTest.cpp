// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DatFile.h"
#include "platform/FileTests.h"
#include "platform/IoError.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A record with every byte set, so that a test sees which bytes an operation touched.
store::TCfgRecord Record(int index, unsigned char active, const std::string& name) {
    // The filler runs from 0x40 to 0x7B, so no filler byte is 0 or 1 and a stray write of either
    // shows up. The factor 7 shifts the pattern per index: byte 0 starts at 0x40 for index 0 and
    // at 0x47 for index 1, so swapped records don't compare equal.
    store::TCfgRecord::Bytes bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(0x40 + (i + std::size_t(index) * 7) % 60);
    store::TCfgRecord record(bytes);
    record.SetInteger(store::CfgField::Index, index);
    // The bytes are read back after the index is set, so that building the record anew keeps it.
    // The active mark goes in raw at offset 4, which lets a test store values such as 2 or 7.
    bytes = record.RawBytes();
    bytes[4] = active;
    record = store::TCfgRecord(bytes);
    record.SetText(store::CfgField::Name, name);
    return record;
}

// The expected content of a data file: the records back to back, with no header and nothing
// between them. Both iterators must belong to one array, so this relies on RawBytes() returning a
// reference.
std::string Bytes(const std::vector<store::TCfgRecord>& records) {
    std::string bytes;
    for (const auto& record : records)
        bytes.append(record.RawBytes().begin(), record.RawBytes().end());
    return bytes;
}

class DatFileTest : public ::testing::Test {
protected:
    // Returns what the disk holds after the write, the baseline that tests later compare with.
    std::string Write(const std::vector<store::TCfgRecord>& records) {
        WriteBytes(path, Bytes(records));
        return ReadBytes(path);
    }
    // Must stay declared before path, whose initializer uses it.
    TempDir dir;
    std::string path = dir.File("Tarvo.dat");
};

struct ActiveCase {
    const char* what;
    std::vector<std::pair<int, unsigned char>> records; // index field, active byte
    int selected;
};

// A record with active byte 1 sets the selection to its index field, not to its position, provided
// that index is below the number of records read so far, its own included. Otherwise the selection
// becomes -1.
TEST_F(DatFileTest, ConfigListSelectsWhatTheLastActiveRecordNames) {
    // In the first case index 2 is selected, then index 6 replaces it, since seven records are
    // read by then. In the fourth, index 3 is marked when only one record is read, so it selects
    // nothing, although four follow in the end. In the last, 7 is out of range and drops the
    // selected 0.
    const ActiveCase cases[] = {
        {"last active wins", {{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 1}}, 6},
        {"none active", {{0, 0}, {1, 0}}, -1},
        {"only a byte of exactly 1 marks", {{0, 2}, {1, 0}}, -1},
        {"an index not yet read selects nothing", {{3, 1}, {1, 0}, {2, 0}, {0, 0}}, -1},
        {"a later mark clears an earlier selection", {{0, 1}, {7, 1}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<store::TCfgRecord> records;
        for (auto [index, active] : c.records)
            records.push_back(Record(index, active, "cfg" + std::to_string(index)));
        Write(records);
        const auto list = store::ReadConfigList(path);
        EXPECT_EQ(list.names.size(), c.records.size());
        EXPECT_EQ(list.selected, c.selected);
    }
    // A missing file gives an empty list, not an exception.
    std::filesystem::remove(path);
    EXPECT_TRUE(store::ReadConfigList(path).names.empty());
}

TEST_F(DatFileTest, SetActiveChangesOnlyTheActiveBytes) {
    const std::string before =
        Write({Record(0, 1, "a"), Record(1, 0, "b"), Record(2, 1, "c"), Record(3, 7, "d")});
    // Record 2 already carries the mark and must keep it, while the 1 of record 0 and the 7 of
    // record 3 both become 0.
    store::SetActiveMarks(path, 2);
    const std::string after = ReadBytes(path);
    ASSERT_EQ(after.size(), before.size());
    // With records of 192 bytes, the active bytes lie at 4, 196, 388 and 580, and only 388 may
    // hold 1.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i % 192 == 4)
            EXPECT_EQ(after[i], i / 192 == 2 ? 1 : 0) << "record " << i / 192;
        else
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
    // No record has position -1, so this clears every mark.
    store::SetActiveMarks(path, -1);
    // Held in a variable because the loop below runs over its content; a dereferenced temporary
    // could be gone before the first pass.
    const auto cleared = store::ReadRecords(path);
    for (const auto& record : *cleared)
        EXPECT_EQ(record.FlagByte(store::CfgField::Active), 0);
}

TEST_F(DatFileTest, SaveCreatesReplacesAndAppends) {
    // With no file yet, the position 3 is not checked and the record becomes the first one. Once
    // the file exists, a position may be at most the record count: 1 appends to one record, but 5
    // is refused with two.
    store::WriteRecord(path, 3, Record(3, 1, "first"));
    EXPECT_EQ(ReadBytes(path), Bytes({Record(3, 1, "first")})) << "a new file holds just the record";
    store::WriteRecord(path, 1, Record(1, 1, "second"));
    store::WriteRecord(path, 0, Record(0, 1, "replaced"));
    // Both records stay marked active: saving a record does not clear the marks of the others,
    // which is left to SetActiveMarks.
    EXPECT_EQ(ReadBytes(path), Bytes({Record(0, 1, "replaced"), Record(1, 1, "second")}));
    EXPECT_THROW(store::WriteRecord(path, 5, Record(5, 1, "gap")), platform::IoError);
}

// The data file is the user's: a save or a mark that changes no byte leaves it as it is, but what could not
// be replaced is refused whatever it holds.
TEST_F(DatFileTest, ASaveThatChangesNoByteWritesNothing) {
    // Both calls below ask for what the file already holds. Equal bytes alone would not tell a
    // skipped write from an identical rewrite, hence the look at the inode.
    const std::string before = Write({Record(0, 1, "a"), Record(1, 0, "b")});
    struct stat old {};
    ASSERT_EQ(stat(path.c_str(), &old), 0);
    store::WriteRecord(path, 1, Record(1, 0, "b"));
    store::SetActiveMarks(path, 0);
    struct stat now {};
    ASSERT_EQ(stat(path.c_str(), &now), 0);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(now.st_ino, old.st_ino) << "no new file was put in its place";

    // On POSIX a rename over a file needs rights on the folder, not on the file, so the file's
    // mode has to be looked at for this refusal.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    for (const auto& save :
         std::vector<std::function<void()>>{[&] { store::WriteRecord(path, 1, Record(1, 0, "b")); },
                                            [&] { store::SetActiveMarks(path, 0); }}) {
        try {
            save();
            ADD_FAILURE() << "a read-only data file was not refused";
        } catch (const platform::IoError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Writing " + path + " failed: the file is read-only"));
        }
    }
    EXPECT_EQ(ReadBytes(path), before);
}

// Unlike a missing file, an empty one has its positions checked: it holds zero records, so only
// position 0 can be saved.
TEST_F(DatFileTest, AnEmptyFileIsAFileOfNoRecords) {
    WriteBytes(path, "");
    EXPECT_THROW(store::WriteRecord(path, 3, Record(3, 1, "gap")), platform::IoError);
    EXPECT_EQ(ReadBytes(path), "") << "a refused save leaves the file as it was";
    store::WriteRecord(path, 0, Record(0, 1, "first"));
    EXPECT_EQ(ReadBytes(path), Bytes({Record(0, 1, "first")}));
}

TEST_F(DatFileTest, DeletingRenumbersTheRest) {
    std::vector<store::TCfgRecord> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back(Record(i, i == 7 ? 1 : 0, "cfg" + std::to_string(i)));
    Write(eight);
    EXPECT_EQ(store::DeleteRecord(path, 6, platform::RemoveFile), store::DeleteResult::Rewritten);
    auto expected = eight;
    expected.erase(expected.begin() + 6);
    // The former record 7 now stands at position 6. Only its index field changes; its name, filler
    // and active mark move along.
    expected[6].SetInteger(store::CfgField::Index, 6);
    EXPECT_EQ(ReadBytes(path), Bytes(expected)) << "records 0 to 5 unchanged, the last one moved up";

    // Position 6 is past the end, so no record goes, yet the file is rewritten: index fields 4 and
    // 9 become 0 and 1, following the positions.
    Write({Record(4, 0, "a"), Record(9, 1, "b")});
    EXPECT_EQ(store::DeleteRecord(path, 6, platform::RemoveFile), store::DeleteResult::Rewritten);
    const auto kept = *store::ReadRecords(path);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Integer(store::CfgField::Index), 0);
    EXPECT_EQ(kept[1].Integer(store::CfgField::Index), 1);
    EXPECT_EQ(kept[1].FlagByte(store::CfgField::Active), 1);
}

TEST_F(DatFileTest, DeletingTheOnlyRecordDeletesTheFile) {
    Write({Record(0, 1, "only")});
    const std::string before = ReadBytes(path);
    // The remover is called only when the file itself is to go, and its false result is reported
    // as RemoveFailed.
    auto refuse = [](const std::string&) { return false; };
    EXPECT_EQ(store::DeleteRecord(path, 0, refuse), store::DeleteResult::RemoveFailed);
    EXPECT_EQ(ReadBytes(path), before) << "a failed deletion leaves the file as it was";
    EXPECT_EQ(store::DeleteRecord(path, 0, platform::RemoveFile), store::DeleteResult::Removed);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(store::DeleteRecord(path, 0, platform::RemoveFile), store::DeleteResult::NoFile);
}

// A file that ends in a cut-short record is used by its whole records; every rewrite keeps the cut-short
// bytes, unchanged, as the file's last bytes.
TEST_F(DatFileTest, ACutShortLastRecordIsUsedByItsWholeRecordsAndKeptByEveryRewrite) {
    // The file is now 2 * 192 + 100 = 484 bytes long: two whole records and a rest of 100.
    const std::string tail(100, 'x');
    Write({Record(0, 1, "first"), Record(1, 0, "second")});
    WriteBytes(path, ReadBytes(path) + tail);
    EXPECT_EQ(store::ReadRecords(path)->size(), 2u);
    EXPECT_EQ(store::ReadRecord(path, 1)->Text(store::CfgField::Name), "second");
    EXPECT_FALSE(store::ReadRecord(path, 2).has_value()) << "the cut-short record is no record";
    const store::ConfigList list = store::ReadConfigList(path);
    EXPECT_THAT(list.names, ElementsAre("first", "second"));
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(list.damage, path +
                               " is damaged: its last 100 bytes are a cut-short record of 192 bytes. The 2 "
                               "whole records before them are used, and those bytes are kept as they are.");

    store::SetActiveMarks(path, 1);
    EXPECT_EQ(ReadBytes(path), Bytes({Record(0, 0, "first"), Record(1, 1, "second")}) + tail);
    store::WriteRecord(path, 0, Record(0, 1, "saved"));
    EXPECT_EQ(ReadBytes(path), Bytes({Record(0, 1, "saved"), Record(1, 1, "second")}) + tail);
    store::WriteRecord(path, 2, Record(2, 1, "added"));
    EXPECT_EQ(ReadBytes(path),
              Bytes({Record(0, 1, "saved"), Record(1, 1, "second"), Record(2, 1, "added")}) + tail)
        << "a new record goes in front of the cut-short bytes";
    EXPECT_EQ(store::DeleteRecord(path, 1, platform::RemoveFile), store::DeleteResult::Rewritten);
    // The expected record is built with index 2 and then renumbered, because its filler still
    // comes from index 2.
    store::TCfgRecord moved = Record(2, 1, "added");
    moved.SetInteger(store::CfgField::Index, 1);
    EXPECT_EQ(ReadBytes(path), Bytes({Record(0, 1, "saved"), moved}) + tail);
    // The first call moves "added" up to position 0, so the second deletes that one. The file is
    // not removed along with its last whole record, since the tail is still in it.
    store::DeleteRecord(path, 0, platform::RemoveFile);
    store::DeleteRecord(path, 0, platform::RemoveFile);
    EXPECT_EQ(ReadBytes(path), tail) << "with no whole record left the file keeps the cut-short bytes";
    EXPECT_TRUE(store::ReadConfigList(path).names.empty());
}

TEST_F(DatFileTest, AFailedWriteLeavesTheOldFileWhole) {
    const std::string before = Write({Record(0, 1, "a"), Record(1, 0, "b")});
    // Stands in for a disk that fails midway: 100 bytes reach the stream, then false reports the
    // failure.
    auto failAfter100 = [](std::ostream& out, const std::string& bytes) {
        out.write(bytes.data(), 100);
        return false;
    };
    // Each of the three calls has to change some byte, as a save that changes nothing never gets
    // as far as the writer.
    EXPECT_THROW(store::WriteRecord(path, 1, Record(1, 1, "c"), failAfter100), platform::IoError);
    EXPECT_THROW(store::SetActiveMarks(path, 1, failAfter100), platform::IoError);
    EXPECT_THROW(store::DeleteRecord(path, 0, platform::RemoveFile, failAfter100), platform::IoError);
    EXPECT_EQ(ReadBytes(path), before);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename(), "Tarvo.dat") << "no temporary file is left behind";

    const std::string folder = dir.File("Folder.dat");
    // The inner folder makes the outer one non-empty, and its survival shows that nothing was
    // cleared away to make room.
    std::filesystem::create_directories(folder + "/inside");
    EXPECT_THROW(store::WriteRecord(folder, 0, Record(0, 1, "x")), platform::IoError)
        << "a folder stands in the file's place";
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside"));
}

TEST(CfgRecordText, CutsToTheFieldWidthAndNeverSplitsACharacter) {
    store::TCfgRecord record;
    record.SetText(store::CfgField::Sens, "1234567");
    EXPECT_EQ(record.Text(store::CfgField::Sens), "12345");
    record.SetText(store::CfgField::Sens, "12");
    EXPECT_EQ(record.Text(store::CfgField::Sens), "12");
    // The field starts at 103 with one byte before its text, so 106 holds the third character. The
    // '3' of "12345" is still there, and Text() stops before it all the same.
    EXPECT_EQ(record.RawBytes()[103 + 1 + 2], '3') << "bytes after the text stay as they were";
    // Each \xC3\xA9 is one two-byte UTF-8 character. A width of 4 would cut the first in half, so
    // it is dropped whole; 5 just fits it. With false the cut falls at the byte, wherever that is.
    EXPECT_EQ(store::CutToWidth("abc\xC3\xA9\xC3\xA9", 4, true), "abc");
    EXPECT_EQ(store::CutToWidth("abc\xC3\xA9\xC3\xA9", 5, true), "abc\xC3\xA9");
    EXPECT_EQ(store::CutToWidth("abc\xC3\xA9\xC3\xA9", 4, false), "abc\xC3");
}

TEST(CfgRecordInteger, LittleEndianSigned) {
    store::TCfgRecord record;
    record.SetInteger(store::CfgField::Refresh, -1);
    EXPECT_EQ(record.Integer(store::CfgField::Refresh), -1);
    record.SetInteger(store::CfgField::OverClk, 0x01020304);
    // OverClk fills the record's last four bytes, 188 to 191, with the lowest byte first.
    EXPECT_EQ(record.RawBytes()[188], 0x04);
    EXPECT_EQ(record.RawBytes()[191], 0x01);
}

} // namespace
