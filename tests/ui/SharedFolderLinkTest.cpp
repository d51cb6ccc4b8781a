// SPDX-License-Identifier: GPL-3.0-or-later
// In a folder that others may write, a rewrite follows a symbolic link only when it is the user's own or
// the folder owner's: another user's link there must not make the launch overwrite one of the user's files.
#include "platform/IoError.h"
#include "store/TextFile.h"
#include "support/IoErrorOf.h"
#include "support/Program.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

const std::string kMarker = "echo \"Tarvo setting GL variables...\"";
const std::string kOwnFile = "the user's own file\r\n";

uid_t Nobody() {
    const passwd* entry = getpwnam("nobody");
    return entry != nullptr ? entry->pw_uid : 65534;
}

struct Owner {
    const char* name;
    uid_t uid;
};
const Owner kWriter{"the writer", 0};
const Owner kNobody{"nobody", Nobody()};
const Owner kStranger{"a user without a name", 4321};

struct LinkCase {
    mode_t folderMode;
    Owner folderOwner;
    Owner linkOwner;
    bool followed;
};

// The rule row by row: shared folders (sticky or not, world- or group-writable) refuse the links of users
// other than the writer and the folder's owner; a folder only its owner may write follows every link.
const LinkCase kCases[] = {
    {01777, kWriter, kNobody, false},   {0777, kWriter, kNobody, false}, {0775, kWriter, kNobody, false},
    {01777, kNobody, kStranger, false}, {0755, kWriter, kNobody, true},  {01777, kWriter, kWriter, true},
    {0777, kWriter, kWriter, true},     {0755, kWriter, kWriter, true},  {01777, kNobody, kWriter, true},
    {01777, kNobody, kNobody, true},
};

// The files a launch or a save rewrites, each by its own writer: where it lies and what its target holds.
struct Rewritten {
    const char* name; // in the program folder for the catalogue, else in the game folder
    bool catalogue;
};
const Rewritten kFiles[] = {
    {"Tarvo.ini", true},  {"id1/autoexec.cfg", false}, {"Tarvo.sh", false},
    {"Tarvo.bat", false}, {"id1/Tarvo.cfg", false},
};

std::vector<std::string> Catalogue(const std::string& game) {
    return {"0", "0", "0", "Quake", game, "Normal Game", "glquake", "99", ""};
}

// The catalogue as an editor elsewhere leaves it, with LF line ends: a save gives it CR LF, so that it has
// bytes to replace.
std::string EditedCatalogue(const std::string& game) {
    std::string text;
    for (const std::string& line : Catalogue(game))
        text += line + "\n";
    return text;
}

std::string Describe(const LinkCase& c, const Rewritten& file) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", unsigned(c.folderMode));
    return std::string(file.name) + " linked by " + c.linkOwner.name + " in a folder of mode " + mode +
           " owned by " + c.folderOwner.name;
}

ino_t InodeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// One program folder with one game, the file under test a link, placed by its owner, to a file of the
// writer's in a folder of the writer's.
class SharedFolderLink {
public:
    SharedFolderLink(const LinkCase& c, const Rewritten& file) {
        const std::string root = program.dir.Dir();
        game = root + "game/";
        fs::create_directories(game + "id1");
        fs::create_directory(root + "mine");
        target = root + "mine/file";
        const std::string linked = file.catalogue ? root + file.name : game + file.name;
        folder = fs::path(linked).parent_path().string();
        if (file.catalogue)
            WriteBytes(target, EditedCatalogue(game));
        else
            store::WriteTextFile(root + "Tarvo.ini", Catalogue(game));
        if (!file.catalogue)
            WriteBytes(target, fs::path(linked).filename() == "autoexec.cfg"
                                   ? "bind w +forward\r\n" + kMarker + "\r\necho \"Done!\"\r\n"
                                   : kOwnFile);
        fs::create_symlink(target, linked);
        given = lchown(linked.c_str(), c.linkOwner.uid, c.linkOwner.uid) == 0 &&
                chown(folder.c_str(), c.folderOwner.uid, c.folderOwner.uid) == 0 &&
                chmod(folder.c_str(), c.folderMode) == 0;
        before = ReadBytes(target);
        inode = InodeOf(target);
        link = linked;
    }

    Program program;
    std::string game, target, folder, link, before;
    ino_t inode = 0;
    bool given = false;
};

// A game's file that a walk could not write is told with the walk's other ones; the errors alone.
std::string UnwrittenErrors(const std::vector<output::UnwrittenFile>& unwritten) {
    std::string errors;
    for (const output::UnwrittenFile& file : unwritten)
        errors += file.error + "\n";
    return errors;
}

TEST(SharedFolderLink, IsFollowedOrRefusedByItsOwnerAndTheFolder) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a link and a folder to another user";
    for (const LinkCase& c : kCases) {
        for (const Rewritten& file : kFiles) {
            SCOPED_TRACE(Describe(c, file));
            SharedFolderLink site(c, file);
            ASSERT_TRUE(site.given);
            site.program.Start();
            TformMain& f = *site.program.formMain;
            const std::string error =
                file.catalogue ? IoErrorOf([&] { f.SaveFileInfo(); }) : UnwrittenErrors(f.SaveCfgAndBat());
            EXPECT_TRUE(fs::is_symlink(site.link)) << "the link stays";
            if (c.followed) {
                EXPECT_EQ(error, "");
                EXPECT_NE(InodeOf(site.target), site.inode) << "the target was replaced";
            } else {
                EXPECT_THAT(error, HasSubstr("Writing " + site.folder + "/" +
                                             fs::path(file.name).filename().string() +
                                             " failed: it is another user's symbolic link in a folder "
                                             "others may write"));
                EXPECT_EQ(ReadBytes(site.target), site.before);
                EXPECT_EQ(InodeOf(site.target), site.inode);
            }
        }
    }
}

} // namespace
