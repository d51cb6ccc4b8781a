// SPDX-License-Identifier: GPL-3.0-or-later
// The system's message boxes and file-open dialog as a person meets them: shown, read, answered with the
// mouse and the keyboard.
#include "ModalDialog.h"
#include "support/TempDir.h"
#include "support/win32/RealInput.h"
#include "toolkit/Dialogs.h"
#include "toolkit/win32/Native.h"

#include <commdlg.h>
#include <dlgs.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

std::wstring TextOf(HWND window) {
    return tk::WindowTextOf(window);
}

// What a person reads in a message box: its caption, its text and its icon.
struct SeenBox {
    std::wstring caption;
    std::wstring text;
    HICON icon = nullptr;
};

SeenBox ReadBox(HWND box) {
    SeenBox seen{TextOf(box), {}, nullptr};
    for (const HWND part : modal::ChildrenOfClass(box, L"Static")) {
        if ((GetWindowLongPtrW(part, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            seen.icon = reinterpret_cast<HICON>(SendMessageW(part, STM_GETICON, 0, 0));
        else if (!TextOf(part).empty())
            seen.text = TextOf(part);
    }
    return seen;
}

HICON SystemIcon(LPCWSTR name) {
    return LoadIconW(nullptr, name);
}

std::wstring EntryOf(HWND list, int index) {
    std::wstring entry(std::size_t(SendMessageW(list, CB_GETLBTEXTLEN, WPARAM(index), 0)) + 1, L'\0');
    entry.resize(
        std::size_t(SendMessageW(list, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(entry.data()))));
    return entry;
}

class NativeDialogs : public ::testing::Test {
protected:
    std::unique_ptr<tk::Dialogs> dialogs = tk::MakeNativeDialogs();
};

TEST_F(NativeDialogs, EachMessageBoxShowsItsCaptionItsTextAndItsIconAndClosesWithOK) {
    struct Case {
        const char* what;
        std::function<void(tk::Dialogs&)> show;
        std::wstring caption;
        std::wstring text;
        HICON icon;
    };
    const Case cases[] = {
        {"error", [](tk::Dialogs& d) { d.ShowError("Error", "Not a valid\rdirectory!"); }, L"Error",
         L"Not a valid\r\ndirectory!", SystemIcon(reinterpret_cast<LPCWSTR>(IDI_ERROR))},
        {"plain", [](tk::Dialogs& d) { d.ShowMessage("Tarvo", "Invalid dir!"); }, L"Tarvo", L"Invalid dir!",
         nullptr},
        {"information",
         [](tk::Dialogs& d) {
             d.ShowInformation("Tarvo", "Tarvo is already running in C:\\Games\\\rSwitch to it.");
         },
         L"Tarvo", L"Tarvo is already running in C:\\Games\\\r\nSwitch to it.",
         SystemIcon(reinterpret_cast<LPCWSTR>(IDI_INFORMATION))},
        {"a text in the ANSI code page",
         [](tk::Dialogs& d) { d.ShowError("Caf\xe9", "C:\\Spiele\\Caf\xe9\\"); }, tk::ToWide("Caf\xe9"),
         tk::ToWide("C:\\Spiele\\Caf\xe9\\"), SystemIcon(reinterpret_cast<LPCWSTR>(IDI_ERROR))},
        {"a line already broken", [](tk::Dialogs& d) { d.ShowMessage("Tarvo", "one\r\ntwo"); }, L"Tarvo",
         L"one\r\ntwo", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeenBox seen;
        bool closedByOK = false;
        ASSERT_TRUE(modal::Answer([&] { c.show(*dialogs); },
                                  [&](HWND box) {
                                      seen = ReadBox(box);
                                      const HWND ok = GetDlgItem(box, IDOK);
                                      ASSERT_NE(ok, nullptr);
                                      EXPECT_EQ(TextOf(ok), L"OK");
                                      user::win32::ClickAt(ok, modal::Centre(ok));
                                      closedByOK = !IsWindow(box) || !IsWindowVisible(box);
                                  }))
            << "no box was shown";
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_TRUE(closedByOK) << "a click on OK left the box open";
    }
}

// The game browse's dialog over a folder with a game in it.
class OpenDialog : public NativeDialogs {
protected:
    OpenDialog() {
        for (const char* file : {"glquake.exe", "readme.txt", "Caf\xe9.exe"})
            WriteBytes(dir.Dir() + file, "x");
    }

    // Shows the dialog for the request and answers it: the name typed into its name field and Open clicked,
    // or Cancel clicked when there is no name to type. What the dialog's title was, in title.
    std::optional<std::string> Choose(const std::optional<std::wstring>& name, std::wstring& title) {
        std::optional<std::string> chosen;
        const bool shown = modal::Answer([&] { chosen = dialogs->OpenFile(request); },
                                         [&](HWND dialog) {
                                             title = TextOf(dialog);
                                             if (name)
                                                 TypeName(dialog, *name);
                                             const HWND button = GetDlgItem(dialog, name ? IDOK : IDCANCEL);
                                             user::win32::ClickAt(button, modal::Centre(button));
                                         });
        EXPECT_TRUE(shown) << "no dialog was shown";
        return chosen;
    }

    // The name field is a list with an edit inside it, or the edit alone.
    static void TypeName(HWND dialog, const std::wstring& name) {
        const HWND list = GetDlgItem(dialog, cmb13);
        const std::vector<HWND> edits =
            list != nullptr ? modal::ChildrenOfClass(list, L"Edit") : std::vector<HWND>();
        const HWND field = !edits.empty() ? edits.front() : GetDlgItem(dialog, edt1);
        ASSERT_NE(field, nullptr) << "the dialog has no name field";
        SetFocus(field);
        for (const wchar_t character : name)
            user::win32::TypeCharacter(field, character);
    }

    TempDir dir;
    tk::OpenFileRequest request{"Select game", "Executable files|*.exe|All files|*.*", dir.Dir(), false};
};

TEST_F(OpenDialog, ANameTypedInTheFolderItOpensInIsChosenAndTheCurrentDirectoryStaysAsItWas) {
    const std::wstring before = [] {
        wchar_t current[MAX_PATH] = {};
        GetCurrentDirectoryW(MAX_PATH, current);
        return std::wstring(current);
    }();
    std::wstring title;
    EXPECT_EQ(Choose(L"glquake.exe", title), dir.Dir() + "glquake.exe");
    EXPECT_EQ(title, L"Select game");
    wchar_t after[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, after);
    EXPECT_EQ(after, before) << "the program folder is the current directory";
}

TEST_F(OpenDialog, ANameInTheAnsiCodePageComesBackByteForByte) {
    std::wstring title;
    EXPECT_EQ(Choose(tk::ToWide("Caf\xe9.exe"), title), dir.Dir() + "Caf\xe9.exe");
}

TEST_F(OpenDialog, CancelChoosesNothing) {
    std::wstring title;
    EXPECT_EQ(Choose(std::nullopt, title), std::nullopt);
}

TEST_F(OpenDialog, TheFilterListsTheRequestsEntriesWithTheFirstChosen) {
    std::vector<std::wstring> entries;
    int chosen = -1;
    ASSERT_TRUE(modal::Answer([&] { dialogs->OpenFile(request); },
                              [&](HWND dialog) {
                                  const HWND types = GetDlgItem(dialog, cmb1);
                                  chosen = int(SendMessageW(types, CB_GETCURSEL, 0, 0));
                                  for (int i = 0; i < int(SendMessageW(types, CB_GETCOUNT, 0, 0)); ++i) {
                                      entries.push_back(EntryOf(types, i));
                                  }
                                  const HWND cancel = GetDlgItem(dialog, IDCANCEL);
                                  user::win32::ClickAt(cancel, modal::Centre(cancel));
                              }));
    EXPECT_THAT(entries, ::testing::ElementsAre(L"Executable files", L"All files"));
    EXPECT_EQ(chosen, 0);
}

} // namespace
