// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/LaunchDetails.h"
#include "support/LaunchSite.h"
#include "support/OpenSettings.h"
#include "support/RunProgram.h"
#include "support/UserInput.h"
#include "toolkit/qt/Widgets.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <sys/stat.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
namespace fs = std::filesystem;

// Checks that the launch details window tells beforehand what a launch then does, and that looking
// at it changes nothing. Tests arrange a LaunchSite first, then call StartShown, read the details,
// and mostly launch for real to compare arguments, environment, working directory, written files
// and dialogs with what was announced. OpenDetails goes through simulated clicks; DetailsOnce adds
// closing the window and making the start window active again, so that the next click lands there.
// The snapshot helpers turn folders, controls, shared values and environment into plain strings,
// which makes "nothing changed" a simple comparison.
extern char** environ;

namespace {

// FailedWith builds expected dialog texts from this and they are compared in full, so the wording
// has to change together with the message the program shows.
constexpr const char* kFailed =
    "Failed to execute. Click on the tools icon and verify the working dir and command line.";

// Every entry under a folder with what a write would change: its bytes, its mode, its inode and its time.
std::map<std::string, std::string> FolderState(const std::string& folder) {
    // Keyed by path and therefore sorted, so two snapshots compare equal whatever order the
    // directory iterator yields the entries in.
    std::map<std::string, std::string> state;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        struct stat status {};
        // lstat describes a link itself and not its target, so a link that gets replaced by a
        // file, or by another link, shows up as a change.
        lstat(path.c_str(), &status);
        // The inode betrays a file that was replaced by a new one with the same bytes, the
        // nanosecond time one that was rewritten in place. The nanoseconds are not padded, so 5 s
        // and 7 ns read "5.7"; that is enough here because the text is only compared, never
        // parsed.
        std::string facts = std::to_string(status.st_mode) + " " + std::to_string(status.st_ino) + " " +
                            std::to_string(status.st_mtim.tv_sec) + "." +
                            std::to_string(status.st_mtim.tv_nsec);
        // Only regular files have bytes to read; for a folder or a link the mode, inode and time
        // are the whole record.
        if (S_ISREG(status.st_mode))
            facts += " " + ReadBytes(path);
        state[path] = facts;
    }
    return state;
}

// What every widget of a window shows and allows.
std::vector<std::string> ControlState(const tk::Form& form) {
    std::vector<std::string> state;
    // The search goes through all descendants, not just direct children, and the window's own
    // widget is not among them. The list follows the object tree, so an added or removed widget
    // changes the result too.
    for (const QWidget* widget : tk::QtWidget(form)->findChildren<QWidget*>()) {
        // isHidden reports the widget's own flag and not whether it can be seen right now, so the
        // controls of a window that is not open can be compared as well.
        std::string line = widget->objectName().toStdString() + (widget->isHidden() ? " hidden" : " shown") +
                           (widget->isEnabled() ? " enabled" : " disabled");
        // Each cast gives null for a widget of another class, so a widget adds only the facts of
        // its own kind, and one that matches none keeps just its name and flags.
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            line += " text=" + edit->text().toStdString();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            // The index is -1 while nothing is chosen, so a cleared choice differs from the first
            // entry, which is 0.
            line += " index=" + std::to_string(combo->currentIndex());
            for (int i = 0; i < combo->count(); ++i)
                line += " item=" + combo->itemText(i).toStdString();
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            line += " checked=" + std::to_string(button->isChecked()) +
                    " caption=" + button->text().toStdString();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            line += " label=" + label->text().toStdString();
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            line += " page=" + std::to_string(tabs->currentIndex());
            // A hidden tab still counts and keeps its index, so its visibility has to be recorded
            // separately.
            for (int i = 0; i < tabs->count(); ++i)
                line += " tab=" + std::to_string(tabs->isTabVisible(i));
        }
        state.push_back(line);
    }
    return state;
}

