// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"
#include "toolkit/Fonts.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
// The toolkit's own min and max are the standard library's.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// Sent from Windows 8.1 on, which the headers for older systems do not name.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

// What the Win32 implementation of the toolkit shares between its files: the windows behind handles, the
// hooks on their messages, the texts, fonts and pictures. Nothing outside toolkit/win32/ includes it but
// the Win32 tests' user input.
namespace tk {

class ComboBox;
class Dialogs;
class Form;

// Under Win32 a handle is the window of the platform part.
inline Handle* HandleOf(HWND window) {
    return reinterpret_cast<Handle*>(window);
}
inline HWND Hwnd(Handle* handle) {
    return reinterpret_cast<HWND>(handle);
}
inline HWND Hwnd(const Control& control) {
    return Hwnd(control.Widget());
}
// The top-level window of a form.
HWND Hwnd(const Form& form);

// The program's module, which owns the window classes.
HINSTANCE Instance();

// The control that a window belongs to: the window itself or its nearest ancestor of ours (a list's
// edit child belongs to the list).
Control* ControlOf(HWND window);
// Marks the window as the control's own (the control's constructor does it for its handle).
void SetControlOf(HWND window, Control* control);

// A hook sees a window's messages before its own procedure does; it returns whether it answered the
// message, with the answer in result. A window has any number of hooks, the one added last sees a message
// first; they go with the window.
using MessageHook = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;
void HookMessages(HWND window, MessageHook hook);

// No exception crosses the window system's own frames, which cannot pass it on: what a window procedure or
// hook of ours lets out (a handler started while another runs lets its exception out) is kept at that edge,
// and thrown again from ThrowPending, which our code calls when the call into the window system that led
// there returns. So the exception still reaches the outer handler, as the contract says.
void KeepAtEdge(std::exception_ptr error);
void ThrowPending();

// What a control tells its parent (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM, WM_CTLCOLOR*)
// comes back to the control itself as kReflected + the message, so that each kind of control answers its
// own notifications. Every parent of ours reflects them: the forms' client areas, the group boxes, the tab
// sheets and the tab control.
inline constexpr UINT kReflected = WM_APP + 0x1000;
void ReflectNotifications(HWND parent);

// A key message for one of our controls is first sent to the control's window as kPreviewKey, with the
// MSG* in lParam: a control that answers TRUE has handled the key, which goes no further (a name entry
// takes Enter and Esc so, a focused button Enter). Then a window that wants the key (WM_GETDLGCODE
// answers DLGC_WANTMESSAGE, as a dropped-down list does for Enter and Esc) gets it; else the form takes
// Tab, Shift+Tab, Enter, Esc and F1.
inline constexpr UINT kPreviewKey = WM_APP + 0x0F00;

// Registers a window class of ours, with the dialog background and the arrow; gives its name.
const wchar_t* RegisterWindowClass(const wchar_t* name, WNDPROC procedure);

// A plain container window of ours (a form's client area, a tab sheet): the dialog background, and the
// notifications of its children reflected.
const wchar_t* ContainerClass();

// A child window of a system class or of ours, made on a parent's window, shown (WS_VISIBLE is added),
// with the parent's font. Each new child lies on top of its older siblings, so that from the bottom up the
// z-order is the order the children were made in: the tab order. The kinds that Tab stops at are made with
// WS_TABSTOP on the control's own window; a control whose window is not the one the user types into
// passes the focus on when its window gets WM_SETFOCUS.
HWND MakeChild(const wchar_t* windowClass, DWORD style, Handle* parent, DWORD exStyle = 0);

// The font a window draws its text in (WM_GETFONT), the window font at its DPI where it has none of its own.
HFONT FontOfWindow(HWND window);

// The controls' places are kept at 96 DPI, as the layouts and the windows give them (Control::SetBounds),
// so that a window moved to a screen of another DPI lays its controls out again there. A control that
// the layout sized to its caption (NaturalSizeOf, then SetBounds) is measured again at the new DPI.
void PlaceAtDpi(const Control& control, int left, int top, int width, int height);
void PlaceAgain(const Control& control);
void ForgetPlace(const Control& control);

// Texts outside the toolkit are the bytes the files hold, in the ANSI code page as on the original
// platform; the controls show them through the wide-character API.
std::wstring ToWide(const std::string& bytes, UINT codePage = CP_ACP);
std::string FromWide(const std::wstring& text, UINT codePage = CP_ACP);
// The program's own texts that no file holds, the captions of the menus' items, are written in UTF-8 as its
// source is: they convert with this code page.
inline constexpr UINT kProgramTextCodePage = CP_UTF8;
std::wstring WindowTextOf(HWND window);

// A text as a control shows it, with the bytes it was shown from: while the control still shows it, the
// text goes back with those very bytes, so that a text nobody edited is written back unchanged.
class ShownText {
public:
    ShownText() = default;
    explicit ShownText(std::string bytes) : bytes_(std::move(bytes)), shown_(ToWide(bytes_)) {}

