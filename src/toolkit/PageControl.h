// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>
#include <vector>

class QTabWidget;

namespace tk {

class TabSheet;

// Tabbed pages. Hiding a tab removes it from the tab row; when that moves the active page, or the
// program or the user picks another page, the page-change handler runs.
class PageControl : public Control {
public:
    PageControl(Form& owner, std::string name, QWidget* parent);

    void AddPage(TabSheet& page, const std::string& caption);
    TabSheet* ActivePage() const;
    void SetActivePage(TabSheet& page);
    void SetTabVisible(TabSheet& page, bool visible);
    bool TabVisible(const TabSheet& page) const;
    std::vector<std::string> VisibleCaptions() const;
    QTabWidget* Tabs() const { return tabs_; }

    Handler OnChange;

private:
    int IndexOf(const TabSheet& page) const;
    template <class Change> void ChangeFromCode(Change change);

    QTabWidget* tabs_;
    std::vector<TabSheet*> pages_;
};

class TabSheet : public Control {
public:
    TabSheet(Form& owner, std::string name, QWidget* parent);
    std::string Caption() const { return caption_; }

private:
    friend class PageControl;
    std::string caption_;
};

} // namespace tk