std::vector<std::string> SharedState(const SharedValues& shared, const TdlgStart& s) {
    const auto& record = shared.CfgRec.RawBytes();
    // The record goes in by its iterator range, so zero bytes inside it are kept and compared. The
    // last string joins three values: 0, 1 and 0 become "010".
    std::vector<std::string> state{shared.AppDir,
                                   shared.GameDir,
                                   shared.GameCmd,
                                   shared.LaunchLine,
                                   shared.QSpyDir,
                                   shared.DatPath,
                                   std::string(record.begin(), record.end()),
                                   std::to_string(shared.AddingConfig) + std::to_string(shared.AddingGame) +
                                       std::to_string(shared.AddingMod)};
    state.insert(state.end(), shared.ModCmds.begin(), shared.ModCmds.end());
    // For the run buttons this covers what they would start, where, and whether they would close
    // the program, so a details window that prepared a button as a launch does would be noticed.
    for (const TRunButton* button : {s.rbtnLaunch, s.rbtnQSpy})
        state.insert(state.end(),
                     {button->CommandLine(), button->CurrentDir(), std::to_string(button->Close())});
    return state;
}

std::vector<std::string> Environment() {
    std::vector<std::string> variables;
    // environ is an array of "NAME=value" strings that ends with a null pointer.
    for (char** variable = environ; *variable != nullptr; ++variable)
        variables.emplace_back(*variable);
    // Setting a variable may move entries around; sorting leaves only the contents to be compared.
    std::sort(variables.begin(), variables.end());
    return variables;
}

// One snapshot of all that opening the details must leave alone. The four vectors have the same
// type and Now fills them by position, so a new or moved member has to be matched there; the
// compiler would not notice a swap.
struct Everything {
    std::map<std::string, std::string> files;
    std::vector<std::string> start, settings, shared, environment;
    bool operator==(const Everything&) const = default;
};

// As a person opens them: a right click on the start window's picture, below the tools button, then the
// menu entry.
TformLaunchDetails& OpenDetails(LaunchSite& site) {
    user::RightClickAt(*site.s->Image1, 30, 100);
    user::ChooseMenuItem("Launch details…");
    TformLaunchDetails* details = site.s->LaunchDetailsWindow();
    // The ASSERT macros work only in functions that return void, and this one must return a
    // reference. The exception ends the test before a null pointer is used.
    if (details == nullptr)
        throw std::runtime_error("no launch details window opened");
    EXPECT_TRUE(user::WaitActive(*details));
    return *details;
}

// The details as the window shows them, read once it has been closed again.
output::LaunchDescription DetailsOnce(LaunchSite& site) {
    TformLaunchDetails& details = OpenDetails(site);
    // A copy of its own, because callers go on using the description after the window has been
    // closed.
    const output::LaunchDescription description = details.Description();
    // Since the window's lines equal DescriptionText of the description, the tests can check that
    // text instead of reading the window again.
    EXPECT_EQ(details.memDetails->Lines(), output::DescriptionText(description))
        << "the window shows them all";
    user::Click(*details.btnClose);
    EXPECT_FALSE(details.Visible());
    // The desktop gives the start window back its activation; the offscreen platform has no one to do it.
    EXPECT_TRUE(user::ShowActive(*site.s));
    return description;
}

std::vector<std::string> LaunchedArguments(const output::LaunchDescription& description) {
    const auto& arguments = description.start.arguments;
    // The first argument is the program itself, which the fake game's record does not list among
    // its arguments: a start of "game -quake" is recorded as just "-quake". The list must
    // therefore hold at least the program.
    return {arguments.begin() + 1, arguments.end()};
}

// Inheriting from LaunchSite lets a test use root, games, s, f and program directly. Tests that
// loop over a table create a LaunchSite for each case instead, so that no case sees the changes of
// another.
class LaunchDetails : public ::testing::Test, public LaunchSite {
protected:
    // The order of the values has to follow the members of Everything: the start window s before
    // the settings window f.
    Everything Now() {
        return {FolderState(root), ControlState(*s), ControlState(*f), SharedState(program.shared, *s),
                Environment()};
    }
};

// Gives the variables the form in which the fake game records them, such as "SST_GAMMA=1.3".
std::vector<std::string> AsAssignments(const std::vector<output::GlideVariable>& variables) {
    std::vector<std::string> assignments;
    for (const output::GlideVariable& variable : variables)
        assignments.push_back(variable.name + "=" + variable.value);
    return assignments;
}

