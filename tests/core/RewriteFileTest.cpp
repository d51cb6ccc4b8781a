// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RewriteFile.h"
#include "platform/IoError.h"
#include "platform/ReplacementFile.h"
#include "store/DatFile.h"
#include "store/TextFile.h"
#include "support/IoErrorOf.h"
#include "support/TempDir.h"

#include <atomic>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
namespace fs = std::filesystem;

namespace {

// Checks how a file's content is replaced, and how whole files are read, on a real POSIX file
// system. Most tests set up an old file, replace it through RewriteFile or a function such as
// WriteTextFile, and then look at content, mode, owner, links and the names in the folder, where a
// leftover temporary file would show. Refusals arrive as IoError; IoErrorOf hands back the text,
// which is empty when nothing failed. Tests that give files to other users need root and skip
// those parts without it.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Looks at the entry itself with lstat, not at what a link points to. The result includes the file
// type bits, so callers mask it with 07777 before comparing.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    // The ASSERT macros can't be used in a function that returns a value. If lstat fails, the
    // zeroed status gives mode 0.
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode;
}

class ReplaceFileTest : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, which must therefore stay declared ahead of it.
    const std::string ini = dir.File("Tarvo.ini");
};

TEST_F(ReplaceFileTest, TheNewFileKeepsTheOldOnesPermissions) {
    for (const mode_t mode : {0600, 0640, 0755, 0604}) {
        SCOPED_TRACE(mode);
        WriteBytes(ini, "old");
        // Set with chmod because the mode asked for at creation is cut by the umask.
        ASSERT_EQ(chmod(ini.c_str(), mode), 0);
        store::RewriteFile(ini, "new");
        EXPECT_EQ(ReadBytes(ini), "new");
        EXPECT_EQ(ModeOf(ini) & 07777, mode);
        EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"Tarvo.ini"});
    }
}

TEST_F(ReplaceFileTest, TheNewFileKeepsTheOldOnesOwnerWhereTheProcessMayGiveItAway) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a file away";
    WriteBytes(ini, "old");
    // These ids are not root's own, so a new file that merely belonged to its creator would fail
    // the checks below.
    ASSERT_EQ(chown(ini.c_str(), 4321, 4322), 0);
    store::RewriteFile(ini, "new");
    struct stat status {};
    ASSERT_EQ(stat(ini.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
}

struct LinkCase {
    const char* what;
    std::string linkText;   // what the link Tarvo.ini holds; "@" stands for the test's folder
    const char* targetFile; // where the bytes must arrive, inside the test's folder
    bool createsFile;       // the target did not exist before
};

TEST_F(ReplaceFileTest, ALinkIsReplacedAtItsTargetAndStays) {
    const LinkCase cases[] = {
        {"a relative link", "real/Tarvo.ini", "real/Tarvo.ini", false},
        {"an absolute link", "@/real/Tarvo.ini", "real/Tarvo.ini", false},
        {"a link to a link", "real/link.ini", "real/Tarvo.ini", false},
        {"a link to a link that climbs back", "real/up.ini", "Other.ini", false},
        {"a link to a missing file", "real/New.ini", "real/New.ini", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, since the last one adds a file and others change the content
        // of a target.
        TempDir here;
        fs::create_directory(here.Path() / "real");
        WriteBytes(here.File("real/Tarvo.ini"), "old");
        WriteBytes(here.File("Other.ini"), "old");
        fs::create_symlink("Tarvo.ini", here.Path() / "real/link.ini");
        // A link's text counts from the folder the link is in: ../Other.ini inside real leads to
        // Other.ini beside real. Resolved from the folder of the first link, it would leave the
        // test's folder.
        fs::create_symlink("../Other.ini", here.Path() / "real/up.ini");
        std::string linkText = c.linkText;
        // The folder's path is known only at run time, so the leading @ is cut off and the path
        // put in front: @/real/Tarvo.ini becomes an absolute path.
        if (linkText.starts_with('@'))
            linkText = here.Path().string() + linkText.substr(1);
        const std::string link = here.File("Tarvo.ini");
        fs::create_symlink(linkText, link);

        store::WriteTextFile(link, {"0", "0"});

        // Read at the target and not through the link, so the bytes are known to have arrived
        // there. Each line ends in CR LF.
        EXPECT_EQ(ReadBytes(here.File(c.targetFile)), "0\r\n0\r\n");
        EXPECT_TRUE(fs::is_symlink(link));
        // The text is unchanged as well, so the link was not swapped for one with a resolved path.
        EXPECT_EQ(fs::read_symlink(link).string(), linkText);
        EXPECT_EQ(Names(here.Path()), (std::set<std::string>{"Other.ini", "Tarvo.ini", "real"}));
        std::set<std::string> real{"Tarvo.ini", "link.ini", "up.ini"};
        if (c.createsFile)
            real.insert(fs::path(c.targetFile).filename().string());
        EXPECT_EQ(Names(here.Path() / "real"), real) << "no temporary file is left beside the target";
    }
}

TEST_F(ReplaceFileTest, SomeonesTemporaryFileIsNeverTouched) {
    // An obvious name for a rewrite's temporary file, here already taken by someone else.
    const std::string someones = dir.File("Tarvo.ini.tmp");
    const std::string victim = dir.File("victim");
    WriteBytes(victim, "keep me");
    for (const bool asLink : {false, true}) {
        SCOPED_TRACE(asLink ? "Tarvo.ini.tmp links to another file" : "Tarvo.ini.tmp is a file");
        // Removes a link itself and not its target; a missing file is no error, as in the first
        // round.
        fs::remove(someones);
        if (asLink)
            fs::create_symlink(victim, someones);
        else
            WriteBytes(someones, "someone's");
        WriteBytes(ini, "old");

        store::WriteTextFile(ini, {"new"});

        EXPECT_EQ(ReadBytes(ini), "new\r\n");
        EXPECT_EQ(fs::is_symlink(someones), asLink);
        // Read through the link, this shows the victim's content, so a write that had followed the
        // link would be caught.
        EXPECT_EQ(ReadBytes(someones), asLink ? "keep me" : "someone's");
        EXPECT_EQ(ReadBytes(victim), "keep me");
        EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"Tarvo.ini", "Tarvo.ini.tmp", "victim"}));
    }
}

