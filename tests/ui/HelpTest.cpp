// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OpenSettings.h"
#include "support/qt/QtUserInput.h"
#include "toolkit/Application.h"
#include "toolkit/Label.h"
#include "toolkit/qt/HelpViewer.h"
#include "toolkit/qt/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Checks the help from both ends. The fixture tests run the whole program with scripted dialogs,
// which record in helpTopics what F1 or the Help button asked for; the viewer tests open the
// shipped help file in a tk::HelpViewer and read the text its browser shows. A topic is asked for
// by context number with an empty name, or by name with context 0. One fixture test swaps the
// scripted dialogs out to follow a key press through to the real viewer window.
const std::string kHelpFile = TARVO_RESOURCES "/Tarvo.hlp";
// The checks with this text are negative: a topic counts as found when the text is absent. It has
// to stay in step with the viewer's wording for a failed open, or those checks would pass for a
// missing topic.
constexpr const char* kUnavailable = "Help is not available";

// What the viewer displays for a topic of the shipped help file.
std::string Displayed(tk::HelpViewer& viewer, const tk::HelpTopic& topic) {
    // Opening replaces what the browser showed before, so a test can send one viewer through many
    // topics.
    viewer.Open(kHelpFile, topic);
    return viewer.Browser().toPlainText().toStdString();
}

// Strips spaces and colons from both ends but not from the middle: " Game: " becomes "Game". Text
// made of nothing else becomes empty, since the first erase then removes it whole and the second
// gets npos + 1, which is 0.
std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(" :"));
    text.erase(text.find_last_not_of(" :") + 1);
    return text;
}

// The help context of a control's tab, 0 outside the tabs.
int TabContext(const tk::Control& control) {
    // The walk starts at the control's own widget and goes up through the parents, so the nearest
    // enclosing tab sheet decides. Widgets that belong to no tab sheet fail the cast and are
    // passed over.
    for (QWidget* widget = tk::QtWidget(control); widget != nullptr; widget = widget->parentWidget())
        if (auto* tab = dynamic_cast<tk::TabSheet*>(tk::ControlOf(widget)))
            return tab->HelpContext();
    return 0;
}

// Every control of a window, as the window holds them.
std::vector<tk::Control*> ControlsOf(const tk::Form& form) {
    std::vector<tk::Control*> controls;
    // findChildren descends through all levels, so controls inside tabs and group boxes are found
    // too. Comparing the widget with the one its control names as its own lists a control built
    // from several widgets once.
    for (QWidget* widget : tk::QtWidget(form)->findChildren<QWidget*>())
        if (tk::Control* control = tk::ControlOf(widget);
            control != nullptr && tk::QtWidget(*control) == widget)
            controls.push_back(control);
    return controls;
}

class Help : public ::testing::Test {
protected:
    // The shipped catalogue is copied into the program's folder before Start, so that the program
    // finds it there when it starts. The form pointer is taken after Start.
    Help() {
        WriteBytes(program.dir.File("Tarvo.ini"), ReadBytes(TARVO_RESOURCES "/Tarvo.ini"));
        program.Start();
        f = program.formMain;
    }

    // Keeps the order and the repeats of the recorded requests, so a key press that opened nothing
    // gives {} and one that opened a topic twice gives two entries.
    std::vector<int> OpenedContexts() const {
        std::vector<int> contexts;
        for (const tk::HelpTopic& topic : program.dialogs.helpTopics)
            contexts.push_back(topic.context);
        return contexts;
    }

    Program program;
    // Borrowed from program, which has to outlive its use; the fixture does not delete it.
    TformMain* f;
};

// One row: the control that has the focus, the tab it lies on, and the contexts F1 should open
// from there. An empty list means that F1 opens nothing.
struct F1Case {
    const char* control;
    const char* tab;
    std::vector<int> opened;
};