TEST_F(LaunchDetails, OpeningThemAndCopyingTheLineChangeNothing) {
    StartShown();
    user::ChooseEntry(*s->cmbLaunchGame, 2);
    user::ChooseEntry(*s->cmbLaunchMod, 1);
    ASSERT_TRUE(user::WaitActive(*s));
    // Taken after the game and the modification were chosen, so that whatever those choices change
    // belongs to the baseline.
    const Everything before = Now();

    TformLaunchDetails& details = OpenDetails(*this);
    EXPECT_EQ(details.Caption(), "Launch details");
    user::Click(*details.btnCopy);
    // The clipboard gets the bare command line, without the "Command line: " label the window puts
    // before it. The clipboard is not part of the snapshot, as it is the one thing the button is
    // meant to change.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), details.Description().commandLine);
    // Compared once while the window is open and again after it has closed, so a change made on
    // closing is caught too.
    EXPECT_EQ(Now(), before) << "nothing written, no control, no shared value, no variable changed";
    user::Click(*details.btnClose);
    EXPECT_FALSE(details.Visible());
    ASSERT_TRUE(user::ShowActive(*s));
    EXPECT_EQ(Now(), before);
    EXPECT_THAT(program.dialogs.shown, IsEmpty());
}

// An option changed in the settings window and left there by Cancel is saved by the launch, which so
// writes the data file too.
TEST_F(LaunchDetails, WithOptionsTheyAreWhatTheLaunchThenDoes) {
    StartShown();
    user::ChooseEntry(*s->cmbLaunchGame, 2);
    user::ChooseEntry(*s->cmbLaunchMod, 1);
    ASSERT_TRUE(OpenSettings(program));
    user::ClickTab(*f->PageControl1, *f->tsQuake);
    user::Click(*f->chbShadows);
    user::Click(*f->CancelBtn);
    ASSERT_TRUE(user::WaitActive(*s));
    // Read before the launch, so everything below compares a prediction with what really happens.
    const output::LaunchDescription details = DetailsOnce(*this);
    EXPECT_THAT(details.problems, IsEmpty());
    EXPECT_THAT(details.start.arguments,
                ElementsAre(hexen + "game", "-portals", "-width", "640", "-height", "480", "-heapsize",
                            "16384", "-nosound", "+exec", "Tarvo.cfg"));
    // Taken just before the click; whatever the settings window or the details may have touched
    // does not count as written by the launch.
    const std::map<std::string, std::string> before = FolderState(root);

    user::Click(*s->rbtnLaunch);
    const FakeGameRecord launched = Started();
    EXPECT_EQ(s->rbtnLaunch->CommandLine(), details.plan.commandLine);
    EXPECT_THAT(launched.arguments, ElementsAreArray(LaunchedArguments(details)));
    // The recorded folder has no slash at its end, while the announced directory has one.
    EXPECT_EQ(launched.cwd + "/", details.start.directory);
    // The order is free but the sets must be equal: a variable the details leave out fails the
    // test just as one the game never receives.
    EXPECT_THAT(launched.environment, UnorderedElementsAreArray(AsAssignments(details.plan.environment)));
    EXPECT_THAT(launched.environment, Contains("SST_GAMMA=1.3"));

    std::vector<std::string> written;
    // Counts files that are new or whose facts changed. Left out are the record, which the fake
    // game writes, the state folder, where the log goes, and folders, whose time changes whenever
    // an entry is created in them.
    for (const auto& [path, facts] : FolderState(root))
        if (path != record && !path.starts_with(program.StateFolder()) &&
            (!before.contains(path) || before.at(path) != facts) && !fs::is_directory(path))
            written.push_back(path);
    EXPECT_THAT(written, UnorderedElementsAreArray(details.files))
        << "every file the launch writes, and no other";
    EXPECT_THAT(details.files, Contains(quake + "id1/autoexec.cfg")) << "its old settings block goes";
    EXPECT_THAT(details.files, Contains(qw + "Tarvow.sh"));
}

