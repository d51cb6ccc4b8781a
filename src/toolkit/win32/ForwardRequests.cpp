// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ForwardRequests.h"

#include "toolkit/Application.h"
#include "toolkit/shared/FolderKey.h"
#include "toolkit/win32/Native.h"

namespace tk {
namespace {

constexpr const wchar_t* kClass = L"TarvoForwardRequests";
constexpr LRESULT kInFront = 0x54617276; // "Tarv"

// The request, the same number in every program of the desktop that registers the same name.
UINT ComeForwardMessage() {
    static const UINT message = RegisterWindowMessageW(L"Tarvo come forward");
    return message;
}

// The title of the listening window: the folder's key, so that each program folder has its own. Windows
// names a folder alike in capitals and small letters, so the key is taken of its capitals.
std::wstring ListenerTitle(const std::string& folder) {
    std::wstring capitals = ToWide(folder);
    CharUpperBuffW(capitals.data(), DWORD(capitals.size()));
    return ToWide("Tarvo " + FolderKey(FromWide(capitals)));
}

} // namespace

// The listener is a hidden message-only window of the folder's title: windows of this kind reach only
// the programs of the same desktop, which are the user's own, and they go with the program that made
// them, so none is left by a crash.
struct ForwardRequests::Native {
    HWND window = nullptr;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* requests = reinterpret_cast<ForwardRequests*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (requests == nullptr || message != ComeForwardMessage())
            return DefWindowProcW(window, message, wParam, lParam);
        // A request that comes while another handler runs lets its exception out to that one.
        try {
            Application::Instance().RunHandler(requests->onRequest_);
        } catch (...) {
            KeepAtEdge(std::current_exception());
        }
        return kInFront;
    }
};

ForwardRequests::ForwardRequests(const std::string& folder, Handler onRequest)
    : native_(std::make_unique<Native>()), onRequest_(std::move(onRequest)) {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &Native::Procedure;
        windowClass.hInstance = Instance();
        windowClass.lpszClassName = kClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    // Without a listener later starts are not answered, and they show their message box instead.
    if (!registered)
        return;
    native_->window = CreateWindowExW(0, kClass, ListenerTitle(folder).c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE,
                                      nullptr, Instance(), nullptr);
    if (native_->window != nullptr)
        SetWindowLongPtrW(native_->window, GWLP_USERDATA, LONG_PTR(this));
}

ForwardRequests::~ForwardRequests() {
    if (native_->window != nullptr)
        DestroyWindow(native_->window);
}

// The running program may take the foreground only as the program in front allows it: this one, now.
ForwardRequests::Asked ForwardRequests::AskRunning(const std::string& folder,
                                                   std::chrono::steady_clock::time_point until) {
    const HWND running = FindWindowExW(HWND_MESSAGE, nullptr, kClass, ListenerTitle(folder).c_str());
    if (running == nullptr)
        return Asked::NoListener;
    DWORD process = 0;
    GetWindowThreadProcessId(running, &process);
    AllowSetForegroundWindow(process);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    DWORD_PTR answer = 0;
    const bool answered = left.count() > 0 &&
                          SendMessageTimeoutW(running, ComeForwardMessage(), 0, 0, SMTO_ABORTIFHUNG,
                                              UINT(left.count()), &answer) != 0 &&
                          LRESULT(answer) == kInFront;
    return answered ? Asked::InFront : Asked::NoAnswer;
}

} // namespace tk