TEST_F(Help, F1OpensTheTopicOfTheControlOrOfItsTab) {
    // chbZbuf and chbGLfin share a tab but differ: the first opens its own topic 8, the second
    // falls back to the tab's topic 21. The configuration list and the buttons expect nothing,
    // even though a tab with a topic is in front at the time.
    const F1Case cases[] = {
        {"chbZbuf", "tsOpenGL", {8}},    {"chbVert", "tsOpenGL", {8}}, {"chbGLfin", "tsOpenGL", {21}},
        {"edtEnvRes", "tsOpenGL", {21}}, {"edtWdir", "tsSetup", {19}}, {"cmbRes", "tsSetup", {19}},
        {"chbJoy", "tsSetup", {19}},     {"edtSens", "tsQuake", {20}}, {"rbtnrHUD", "tsQuake", {20}},
        {"cmbOverClk", "ts3Dfx", {22}},  {"cmbConfig", "tsSetup", {}}, {"btnOK", "tsSetup", {}},
        {"btnDefault", "ts3Dfx", {}},
    };
    ASSERT_TRUE(OpenSettings(program));
    for (const F1Case& c : cases) {
        // Without this a row would also see the requests of the rows before it.
        program.dialogs.helpTopics.clear();
        // The tab has to come to the front first, because a control on a page that is not shown
        // cannot hold the focus that F1 starts from.
        user::ClickTab(*f->PageControl1, f->Get<tk::TabSheet>(c.tab));
        f->Find(c.control)->SetFocus();
        user::Press(*f, user::Key::F1);
        EXPECT_EQ(OpenedContexts(), c.opened) << c.control;
    }
}

TEST_F(Help, F1OnTheStartWindowOpensItsTopic) {
    ASSERT_TRUE(user::ShowActive(*program.dlgStart));
    program.dlgStart->cmbLaunchGame->SetFocus();
    user::Press(*program.dlgStart, user::Key::F1);
    EXPECT_THAT(OpenedContexts(), ElementsAre(1));
}

TEST_F(Help, TheHelpButtonOpensTheContents) {
    ASSERT_TRUE(OpenSettings(program));
    user::Click(*f->HelpBtn);
    // An assertion rather than an expectation, since the next lines index the first element.
    ASSERT_EQ(program.dialogs.helpTopics.size(), 1u);
    EXPECT_EQ(program.dialogs.helpTopics[0].context, 0);
    EXPECT_EQ(program.dialogs.helpTopics[0].name, "HelpContents1");
    // The scripted dialogs record the path of the help file as the caption. Dir() has to end in a
    // separator here, as the file name is appended to it directly.
    EXPECT_EQ(program.dialogs.shown[0].caption, program.dir.Dir() + "Tarvo.hlp") << "the program folder's";
}

TEST_F(Help, EveryTopicThatAControlOrWindowCanOpenIsInTheHelpFile) {
    std::set<int> contexts;
    // The casts give both windows the common type tk::Form*, which the braced list needs to be
    // deduced.
    for (const tk::Form* form : {static_cast<tk::Form*>(program.dlgStart.get()), static_cast<tk::Form*>(f)}) {
        // A context of 0 stands for no topic of its own, so it is left out of the set here and for
        // the controls below.
        if (form->HelpContext() != 0)
            contexts.insert(form->HelpContext());
        for (const tk::Control* control : ControlsOf(*form))
            if (control->HelpContext() != 0)
                contexts.insert(control->HelpContext());
    }
    // The set is compared exactly, so giving a control a new context fails here until the number
    // is added. That keeps the loop below from running over fewer topics than the windows use.
    EXPECT_EQ(contexts, (std::set<int>{1, 8, 19, 20, 21, 22, 24}));
    tk::HelpViewer viewer;
    for (const int context : contexts)
        EXPECT_THAT(Displayed(viewer, {context, ""}), Not(HasSubstr(kUnavailable))) << context;
    EXPECT_THAT(Displayed(viewer, {0, "HelpContents1"}), Not(HasSubstr(kUnavailable)));
}

TEST_F(Help, EveryLinkOfTheHelpFileLeadsToATopic) {
    const QString page = QString::fromStdString(ReadBytes(kHelpFile));
    tk::HelpViewer viewer;
    int links = 0;
    // The capture leaves out the quotes and the '#': href="#context-21" yields "context-21", which
    // is looked up as a topic name. Numbered topics can therefore be reached by name as well.
    for (const auto& match : QRegularExpression("href=\"#([^\"]+)\"").globalMatch(page)) {
        ++links;
        EXPECT_THAT(Displayed(viewer, {0, match.captured(1).toStdString()}), Not(HasSubstr(kUnavailable)))
            << match.captured(1).toStdString();
    }
    // Guards against an expression that matches nothing, with which the loop would pass without
    // checking a link.
    EXPECT_GT(links, 10);
}

