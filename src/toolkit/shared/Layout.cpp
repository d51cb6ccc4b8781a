// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Layout.h"

#include "toolkit/Buttons.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Memo.h"
#include "toolkit/PageControl.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/shared/LayoutPlacing.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tk {
namespace {

// The items between the bars; a bar at the end closes the last item and opens none.
std::vector<std::string> SplitItems(std::string_view items) {
    // Empty items between bars are kept: "a||b|" gives "a", "" and "b", while an empty text gives
    // no items at all.
    std::vector<std::string> split;
    for (std::size_t start = 0; start < items.size();) {
        // Without a further bar, find returns npos, which min cuts to the length, so the last item
        // runs to the end and the loop stops.
        const std::size_t bar = std::min(items.find('|', start), items.size());
        split.emplace_back(items.substr(start, bar - start));
        start = bar + 1;
    }
    return split;
}

const FontChoice& RowFont(const ControlRow& row) {
    return row.font != nullptr ? *row.font : kWindowFont;
}

// Makes the control for the row's kind and fills in what is particular to it, such as caption,
// items or picture. Font, bounds, hint and the flags common to controls are left to Place.
Control& CreateControl(Form& form, const ControlRow& row, Handle* parent, const CustomFactory& custom) {
    switch (row.kind) {
    case Kind::Label: {
        auto& label = form.Create<Label>(row.name, parent);
        label.SetCaption(row.caption);
        label.SetWordWrap(row.flags & kWordWrap);
        label.SetCentered(row.flags & kCentered);
        return label;
    }
    case Kind::Edit: {
        auto& edit = form.Create<Edit>(row.name, parent);
        edit.SetText(row.caption);
        return edit;
    }
    case Kind::Memo: {
        auto& memo = form.Create<Memo>(row.name, parent);
        memo.SetLines(SplitItems(row.caption));
        return memo;
    }
    case Kind::ComboBox: {
        // The list gets its font already when created; Place later applies the same one.
        auto& list = form.Create<ComboBox>(row.name, parent, &RowFont(row));
        list.SetItems(SplitItems(row.caption));
        return list;
    }
    case Kind::CheckBox:
    case Kind::RadioButton: {
        auto& box = row.kind == Kind::CheckBox ? form.Create<CheckBox>(row.name, parent)
                                               : form.Create<RadioButton>(row.name, parent);
        box.SetCaption(row.caption);
        box.SetChecked(row.flags & kChecked);
        return box;
    }
    case Kind::GroupBox: {
        auto& group = form.Create<GroupBox>(row.name, parent);
        group.SetCaption(row.caption);
        return group;
    }
    case Kind::PageControl:
        return form.Create<PageControl>(row.name, parent);
    case Kind::TabSheet: {
        auto& sheet = form.Create<TabSheet>(row.name, parent);
        // The row's parent must name a page control made by an earlier row; the caption goes to
        // the page, not to the sheet itself.
        form.Get<PageControl>(row.parent).AddPage(sheet, row.caption);
        return sheet;
    }
    case Kind::Image: {
        auto& image = form.Create<Image>(row.name, parent);
        image.SetPicture(row.picture);
        return image;
    }
    case Kind::Button:
    case Kind::BitBtn:
    case Kind::SpeedButton: {
        // The cast gives the branches one common type, Button, so the three kinds share the steps
        // below.
        Button& button = row.kind == Kind::Button ? form.Create<Button>(row.name, parent)
                         : row.kind == Kind::BitBtn
                             ? static_cast<Button&>(form.Create<BitBtn>(row.name, parent))
                             : form.Create<SpeedButton>(row.name, parent);
        button.SetCaption(row.caption);
        // An empty picture name means no glyph; the pointer itself must not be null.
        if (*row.picture != '\0')
            button.SetGlyph(row.picture);
        if (row.flags & kDefault)
            form.SetDefaultButton(button);
        if (row.flags & kCancel)
            form.SetCancelButton(button);
        return button;
    }
    case Kind::PopupMenu:
        return form.Create<PopupMenu>(row.name, parent);
    // BuildLayout adds menu items to their menu itself, so one that came here would end in the
    // exception below.
    case Kind::MenuItem:
        break;
    case Kind::Custom:
        return custom(form, row, parent);
    }
    throw std::logic_error(std::string("layout row ") + row.name + " makes no control");
}

void Place(Control& control, const ControlRow& row) {
    // The font comes first because the natural size is measured in it.
    SetLayoutFont(control, RowFont(row));
    // Sheets and menus take nothing more from the row here: no bounds, hint or flags.
    if (row.kind == Kind::TabSheet || row.kind == Kind::PopupMenu)
        return;
    // The natural size needs the control's font at work, which a control of given size does not yet.
    const NaturalSize natural =
        row.width >= 0 && row.height >= 0 ? NaturalSize{0, 0} : NaturalSizeOf(control, row);
    // A negative measure asks for the natural one: width -1 and height 25 with a natural size of
    // 80 by 20 give 80 by 25.
    control.SetBounds(row.left, row.top, row.width >= 0 ? row.width : natural.width,
                      row.height >= 0 ? row.height : natural.height);
    control.SetHint(row.hint);
    control.SetHelpContext(row.helpContext);
    // The flags only switch something off; without them the control stays as it was created.
    if (row.flags & kHidden)
        control.SetVisible(false);
    if (row.flags & kDisabled)
        control.SetEnabled(false);
    if (row.flags & kNoTabStop)
        control.SetTabStop(false);
}

} // namespace

// Builds the form in two passes over the rows. The first makes and places the controls in row
// order, so a parent's row must stand before those of its children and a menu's before its items.
// The second attaches the popup menus, which may therefore stand after the controls that use them.
void BuildLayout(Form& form, std::span<const ControlRow> rows, const CustomFactory& custom) {
    for (const ControlRow& row : rows) {
        if (row.kind == Kind::MenuItem) {
            form.Get<PopupMenu>(row.parent).AddItem(row.name, row.caption);
            continue;
        }
        // An empty parent means the form's client area. Any other name must already belong to a
        // control, since Find gives null for an unknown one.
        Handle* parent = *row.parent == '\0' ? form.Client() : form.Find(row.parent)->Widget();
        Control& control = CreateControl(form, row, parent, custom);
        Place(control, row);
        // Place returns early for a sheet, before the help context is set, so that is done here.
        if (row.kind == Kind::TabSheet)
            control.SetHelpContext(row.helpContext);
    }
    for (const ControlRow& row : rows) {
        if (*row.popup == '\0')
            continue;
        // Menu and control are looked up by name, as the first pass keeps no references to them.
        // The popup column is meant for images and combo boxes.
        PopupMenu& menu = form.Get<PopupMenu>(row.popup);
        if (row.kind == Kind::Image)
            form.Get<Image>(row.name).SetPopupMenu(menu);
        else
            form.Get<ComboBox>(row.name).SetPopupMenu(menu);
    }
}

} // namespace tk