// Decided from the mode: root, who may write anywhere, is refused as well.
TEST_F(ReplaceFileTest, AFileItsOwnerMadeReadOnlyIsNotReplaced) {
    const std::string dat = dir.File("Tarvo.dat");
    // One whole record, so that SetActiveMarks has a position 0 to mark.
    const std::string oneRecord(store::TCfgRecord::kSize, '\0');
    // 0466 lets group and others write but not the owner: the owner's write bit decides.
    for (const mode_t mode : {0444, 0400, 0555, 0466}) {
        SCOPED_TRACE(mode);
        // An ordinary user can't open the read-only files of the round before for writing, but may
        // remove them, because that depends on the folder's mode.
        fs::remove(ini);
        fs::remove(dat);
        WriteBytes(ini, "old");
        WriteBytes(dat, oneRecord);
        ASSERT_EQ(chmod(ini.c_str(), mode), 0);
        ASSERT_EQ(chmod(dat.c_str(), mode), 0);

        EXPECT_THAT(IoErrorOf([&] { store::WriteTextFile(ini, {"new"}); }),
                    AllOf(StartsWith("Writing " + ini + " failed"), HasSubstr("read-only")));
        // The record file has to meet the same refusal as the text file, though it is reached
        // through another function.
        EXPECT_THAT(IoErrorOf([&] { store::SetActiveMarks(dat, 0); }),
                    AllOf(StartsWith("Writing " + dat + " failed"), HasSubstr("read-only")));
        EXPECT_EQ(ReadBytes(ini), "old");
        EXPECT_EQ(ReadBytes(dat), oneRecord);
        EXPECT_EQ(ModeOf(ini) & 07777, mode);
        EXPECT_EQ(ModeOf(dat) & 07777, mode);
        EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"Tarvo.dat", "Tarvo.ini"}));
    }
}

TEST_F(ReplaceFileTest, WhatIsNoRegularFileIsNotReplaced) {
    const std::string fifo = dir.File("Fifo.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // The link's target decides: Tarvo.ini is refused as a FIFO although its own entry is a link.
    fs::create_symlink(fifo, ini);
    // The subfolder makes it visible if the folder were emptied or removed.
    fs::create_directories(dir.Path() / "Folder.ini" / "inside");
    const std::pair<std::string, const char*> cases[] = {
        {fifo, "a FIFO"},
        {ini, "a FIFO"},
        {dir.File("Folder.ini"), "a folder"},
    };
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path);
        // A plain open of a FIFO for writing waits for a reader, and none comes here, so the
        // refusal must not depend on such an open.
        EXPECT_THAT(IoErrorOf([&] { store::RewriteFile(path, "new"); }),
                    AllOf(StartsWith("Writing " + path + " failed"), HasSubstr(kind)));
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(ini));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "Folder.ini" / "inside"));
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"Fifo.ini", "Folder.ini", "Tarvo.ini"}));
}