    const std::string& Bytes() const { return bytes_; }
    const std::wstring& Shown() const { return shown_; }
    std::string BytesOf(const std::wstring& shown) const {
        return shown == shown_ ? bytes_ : FromWide(shown);
    }

private:
    std::string bytes_;
    std::wstring shown_;
};

// The layouts give places, sizes and fonts at 96 dots an inch; a window shows them at its own DPI, which
// follows the screen it lies on. Scaled is the one conversion every size of ours takes on its way to the
// screen; Unscaled takes a measured size back, rounded up, so that what was measured still fits once
// scaled again. At 96 DPI both leave a size as it is.
inline constexpr int kLayoutDpi = 96;
inline int Scaled(int size, int dpi) {
    return MulDiv(size, dpi, kLayoutDpi);
}
int Unscaled(int pixels, int dpi);

// The DPI of the system's screens, the only one where the system has no DPI per screen (before Windows 8.1).
int SystemDpi();
// The DPI the system gives a new top-level window: that of its screen, or the system's.
int InitialDpi(HWND window);
// A top-level window of ours keeps the DPI it is shown at, from its making and then from each
// WM_DPICHANGED, and forgets it before it goes.
void KeepDpi(HWND topLevel, int dpi);
void ForgetDpi(HWND topLevel);
// The DPI a window is shown at: that of its top-level window.
int DpiOf(HWND window);
// A metric of the system (GetSystemMetrics) at a DPI, where the system has them per DPI.
int SystemMetric(int index, int dpi);
// The window rectangle of a window of those styles around a client rectangle, at a DPI.
void AdjustFrame(RECT& frame, DWORD style, DWORD exStyle, int dpi);
// The window and the windows in it take their fonts of ours made anew at the DPI.
void RefontAtDpi(HWND window, int dpi);

// The font of a choice at a DPI, made once and kept while the program runs.
HFONT FontOf(const FontChoice& font, int dpi);
// The choice a font of ours was made from; nullptr for a font that FontOf did not make.
const FontChoice* ChoiceOfFont(HFONT font);

// A built-in picture (PictureFiles.h) at a DPI, as a 32-bit top-down bitmap with premultiplied alpha, made
// once and kept; nullptr for an unknown name. Its size is its size at 96 DPI scaled.
HBITMAP PictureBitmap(const std::string& name, int dpi);
SIZE PictureSize(const std::string& name, int dpi);
// The program's icon at a side, from its pictures.
HICON ProgramIcon(int side);
// Draws a built-in picture stretched over a rectangle, blended over what is there by its alpha.
void DrawPicture(HDC dc, const std::string& name, const RECT& into, int dpi);

// The edit child of an editable list, which the user types into; nullptr for a pick-only list.
HWND EditOf(const ComboBox& list);
// The tool tips of a form's controls, one tool tip control for the form, made on first use.
HWND ToolTipsOf(const Form& form);
// Gives every form, those to come too, the program's icon.
void GiveFormsProgramIcon();
// Watches the focus moves of the window system, so that the user's own moves into one of our controls (a
// click, a key) reach its form's NoteUserFocus: from when the first form is shown (WatchFocusOfShownForms)
// until the watch stops.
void WatchUserFocus();
void StopWatchingUserFocus();
void WatchFocusOfShownForms();

// The real dialogs of the program (message boxes, file and folder choices, help).
std::unique_ptr<Dialogs> MakeNativeDialogs();

// The first control in the window's tab order that can take the focus now; nullptr when none can.
Control* FirstTabStop(HWND window);
// The control before from in its window's tab order that can take the focus now (Shift+Tab); nullptr
// when none can.
Control* PreviousTabStop(const Control& from);

// Handles a key message for one of our forms as the form does (Tab, Shift+Tab, Enter, Esc, F1); whether
// it did, in which case the message goes no further.
bool PressFormKey(const MSG& message);

// Dispatches a message as the program's loop does: a key for one of our forms goes to the form first
// (Tab, Enter, Esc, F1), then the message is translated and dispatched. Tests pump through here too.
void DispatchOurs(MSG& message);
// Dispatches every message waiting now, through DispatchOurs.
void ProcessPendingMessages();

} // namespace tk