// Each option of a tab is explained under its tab's topic, by the caption the window shows for it.
TEST_F(Help, EveryOptionHasAnEntryUnderItsTabsTopic) {
    tk::HelpViewer viewer;
    int entries = 0;
    for (const tk::Control* control : ControlsOf(*f)) {
        const int context = TabContext(*control);
        std::string caption;
        // A check box caption is searched for as it stands, while labels and group boxes lose
        // their outer spaces and colons first. A label under context 24 fails the second
        // condition, is no group box either, and so ends with an empty caption.
        if (auto* box = dynamic_cast<const tk::CheckBox*>(control))
            caption = box->Caption();
        else if (auto* label = dynamic_cast<const tk::Label*>(control); label != nullptr && context != 24)
            caption = Trimmed(label->Caption());
        else if (auto* group = dynamic_cast<const tk::GroupBox*>(control))
            caption = Trimmed(group->Caption());
        // An empty string is a substring of everything, so it would pass and still be counted as
        // an entry.
        if (caption.empty())
            continue;
        ++entries;
        EXPECT_THAT(Displayed(viewer, {context, ""}), HasSubstr(caption)) << control->Name();
    }
    EXPECT_GT(entries, 50);
}

// What each option writes, exactly as the game or the driver reads it, under the tab's topic.
TEST_F(Help, EachTabsTopicTellsWhatItsOptionsWrite) {
    // Pairs a topic's context with texts it must contain. The texts of topic 8 are also expected
    // in topic 21, the OpenGL tab's, so a change to those entries has to be made in both topics.
    const std::pair<int, std::vector<std::string>> writes[] = {
        {19,
         {"-width 1024 -height 768", "-width 800 -height 600", "-width 640 -height 480",
          "-width 512 -height 384", "-width 320 -height 240", "-width 320 -height 200", "-window",
          "-heapsize 16384", "-nosound", "-nocdaudio", "-nojoy"}},
        {20,
         {"r_shadows 1", "r_wateralpha 0.7", "r_mirroralpha 0.3", "r_drawviewmodel 1", "r_drawviewmodel 0",
          "crosshair 1", "crosshair 0", "m_filter 1", "m_filter 0", "sensitivity 3", "cl_sbar 1", "cl_sbar 0",
          "cl_hudswap 1", "cl_hudswap 0", "pushlatency -50", "rate 2500", "cl_predict_players 1",
          "cl_predict_players 0", "Tarvow.cfg"}},
        {21,
         {"gl_picmip 0", "gl_playermip 1", "gl_texturemode GL_LINEAR_MIPMAP_NEAREST",
          "gl_texturemode GL_NEAREST_MIPMAP_NEAREST", "gl_texturemode GL_LINEAR", "gl_texturemode GL_NEAREST",
          "gl_flashblend 0", "gl_flashblend 1", "gl_polyblend 1", "gl_polyblend 0", "gl_ztrick 0",
          "gl_ztrick 1", "gl_keeptjunctions 1", "gl_keeptjunctions 0"}},
        {8, {"gl_ztrick 0", "gl_ztrick 1", "gl_keeptjunctions 1", "gl_keeptjunctions 0"}},
        {22,
         {"SST_SCREENREFRESH=75", "SST_SWAP_EN_WAIT_ON_VSYNC=1", "SST_SWAP_EN_WAIT_ON_VSYNC=0",
          "SST_VIDEO_24BPP=1", "SST_GAMMA=1.3", "FX_GLIDE_NO_SPLASH=1", "FX_GLIDE_SWAPINTERVAL=1",
          "FX_GLIDE_SWAPINTERVAL=0", "SST_TEXMAP_DISABLE=1", "SST_BACKPORCH=1", "SST_FASTMEM=1",
          "SST_FASTPCIRD=1", "SST_GRXCLK=50", "A warning about overclocking", "damage"}},
    };
    tk::HelpViewer viewer;
    for (const auto& [context, texts] : writes) {
        // The topic is opened once and its text searched for the whole list; the viewer is not
        // asked again for each entry.
        const std::string shown = Displayed(viewer, {context, ""});
        for (const std::string& text : texts)
            EXPECT_THAT(shown, HasSubstr(text)) << "topic " << context;
    }
    const std::string files = Displayed(viewer, {0, "LaunchFiles"});
    for (const char* text :
         {"Tarvo.dat", "Tarvo.ini", "Tarvo.cfg", "Tarvow.cfg", "Tarvo.bat", "Tarvow.bat", "Id1", "data1",
          "autoexec.cfg", "echo \"Tarvo setting GL variables...\"", "+exec Tarvo.cfg", "+exec Tarvow.cfg"})
        EXPECT_THAT(files, HasSubstr(text));
}

