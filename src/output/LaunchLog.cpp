// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/LaunchLog.h"

#include "output/StartText.h"
#include "platform/IoError.h"
#include "store/Excerpt.h"
#include "store/RewriteFile.h"

#include <algorithm>

namespace output {

namespace {

// Short enough for a message box on a small screen.
constexpr std::size_t kLineLength = 72;
// Enough for the last lines, however much the program wrote before them.
constexpr std::size_t kTailBytes = 16 * 1024;
// Covers a start's log from both ends: the header put before the program's output, and the last
// lines read back from behind it. LastLinesOfLog relies on headerSize to tell the two apart.
// FailedEndText reads no file and only words what its FailedEnd holds.
constexpr const char* kIndent = "    ";

std::vector<std::string> SplitOutput(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < bytes.size();) {
        // A last line without a line end counts too, as min turns npos into the size. "a\n\nb\n"
        // gives "a", "" and "b", with no empty line after the final LF.
        const std::size_t end = std::min(bytes.find('\n', begin), bytes.size());
        std::string line = bytes.substr(begin, end - begin);
        if (line.ends_with('\r'))
            line.pop_back();
        lines.push_back(std::move(line));
        begin = end + 1;
    }
    return lines;
}

} // namespace

std::vector<std::string> LogHeader(const platform::PlannedStart& start,
                                   const std::vector<GlideVariable>& glide) {
    std::vector<std::string> lines = StartLines(start);
    const std::vector<std::string> variables = GlideLines(false, glide);
    lines.insert(lines.end(), variables.begin(), variables.end());
    lines.push_back("Output:");
    return lines;
}

std::vector<std::string> LastLinesOfLog(const std::string& path, std::uint64_t headerSize,
                                        std::size_t count) {
    std::string tail;
    try {
        std::uint64_t size = 0;
        // This read asks for no bytes and serves to learn the size; a log no longer than its
        // header holds no output.
        if (!store::ReadFilePart(path, headerSize, 0, tail, size) || size <= headerSize)
            return {};
        // With a header of 300 bytes, a log of 20000 is read from 3616 and one of 10000 from 300.
        // The size test keeps the unsigned subtraction from wrapping.
        const std::uint64_t from =
            std::max<std::uint64_t>(headerSize, size > kTailBytes ? size - kTailBytes : 0);
        if (!store::ReadFilePart(path, from, kTailBytes, tail, size))
            return {};
        // A tail that begins inside a line shows it from its next line on.
        if (from > headerSize) {
            // A tail without a newline is a piece of one long line and is dropped whole.
            const std::size_t newline = tail.find('\n');
            tail.erase(0, newline == std::string::npos ? tail.size() : newline + 1);
        }
    } catch (const platform::IoError&) {
        return {};
    }
    std::vector<std::string> lines = SplitOutput(tail);
    // Without this test, fewer lines than count would put the end of the range before the
    // beginning.
    if (lines.size() > count)
        lines.erase(lines.begin(), lines.end() - std::ptrdiff_t(count));
    for (std::string& line : lines)
        line = store::Excerpt(line, kLineLength);
    return lines;
}

// A message's lines are parted by carriage returns.
std::string FailedEndText(const FailedEnd& end) {
    std::vector<std::string> lines{end.program + " ended right after it started, with " + end.how + "."};
    if (end.log.empty()) {
        lines.push_back("Its output went where Tarvo's own goes" +
                        (end.logProblem.empty() ? std::string(".") : " (" + end.logProblem + ")."));
    } else if (end.lastLines.empty()) {
        lines.push_back("It wrote no output to " + end.log + ".");
    } else {
        lines.push_back("Its last lines of output:");
        for (const std::string& line : end.lastLines)
            lines.push_back(kIndent + line);
        lines.push_back("The whole output is in " + end.log + ".");
    }
    // The first sentence is always there, so front() is valid, and no carriage return follows the
    // last line.
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        text.append(1, '\r').append(lines[i]);
    return text;
}

} // namespace output
