// SPDX-License-Identifier: GPL-3.0-or-later
// The help file read without a window: its topics, their text and their links, and the walk through the
// topics shown, as every help viewer of the toolkit reads them.
#include "toolkit/shared/HelpText.h"
#include "support/TempDir.h"
#include "toolkit/shared/FolderKey.h"
#include "toolkit/shared/HelpHistory.h"
#include "toolkit/shared/HelpPage.h"

#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = tk::HelpBlock::Kind;

namespace tk {

// A block as a failing test shows it: its kind, then each run in brackets with its style and its link.
void PrintTo(const HelpBlock& block, std::ostream* out) {
    *out << int(block.kind) << ':';
    for (const HelpRun& run : block.runs)
        *out << " [" << (run.bold ? "bold " : "") << (run.code ? "code " : "") << run.text
             << (run.link.empty() ? "" : " -> " + run.link) << ']';
}

} // namespace tk

namespace {

const std::string kHelpFile = TARVO_RESOURCES "/Tarvo.hlp";

tk::HelpRun Plain(const std::string& text) {
    return {text, false, false, ""};
}
tk::HelpRun Bold(const std::string& text) {
    return {text, true, false, ""};
}
tk::HelpRun Code(const std::string& text) {
    return {text, false, true, ""};
}
tk::HelpRun Link(const std::string& text, const std::string& to) {
    return {text, false, false, to};
}

std::string PlainText(const std::vector<tk::HelpBlock>& blocks) {
    std::string text;
    for (const tk::HelpBlock& block : blocks) {
        for (const tk::HelpRun& run : block.runs)
            text += run.text;
        text += '\n';
    }
    return text;
}

std::vector<tk::HelpBlock> Topic(const std::string& anchor) {
    return tk::HelpBlocks(tk::HelpTopicHtml(ReadBytes(kHelpFile), kHelpFile, anchor));
}

TEST(HelpText, TheContentsTopicIsAHeadingTextAndAListOfLinks) {
    const std::vector<tk::HelpBlock> blocks = Topic(tk::kHelpContents);
    ASSERT_GT(blocks.size(), 5u);
    EXPECT_EQ(blocks[0], (tk::HelpBlock{Kind::Heading, {Plain("Tarvo Help")}}));
    EXPECT_EQ(blocks[3], (tk::HelpBlock{Kind::ListEntry, {Link("The start window", "context-1")}}));
    EXPECT_EQ(blocks[4], (tk::HelpBlock{Kind::ListEntry,
                                        {Link("The settings window", "SettingsWindow"),
                                         Plain(": configurations, OK, Cancel, Default")}}));
    EXPECT_THAT(PlainText(blocks), Not(HasSubstr("SST_GRXCLK"))) << "only the topic asked";
}

// Every topic the contents lead to, link by link, is in the help file, and so is every context that the
// windows open.
TEST(HelpText, EveryLinkLeadsToATopicOfTheFile) {
    std::set<std::string> seen{tk::kHelpContents};
    std::deque<std::string> waiting{tk::kHelpContents};
    for (const int context : {1, 8, 19, 20, 21, 22, 24})
        if (seen.insert(tk::HelpAnchor({context, ""})).second)
            waiting.push_back(tk::HelpAnchor({context, ""}));
    while (!waiting.empty()) {
        const std::vector<tk::HelpBlock> blocks = Topic(waiting.front());
        EXPECT_THAT(PlainText(blocks), Not(HasSubstr("Help is not available"))) << waiting.front();
        waiting.pop_front();
        for (const tk::HelpBlock& block : blocks)
            for (const tk::HelpRun& run : block.runs)
                if (!run.link.empty() && seen.insert(run.link).second)
                    waiting.push_back(run.link);
    }
    EXPECT_GT(seen.size(), 10u);
}

TEST(HelpText, ATopicIsFoundByItsNameOrItsContextNumber) {
    EXPECT_EQ(tk::HelpAnchor({22, ""}), "context-22");
    EXPECT_EQ(tk::HelpAnchor({0, "Linux"}), "Linux");
    EXPECT_EQ(Topic(tk::HelpAnchor({22, ""}))[0].runs[0].text, "3Dfx tab");
    EXPECT_THAT(PlainText(Topic("Linux")), HasSubstr("Launch details…"));
}

TEST(HelpText, AFileThatCannotBeReadOrHasNoTopicIsSaidSo) {
    EXPECT_THAT(
        tk::HelpBlocks(tk::HelpTopicHtml(std::nullopt, "/nonexistent/Tarvo.hlp", "context-1")),
        ElementsAre(tk::HelpBlock{Kind::Subheading, {Plain("Help is not available")}},
                    tk::HelpBlock{Kind::Paragraph,
                                  {Plain("The help file /nonexistent/Tarvo.hlp could not be read.")}}));
    EXPECT_THAT(PlainText(Topic("context-99")),
                HasSubstr("The help file " + kHelpFile + " has no topic context-99."));
    EXPECT_THAT(PlainText(tk::HelpBlocks(tk::HelpTopicHtml(std::nullopt, "C:\\A&B <x>\\Tarvo.hlp", "x"))),
                HasSubstr("The help file C:\\A&B <x>\\Tarvo.hlp could not be read."));
}

TEST(HelpText, MarkupBecomesBlocksOfStyledRuns) {
    struct Case {
        const char* html;
        std::vector<tk::HelpBlock> blocks;
    };
    const Case cases[] = {
        {"<h2>Title</h2>\n<p>One\n   two\tthree </p>",
         {{Kind::Heading, {Plain("Title")}}, {Kind::Paragraph, {Plain("One two three")}}}},
        {"<h3>Sub</h3><ul>\n<li>A</li>\n<li>B</li>\n</ul>",
         {{Kind::Subheading, {Plain("Sub")}},
          {Kind::ListEntry, {Plain("A")}},
          {Kind::ListEntry, {Plain("B")}}}},
        {"<p><b>Bold</b> then <code>-width 640</code>, see <a href=\"#context-1\">the start</a>.</p>",
         {{Kind::Paragraph,
           {Bold("Bold "), Plain("then "), Code("-width 640"), Plain(", see "),
            Link("the start", "context-1"), Plain(".")}}}},
        {"<p><code>-a</code> <code>-b</code> <a href=\"#x\">x</a> <a href=\"#y\">y</a> <code>-c</code></p>",
         {{Kind::Paragraph,
           {Code("-a -b"), Plain(" "), Link("x", "x"), Plain(" "), Link("y", "y"), Plain(" "), Code("-c")}}}},
        {"<p>a &amp; b &lt;c&gt; &quot;d&quot; &#233;&#x2026; &unknown;</p>",
         {{Kind::Paragraph, {Plain("a & b <c> \"d\" \xc3\xa9\xe2\x80\xa6 &unknown;")}}}},
        {"<!-- <p>not shown</p> -->\nloose <a href=\"https://example.org/\">text</a>",
         {{Kind::Paragraph, {Plain("loose text")}}}},
        {"<p>  </p><P>Upper</P>", {{Kind::Paragraph, {Plain("Upper")}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::HelpBlocks(c.html), c.blocks) << c.html;
}

TEST(HelpHistory, BackAndForwardWalkTheTopicsShownAndANewTopicEndsTheWayForward) {
    tk::HelpHistory history;
    history.Go("context-22");
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_FALSE(history.CanGoForward());
    history.Go("HelpContents1");
    history.Go("HelpContents1");
    history.Go("context-21");
    history.Back();
    EXPECT_EQ(history.Current(), "HelpContents1");
    history.Back();
    EXPECT_EQ(history.Current(), "context-22") << "the same topic twice in a row is one step";
    history.Back();
    EXPECT_EQ(history.Current(), "context-22");
    history.Forward();
    EXPECT_TRUE(history.CanGoForward());
    history.Go("context-1");
    EXPECT_FALSE(history.CanGoForward());
    history.Back();
    history.Back();
    EXPECT_EQ(history.Current(), "context-22");
}

TEST(FolderKey, IsTheFnv1aOfTheFoldersBytesInHexadecimal) {
    EXPECT_EQ(tk::FolderKey(""), "cbf29ce484222325");
    EXPECT_EQ(tk::FolderKey("a"), "af63dc4c8601ec8c");
    EXPECT_NE(tk::FolderKey("C:\\Games\\Tarvo\\"), tk::FolderKey("C:\\Games\\tarvo\\"));
}

} // namespace