// How a game starts on Linux, and where to look when it does not, is one topic, reached from the contents.
TEST(HelpViewer, GamesOnLinuxAreDescribed) {
    tk::HelpViewer viewer;
    EXPECT_THAT(Displayed(viewer, {0, "HelpContents1"}), HasSubstr("Games on Linux"));
    const std::string topic = Displayed(viewer, {0, "Linux"});
    for (const char* text : {"Tarvo.sh", "Tarvow.sh", "Tarvo.sh +map e1m1", "PATH", "quakespasm", "wine",
                             "glquake.exe", "Launch details…", "launch.log", "~/.local/state/tarvo"})
        EXPECT_THAT(topic, HasSubstr(text));
}

TEST(HelpViewer, ShowsOnlyTheTopicAsked) {
    tk::HelpViewer viewer;
    const std::string glide = Displayed(viewer, {22, ""});
    EXPECT_THAT(glide, HasSubstr("3Dfx tab"));
    EXPECT_THAT(glide, HasSubstr("SST_GRXCLK"));
    // The unwanted texts are ones that other topics do contain: gl_ztrick is required in topics 8
    // and 21 by the test of what the options write. Finding it here would mean that the viewer
    // shows more of the file than the topic.
    EXPECT_THAT(glide, Not(HasSubstr("gl_ztrick"))) << "the OpenGL topic is not shown with it";
    EXPECT_THAT(glide, Not(HasSubstr("Setup tab")));
    const std::string contents = Displayed(viewer, {0, "HelpContents1"});
    EXPECT_THAT(contents, HasSubstr("Contents"));
    // SST_GRXCLK was on show a moment ago in the same viewer, so this also proves that the second
    // topic replaced the first.
    EXPECT_THAT(contents, Not(HasSubstr("SST_GRXCLK")));
    EXPECT_TRUE(viewer.Browser().isVisible());
}

// Clicks the link to the topic in the one shown; false when it shows no such link.
bool ClickLink(QTextBrowser& browser, const QString& href) {
    // A null cursor means not found yet. The outer loop tests it as well, because the break below
    // leaves only the loop over one block's fragments; the first matching link wins.
    QTextCursor link;
    for (QTextBlock block = browser.document()->begin(); block.isValid() && link.isNull();
         block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorHref() == href) {
                link = QTextCursor(browser.document());
                // One character in, so that the rectangle taken from the cursor lies within the
                // link's text and not at its leading edge.
                link.setPosition(fragment.fragment().position() + 1);
                break;
            }
    if (link.isNull())
        return false;
    browser.ensureCursorVisible();
    // cursorRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the browser itself.
    user::ClickAt(*browser.viewport(), browser.cursorRect(link).center());
    return true;
}

// The heading of the topic shown.
std::string Heading(tk::HelpViewer& viewer) {
    // Relies on a topic beginning with its heading, as the document's first text block.
    return viewer.Browser().document()->begin().text().toStdString();
}

void ClickButton(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
}

TEST(HelpViewer, AClickOnALinkOpensItsTopic) {
    tk::HelpViewer viewer;
    viewer.Open(kHelpFile, {0, "HelpContents1"});
    QTextBrowser& browser = viewer.Browser();
    // The link's position is read from the laid-out window and the click is delivered to it, so
    // the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    ASSERT_TRUE(ClickLink(browser, "#context-21"));
    EXPECT_THAT(browser.toPlainText().toStdString(), HasSubstr("OpenGL tab"));
    EXPECT_THAT(browser.toPlainText().toStdString(), HasSubstr("gl_picmip"));
}