TEST_F(ReplaceFileTest, TwoWritersAtOnceEachLeaveAWholeFile) {
    // Letters and lengths differ, so a mixture of both contents, or a shortened copy of either,
    // equals neither string.
    const std::string first(200000, 'a');
    const std::string second(150000, 'b');
    WriteBytes(ini, first);
    // This flag and the counters are shared between threads, hence atomic. The reader goes on
    // until the flag turns false.
    std::atomic<bool> writing{true};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (writing) {
            std::string bytes;
            // A missing file counts as torn too, so a rewrite that removed the old file before
            // putting the new one in place would be noticed.
            if (!store::ReadWholeFile(ini, bytes) || (bytes != first && bytes != second))
                ++torn;
        }
    });
    std::atomic<int> failed{0};
    auto writer = [&](const std::string& bytes) {
        // 20 rewrites in each thread give the two writers many chances to overlap and to collide
        // over a temporary name.
        for (int i = 0; i < 20; ++i)
            if (!IoErrorOf([&] { store::RewriteFile(ini, bytes); }).empty())
                ++failed;
    };
    std::thread one(writer, first);
    std::thread other(writer, second);
    // The writers finish first, then the flag ends the reader's loop. Joining the reader before
    // clearing the flag would wait for good.
    one.join();
    other.join();
    writing = false;
    reader.join();
    EXPECT_EQ(failed, 0) << "a writer got in the other's way";
    EXPECT_EQ(torn, 0) << "a reader met a missing or mixed file";
    const std::string last = ReadBytes(ini);
    // Which writer came last is open, so either content is right.
    EXPECT_TRUE(last == first || last == second);
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"Tarvo.ini"});
}

TEST_F(ReplaceFileTest, ErrorTextsNameTheRealFile) {
    WriteBytes(ini, "old");
    // Fails inside the rewrite, at a point where the name of a temporary file could slip into the
    // error text.
    auto refuse = [](std::ostream&, const std::string&) { return false; };
    // The folder does not exist, so nothing can be created beside the target and the failure comes
    // before any content is written.
    const std::string missing = dir.File("missing") + "/Tarvo.ini";
    const std::pair<std::string, std::string> cases[] = {
        {IoErrorOf([&] { store::WriteTextFile(ini, {"new"}, refuse); }), "Writing " + ini + " failed: "},
        {IoErrorOf([&] { store::WriteTextFile(missing, {"new"}); }), "Writing " + missing + " failed: "},
    };
    for (const auto& [message, start] : cases) {
        EXPECT_THAT(message, AllOf(StartsWith(start), Not(HasSubstr(".tmp"))));
        EXPECT_GT(message.size(), start.size()) << "the reason follows";
    }
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"Tarvo.ini"});
}

// Another user's link to a folder, in a folder others may write, would send the write into any folder of
// the user's: such a link is refused wherever it stands on the way, the writer's own is followed.
TEST_F(ReplaceFileTest, AnotherUsersLinkOnTheWayIsNotFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a link to another user";
    const std::string shared = dir.File("shared");
    fs::create_directories(dir.Path() / "mine");
    WriteBytes(dir.File("mine/Tarvo.cfg"), "old");
    fs::create_directory(shared);
    // Writable for everyone with the sticky bit set, as /tmp usually is: others may add links
    // here, which is the condition for the refusal.
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    // Both links lead to the same folder and end up differing in name and owner, so the owner
    // explains the different outcomes.
    fs::create_symlink(dir.File("mine"), shared + "/id1");
    fs::create_symlink(dir.File("mine"), shared + "/own");
    // lchown changes the link itself; chown would follow it and give away the folder mine.
    ASSERT_EQ(lchown((shared + "/id1").c_str(), 65534, 65534), 0);

    // The refused link is a folder on the way and not the last part of the path, so looking at the
    // file's own entry would miss it.
    const std::string error = IoErrorOf([&] { store::RewriteFile(shared + "/id1/Tarvo.cfg", "new"); });
    EXPECT_EQ(error, "Writing " + shared + "/id1/Tarvo.cfg failed: " + shared +
                         "/id1 is another user's symbolic link in a folder others may write: such a link is "
                         "not followed");
    // The check ahead of a write has to give the same reason as the write itself.
    const auto refusal = platform::ReplacementRefusal(shared + "/id1/Tarvo.cfg");
    ASSERT_TRUE(refusal);
    EXPECT_THAT(error, HasSubstr(refusal->reason));
    EXPECT_EQ(ReadBytes(dir.File("mine/Tarvo.cfg")), "old");

    // ".." leaves the folder the link leads to, as the system takes it.
    store::RewriteFile(shared + "/own/../mine/Tarvo.cfg", "new");
    // own leads to mine, so own/.. is the parent of mine and the path ends at mine/Tarvo.cfg.
    // Striking out own/.. as text would look for shared/mine instead.
    EXPECT_EQ(ReadBytes(dir.File("mine/Tarvo.cfg")), "new") << "the writer's own link is followed";
    EXPECT_EQ(Names(dir.Path() / "mine"), std::set<std::string>{"Tarvo.cfg"});
}

