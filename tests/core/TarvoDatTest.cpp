// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CfgRecord.h"
#include "support/TempDir.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <sys/wait.h>
#include <vector>

using ::testing::HasSubstr;

namespace {

// Checks the tarvo-dat program from outside: each test sets up a temporary folder, runs the
// program through the shell and judges its exit status, its printed text and the files it leaves.
// The round-trip tests give a data file to dump, save the printed JSON, pass that to build and
// look at the data file that comes out. The others hand over damaged, mistyped or oversized input
// and expect a message and a failure status.
struct ChildRun {
    int status;
    std::string output;
};

// Runs tarvo-dat as a child process and takes what it prints.
ChildRun TarvoDat(const std::string& arguments) {
    // Standard error joins the pipe first, so a >/dev/full among the arguments moves only standard
    // output and the error message still arrives here. The shell splits the arguments, so paths in
    // them must hold no blanks.
    const std::string command = "exec 2>&1; " + std::string(TARVO_DAT) + " " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    // Reads to the end before pclose, so that a long dump can't leave the child blocked on a full
    // pipe.
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit; -1 matches none of the statuses the
    // tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string Serialize(const std::vector<store::TCfgRecord>& records) {
    std::string bytes;
    for (const auto& record : records)
        bytes.append(record.RawBytes().begin(), record.RawBytes().end());
    return bytes;
}

// Changes a copy of the raw bytes and builds a new record from it, which lets a flag hold 2 or
// 255. The offset counts from the start of the record and isn't checked here.
store::TCfgRecord WithByte(const store::TCfgRecord& record, int offset, unsigned char byte) {
    store::TCfgRecord::Bytes bytes = record.RawBytes();
    bytes[std::size_t(offset)] = byte;
    return store::TCfgRecord(bytes);
}

// Texts as a Windows program leaves them (Windows-1252, its five unassigned bytes among them), the
// near-misses of UTF-8 (a cut character, a surrogate, an overlong form, a code past U+10FFFF), and valid
// UTF-8 with control characters and JSON's own escapes.
const std::array<std::string, 9> kTexts = {
    "Caf\xE9",
    "\x81\x8D\x8F\x90\x9D",
    "\xC3",
    "\xED\xA0\x80",
    "\xC0\xAF",
    "\xF4\x90\x80\x80",
    "\xC3\xA9t\xE9",
    "\xC3\xA9t\xC3\xA9",
    std::string("\x01\0\"\\", 4),
};

// Every field of base set, flags to bytes other than 0 and 1 too, integers to their extremes.
store::TCfgRecord Filled(store::TCfgRecord record) {
    const std::array<std::int32_t, 4> integers = {std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max(), -1, 7};
    const std::array<unsigned char, 4> flags = {0, 1, 2, 255};
    // Each kind has its own counter, which wraps around its table: flags get 0, 1, 2, 255, 0 and
    // so on in the order of CfgFields(). Two calls therefore set equal values whatever record they
    // start from.
    std::size_t integer = 0, flag = 0, text = 0;
    for (const auto& place : store::CfgFields()) {
        if (place.kind == store::FieldKind::Integer)
            record.SetInteger(place.field, integers[integer++ % integers.size()]);
        else if (place.kind == store::FieldKind::Flag)
            record = WithByte(record, place.offset, flags[flag++ % flags.size()]);
        else if (place.field == store::CfgField::Name)
            record.SetText(place.field, "C:\\Spiele\\Qu\xE4ke \x80 f\xFCr Caf\xE9");
        else
            record.SetText(place.field, kTexts[text++ % kTexts.size()]);
    }
    return record;
}

// Records whose names, taken together, hold every byte value.
std::vector<store::TCfgRecord> EveryByteInNames() {
    std::vector<store::TCfgRecord> records;
    // Six names cover the range: 0 to 49, 50 to 99 and so on, then a short one from 250 to 255.
    for (int first = 0; first < 256; first += 50) {
        std::string name;
        for (int byte = first; byte < std::min(first + 50, 256); ++byte)
            name += static_cast<char>(byte);
        records.emplace_back();
        records.back().SetText(store::CfgField::Name, name);
    }
    return records;
}

// The first object stands before the loop, so a count of 3 gives [{},{},{}] and a count below 1
// still gives one object.
std::string ManyRecords(int count) {
    std::string json = "[{}";
    for (int i = 1; i < count; ++i)
        json += ",{}";
    return json + "]";
}

TEST(TarvoDat, DumpOfTheShippedFileIsItsSourceAndBuildsItBackByteForByte) {
    TempDir dir;
    const ChildRun dump = TarvoDat(std::string("dump ") + TARVO_SHIPPED_DAT);
    ASSERT_EQ(dump.status, 0) << dump.output;
    // An exact match also pins the layout of the JSON, and since errors share the pipe, a stray
    // warning would fail here too.
    EXPECT_EQ(dump.output, ReadBytes(TARVO_RESOURCES "/Tarvo.json"));
    WriteBytes(dir.File("dump.json"), dump.output);
    const ChildRun build = TarvoDat("build " + dir.File("dump.json") + " " + dir.File("again.dat"));
    ASSERT_EQ(build.status, 0) << build.output;
    EXPECT_EQ(ReadBytes(dir.File("again.dat")), ReadBytes(TARVO_SHIPPED_DAT));
}

TEST(TarvoDat, WindowsTextsOddFlagsAndExtremeIntegersComeBackByteForByte) {
    TempDir dir;
    store::TCfgRecord::Bytes leftovers;
    // Marks the bytes that no field overwrites, so that old bytes carried through dump and build
    // would show in the comparison.
    leftovers.fill(0xAA);
    std::vector<store::TCfgRecord> records = {Filled(store::TCfgRecord(leftovers))};
    // Has the same field values as the record above but starts from an empty one, so the two can
    // differ only outside the values.
    std::vector<store::TCfgRecord> expected = {Filled(store::TCfgRecord())};
    for (const auto& record : EveryByteInNames()) {
        records.push_back(record);
        expected.push_back(record);
    }
    WriteBytes(dir.File("Tarvo.dat"), Serialize(records));

    const ChildRun dump = TarvoDat("dump " + dir.File("Tarvo.dat"));
    ASSERT_EQ(dump.status, 0) << dump.output;
    // Caf\xE9 is not valid UTF-8, so it is printed as the hexadecimal of its bytes, 43 61 66 E9.
    // The valid text checked next stays a plain string, and the flag byte 255 appears as a number.
    EXPECT_THAT(dump.output, HasSubstr("\"bytes\": \"436166E9\""));
    EXPECT_THAT(dump.output, HasSubstr("\"\xC3\xA9t\xC3\xA9\""));
    EXPECT_THAT(dump.output, HasSubstr(": 255,"));
    WriteBytes(dir.File("dump.json"), dump.output);
    const ChildRun build = TarvoDat("build " + dir.File("dump.json") + " " + dir.File("again.dat"));
    ASSERT_EQ(build.status, 0) << build.output;
    // The bytes after the texts and the pad bytes carry no meaning and come back as zeros.
    EXPECT_EQ(ReadBytes(dir.File("again.dat")), Serialize(expected));
}

TEST(TarvoDat, BadJsonIsRefusedNamingFileAndRecordAndLeavesTheOutputAlone) {
    TempDir dir;
    const std::string integer = " must be a whole number from -2147483648 to 2147483647";
    const std::string flag = " must be true, false or a byte value from 0 to 255";
    const std::string text = " must be a string or {\"bytes\": \"HEX\"}";
    const std::string hex = " must give its bytes as pairs of hexadecimal digits";
    // Records count from 0 and bytes from 1. The cut text [{"name": "x" has 13 bytes, so its fault
    // is at byte 14, one past the end. A lone E9 at byte 12 opens a longer UTF-8 character which
    // the quote at byte 13 doesn't continue; behind 100000 letters that quote is at byte 100013.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "the data must be a JSON array of records"},
        {"5", "the data must be a JSON array of records"},
        {"[\"x\"]", "record 0 must be a JSON object"},
        {"[{\"cmbRes\": 18446744073709551615}]", "record 0 key \"cmbRes\"" + integer},
        {"[{}, {\"cmbRefresh\": 2147483648}]", "record 1 key \"cmbRefresh\"" + integer},
        {"[{\"cmbOverClk\": -2147483649}]", "record 0 key \"cmbOverClk\"" + integer},
        {"[{\"index\": 99999999999999999999}]", "record 0 key \"index\"" + integer},
        {"[{\"index\": 1.0}]", "record 0 key \"index\"" + integer},
        {"[{\"cmbRes\": \"two\"}]", "record 0 key \"cmbRes\"" + integer},
        {"[{\"chbWin\": 256}]", "record 0 key \"chbWin\"" + flag},
        {"[{\"chbWin\": -1}]", "record 0 key \"chbWin\"" + flag},
        {"[{\"active\": \"yes\"}]", "record 0 key \"active\"" + flag},
        {"[{}, {\"colour\": 1}]", "record 1 has an unknown key \"colour\""},
        {"[{\"edtSens\": \"123456\"}]", "record 0 key \"edtSens\" is longer than 5 bytes"},
        {"[{\"edtMem\": {\"bytes\": \"4142434445464748494A4B\"}}]",
         "record 0 key \"edtMem\" is longer than 10 bytes"},
        {"[{\"edtMem\": {\"bytes\": \"414\"}}]", "record 0 key \"edtMem\"" + hex},
        {"[{\"edtMem\": {\"bytes\": \"4G\"}}]", "record 0 key \"edtMem\"" + hex},
        {"[{\"edtMem\": {\"hex\": \"41\"}}]", "record 0 key \"edtMem\"" + text},
        {"[{\"edtMem\": {\"bytes\": \"41\", \"more\": 1}}]", "record 0 key \"edtMem\"" + text},
        {"[{\"edtMem\": 5}]", "record 0 key \"edtMem\"" + text},
        {"[{\"edtMem\": \"1\", \"edtMem\": \"2\"}]", "record 0 has the key \"edtMem\" twice"},
        {"[{}, {\"name\": {\"bytes\": \"41\", \"bytes\": \"42\"}}]", "record 1 has the key \"bytes\" twice"},
        {"", "not valid JSON at byte 1"},
        {"[{\"name\": \"x\"", "record 0: not valid JSON at byte 14"},
        {"[{}, ", "after record 0: not valid JSON at byte 6"},
        {"[{\"name\": \"\xE9\"}]", "record 0: not valid JSON at byte 13"},
        {ManyRecords(257), "more than 256 records: no data file holds that many"},
        {"[{\"name\": \"" + std::string(100000, 'x') + "\xE9\"}]", "record 0: not valid JSON at byte 100013"},
        {"[{\"" + std::string(100000, 'x') + "\": 1}]", "record 0 has an unknown key \"xxxxxxxx"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json.substr(0, 80));
        WriteBytes(dir.File("in.json"), json);
        // Written anew for each case, so that one case that spoils the file doesn't fail those
        // after it.
        WriteBytes(dir.File("out.dat"), "old");
        const ChildRun build = TarvoDat("build " + dir.File("in.json") + " " + dir.File("out.dat"));
        EXPECT_EQ(build.status, 1);
        EXPECT_THAT(build.output, HasSubstr("tarvo-dat: " + dir.File("in.json") + ": " + message));
        // Catches a message that repeats a key of 100000 letters in full; the last case expects
        // just its beginning.
        EXPECT_LT(build.output.size(), 400u) << "a message too long to read";
        EXPECT_EQ(ReadBytes(dir.File("out.dat")), "old");
    }
}