// The path is 3Dfx tab, contents, OpenGL tab; then back twice to the start, forward once to the
// contents, and from there to a new topic. The headings tell where the viewer is and the enabled
// buttons whether there is somewhere left to go.
TEST(HelpViewer, BackForwardAndContentsWalkTheTopicsShown) {
    tk::HelpViewer viewer;
    viewer.Open(kHelpFile, {22, ""});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer.Window()));
    QAbstractButton& back = viewer.BackButton();
    QAbstractButton& forward = viewer.ForwardButton();
    EXPECT_EQ(Heading(viewer), "3Dfx tab");
    EXPECT_FALSE(back.isEnabled());
    EXPECT_FALSE(forward.isEnabled());

    ClickButton(viewer.ContentsButton());
    EXPECT_EQ(Heading(viewer), "Tarvo Help");
    ASSERT_TRUE(ClickLink(viewer.Browser(), "#context-21"));
    EXPECT_EQ(Heading(viewer), "OpenGL tab");
    EXPECT_TRUE(back.isEnabled());
    EXPECT_FALSE(forward.isEnabled());

    ClickButton(back);
    EXPECT_EQ(Heading(viewer), "Tarvo Help");
    ClickButton(back);
    EXPECT_EQ(Heading(viewer), "3Dfx tab");
    EXPECT_FALSE(back.isEnabled());
    ClickButton(forward);
    EXPECT_EQ(Heading(viewer), "Tarvo Help");
    EXPECT_TRUE(forward.isEnabled());

    // Clicked while the OpenGL tab is still ahead. The new topic takes its place, which leaves
    // 3Dfx tab, contents, start window, so going back twice ends on the 3Dfx tab.
    ASSERT_TRUE(ClickLink(viewer.Browser(), "#context-1"));
    EXPECT_EQ(Heading(viewer), "The start window");
    EXPECT_FALSE(forward.isEnabled()) << "a new topic ends the way forward";
    ClickButton(back);
    ClickButton(back);
    EXPECT_EQ(Heading(viewer), "3Dfx tab");
}

// The real help viewer, asked for with F1 and the Help button: it opens over the window it was asked
// from, Esc closes it, and it opens again with the size the user gave it.
TEST_F(Help, TheViewerOpensCentredOnItsWindowAndKeepsItsSize) {
    // Takes the scripted dialogs away for the length of the test. The destructor puts them back
    // even when an ASSERT returns early, and it runs while program, a member of the fixture, still
    // exists.
    struct RealDialogs {
        explicit RealDialogs(ScriptedDialogs& scripted) : scripted(scripted) {
            tk::Application::Instance().SetDialogs(nullptr);
        }
        ~RealDialogs() { tk::Application::Instance().SetDialogs(&scripted); }
        ScriptedDialogs& scripted;
    } real(program.dialogs);
    // Looks the window up afresh on each call by its title. A hidden viewer counts as none, so the
    // same lambda serves to wait for it to appear.
    const auto viewer = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == "Tarvo Help")
                return window;
        // The cast keeps both returns of the lambda at QWidget*; a bare nullptr would give a
        // second, different return type.
        return static_cast<QWidget*>(nullptr);
    };
    const auto centre = [](const tk::Form& form) { return tk::QtWidget(form)->frameGeometry().center(); };
    // Centred to the pixel, as the halves of odd sizes round.
    const auto near = [](const QPoint& a, const QPoint& b) { return (a - b).manhattanLength() <= 4; };

    ASSERT_TRUE(user::ShowActive(*program.dlgStart));
    user::Press(*program.dlgStart, user::Key::F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer() != nullptr; }));
    // Kept beyond the closing, so that the second opening can be recognised as the same window,
    // hidden in between and not rebuilt.
    QWidget& shown = *viewer();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    EXPECT_TRUE(near(shown.frameGeometry().center(), centre(*program.dlgStart)));
    shown.resize(shown.width() - 100, shown.height() - 60); // the user makes it smaller
    const QSize size = shown.size();
    QTest::keyClick(shown.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isVisible(); })) << "Esc closes it";

    ASSERT_TRUE(OpenSettings(program));
    // Moved so that the viewer has to follow the window it is asked from; staying where it was
    // last centred would not do.
    tk::QtWidget(*f)->move(tk::QtWidget(*f)->pos() + QPoint(60, 40)); // the user moves the window
    ASSERT_TRUE(user::ShowActive(*f));
    user::Click(*f->HelpBtn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer() == &shown; }));
    EXPECT_EQ(shown.size(), size);
    EXPECT_TRUE(near(shown.frameGeometry().center(), centre(*f)));
    QTest::keyClick(shown.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isVisible(); }));
}

TEST(HelpViewer, AMissingFileOrTopicIsSaidSo) {
    tk::HelpViewer viewer;
    viewer.Open("/nonexistent/Tarvo.hlp", {1, ""});
    EXPECT_THAT(viewer.Browser().toPlainText().toStdString(),
                HasSubstr("The help file /nonexistent/Tarvo.hlp could not be read."));
    // The same viewer recovers from the unreadable file and now reads the real one. Context 99 is
    // reported as context-99, the form in which the links of the help file name numbered topics.
    EXPECT_THAT(Displayed(viewer, {99, ""}), HasSubstr("has no topic context-99."));
}

} // namespace
