// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PageControl.h"

#include "toolkit/Application.h"
#include "toolkit/win32/Native.h"
#include "toolkit/win32/Notifications.h"

#include <commctrl.h>

namespace tk {
namespace {

// The space beside a tab's caption, as tight as that of the classic controls, so that the captions of the
// layout fit the row.
constexpr int kTabPadding = 2;

// The padding follows the DPI, which a new font (RefontAtDpi) comes with.
void SetPadding(HWND tabs) {
    const int dpi = DpiOf(tabs);
    TabCtrl_SetPadding(tabs, Scaled(kTabPadding, dpi), Scaled(kTabPadding + 1, dpi));
}

// A page lies in the tab control's display area, below the tab row.
void PlaceSheet(HWND tabs, HWND sheet) {
    RECT area;
    GetClientRect(tabs, &area);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    SetWindowPos(sheet, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The tab control and its pages' windows, and which pages have their tab in the row.
struct TabRow {
    HWND tabs;
    std::vector<HWND> sheets;
    std::vector<bool> shown;

    int Count() const { return int(sheets.size()); }

    // A page's place in the row: the visible tabs before it.
    int TabOf(int page) const {
        int tab = 0;
        for (int before = 0; before < page; ++before)
            tab += shown[size_t(before)] ? 1 : 0;
        return tab;
    }

    int PageOfTab(int tab) const {
        for (int page = 0; page < Count(); ++page)
            if (shown[size_t(page)] && TabOf(page) == tab)
                return page;
        return -1;
    }

    // The page whose tab is hidden gives way to the next visible one, or else to the one before it.
    int NeighbourOf(int page) const {
        for (int after = page + 1; after < Count(); ++after)
            if (shown[size_t(after)])
                return after;
        for (int before = page - 1; before >= 0; --before)
            if (shown[size_t(before)])
                return before;
        return -1;
    }

    // The active page is the one whose window is shown.
    int ActivePage() const {
        for (int page = 0; page < Count(); ++page)
            if ((GetWindowLongPtrW(sheets[size_t(page)], GWL_STYLE) & WS_VISIBLE) != 0)
                return page;
        return -1;
    }

    // Shows the page's window alone (-1: none), and chooses its tab.
    void Activate(int page) const {
        if (page >= 0)
            TabCtrl_SetCurSel(tabs, TabOf(page));
        for (int other = 0; other < Count(); ++other)
            ShowWindow(sheets[size_t(other)], other == page ? SW_SHOW : SW_HIDE);
    }

    void InsertTab(int page, const std::string& caption) const {
        std::wstring text = ToWide(caption);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        SendMessageW(tabs, TCM_INSERTITEMW, WPARAM(TabOf(page)), reinterpret_cast<LPARAM>(&item));
    }
};

TabRow RowOf(const PageControl& control, const std::vector<TabSheet*>& pages) {
    TabRow row{Hwnd(control), {}, {}};
    for (const TabSheet* page : pages) {
        row.sheets.push_back(Hwnd(*page));
        row.shown.push_back(control.TabVisible(*page));
    }
    return row;
}

} // namespace

// The pages are the tab control's children, which it hands their notifications back to.
PageControl::PageControl(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name),
              HandleOf(MakeChild(WC_TABCONTROLW, WS_TABSTOP | WS_CLIPCHILDREN, parent))) {
    ReflectNotifications(Hwnd(*this));
    SetPadding(Hwnd(*this));
    HookMessages(Hwnd(*this), [this](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_SETFONT)
            SetPadding(Hwnd(*this));
        if (message == WM_SIZE)
            for (const TabSheet* page : pages_)
                PlaceSheet(Hwnd(*this), Hwnd(*page));
        return false;
    });
    OnNotify(Hwnd(*this), TCN_SELCHANGE, [this] {
        const TabRow row = RowOf(*this, pages_);
        row.Activate(row.PageOfTab(TabCtrl_GetCurSel(Hwnd(*this))));
        Application::Instance().RunHandler(OnChange);
    });
}

// The first page is the active one.
void PageControl::ShowNewTab(int index) {
    const TabRow row = RowOf(*this, pages_);
    row.InsertTab(index, pages_[size_t(index)]->Caption());
    PlaceSheet(Hwnd(*this), Hwnd(*pages_[size_t(index)]));
    const int active = row.ActivePage();
    row.Activate(active >= 0 && active != index ? active : index);
}

int PageControl::ShownPage() const {
    return RowOf(*this, pages_).ActivePage();
}

void PageControl::ShowPage(int index) {
    if (TabVisible(*pages_[size_t(index)]))
        RowOf(*this, pages_).Activate(index);
}

void PageControl::ShowTab(int index, bool visible) {
    const TabRow row = RowOf(*this, pages_);
    const int active = row.ActivePage();
    if (visible) {
        row.InsertTab(index, pages_[size_t(index)]->Caption());
        row.Activate(active >= 0 ? active : index);
        return;
    }
    TabCtrl_DeleteItem(Hwnd(*this), row.TabOf(index));
    row.Activate(active == index ? row.NeighbourOf(index) : active);
}

// A page is a container window that the page control shows while its tab is the chosen one.
TabSheet::TabSheet(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(MakeChild(ContainerClass(), WS_CLIPCHILDREN, parent))) {}

} // namespace tk
