// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/KeyRouting.h"
#include "toolkit/win32/Native.h"

#include <commctrl.h>
#include <optional>
#include <vector>

namespace tk {
namespace {
constexpr const wchar_t* kFormProperty = L"TarvoForm";
bool programIcon = false; // whether the forms show the program's icon

// The form's own messages go to its hook.
const wchar_t* FormClass() {
    static const wchar_t* name = RegisterWindowClass(L"TarvoForm", DefWindowProcW);
    return name;
}

// The borderless window still has a task-bar entry that minimises and restores it.
DWORD StyleFor(BorderStyle border) {
    if (border == BorderStyle::None)
        return WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    return WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
}

DWORD ExStyleFor(BorderStyle border) {
    return border == BorderStyle::None ? WS_EX_APPWINDOW : WS_EX_DLGMODALFRAME;
}

void SetIcons(HWND window, HICON big, HICON small) {
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void SetProgramIcon(HWND window) {
    const int dpi = DpiOf(window);
    SetIcons(window, ProgramIcon(SystemMetric(SM_CXICON, dpi)), ProgramIcon(SystemMetric(SM_CXSMICON, dpi)));
}

// An icon of a picture at a DPI, its transparency in its alpha.
HICON IconOfPicture(const std::string& picture, int dpi) {
    HBITMAP colour = PictureBitmap(picture, dpi);
    if (colour == nullptr)
        return nullptr;
    const SIZE size = PictureSize(picture, dpi);
    const std::vector<BYTE> opaque(std::size_t((size.cx + 15) / 16 * 2 * size.cy), 0);
    HBITMAP mask = CreateBitmap(size.cx, size.cy, 1, 1, opaque.data());
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    return icon;
}

// Whether the window the key is for wants it itself (a dropped-down list wants Enter and Esc).
bool WindowWantsKey(const MSG& message) {
    const LRESULT wanted =
        SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    return (wanted & (message.wParam == VK_TAB ? DLGC_WANTTAB | DLGC_WANTMESSAGE : DLGC_WANTMESSAGE)) != 0;
}

bool Pressed(int key) {
    return GetKeyState(key) < 0;
}

// Ctrl+A selects the whole text of a field, as in the fields of Qt and of later Windows.
bool SelectAll(HWND field) {
    if ((SendMessageW(field, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) == 0)
        return false;
    SendMessageW(field, EM_SETSEL, 0, -1);
    return true;
}

} // namespace

// The top-level window of a form and its client area, which holds the controls.
class FormWidget {
public:
    FormWidget(Form& form, BorderStyle border)
        : form_(form), style_(StyleFor(border)), exStyle_(ExStyleFor(border)) {
        window_ = CreateWindowExW(exStyle_, FormClass(), L"", style_, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                                  nullptr, nullptr, Instance(), nullptr);
        KeepDpi(window_, InitialDpi(window_));
        client_ = CreateWindowExW(WS_EX_CONTROLPARENT, ContainerClass(), L"",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, window_, nullptr,
                                  Instance(), nullptr);
        SetPropW(window_, kFormProperty, this);
        HookMessages(window_, [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            return Answer(message, wParam, lParam, result);
        });
        if (programIcon)
            SetProgramIcon(window_);
    }
    ~FormWidget() {
        RemovePropW(window_, kFormProperty);
        ForgetDpi(window_);
        DestroyWindow(window_);
    }
    FormWidget(const FormWidget&) = delete;
    FormWidget& operator=(const FormWidget&) = delete;

    static FormWidget* Of(HWND window) { return static_cast<FormWidget*>(GetPropW(window, kFormProperty)); }

    HWND Window() const { return window_; }
    HWND Client() const { return client_; }

    // The size is given at 96 DPI.
    void SetClientSize(int width, int height) {
        clientSize_ = SIZE{width, height};
        const int dpi = DpiOf(window_);
        RECT frame{0, 0, Scaled(width, dpi), Scaled(height, dpi)};
        AdjustFrame(frame, style_, exStyle_, dpi);
        SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The first time, the window comes up in the middle of the work area.
    void Show() {
        if (!shownBefore_) {
            shownBefore_ = true;
            CentreOnWorkArea();
        }
        WatchFocusOfShownForms();
        ShowWindow(window_, SW_SHOW);
        SetForegroundWindow(window_);
    }

    HWND ToolTips() {
        if (toolTips_ == nullptr)
            toolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, Instance(), nullptr);
        return toolTips_;
    }

    bool PressKey(const MSG& message) {
        const WPARAM key = message.wParam;
        if (key == 'A' && Pressed(VK_CONTROL) && !Pressed(VK_MENU))
            return SelectAll(message.hwnd);
        if (key == VK_F1)
            return form_.PressKey(Form::Key::Help);
        if ((key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) || WindowWantsKey(message))
            return false;
        if (key == VK_RETURN)
            return form_.PressKey(Form::Key::Enter);
        if (key == VK_ESCAPE)
            return form_.PressKey(Form::Key::Escape);
        if (Pressed(VK_CONTROL) || Pressed(VK_MENU))
            return false;
        Tab(Pressed(VK_SHIFT));
        return true;
    }

    // The control holding the window system's focus, or else the one the form last had focused.
    Control* Focused() const {
        HWND focus = GetFocus();
        return focus != nullptr && IsChild(window_, focus) ? ControlOf(focus) : form_.ActiveControl();
    }

    // Where the focus was when the window was last active, or else where Tab goes first; whether there was
    // a control to take it.
    bool RestoreFocus() {
        Control* control = form_.ActiveControl();
        if (control == nullptr || !control->CanFocus())
            control = FirstTabStop(window_);
        if (control != nullptr)
            ::SetFocus(Hwnd(*control));
        return control != nullptr;
    }

private:
    bool Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
        switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE || HIWORD(wParam) != 0)
                return false;
            if (!RestoreFocus())
                ::SetFocus(window_);
            form_.Activated();
            return true;
        case WM_SETFOCUS:
            RestoreFocus();
            return true;
        case WM_CLOSE:
            form_.Closed();
            ShowWindow(window_, SW_HIDE);
            return true;
        case WM_SIZE:
            MoveWindow(client_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return false;
        case WM_DPICHANGED:
            MoveToDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return true;
        default:
            return false;
        }
    }

