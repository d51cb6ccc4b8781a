// SPDX-License-Identifier: GPL-3.0-or-later
// The data file and the catalogue written by the Linux build are read byte for byte by the Windows build,
// and the other way round. Built on both sides; each writes its files into its own folder of the exchange
// folder (TARVO_EXCHANGE), and reads those of the other side once that side has written them.
#include "platform/FileTests.h"
#include "store/Catalogue.h"
#include "store/DatFile.h"
#include "store/TextFile.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

std::string Side(bool own) {
    return std::string(own ? TARVO_SIDE : TARVO_OTHER_SIDE);
}

std::string Folder(bool own) {
    const char* exchange = std::getenv("TARVO_EXCHANGE");
    return exchange != nullptr ? (std::filesystem::path(exchange) / Side(own)).string() : "";
}

// Every kind of field at its edges: the longest texts, a name in Windows-1252 and one in UTF-8, the
// smallest and largest numbers, a flag byte other than 0 and 1, and bytes after the texts that only a
// record written back whole keeps.
std::vector<store::TCfgRecord> Records() {
    const std::string names[] = {
        "Voodoo2 SLI", "Removed", "Caf\xE9 1024", "Cr\xC3\xA8me", "Pass-through", std::string(50, 'N'), ""};
    std::vector<store::TCfgRecord> records;
    for (int i = 0; i < int(std::size(names)); ++i) {
        store::TCfgRecord::Bytes bytes;
        for (std::size_t b = 0; b < bytes.size(); ++b)
            bytes[b] = static_cast<unsigned char>((b * 37 + std::size_t(i) * 11) % 256);
        bytes[std::size_t(store::FieldOf(store::CfgField::Win).offset)] = 2;
        store::TCfgRecord record(bytes);
        record.SetInteger(store::CfgField::Index, i);
        record.SetFlag(store::CfgField::Active, false);
        record.SetText(store::CfgField::Name, names[i]);
        record.SetInteger(store::CfgField::Res, i == 0 ? -1 : i);
        record.SetInteger(store::CfgField::OverClk, i == 2 ? 0x7FFFFFFF : i == 3 ? -0x7FFFFFFF - 1 : 0);
        record.SetText(store::CfgField::Mem, "1234567890");
        record.SetText(store::CfgField::Sens, i % 2 == 0 ? "3.5" : "");
        record.SetFlag(store::CfgField::Sound, i % 2 == 1);
        records.push_back(record);
    }
    return records;
}

// What the writing side's operations leave: record 4 marked active, record 1 gone, the rest renumbered.
std::vector<store::TCfgRecord> RecordsAfterward() {
    std::vector<store::TCfgRecord> records = Records();
    records[4].SetFlag(store::CfgField::Active, true);
    records.erase(records.begin() + 1);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].SetInteger(store::CfgField::Index, int(i));
    return records;
}

std::string Bytes(const std::vector<store::TCfgRecord>& records) {
    std::string bytes;
    for (const auto& record : records)
        bytes.append(record.RawBytes().begin(), record.RawBytes().end());
    return bytes;
}

// A catalogue with a folder holding blanks, names in Windows-1252 and UTF-8, empty lines and a long line.
const Lines kCatalogue{"0",
                       "0",
                       "0",
                       "Quake",
                       "C:\\GAMES\\MY QUAKE\\",
                       "Normal Game",
                       "glquake.exe",
                       "Caf\xE9",
                       "glquake.exe -game caf\xE9 " + std::string(300, 'x'),
                       "1",
                       "QuakeWorld",
                       "",
                       "Normal Game",
                       "",
                       "2",
                       "H\xC3\xA9xen II",
                       "D:\\HEXEN2\\",
                       "Normal Game",
                       "glh2.exe",
                       "3",
                       "Quake II",
                       "C:\\Q2\\",
                       "Normal Game",
                       "q2.exe",
                       "99",
                       "C:\\QSPY\\QSPY.EXE"};

const store::GameBlock kSavedGame{
    "QuakeWorld",
    "C:\\QW\\",
    {{"Normal Game", "glqwcl.exe"}, {"Team Fortress", "glqwcl.exe -game fortress"}}};

