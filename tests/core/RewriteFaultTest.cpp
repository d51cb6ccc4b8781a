// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/OldSettingsBlock.h"
#include "platform/FileTests.h"
#include "platform/IoError.h"
#include "store/DatFile.h"
#include "store/TextFile.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// How an injected fault shows itself to the rewrite.
enum class Fault { WriterSaysSo, StreamGoesBad, WriterStopsSilently, WriterThrows };

// A writer that hands the bytes over in pieces, as a file system takes them, and fails once failAt bytes
// are written: at the start of a write call or in its middle, as a short write.
struct FaultyWriter {
    // Bytes let through before the fault; a value past the end of the content counts as its whole
    // length.
    std::size_t failAt;
    Fault fault;
    static constexpr std::size_t kPiece = 64;

    bool operator()(std::ostream& out, const std::string& bytes) const {
        // With failAt 130 and 200 bytes of content the loop writes 64, 64 and 2 bytes; with failAt
        // 0 it writes none.
        const std::size_t cut = std::min(failAt, bytes.size());
        for (std::size_t at = 0; at < cut; at += kPiece)
            out.write(bytes.data() + at, std::streamsize(std::min(kPiece, cut - at)));
        switch (fault) {
        case Fault::WriterSaysSo:
            return false;
        case Fault::StreamGoesBad:
            // The writer claims success, so the rewrite has to look at the stream's state as well.
            out.setstate(std::ios::badbit);
            return true;
        case Fault::WriterStopsSilently:
            // Neither the result nor the stream gives this fault away: the rewrite has to notice
            // that less arrived than it handed over.
            return true;
        case Fault::WriterThrows:
            // Not an IoError, so the test can tell that a foreign exception passes through the
            // rewrite with its type kept.
            throw std::runtime_error("injected fault");
        }
        // The enumerators have all left the function above; a value outside them counts as a
        // failed write.
        return false;
    }
};

// A record with every byte set, so that any byte out of place shows.
store::TCfgRecord Record(int index, unsigned char active) {
    store::TCfgRecord::Bytes bytes;
    // Values run from 48 to 117, so none is zero, and the index shifts the pattern by 11: byte 2
    // is 58 in record 0 and 69 in record 1.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(0x30 + (i * 5 + std::size_t(index) * 11) % 70);
    // Set after the pattern, which would otherwise overwrite it.
    bytes[4] = active;
    store::TCfgRecord record(bytes);
    record.SetInteger(store::CfgField::Index, index);
    return record;
}

// Record 1 carries the active mark and record 0 does not, so moving the mark to record 0 changes
// the file.
std::string TwoRecords() {
    std::string bytes;
    for (int i = 0; i < 2; ++i) {
        // Held in a variable so that begin and end come from the same object.
        const auto raw = Record(i, i == 1).RawBytes();
        bytes.append(raw.begin(), raw.end());
    }
    return bytes;
}

const std::vector<std::string> kNewCatalogue{"1",           "0",      "0",  "Quake", "C:\\QUAKE\\",
                                             "Normal Game", "q.exe",  "1",  "QW",    "C:\\QW\\",
                                             "Normal Game", "qw.exe", "99", "C:\\QS"};

struct Rewrite {
    const char* what;
    const char* file;
    std::string before;
    // Takes the writer as an argument, so the same rewrite can run once with WriteAll and then
    // with each fault.
    std::function<void(const std::string& path, const store::StreamWriter& writer)> run;
};

