// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>
#include <vector>

namespace tk {

class TabSheet;

// Tabbed pages. Hiding a tab removes it from the tab row; when that moves the active page, or the
// program or the user picks another page, the page-change handler runs.
class PageControl : public Control {
public:
    PageControl(Form& owner, std::string name, Handle* parent);

    void AddPage(TabSheet& page, const std::string& caption);
    TabSheet* ActivePage() const;
    void SetActivePage(TabSheet& page);
    void SetTabVisible(TabSheet& page, bool visible);
    bool TabVisible(const TabSheet& page) const;
    std::vector<std::string> VisibleCaptions() const;

    Handler OnChange;

private:
    int IndexOf(const TabSheet& page) const;
    template <class Change> void ChangeFromCode(Change change);
    // The platform part: the tab row and the page on show, as the user sees them. Each change runs no
    // page-change handler. A tab's visibility is the page's own (TabSheet::tabVisible_), already set when
    // ShowTab shows it.
    void ShowNewTab(int index);
    int ShownPage() const; // -1: none
    void ShowPage(int index);
    void ShowTab(int index, bool visible);

    std::vector<TabSheet*> pages_;
};

class TabSheet : public Control {
public:
    TabSheet(Form& owner, std::string name, Handle* parent);
    std::string Caption() const { return caption_; }

private:
    friend class PageControl;
    std::string caption_;
    bool tabVisible_ = true;
};

} // namespace tk
