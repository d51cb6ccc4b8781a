// SPDX-License-Identifier: GPL-3.0-or-later
// A copied text as another program pastes it from the desktop's clipboard.
#include "toolkit/Clipboard.h"
#include "toolkit/win32/Native.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// What the clipboard holds in a format of text, as a program that pastes reads it.
template <class Character> std::optional<std::basic_string<Character>> Pasted(UINT format) {
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::basic_string<Character>> text;
    if (const HANDLE data = GetClipboardData(format); data != nullptr) {
        text = static_cast<const Character*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

TEST(Clipboard, AnotherProgramPastesTheTextAsTheProgramShowsItAndAsItsBytes) {
    const std::string line = "\"C:\\Spiele\\Caf\xe9\\glquake.exe\" -width 640 +exec Tarvo.cfg";
    tk::CopyToClipboard(line);
    EXPECT_EQ(Pasted<wchar_t>(CF_UNICODETEXT), tk::ToWide(line));
    EXPECT_EQ(Pasted<char>(CF_TEXT), line) << "the ANSI code page's bytes round-trip";
}

TEST(Clipboard, ANewCopyTakesThePlaceOfTheLast) {
    tk::CopyToClipboard("first");
    tk::CopyToClipboard("second");
    EXPECT_EQ(Pasted<wchar_t>(CF_UNICODETEXT), L"second");
    tk::CopyToClipboard("");
    EXPECT_EQ(Pasted<wchar_t>(CF_UNICODETEXT), L"");
}

} // namespace
