// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PageControl.h"

#include <algorithm>

namespace tk {

// Keeps the pages in the order they were added, so that a page's place in pages_ is the index
// handed to ShowPage and ShowTab. The list holds plain pointers, so a page has to outlive its use
// here. Selecting a page or toggling its tab goes through ChangeFromCode, which compares the
// active page before and after and calls OnChange only when it differs.
void PageControl::AddPage(TabSheet& page, const std::string& caption) {
    page.caption_ = caption;
    pages_.push_back(&page);
    ShowNewTab(int(pages_.size()) - 1);
}

// A page that was never added gives pages_.size(), one past the last valid index.
int PageControl::IndexOf(const TabSheet& page) const {
    return int(std::find(pages_.begin(), pages_.end(), &page) - pages_.begin());
}

TabSheet* PageControl::ActivePage() const {
    const int index = ShownPage();
    // An index outside the list, such as -1, gives nullptr.
    return index >= 0 && index < int(pages_.size()) ? pages_[size_t(index)] : nullptr;
}

template <class Change> void PageControl::ChangeFromCode(Change change) {
    const TabSheet* before = ActivePage();
    change();
    if (ActivePage() != before && OnChange)
        OnChange();
}

void PageControl::SetActivePage(TabSheet& page) {
    ChangeFromCode([&] { ShowPage(IndexOf(page)); });
}

void PageControl::SetTabVisible(TabSheet& page, bool visible) {
    if (page.tabVisible_ == visible)
        return;
    ChangeFromCode([&] {
        page.tabVisible_ = visible;
        ShowTab(IndexOf(page), visible);
    });
}

bool PageControl::TabVisible(const TabSheet& page) const {
    return page.tabVisible_;
}

std::vector<std::string> PageControl::VisibleCaptions() const {
    std::vector<std::string> captions;
    for (const TabSheet* page : pages_)
        if (TabVisible(*page))
            captions.push_back(page->Caption());
    return captions;
}

} // namespace tk