// What the writing side's operations leave: game 1 saved with its second modification selected, then
// game 2 removed.
Lines CatalogueAfterward() {
    const Lines saved = store::SaveGame(kCatalogue, {1, 1}, false, kSavedGame, "C:\\QSPY\\QSPY.EXE");
    return store::DeleteGame(saved, 2);
}

std::string CatalogueBytes() {
    return kByteOrderMark + store::JoinLines(CatalogueAfterward());
}

TEST(ExchangedFiles, WrittenHere) {
    const std::string folder = Folder(true);
    ASSERT_FALSE(folder.empty()) << "TARVO_EXCHANGE names no folder";
    std::filesystem::create_directories(folder);
    const std::string dat = (std::filesystem::path(folder) / "Tarvo.dat").string();
    const std::string ini = (std::filesystem::path(folder) / "Tarvo.ini").string();
    std::filesystem::remove(dat);

    const auto records = Records();
    for (std::size_t p = 0; p < records.size(); ++p)
        store::WriteRecord(dat, int(p), records[p]);
    store::SetActiveMarks(dat, 4);
    ASSERT_EQ(store::DeleteRecord(dat, 1, platform::RemoveFile), store::DeleteResult::Rewritten);
    EXPECT_EQ(ReadBytes(dat), Bytes(RecordsAfterward()));

    WriteBytes(ini, kByteOrderMark + "old\r\n");
    store::RewriteTextFile(ini, kCatalogue);
    store::RewriteTextFile(
        ini, store::SaveGame(*store::ReadTextFile(ini), {1, 1}, false, kSavedGame, "C:\\QSPY\\QSPY.EXE"));
    store::RewriteTextFile(ini, store::DeleteGame(*store::ReadTextFile(ini), 2));
    EXPECT_EQ(ReadBytes(ini), CatalogueBytes());
}

TEST(ExchangedFiles, ReadFromTheOtherSide) {
    const std::string folder = Folder(false);
    ASSERT_FALSE(folder.empty()) << "TARVO_EXCHANGE names no folder";
    const std::string dat = (std::filesystem::path(folder) / "Tarvo.dat").string();
    const std::string ini = (std::filesystem::path(folder) / "Tarvo.ini").string();
    ASSERT_TRUE(std::filesystem::exists(dat) && std::filesystem::exists(ini))
        << "the " << Side(false) << " side wrote no files into " << folder;

    EXPECT_EQ(ReadBytes(dat), Bytes(RecordsAfterward()))
        << "the bytes as the " << Side(false) << " side wrote them";
    const auto records = store::ReadRecords(dat);
    ASSERT_TRUE(records);
    EXPECT_EQ(Bytes(*records), Bytes(RecordsAfterward()));
    const store::ConfigList list = store::ReadConfigList(dat);
    EXPECT_THAT(list.names, testing::ElementsAre("Voodoo2 SLI", "Caf\xE9 1024", "Cr\xC3\xA8me",
                                                 "Pass-through", std::string(50, 'N'), ""));
    EXPECT_EQ(list.selected, 3);
    const auto record = store::ReadRecord(dat, 2);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Integer(store::CfgField::OverClk), -0x7FFFFFFF - 1);
    EXPECT_EQ(record->FlagByte(store::CfgField::Win), 2);
    EXPECT_EQ(record->Text(store::CfgField::Mem), "1234567890");

    EXPECT_EQ(ReadBytes(ini), CatalogueBytes()) << "the bytes as the " << Side(false) << " side wrote them";
    const Lines lines = *store::ReadTextFile(ini);
    EXPECT_EQ(lines, CatalogueAfterward());
    EXPECT_THAT(store::ReadGameList(lines).names, testing::ElementsAre("Quake", "QuakeWorld", "Quake II"));
    const store::GameBlock quake = store::ReadGameBlock(lines, 0);
    EXPECT_EQ(quake.directory, "C:\\GAMES\\MY QUAKE\\");
    ASSERT_EQ(quake.modifications.size(), 2u);
    EXPECT_EQ(quake.modifications[1].command, kCatalogue[8]);
    EXPECT_EQ(store::ReadGameBlock(lines, 1).modifications.size(), 2u);
    const store::Selection selection = store::ReadSelection(lines, ini);
    EXPECT_EQ(selection.game, 1);
    EXPECT_EQ(selection.modification, 0);
}

} // namespace