// Read as data, a FIFO with no writer would wait for good and a device would never end.
TEST(ReadWholeFile, AnswersWhatIsNoRegularFileByNamingIt) {
    TempDir dir;
    const std::string ini = dir.File("Tarvo.ini");
    const std::string dat = dir.File("Tarvo.dat");
    ASSERT_EQ(mkfifo(ini.c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dat);
    // This device ends at once, unlike /dev/zero, so it shows that the kind of file is judged and
    // not the amount read.
    fs::create_symlink("/dev/null", dir.File("Null.dat"));
    const std::pair<std::string, std::string> cases[] = {
        {IoErrorOf([&] { store::ReadTextFile(ini); }), "Reading " + ini + " failed: it is a FIFO"},
        {IoErrorOf([&] { store::ReadRecords(dat); }), "Reading " + dat + " failed: it is a device"},
        {IoErrorOf([&] { store::ReadConfigList(dat); }), "Reading " + dat + " failed: it is a device"},
        {IoErrorOf([&] { store::ReadRecords(dir.File("Null.dat")); }), "it is a device"},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_THAT(message, HasSubstr(expected));
    // The write must fail with the path as the caller gave it. The checks below see that the FIFO
    // and the link still stand.
    EXPECT_THAT(IoErrorOf([&] { store::WriteRecord(dat, 0, store::TCfgRecord()); }), HasSubstr(dat));
    EXPECT_TRUE(fs::is_fifo(ini));
    EXPECT_EQ(fs::read_symlink(dat), "/dev/zero");
}

TEST(ReadWholeFile, NothingAndAFolderAreNoFile) {
    TempDir dir;
    fs::create_directory(dir.Path() / "Folder");
    fs::create_symlink("Folder", dir.Path() / "LinkToFolder");
    fs::create_symlink("Missing", dir.Path() / "Dangling");
    WriteBytes(dir.File("File"), "x");
    // File/below asks for a name beneath a regular file, which the system reports as ENOTDIR and
    // not as ENOENT; both have to count as no file.
    for (const char* name : {"Missing", "Folder", "LinkToFolder", "Dangling", "File/below"}) {
        // A filled string shows that a read which finds no file leaves its output alone.
        std::string bytes = "untouched";
        EXPECT_FALSE(store::ReadWholeFile(dir.File(name), bytes)) << name;
        EXPECT_EQ(bytes, "untouched");
    }
    std::string bytes;
    EXPECT_TRUE(store::ReadWholeFile(dir.File("File"), bytes));
    EXPECT_EQ(bytes, "x");
}

} // namespace

namespace {

// The umask of a test, the one a desktop session usually has, whatever the test runner's.
class Umask {
public:
    // umask returns the mask it replaces, and the mask holds for the whole process, threads
    // included.
    explicit Umask(mode_t mask) : previous_(umask(mask)) {}
    // Also runs when a failed ASSERT leaves the test early, so the next test gets the runner's
    // mask back.
    ~Umask() { umask(previous_); }
    // A copy would put the mask back a second time, possibly in the middle of another test.
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t previous_;
};

TEST_F(ReplaceFileTest, ANewProgramMayBeRunAndAnOldFileKeepsItsMode) {
    // Takes the write bit from group and others: 0777 becomes 0755 and 0666 becomes 0644.
    const Umask usual(022);
    const std::string script = dir.File("Tarvo.sh");
    const std::pair<store::NewFile, mode_t> created[] = {{store::NewFile::Program, 0755},
                                                         {store::NewFile::Data, 0644}};
    for (const auto& [kind, mode] : created) {
        // The kind matters for a file that does not exist yet, so each round starts without one.
        fs::remove(script);
        store::RewriteFile(script, "#!/bin/sh\n", store::WriteAll, store::Flush::None, kind);
        EXPECT_EQ(ModeOf(script) & 07777, mode);
    }
    ASSERT_EQ(chmod(script.c_str(), 0700), 0);
    // Asks for a program where a file already stands: its 0700 stays and does not become 0755.
    store::RewriteFile(script, "new", store::WriteAll, store::Flush::None, store::NewFile::Program);
    EXPECT_EQ(ModeOf(script) & 07777, 0700u) << "the user's own mode stays";
    // Destroyed before usual, in reverse order of construction, so each object puts back the mask
    // it found. Under 077, 0777 becomes 0700.
    const Umask strict(077);
    fs::remove(script);
    store::RewriteFile(script, "new", store::WriteAll, store::Flush::None, store::NewFile::Program);
    EXPECT_EQ(ModeOf(script) & 07777, 0700u) << "the umask takes away what it takes away";
}

// Whether the new file is made with the old one's owner and mode already or not, it ends with both.
TEST_F(ReplaceFileTest, TheNewFileKeepsOwnerAndModeWhateverItWasCreatedWith) {
    const Umask usual(022);
    const uid_t self = geteuid();
    const gid_t group = getegid();
    // Without root no file can be given away, so the third case then repeats the first.
    const uid_t other = self == 0 ? 65534 : self;
    const struct {
        uid_t uid;
        gid_t gid;
        mode_t mode;
    } cases[] = {{self, group, 0644}, {self, group, 0600}, {other, group, 0644}, {other, 65534, 06755}};
    for (const auto& old : cases) {
        SCOPED_TRACE(testing::Message() << old.uid << ":" << old.gid << " " << std::oct << old.mode);
        WriteBytes(ini, "old");
        if (old.uid != self || old.gid != group) {
            // Giving a file to another user needs root, so an ordinary user passes over such a
            // case.
            if (self != 0)
                continue;
            ASSERT_EQ(chown(ini.c_str(), old.uid, old.gid), 0);
        }
        // Comes after chown, because a change of owner can clear the set-user-ID and set-group-ID
        // bits that 06755 asks for.
        ASSERT_EQ(chmod(ini.c_str(), old.mode), 0);
        store::RewriteFile(ini, "new");
        struct stat status {};
        ASSERT_EQ(stat(ini.c_str(), &status), 0);
        EXPECT_EQ(ReadBytes(ini), "new");
        EXPECT_EQ(status.st_uid, old.uid);
        EXPECT_EQ(status.st_gid, old.gid);
        // The mask 07777 takes in the set-user-ID, set-group-ID and sticky bits besides the nine
        // permission bits.
        EXPECT_EQ(status.st_mode & 07777, old.mode);
    }
}

// The check before a launch and the replacement itself agree, and the check creates nothing.
TEST_F(ReplaceFileTest, TheRefusalIsTheOneTheReplacementMeets) {
    WriteBytes(ini, "old");
    WriteBytes(dir.File("ReadOnly.ini"), "old");
    ASSERT_EQ(chmod(dir.File("ReadOnly.ini").c_str(), 0444), 0);
    fs::create_directories(dir.Path() / "Folder.ini" / "inside");
    ASSERT_EQ(mkfifo(dir.File("Fifo.ini").c_str(), 0644), 0);
    fs::create_symlink("ReadOnly.ini", dir.Path() / "Link.ini");
    const std::pair<const char*, bool> cases[] = {
        {"Tarvo.ini", false}, {"New.ini", false}, {"ReadOnly.ini", true},      {"Link.ini", true},
        {"Folder.ini", true}, {"Fifo.ini", true}, {"missing/Tarvo.ini", true},
    };
    for (const auto& [name, refused] : cases) {
        SCOPED_TRACE(name);
        const std::string path = dir.File(name);
        // Taken anew in each round, since the rewrite of New.ini adds a name.
        const std::set<std::string> before = Names(dir.Path());
        const auto refusal = platform::ReplacementRefusal(path);
        EXPECT_EQ(Names(dir.Path()), before) << "the check creates nothing";
        EXPECT_EQ(refusal.has_value(), refused);
        // Follows the check directly, so both judge the file in the same state.
        const std::string error = IoErrorOf([&] { store::RewriteFile(path, "new"); });
        EXPECT_EQ(!error.empty(), refused) << error;
        if (refusal) {
            EXPECT_THAT(error, HasSubstr(refusal->reason));
        }
    }
}

} // namespace