TEST_F(LaunchDetails, ThePassThroughConfigurationShowsThePlainCommandLine) {
    StartShown();
    user::ChooseEntry(*s->cmbLaunchConfig, 4);
    const output::LaunchDescription details = DetailsOnce(*this);
    EXPECT_THAT(output::DescriptionText(details), Contains("Glide variables: none: the plain command line"));
    EXPECT_THAT(details.plan.environment, IsEmpty());
    // The plan holds the plain line, while the description shows it with each argument in single
    // quotes, ready for a shell. Both forms are checked because they are built differently.
    EXPECT_EQ(details.plan.commandLine, quake + "game -quake");
    EXPECT_THAT(output::DescriptionText(details), Contains("Command line: '" + quake + "game' '-quake'"));

    user::Click(*s->rbtnLaunch);
    const FakeGameRecord launched = Started();
    EXPECT_THAT(launched.arguments, ElementsAreArray(LaunchedArguments(details)));
    // Spells out the argument, since the comparison above would also pass if both lists were
    // empty.
    EXPECT_THAT(launched.arguments, ElementsAre("-quake"));
    EXPECT_THAT(launched.environment, IsEmpty());
    EXPECT_EQ(launched.cwd + "/", details.start.directory);
}

// One way in which the program is found. arrange runs before StartShown, and program is called
// with the finished site because the expected path lies in that site's own folders. The lambdas
// capture nothing, which is what lets them convert to function pointers.
struct PastedCase {
    const char* what;
    void (*arrange)(LaunchSite& site);
    std::string (*program)(const LaunchSite& site); // the file that runs
};