    // On a screen of another DPI the window takes the rectangle the system suggests there, and its controls
    // their fonts, places and pictures at that DPI. The fonts come first: a control sized to its caption is
    // measured in its new font. Where the frame that the system draws at the new DPI is not the one it
    // suggested the rectangle for (a system that scales no frames), the client area keeps the layout's size
    // at the DPI all the same.
    void MoveToDpi(int dpi, const RECT& suggested) {
        KeepDpi(window_, dpi);
        RefontAtDpi(window_, dpi);
        for (const auto& control : form_.controls_)
            PlaceAgain(*control);
        if (programIcon)
            SetProgramIcon(window_);
        SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (clientSize_)
            FitClient(Scaled(clientSize_->cx, dpi), Scaled(clientSize_->cy, dpi));
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    // Sizes the window so that its client area has the size, within the frame the system draws.
    void FitClient(int width, int height) {
        RECT frame{};
        RECT client{};
        GetWindowRect(window_, &frame);
        GetClientRect(window_, &client);
        if (client.right == width && client.bottom == height)
            return;
        SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left + width - client.right,
                     frame.bottom - frame.top + height - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The window's middle on the work area's middle.
    void CentreOnWorkArea() {
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        RECT frame{};
        GetWindowRect(window_, &frame);
        SetWindowPos(window_, nullptr, (work.left + work.right) / 2 - (frame.right - frame.left) / 2,
                     (work.top + work.bottom) / 2 - (frame.bottom - frame.top) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // A move of the user's: the control's exit handler runs when the window system reports the focus.
    void Tab(bool backwards) {
        Control* from = Focused();
        Control* to = from == nullptr ? FirstTabStop(window_)
                      : backwards     ? PreviousTabStop(*from)
                                      : NextTabStop(*from);
        if (to == nullptr)
            return;
        ::SetFocus(Hwnd(*to));
        if (GetFocus() == Hwnd(*to) && (SendMessageW(Hwnd(*to), WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
            SendMessageW(Hwnd(*to), EM_SETSEL, 0, -1);
    }

    Form& form_;
    DWORD style_;
    DWORD exStyle_;
    HWND window_ = nullptr;
    HWND client_ = nullptr;
    HWND toolTips_ = nullptr;
    std::optional<SIZE> clientSize_; // at 96 DPI, as the window's layout gives it
    bool shownBefore_ = false;
};

HWND Hwnd(const Form& form) {
    return GetParent(Hwnd(form.Client()));
}

HWND ToolTipsOf(const Form& form) {
    return FormWidget::Of(Hwnd(form))->ToolTips();
}

namespace {
BOOL CALLBACK GiveProgramIcon(HWND window, LPARAM) {
    if (FormWidget::Of(window) != nullptr)
        SetProgramIcon(window);
    return TRUE;
}
} // namespace

void GiveFormsProgramIcon() {
    programIcon = true;
    EnumThreadWindows(GetCurrentThreadId(), GiveProgramIcon, 0);
}

bool PressFormKey(const MSG& message) {
    if (message.message != WM_KEYDOWN)
        return false;
    FormWidget* form = FormWidget::Of(GetAncestor(message.hwnd, GA_ROOT));
    return form != nullptr && form->PressKey(message);
}

Form::Form(std::string name, BorderStyle border)
    : name_(std::move(name)), widget_(std::make_unique<FormWidget>(*this, border)) {
    Register();
}

Form::~Form() {
    Unregister();
}

Handle* Form::Client() const {
    return HandleOf(widget_->Client());
}

void Form::ShowTitle(const std::string& title) {
    SetWindowTextW(widget_->Window(), ToWide(title).c_str());
}

void Form::SetClientSize(int width, int height) {
    widget_->SetClientSize(width, height);
}

void Form::SetFont(const FontChoice& font) {
    SendMessageW(widget_->Client(), WM_SETFONT,
                 reinterpret_cast<WPARAM>(FontOf(font, DpiOf(widget_->Window()))), TRUE);
}

// The program's icon ("icon", drawn at 32 pixels) is taken at the sides the system shows it at.
void Form::SetIcon(const std::string& picture) {
    if (picture == "icon")
        return SetProgramIcon(widget_->Window());
    HICON icon = IconOfPicture(picture, DpiOf(widget_->Window()));
    SetIcons(widget_->Window(), icon, icon);
}

void Form::Show() {
    widget_->Show();
    ThrowPending();
}

void Form::BringToFront() {
    if (IsIconic(widget_->Window()))
        ShowWindow(widget_->Window(), SW_RESTORE);
    Show();
}

void Form::Hide() {
    ShowWindow(widget_->Window(), SW_HIDE);
    ThrowPending();
}

bool Form::Visible() const {
    return IsWindowVisible(widget_->Window()) != FALSE;
}

void Form::Close() {
    SendMessageW(widget_->Window(), WM_CLOSE, 0, 0);
    ThrowPending();
}

// A window that is not active takes the focus where the form has it when it becomes active.
void Form::ShowFocusOn(Control& control) {
    if (GetActiveWindow() != widget_->Window())
        return;
    ::SetFocus(Hwnd(control));
    ThrowPending();
}

Control* Form::WindowFocus() const {
    return widget_->Focused();
}

// The width is given at 96 DPI, as the layouts' are.
int Form::TextWidth(const std::string& text) const {
    HDC context = GetDC(widget_->Client());
    HGDIOBJ previous = SelectObject(context, FontOfWindow(widget_->Client()));
    const std::wstring shown = ToWide(text);
    SIZE size{};
    GetTextExtentPoint32W(context, shown.c_str(), int(shown.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(widget_->Client(), context);
    return Unscaled(int(size.cx), DpiOf(widget_->Client()));
}

} // namespace tk
