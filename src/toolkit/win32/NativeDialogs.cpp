// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Dialogs.h"
#include "toolkit/win32/HelpWindow.h"
#include "toolkit/win32/Native.h"

#include <algorithm>
#include <commdlg.h>
#include <vector>

namespace tk {
namespace {

// Room for the longest path the wide-character API takes.
constexpr DWORD kPathRoom = 32768;

// A carriage return in a message text is a line break: the box breaks lines at CR LF.
std::wstring MessageText(const std::string& text) {
    const std::wstring wide = ToWide(text);
    std::wstring shown;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        shown += wide[i];
        if (wide[i] == L'\r' && (i + 1 == wide.size() || wide[i + 1] != L'\n'))
            shown += L'\n';
    }
    return shown;
}

// Modal over the window the user works in; with none, over every window of the program. The box's loop
// runs the program's other windows meanwhile: what their handlers let out comes out here.
void ShowBox(UINT icon, const std::string& caption, const std::string& text) {
    const HWND owner = GetActiveWindow();
    MessageBoxW(owner, MessageText(text).c_str(), ToWide(caption).c_str(),
                MB_OK | icon | (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL));
    ThrowPending();
}

// "Executable files|*.exe|All files|*.*" becomes the dialog's list of pairs, each part ending in a NUL
// and the list in one more.
std::wstring DialogFilter(const std::string& filter) {
    std::wstring pairs = ToWide(filter);
    std::replace(pairs.begin(), pairs.end(), L'|', L'\0');
    pairs.push_back(L'\0');
    pairs.push_back(L'\0');
    return pairs;
}

// The chosen path in the ANSI code page. A name that the code page cannot spell comes back in its short
// form, which it can, where the volume keeps short names.
std::string PathBytes(const std::wstring& path) {
    const std::string bytes = FromWide(path);
    if (ToWide(bytes) == path)
        return bytes;
    std::vector<wchar_t> shortPath(kPathRoom);
    const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), kPathRoom);
    return length > 0 && length < kPathRoom ? FromWide(std::wstring(shortPath.data(), length)) : bytes;
}

class NativeDialogs : public Dialogs {
public:
    void ShowMessage(const std::string& caption, const std::string& text) override {
        ShowBox(0, caption, text);
    }

    void ShowError(const std::string& caption, const std::string& text) override {
        ShowBox(MB_ICONERROR, caption, text);
    }

    void ShowInformation(const std::string& caption, const std::string& text) override {
        ShowBox(MB_ICONINFORMATION, caption, text);
    }

    // The program folder is the current directory, so the dialog leaves it as it was.
    std::optional<std::string> OpenFile(const OpenFileRequest& request) override {
        const std::wstring filter = DialogFilter(request.filter);
        const std::wstring title = ToWide(request.title);
        const std::wstring folder = ToWide(request.initialDir);
        std::vector<wchar_t> path(kPathRoom, L'\0');
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = GetActiveWindow();
        dialog.lpstrFilter = filter.c_str();
        dialog.nFilterIndex = 1;
        dialog.lpstrFile = path.data();
        dialog.nMaxFile = kPathRoom;
        dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
        dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
        dialog.Flags =
            OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        const bool chosen = GetOpenFileNameW(&dialog);
        ThrowPending();
        if (!chosen)
            return std::nullopt;
        return PathBytes(path.data());
    }

    void ShowHelp(const std::string& helpFile, const HelpTopic& topic) override {
        if (!help_)
            help_ = std::make_unique<HelpWindow>();
        help_->Open(helpFile, topic);
    }

private:
    std::unique_ptr<HelpWindow> help_;
};

} // namespace

std::unique_ptr<Dialogs> MakeNativeDialogs() {
    return std::make_unique<NativeDialogs>();
}

} // namespace tk