// The copied line is run by a real shell after the launch, and both starts must reach the same
// file with the same arguments. That proves the quoting and the search for the program by their
// effect, not by comparing text.
TEST(LaunchDetailsCommandLine, PastedIntoAShellItStartsWhatTheLaunchStarts) {
    const PastedCase cases[] = {
        {"a program in the game folder", [](LaunchSite&) {},
         [](const LaunchSite& site) { return site.quake + "game"; }},
        {"a program on PATH",
         [](LaunchSite& site) {
             // The fake game takes the name of an engine in the site's bin folder. The command
             // gives no folder, so the program has to be found through PATH.
             fs::copy_file(TARVO_FAKE_GAME, site.bin + "darkplaces");
             site.games[0].modifications[0].second = "darkplaces -quake";
         },
         [](const LaunchSite& site) { return site.bin + "darkplaces"; }},
        {"a Windows program named without its .exe, through wine",
         [](LaunchSite& site) {
             // The fake game plays wine itself, so the recorded file is bin/wine, and the Windows
             // program can only appear among its arguments.
             fs::copy_file(TARVO_FAKE_GAME, site.bin + "wine");
             // A Windows executable begins with the letters MZ. The command below says only
             // "glquake", so the ending has to be added before the file is found.
             WriteBytes(site.quake + "glquake.exe", "MZ windows program");
             site.games[0].modifications[0].second = "glquake -quake";
         },
         [](const LaunchSite& site) { return site.bin + "wine"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchSite site;
        c.arrange(site);
        site.StartShown();
        TformLaunchDetails& details = OpenDetails(site);
        user::Click(*details.btnCopy);
        // Kept as a string of its own, because it is needed again after the window has closed and
        // the launch has run.
        const std::string copied = QGuiApplication::clipboard()->text().toStdString();
        EXPECT_THAT(details.memDetails->Lines(), Contains("Command line: " + copied));
        EXPECT_THAT(details.Description().problems, IsEmpty());
        user::Click(*details.btnClose);
        ASSERT_TRUE(user::ShowActive(*site.s));

        user::Click(*site.s->rbtnLaunch);
        // This record is read before the shell starts the program a second time, so that the two
        // starts stay apart.
        const FakeGameRecord launched = site.Started();
        ASSERT_EQ(RunProgram({"/bin/sh", "-c", copied}), 0) << copied;
        const FakeGameRecord pasted = site.Started();
        EXPECT_EQ(launched.file, c.program(site));
        EXPECT_EQ(pasted.file, launched.file);
        EXPECT_THAT(pasted.arguments, ElementsAreArray(launched.arguments));
        // Makes sure that the equal lists above are not both empty.
        EXPECT_THAT(pasted.arguments, Contains("-quake"));
    }
}

TEST_F(LaunchDetails, TheLogsOfTheGameAndOfQuakeSpyAreListedWithTheFiles) {
    const std::string state = root + "state";
    // Set before StartShown so that the program sees it from the beginning; the 1 replaces a value
    // that is already there.
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    StartShown();
    const std::vector<std::string> text = output::DescriptionText(DetailsOnce(*this));
    // The variable belongs to the whole test process, so it must not outlast this test.
    unsetenv("XDG_STATE_HOME");
    const auto files = std::find(text.begin(), text.end(), "Files a launch writes:");
    const auto problems = std::find(text.begin(), text.end(), "Problems:");
    // Only the lines between the two headings count, so a log named under the problems would not
    // satisfy the test. Without a problems heading the range runs to the end of the text.
    const std::vector<std::string> listed(files, problems);
    EXPECT_THAT(listed, Contains("    " + state + "/tarvo/launch.log (the game's output)"));
    EXPECT_THAT(listed,
                Contains("    " + state + "/tarvo/quakespy.log (QuakeSpy's output, when QuakeSpy starts)"));
}

// Another user, whom root may give a link or a folder.
constexpr uid_t kOther = 4321;

// A link keeps its mode; a folder gets mode.
void GiveToOther(const std::string& path, mode_t mode) {
    // lchown changes the owner of the link itself; chown would give away what the link points to.
    EXPECT_EQ(lchown(path.c_str(), kOther, kOther), 0) << path;
    // chmod follows a link. The cases pass mode 0 for links, so without this test the user's
    // private folder behind the first link would end up with no permissions at all.
    if (!fs::is_symlink(path)) {
        EXPECT_EQ(chmod(path.c_str(), mode), 0) << path;
    }
}

// What another user left in the state folder, a folder others may write; beside it lie "private", a folder
// of the user's alone with a log of its own, and "theirs", the other user's.
struct HostileLogCase {
    const char* what;
    // Receives the root with its slash at the end, and runs once "state", "private" and "theirs"
    // exist, because the links point to them.
    void (*arrange)(const std::string& root);
    bool linkRefused; // else the folder that would hold the log is refused as another user's
};

const HostileLogCase kHostileLogCases[] = {
    {"another user's link to the user's private folder",
     [](const std::string& root) {
         // The target belongs to the user, so nothing but the link's owner can be the ground for
         // refusal. If the link were followed, the log in "private" would be overwritten.
         fs::create_directory_symlink(root + "private", root + "state/tarvo");
         GiveToOther(root + "state/tarvo", 0);
     },
     true},
    {"another user's link to a folder of that user's",
     [](const std::string& root) {
         // Link and target both belong to the other user here; the reason expected is the link,
         // which is judged first.
         fs::create_directory_symlink(root + "theirs", root + "state/tarvo");
         GiveToOther(root + "state/tarvo", 0);
     },
     true},
    {"another user's folder that all may write",
     [](const std::string& root) {
         // No link is involved this time: the folder that would hold the log is itself the other
         // user's, so linkRefused is false.
         fs::create_directory(root + "state/tarvo");
         GiveToOther(root + "state/tarvo", 01777);
     },
     false},
    {"the state folder's owner's link to a folder of that owner's",
     [](const std::string& root) {
         // The state folder changes hands too, so the link belongs to the owner of the folder it
         // lies in. Such a link is not refused for itself; the log is refused because the folder
         // it leads to belongs to another user.
         GiveToOther(root + "state", 01777);
         fs::create_directory_symlink(root + "theirs", root + "state/tarvo");
         GiveToOther(root + "state/tarvo", 0);
     },
     false},
};

// The log is refused and the game starts all the same, its output where Tarvo's own goes; no file of
// another folder changes, and both the details and the message of a failed start say why.
TEST(LaunchDetailsLog, AnotherUsersLinkOrFolderInTheStateFolderIsRefused) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a link and a folder to another user";
    for (const HostileLogCase& c : kHostileLogCases) {
        SCOPED_TRACE(c.what);
        LaunchSite site;
        const std::string& root = site.root;
        for (const char* folder : {"state", "private", "theirs"})
            fs::create_directory(root + folder);
        // The mode is set explicitly because the umask may have reduced the one the folder was
        // created with. 01777 lets everyone create entries, while the sticky bit keeps users from
        // removing those of others.
        ASSERT_EQ(chmod((root + "state").c_str(), 01777), 0);
        ASSERT_EQ(chmod((root + "private").c_str(), 0700), 0);
        WriteBytes(root + "private/launch.log", "the user's own log\n");
        GiveToOther(root + "theirs", 0755);
        c.arrange(root);
        const std::string log = root + "state/tarvo/launch.log";
        // The same reason must appear in the details before the launch and in the dialog after it,
        // so it is built once and used in both.
        const std::string reason =
            c.linkRefused
                ? root + "state/tarvo is another user's symbolic link in a folder others may write: "
                         "such a link is not followed"
                : "its folder belongs to another user, and a log is kept only in a folder of the "
                  "user's own";
        // A game that ends well shows no message. Ending at once with status 5 brings up the
        // dialog that names the reason, and also proves that the game was started without its log.
        site.games[0].modifications[0].second += " --exit 5";
        site.StartShown();
        EXPECT_THAT(output::DescriptionText(DetailsOnce(site)),
                    Contains("    " + log + " can't be written (" + reason +
                             "): the game's output goes where Tarvo's own goes."));
        // Only these three folders are compared, not the whole root, because the launch does write
        // its files into the game folders. The "tarvo" link is recorded as a link and not entered,
        // so its target is covered by its own entry.
        std::vector<std::map<std::string, std::string>> before;
        for (const char* folder : {"state", "private", "theirs"})
            before.push_back(FolderState(root + folder));

        user::Click(*site.s->rbtnLaunch);
        site.Started();
        // A refused link is reported as a failure in "Writing" the log, a refused folder as one in
        // "Creating" it; the rest of the message is the same.
        EXPECT_THAT(
            site.program.dialogs.shown,
            ElementsAre(ScriptedDialogs::Shown{
                "error", "Tarvo",
                site.quake + "game ended right after it started, with exit status 5.\rIts output went " +
                    "where Tarvo's own goes (" + (c.linkRefused ? "Writing " : "Creating ") + log +
                    " failed: " + reason + ")."}));
        std::vector<std::map<std::string, std::string>> after;
        for (const char* folder : {"state", "private", "theirs"})
            after.push_back(FolderState(root + folder));
        EXPECT_EQ(after, before);
        EXPECT_EQ(ReadBytes(root + "private/launch.log"), "the user's own log\n");
    }
}

TEST_F(LaunchDetails, QuakeWorldInQuakesFolderOverwritesNothing) {
    // Puts QuakeWorld into Quake's folder. Unlike Quake and Hexen II sharing one, which the table
    // below expects to be reported, this must give no problem.
    games[1].directory = quake;
    StartShown();
    EXPECT_THAT(DetailsOnce(*this).problems, IsEmpty()) << "its files have names of their own";
}

// One obstacle, with the line the details must show for it and the dialogs the launch must then
// bring up, complete and in order. problem leaves out the indentation, which the test adds.
struct ProblemCase {
    const char* what;
    void (*arrange)(LaunchSite& site);
    std::string (*problem)(const LaunchSite& site);
    std::vector<std::string> (*messages)(const LaunchSite& site); // what the launch then shows
    bool starts;                                                  // whether the launch starts the game
};

// A failed start's message: the run button's own text and, on a line of its own, why.
std::string FailedWith(const std::string& why) {
    return std::string(kFailed) + "\r" + why;
}

// UnableFor(".cfg", "Quake") gives "Unable to write .cfg file for", "Quake" and "Check your
// working directory." as three lines separated by carriage returns.
std::string UnableFor(const char* kind, const char* game) {
    return std::string("Unable to write ") + kind + " file for\r" + game + "\rCheck your working directory.";
}

TEST(LaunchDetailsProblems, EachIsNamedAndTheLaunchMeetsIt) {
    const ProblemCase cases[] = {
        {"the program is not there",
         [](LaunchSite& site) { site.games[0].modifications[0].second = "quakespasm -quake"; },
         [](const LaunchSite& site) {
             return site.quake + "quakespasm was not found, nor is quakespasm on PATH.";
         },
         [](const LaunchSite& site) {
             return std::vector<std::string>{
                 FailedWith(site.quake + "quakespasm was not found, nor is quakespasm on PATH.")};
         },
         false},
        {"the program lacks the execute permission",
         [](LaunchSite& site) {
             // With no execute bit left for anyone, even a privileged process cannot run the file,
             // so the case holds for root as well.
             fs::permissions(site.quake + "game", fs::perms::owner_read | fs::perms::owner_write);
         },
         [](const LaunchSite& site) { return site.quake + "game is not a program (permission denied)."; },
         [](const LaunchSite& site) {
             return std::vector<std::string>{
                 FailedWith(site.quake + "game is not a program (permission denied).")};
         },
         false},
        {"the working directory is missing",
         [](LaunchSite& site) { fs::rename(site.quake, site.root + "moved"); },
         [](const LaunchSite& site) { return "The working directory " + site.quake + " does not exist."; },
         [](const LaunchSite& site) {
             // The two failed files do not end the attempt: both are reported, and only then does
             // the start itself fail because its directory is missing.
             return std::vector<std::string>{
                 UnableFor(".cfg", "Quake"), UnableFor(".bat", "Quake"),
                 FailedWith("The working directory " + site.quake + " does not exist.")};
         },
         false},
        {"a game folder without Id1", [](LaunchSite& site) { fs::remove_all(site.qw + "Id1"); },
         [](const LaunchSite& site) {
             // Quake is the game being launched, so the damaged QuakeWorld folder costs one
             // message and the start goes ahead.
             return "Game \"QuakeWorld\": its folder " + site.qw +
                    " has no Id1 folder, so its console script is not written.";
         },
         [](const LaunchSite&) { return std::vector<std::string>{UnableFor(".cfg", "QuakeWorld")}; }, true},
        {"a game folder without Id1 or data1", [](LaunchSite& site) { fs::remove_all(site.hexen + "data1"); },
         [](const LaunchSite& site) {
             return "Game \"Hexen II\": its folder " + site.hexen +
                    " has neither Id1 nor data1, so its console script is not written.";
         },
         [](const LaunchSite&) { return std::vector<std::string>{UnableFor(".cfg", "Hexen II")}; }, true},
        {"another game's script that cannot be written",
         [](LaunchSite& site) { fs::create_directories(site.hexen + "data1/Tarvo.cfg"); },
         [](const LaunchSite& site) {
             // A folder in the place of the script blocks the write for every user, including
             // root, whom permission bits would not stop.
             return site.hexen +
                    "data1/Tarvo.cfg can't be written (it is a folder, not a regular file): the launch goes "
                    "on without it.";
         },
         [](const LaunchSite& site) {
             return std::vector<std::string>{
                 "These files of the games could not be written:\rHexen II: Writing " + site.hexen +
                 "data1/Tarvo.cfg failed: it is a folder, not a regular file"};
         },
         true},
        {"the chosen game's own script that cannot be written",
         [](LaunchSite& site) { fs::create_directories(site.quake + "id1/Tarvo.cfg"); },
         [](const LaunchSite& site) {
             // The same obstacle as in the case before, but in the launched game's own script;
             // here it stops the start instead of only being reported.
             return site.quake +
                    "id1/Tarvo.cfg can't be written (it is a folder, not a regular file): the game does not "
                    "start.";
         },
         [](const LaunchSite& site) {
             return std::vector<std::string>{
                 "These files of the games could not be written:\rQuake: Writing " + site.quake +
                 "id1/Tarvo.cfg failed: it is a folder, not a regular file\rThe "
                 "game is not started."};
         },
         false},
        {"the QuakeSpy program is missing",
         [](LaunchSite& site) { site.quakeSpy = site.root + "qspy/missing"; },
         [](const LaunchSite& site) {
             return "The QuakeSpy program " + site.root + "qspy/missing is not found.";
         },
         [](const LaunchSite&) { return std::vector<std::string>{}; }, true},
        {"wine is needed but not installed",
         [](LaunchSite& site) {
             // No wine is put into the bin folder here, in contrast to the case of the pasted
             // command line.
             WriteBytes(site.quake + "glquake.exe", "MZ windows program");
             site.games[0].modifications[0].second = "glquake.exe -quake";
         },
         [](const LaunchSite& site) {
             return site.quake +
                    "glquake.exe is a Windows program, which needs wine, and wine is not installed.";
         },
         [](const LaunchSite& site) {
             return std::vector<std::string>{FailedWith(
                 site.quake +
                 "glquake.exe is a Windows program, which needs wine, and wine is not installed.")};
         },
         false},
        {"two games in one folder",
         [](LaunchSite& site) {
             // The link gives the same folder a second path, so the clash can be found only by
             // what the paths lead to, not by comparing their text.
             fs::create_directory_symlink(site.quake, site.root + "also quake");
             site.games[2].directory = site.root + "also quake/";
         },
         [](const LaunchSite& site) {
             return "Games \"Quake\" and \"Hexen II\" have the same folder " + site.root +
                    "also quake/: their files there have the same names, and those of \"Hexen II\", written "
                    "last, are the ones kept.";
         },
         [](const LaunchSite&) { return std::vector<std::string>{}; }, true},
        {"a heap below the engine's own",
         [](LaunchSite& site) {
             // The file is the usual fake game; its name alone makes it count as an engine with a
             // default heap of 262144 KB, against which the configured 16384 is too small.
             fs::copy_file(TARVO_FAKE_GAME, site.bin + "quakespasm");
             site.games[0].modifications[0].second = "quakespasm -quake";
         },
         [](const LaunchSite&) {
             return std::string(
                 "The heap size 16384 (-heapsize, in KB) is below the 262144 KB that quakespasm "
                 "takes by default, so larger maps may fail to load (\"Hunk_Alloc: failed\"); "
                 "an empty Heapsize leaves the engine its own.");
         },
         [](const LaunchSite&) { return std::vector<std::string>{}; }, true},
        {"a script on PATH that gives the engine a base folder of its own",
         [](LaunchSite& site) {
             // The script hands over to a program in another folder and puts a -basedir of its own
             // before the arguments it passes on. The details have to read the script to name that
             // program, and the launch still works, as the fake game sits at its end.
             fs::create_directories(site.root + "lib/ezquake");
             fs::copy_file(TARVO_FAKE_GAME, site.root + "lib/ezquake/ezquake-linux-x86_64");
             WriteBytes(site.bin + "ezquake",
                        "#!/bin/sh\n# the real client keeps its files in the home\nexec '" + site.root +
                            "lib/ezquake/ezquake-linux-x86_64' -basedir "
                            "\"$HOME/.ezquake\" \"$@\"\n");
             fs::permissions(site.bin + "ezquake", fs::perms::owner_all);
             site.games[0].modifications[0].second = "ezquake -quake";
         },
         [](const LaunchSite& site) {
             const std::string real = site.root + "lib/ezquake/ezquake-linux-x86_64";
             return site.bin + "ezquake is a script that starts " + real +
                    " with a -basedir of its own, so the data in " + site.quake +
                    " and its Tarvo.cfg are never read; name " + real +
                    " in the command to start it in the game's folder.";
         },
         [](const LaunchSite&) { return std::vector<std::string>{}; }, true},
        {"no configuration to launch with",
         [](LaunchSite& site) { fs::remove(site.program.dir.File("Tarvo.dat")); },
         [](const LaunchSite&) {
             return std::string("No configuration is chosen: LAUNCH! refuses to start.");
         },
         [](const LaunchSite&) { return std::vector<std::string>{"Select/create a config first!"}; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchSite site;
        c.arrange(site);
        site.StartShown();
        const std::string problem = "    " + c.problem(site);
        EXPECT_THAT(output::DescriptionText(DetailsOnce(site)), Contains(problem));

        user::Click(*site.s->rbtnLaunch);
        // Collected before Started waits for the game, and reduced to the texts; titles and kinds
        // are not compared here.
        std::vector<std::string> shown;
        for (const auto& dialog : site.program.dialogs.shown)
            shown.push_back(dialog.text);
        // Order and number must match, so an empty list demands that the launch shows no dialog at
        // all, even though the details name a problem.
        EXPECT_THAT(shown, ElementsAreArray(c.messages(site)));
        if (c.starts)
            site.Started();
        else
            EXPECT_FALSE(fs::exists(site.record)) << "nothing started";
    }
}

TEST_F(LaunchDetails, TheQuakeSpyButtonMeetsAMissingQuakeSpyAsTold) {
    quakeSpy = root + "qspy/missing";
    StartShown();
    // The missing program must be the only problem, and the details name its path, whereas the
    // button's own message below does not.
    EXPECT_THAT(DetailsOnce(*this).problems,
                ElementsAre("The QuakeSpy program " + quakeSpy + " is not found."));
    user::Click(*s->rbtnQSpy);
    // Ends the test when the count is wrong, since the next line reads the first element.
    ASSERT_EQ(program.dialogs.shown.size(), 1u);
    EXPECT_EQ(program.dialogs.shown[0].text,
              "QuakeSpy not found! \rClick on tools and check your QuakeSpy commandline.");
}

} // namespace