TEST(TarvoDat, BadDataFilesAndFailedWritesAreReportedWithTheFileName) {
    TempDir dir;
    WriteBytes(dir.File("short.dat"), std::string(2 * store::TCfgRecord::kSize + 8, '\0'));
    std::filesystem::create_directory(dir.File("folder.dat"));
    // Reading /dev/zero never reaches an end, so it has to be refused by its kind. Writes to
    // /dev/full fail as on a full disk, which the program has to notice and report.
    const std::pair<std::string, std::string> cases[] = {
        {"dump " + dir.File("missing.dat"), dir.File("missing.dat") + ": no such file"},
        {"dump " + dir.File("short.dat"),
         dir.File("short.dat") + ": the file is damaged: record 2 holds only 8 of its 192 bytes"},
        {"dump " + dir.File("folder.dat"), dir.File("folder.dat") + ": not a regular file"},
        {"dump /dev/zero", "/dev/zero: not a regular file"},
        {std::string("dump ") + TARVO_SHIPPED_DAT + " >/dev/full",
         "writing the JSON to the standard output failed"},
        {"build " + dir.File("missing.json") + " " + dir.File("out.dat"),
         dir.File("missing.json") + ": no such file"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments);
        const ChildRun run = TarvoDat(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.output, HasSubstr("tarvo-dat: " + message));
    }
    // The input is valid here, so the failure has to come from the output path, which is a folder
    // and must still be one afterwards.
    WriteBytes(dir.File("in.json"), "[{}]");
    const ChildRun build = TarvoDat("build " + dir.File("in.json") + " " + dir.File("folder.dat"));
    EXPECT_EQ(build.status, 1);
    EXPECT_THAT(build.output, HasSubstr(dir.File("folder.dat")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.dat")));
    // An unknown command ends with 2, apart from the 1 of a command that ran and failed.
    EXPECT_EQ(TarvoDat("frobnicate").status, 2);
}

TEST(TarvoDat, FiftyMegabyteInputsAreRefusedWithAMessage) {
    TempDir dir;
    const std::string record = "{\"name\": \"" + std::string(40, 'x') + "\"},\n";
    {
        std::ofstream json(dir.File("big.json"), std::ios::binary);
        json << "[\n";
        for (std::size_t written = 0; written < 50u << 20; written += record.size())
            json << record;
        // An object after the last comma keeps the JSON well formed. The file also holds far more
        // than 256 records, yet the size is what must be reported.
        json << "{}]\n";
    }
    const ChildRun build = TarvoDat("build " + dir.File("big.json") + " " + dir.File("out.dat"));
    EXPECT_EQ(build.status, 1);
    EXPECT_THAT(build.output,
                HasSubstr("tarvo-dat: " + dir.File("big.json") + ": larger than 1048576 bytes"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));

    WriteBytes(dir.File("big.dat"), "");
    // 273067 records of 192 bytes make 52428864 bytes, just over 50 MiB. A whole number of records
    // rules out the message about a cut record.
    std::filesystem::resize_file(dir.File("big.dat"), std::uintmax_t(store::TCfgRecord::kSize) * 273067);
    const ChildRun dump = TarvoDat("dump " + dir.File("big.dat"));
    EXPECT_EQ(dump.status, 1);
    // The whole output has to match, so no JSON may come before the message. The limit is 256 *
    // 192 = 49152 bytes.
    EXPECT_EQ(dump.output, "tarvo-dat: " + dir.File("big.dat") +
                               ": larger than 49152 bytes, more than a data file of 256 records\n");
}

// A data file of 256 records, the most that dump accepts, has to give JSON that build accepts
// under its own limit of 1048576 bytes.
TEST(TarvoDat, TheLargestDataFileItDumpsItBuildsBack) {
    TempDir dir;
    store::TCfgRecord::Bytes full;
    full.fill(0xFF);
    store::TCfgRecord widest(full);
    // With all bits set an integer would be -1, two characters in JSON; the minimum, -2147483648,
    // takes eleven.
    for (const auto& place : store::CfgFields())
        if (place.kind == store::FieldKind::Integer)
            widest.SetInteger(place.field, std::numeric_limits<std::int32_t>::min());
    WriteBytes(dir.File("Tarvo.dat"), Serialize(std::vector<store::TCfgRecord>(256, widest)));
    const ChildRun dump = TarvoDat("dump " + dir.File("Tarvo.dat"));
    ASSERT_EQ(dump.status, 0) << dump.output.substr(0, 200);
    WriteBytes(dir.File("dump.json"), dump.output);
    const ChildRun build = TarvoDat("build " + dir.File("dump.json") + " " + dir.File("again.dat"));
    EXPECT_EQ(build.status, 0) << build.output;
    EXPECT_EQ(std::filesystem::file_size(dir.File("again.dat")), 256u * store::TCfgRecord::kSize);
}

} // namespace