const Rewrite kRewrites[] = {
    {"WriteRecord over record 1", "Tarvo.dat", TwoRecords(),
     [](const std::string& path, const store::StreamWriter& writer) {
         // Byte 4 goes from 1 to 0, so the record differs from the one it replaces.
         store::WriteRecord(path, 1, Record(1, 0), writer);
     }},
    {"WriteRecord appending", "Tarvo.dat", TwoRecords(),
     [](const std::string& path, const store::StreamWriter& writer) {
         // Position 2 is one behind the last record, so the file grows from two records to three.
         store::WriteRecord(path, 2, Record(2, 1), writer);
     }},
    {"SetActiveMarks", "Tarvo.dat", TwoRecords(),
     [](const std::string& path, const store::StreamWriter& writer) {
         store::SetActiveMarks(path, 0, writer);
     }},
    {"DeleteRecord", "Tarvo.dat", TwoRecords(),
     [](const std::string& path, const store::StreamWriter& writer) {
         // Record 1 remains, so there is still content to send through the faulty writer.
         store::DeleteRecord(path, 0, platform::RemoveFile, writer);
     }},
    {"WriteTextFile", "Tarvo.ini",
     "0\r\n0\r\n0\r\nQuake\r\nC:\\QUAKE\\\r\nNormal Game\r\nq.exe\r\n99\r\nC:\\QS\r\n",
     [](const std::string& path, const store::StreamWriter& writer) {
         store::RewriteTextFile(path, kNewCatalogue, writer);
     }},
    {"autoexec.cfg clean-up", "autoexec.cfg",
     "bind w +forward\nEcho \"Tarvo setting GL variables...\"\r\necho \"Tarvo setting GL variables...\"\r\n"
     "gl_ztrick 0\necho \"Done!\"\nname Ranger",
     [](const std::string& path, const store::StreamWriter& writer) {
         std::string bytes;
         store::ReadWholeFile(path, bytes);
         // The dereference needs the clean-up to find an old block, which the text above contains.
         store::RewriteFile(path, *output::WithoutOldSettingsBlock(bytes), writer);
     }},
};

// Directory order is unspecified and nothing is sorted here, so comparing the result with a list
// works while a single name is expected.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// What the rewrite writes when nothing fails.
std::string NewContent(const Rewrite& rewrite) {
    // A folder of its own keeps this run apart from the one in which the faults are tried.
    TempDir dir;
    const std::string path = dir.File(rewrite.file);
    WriteBytes(path, rewrite.before);
    rewrite.run(path, store::WriteAll);
    return ReadBytes(path);
}

TEST(RewriteFault, EveryFailedRewriteLeavesTheOldFileAndNoTemporaryFile) {
    for (const auto& rewrite : kRewrites) {
        SCOPED_TRACE(rewrite.what);
        const std::string after = NewContent(rewrite);
        // Were both contents equal, a file replaced despite the fault would look like the
        // untouched old one, and the checks below would prove nothing.
        ASSERT_NE(after, rewrite.before);
        TempDir dir;
        const std::string path = dir.File(rewrite.file);
        WriteBytes(path, rewrite.before);
        const std::vector<std::string> onlyTheFile{rewrite.file};

        for (const Fault fault :
             {Fault::WriterSaysSo, Fault::StreamGoesBad, Fault::WriterStopsSilently, Fault::WriterThrows}) {
            // The upper end is included: a fault reported after the last byte must still leave the
            // old file in place.
            for (std::size_t failAt = 0; failAt <= after.size(); ++failAt) {
                if (fault == Fault::WriterStopsSilently && failAt == after.size())
                    continue; // the whole content written: nothing failed
                SCOPED_TRACE(testing::Message() << "fault " << int(fault) << " at byte " << failAt);
                const FaultyWriter writer{failAt, fault};
                if (fault == Fault::WriterThrows)
                    ASSERT_THROW(rewrite.run(path, writer), std::runtime_error);
                else
                    ASSERT_THROW(rewrite.run(path, writer), platform::IoError);
                // The old file is not written anew between rounds, so this check is also what lets
                // the next round start from the same content.
                ASSERT_EQ(ReadBytes(path), rewrite.before);
                ASSERT_EQ(Names(dir.Path()), onlyTheFile);
            }
        }

        // The silent stop comes after the last byte, so nothing fails here. It also shows that the
        // failed rounds left nothing behind that blocks a later rewrite.
        rewrite.run(path, FaultyWriter{after.size(), Fault::WriterStopsSilently});
        EXPECT_EQ(ReadBytes(path), after) << "written in pieces, the new file is complete";
        EXPECT_EQ(Names(dir.Path()), onlyTheFile);
    }
}

} // namespace
