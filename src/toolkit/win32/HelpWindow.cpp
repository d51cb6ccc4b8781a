// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/HelpWindow.h"

#include "toolkit/shared/HelpPage.h"
#include "toolkit/win32/Native.h"

#include <algorithm>
#include <array>
#include <optional>
#include <richedit.h>

namespace tk {
namespace {

constexpr const wchar_t* kClass = L"TarvoHelpWindow";
// Sizes at 96 dots per inch.
constexpr int kWidth = 560;
constexpr int kHeight = 480;
constexpr int kMargin = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kSpacing = 6;
// A link is followed once the click on it is over, as the rich edit still handles the click when it
// tells of it.
constexpr UINT kFollowLink = WM_APP + 1;

// The rich edit draws its text at the DPI of its device context, the system's: on a screen of another DPI
// it zooms by the difference.
void ZoomText(HWND richEdit, int dpi) {
    const bool other = dpi != SystemDpi();
    SendMessageW(richEdit, EM_SETZOOM, other ? WPARAM(dpi) : 0, other ? LPARAM(SystemDpi()) : 0);
}

// The whole help file; none when it cannot be read.
std::optional<std::string> ReadWhole(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string page;
    std::array<char, 65536> chunk{};
    DWORD read = 0;
    bool ok = true;
    while ((ok = ReadFile(file, chunk.data(), DWORD(chunk.size()), &read, nullptr)) && read > 0)
        page.append(chunk.data(), read);
    CloseHandle(file);
    return ok ? std::optional(page) : std::nullopt;
}

std::wstring FullPath(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    return length > 0 && length < size ? full.substr(0, length) : path;
}

void RegisterClassOnce(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = Instance();
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

HelpWindow::HelpWindow() {
    RegisterClassOnce(&HelpWindow::Procedure);
    window_ = CreateWindowExW(0, kClass, L"Tarvo Help", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                              CW_USEDEFAULT, 0, 0, nullptr, nullptr, Instance(), nullptr);
    const int dpi = InitialDpi(window_);
    KeepDpi(window_, dpi);
    SetWindowPos(window_, nullptr, 0, 0, Scaled(kWidth, dpi), Scaled(kHeight, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowLongPtrW(window_, GWLP_USERDATA, LONG_PTR(this));
    SetIcons();
    back_ = MakeButton(L"Back");
    forward_ = MakeButton(L"Forward");
    contents_ = MakeButton(L"Contents");
    text_ = MakeChild(HelpTextClass(),
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                          ES_AUTOVSCROLL,
                      HandleOf(window_), WS_EX_CLIENTEDGE);
    SendMessageW(text_, EM_SETEVENTMASK, 0, ENM_LINK);
    HookKeys(text_);
    focused_ = text_;
    LayOut();
}

HelpWindow::~HelpWindow() {
    ForgetDpi(window_);
    DestroyWindow(window_);
}

void HelpWindow::SetIcons() {
    const int dpi = DpiOf(window_);
    SendMessageW(window_, WM_SETICON, ICON_BIG, LPARAM(ProgramIcon(SystemMetric(SM_CXICON, dpi))));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, LPARAM(ProgramIcon(SystemMetric(SM_CXSMICON, dpi))));
}

// On a screen of another DPI the window takes the rectangle the system suggests there (its layout follows
// the new size), the texts their fonts at that DPI.
void HelpWindow::MoveToDpi(int dpi, const RECT& suggested) {
    KeepDpi(window_, dpi);
    RefontAtDpi(window_, dpi);
    ZoomText(text_, dpi);
    SetIcons();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND HelpWindow::MakeButton(const wchar_t* caption) {
    const HWND button =
        MakeChild(L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, HandleOf(window_));
    SetWindowTextW(button, caption);
    HookKeys(button);
    return button;
}

void HelpWindow::Open(const std::string& helpFile, const HelpTopic& topic) {
    helpFile_ = helpFile;
    Go(HelpAnchor(topic));
    if (!IsWindowVisible(window_))
        CentreOnActiveWindow();
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_);
}

void HelpWindow::Go(const std::string& anchor) {
    history_.Go(anchor);
    ShowCurrent();
}

void HelpWindow::ShowCurrent() {
    const std::wstring path = ToWide(helpFile_);
    const std::string html =
        HelpTopicHtml(ReadWhole(path), FromWide(FullPath(path), CP_UTF8), history_.Current());
    links_ = FillHelpText(text_, HelpBlocks(html));
    // A button that the walk disables under the user's focus hands it to the text.
    const HWND focus = GetFocus();
    EnableWindow(back_, history_.CanGoBack());
    EnableWindow(forward_, history_.CanGoForward());
    if (focus != nullptr && IsChild(window_, focus) && !IsWindowEnabled(focus))
        SetFocus(text_);
}

// The messages that come before the window knows its help window go the default way.
LRESULT CALLBACK HelpWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* help = reinterpret_cast<HelpWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (help == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    try {
        return help->Answer(message, wParam, lParam);
    } catch (...) {
        KeepAtEdge(std::current_exception());
        return 0;
    }
}

LRESULT HelpWindow::Answer(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        LayOut();
        return 0;
    case WM_DPICHANGED:
        MoveToDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        ShowWindow(window_, SW_HIDE);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE && IsChild(window_, GetFocus()))
            focused_ = GetFocus();
        break;
    case WM_SETFOCUS:
        SetFocus(IsWindowEnabled(focused_) ? focused_ : text_);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            Clicked(HWND(lParam));
        return 0;
    case WM_NOTIFY:
        if (const auto* link = reinterpret_cast<const ENLINK*>(lParam);
            link->nmhdr.hwndFrom == text_ && link->nmhdr.code == EN_LINK && link->msg == WM_LBUTTONUP)
            PostMessageW(window_, kFollowLink, WPARAM(link->chrg.cpMin), 0);
        return 0;
    case kFollowLink:
        FollowLinkAt(LONG(wParam));
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void HelpWindow::FollowLinkAt(LONG character) {
    const auto link = std::find_if(links_.begin(), links_.end(), [character](const HelpLink& link) {
        return character >= link.from && character < link.to;
    });
    if (link != links_.end())
        Go(link->anchor);
}

void HelpWindow::Clicked(HWND button) {
    if (button == back_)
        history_.Back();
    else if (button == forward_)
        history_.Forward();
    else if (button == contents_)
        history_.Go(kHelpContents);
    else
        return;
    ShowCurrent();
}

// Without a dialog of the system around them, the children take the window's keys themselves.
void HelpWindow::HookKeys(HWND child) {
    HookMessages(child, [this, child](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        result = 0;
        return Key(child, message, wParam);
    });
}

bool HelpWindow::Key(HWND child, UINT message, WPARAM key) {
    if (message == WM_KEYDOWN) {
        if (key == VK_ESCAPE)
            ShowWindow(window_, SW_HIDE);
        else if (key == VK_TAB)
            MoveFocus(child, GetKeyState(VK_SHIFT) < 0);
        else if (key == VK_RETURN && child != text_)
            Clicked(child);
        else
            return false;
        return true;
    }
    if (message == WM_SYSKEYDOWN) {
        const HWND button = key == VK_LEFT    ? back_
                            : key == VK_RIGHT ? forward_
                            : key == VK_HOME  ? contents_
                                              : nullptr;
        if (button != nullptr && IsWindowEnabled(button))
            Clicked(button);
        return button != nullptr;
    }
    // The characters of the keys taken above, which the text would answer with a beep.
    return message == WM_CHAR && (key == L'\t' || key == 0x1B || key == L'\r');
}

// Tab goes round the buttons and the text, in their order, past the buttons that are disabled.
void HelpWindow::MoveFocus(HWND from, bool backwards) {
    const std::array<HWND, 4> order{back_, forward_, contents_, text_};
    auto at = std::find(order.begin(), order.end(), from) - order.begin();
    for (std::size_t step = 1; step < order.size(); ++step) {
        const auto next = (at + (backwards ? -std::ptrdiff_t(step) : std::ptrdiff_t(step)) + 4) % 4;
        if (IsWindowEnabled(order[std::size_t(next)])) {
            SetFocus(order[std::size_t(next)]);
            return;
        }
    }
}

// The buttons in a row along the top, the text below them filling the rest.
void HelpWindow::LayOut() {
    RECT client{};
    GetClientRect(window_, &client);
    const int dpi = DpiOf(window_);
    const int margin = Scaled(kMargin, dpi);
    const int width = Scaled(kButtonWidth, dpi);
    const int height = Scaled(kButtonHeight, dpi);
    int left = margin;
    for (const HWND button : {back_, forward_, contents_}) {
        MoveWindow(button, left, margin, width, height, TRUE);
        left += width + Scaled(kSpacing, dpi);
    }
    const int top = margin + height + Scaled(kSpacing, dpi);
    MoveWindow(text_, margin, top, std::max(0, int(client.right) - 2 * margin),
               std::max(0, int(client.bottom) - top - margin), TRUE);
    // The text keeps a margin inside its frame, as a page does.
    RECT page{};
    GetClientRect(text_, &page);
    InflateRect(&page, -margin, -margin / 2);
    SendMessageW(text_, EM_SETRECT, 0, LPARAM(&page));
}

// Centred on the window help was asked from, kept inside the work area of that window's screen.
void HelpWindow::CentreOnActiveWindow() {
    const HWND from = GetActiveWindow();
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(MonitorFromWindow(from, MONITOR_DEFAULTTOPRIMARY), &screen);
    RECT around = screen.rcWork;
    if (from != nullptr && from != window_)
        GetWindowRect(from, &around);
    RECT placed{};
    GetWindowRect(window_, &placed);
    const LONG width = placed.right - placed.left;
    const LONG height = placed.bottom - placed.top;
    const RECT room = screen.rcWork;
    const LONG left =
        std::max(room.left, std::min((around.left + around.right - width) / 2, room.right - width));
    const LONG top =
        std::max(room.top, std::min((around.top + around.bottom - height) / 2, room.bottom - height));
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace tk
