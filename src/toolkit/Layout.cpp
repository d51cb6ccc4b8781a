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

#include <QWidget>
#include <sstream>
#include <string>
#include <vector>

namespace tk {
namespace {

// Empty entries between separators are kept, but a trailing separator adds none: "a||b" gives "a",
// "" and "b", while "a|b|" gives "a" and "b".
std::vector<std::string> SplitItems(const std::string& items) {
    std::vector<std::string> split;
    if (items.empty())
        return split;
    std::stringstream stream(items);
    for (std::string item; std::getline(stream, item, '|');)
        split.push_back(item);
    return split;
}

// The result refers to the row's own font or to kWindowFont, so it is valid as long as they are.
const FontSpec& FontOf(const ControlSpec& spec) {
    return spec.font != nullptr ? *spec.font : kWindowFont;
}

// Makes the row's control and sets what only its kind has, such as caption, entries or picture;
// Place then sets what the kinds share. The parent widget must exist already.
Control& CreateControl(Form& form, const ControlSpec& spec, QWidget* parent, const CustomFactory& custom) {
    switch (spec.kind) {
    case Kind::Label: {
        auto& label = form.Create<Label>(spec.name, parent);
        label.SetCaption(spec.caption);
        label.SetWordWrap(spec.flags & kWordWrap);
        label.SetCentered(spec.flags & kCentered);
        return label;
    }
    case Kind::Edit: {
        auto& edit = form.Create<Edit>(spec.name, parent);
        // No OnChange can be assigned yet, so the starting text runs no handler.
        edit.SetText(spec.caption);
        return edit;
    }
    case Kind::Memo: {
        auto& memo = form.Create<Memo>(spec.name, parent);
        memo.SetLines(SplitItems(spec.caption));
        return memo;
    }
    case Kind::ComboBox: {
        // The list is given its font while it is made; the other kinds get theirs in Place.
        auto& list = form.Create<ComboBox>(spec.name, parent, &FontOf(spec));
        list.SetItems(SplitItems(spec.caption));
        return list;
    }
    case Kind::CheckBox:
    case Kind::RadioButton: {
        auto& box = spec.kind == Kind::CheckBox ? form.Create<CheckBox>(spec.name, parent)
                                                : form.Create<RadioButton>(spec.name, parent);
        box.SetCaption(spec.caption);
        box.SetChecked(spec.flags & kChecked);
        return box;
    }
    case Kind::GroupBox: {
        auto& group = form.Create<GroupBox>(spec.name, parent);
        group.SetCaption(spec.caption);
        return group;
    }
    case Kind::PageControl:
        return form.Create<PageControl>(spec.name, parent);
    case Kind::TabSheet: {
        auto& sheet = form.Create<TabSheet>(spec.name, parent);
        // The sheet's parent must be a page control made by an earlier row; Get throws if it is of
        // another kind.
        form.Get<PageControl>(spec.parent).AddPage(sheet, spec.caption);
        return sheet;
    }
    case Kind::Image: {
        auto& image = form.Create<Image>(spec.name, parent);
        image.SetPicture(spec.picture);
        return image;
    }
    case Kind::Button:
    case Kind::BitBtn:
    case Kind::SpeedButton: {
        // The cast makes the whole choice a Button&, so the three kinds share the set-up below.
        Button& button = spec.kind == Kind::Button ? form.Create<Button>(spec.name, parent)
                         : spec.kind == Kind::BitBtn
                             ? static_cast<Button&>(form.Create<BitBtn>(spec.name, parent))
                             : form.Create<SpeedButton>(spec.name, parent);
        button.SetCaption(spec.caption);
        if (*spec.picture != '\0')
            button.SetGlyph(spec.picture);
        // The form keeps one default and one cancel button, so the last row with the flag wins.
        if (spec.flags & kDefault)
            form.SetDefaultButton(button);
        if (spec.flags & kCancel)
            form.SetCancelButton(button);
        return button;
    }
    case Kind::PopupMenu:
        return form.Create<PopupMenu>(spec.name, parent);
    case Kind::MenuItem:
        break;
    case Kind::Custom:
        return custom(form, spec, parent);
    }
    // Reached by a menu item, which BuildLayout handles before it gets here, and by a kind without
    // a case.
    throw std::logic_error(std::string("layout row ") + spec.name + " makes no control");
}

void Place(Control& control, const ControlSpec& spec) {
    QWidget* widget = control.Widget();
    // A control takes its window's font by itself; setting a font costs, so only a different one is set.
    const QFont font = MakeFont(FontOf(spec));
    if (widget->font() != font)
        widget->setFont(font);
    // A sheet or a menu takes only the font: its row's position, size, hint and flags are not
    // applied.
    if (spec.kind == Kind::TabSheet || spec.kind == Kind::PopupMenu)
        return;
    // The natural size needs the control's font at work, which a control of given size does not yet.
    const QSize natural = spec.width >= 0 && spec.height >= 0 ? QSize() : widget->sizeHint();
    // A negative width or height stands for the natural one, each by itself: width 120 with height
    // -1 keeps 120 and takes the height from the size hint.
    control.SetBounds(spec.left, spec.top, spec.width >= 0 ? spec.width : natural.width(),
                      spec.height >= 0 ? spec.height : natural.height());
    control.SetHint(spec.hint);
    control.SetHelpContext(spec.helpContext);
    // The flags only switch things off; a row without them leaves the control as it was made.
    if (spec.flags & kHidden)
        control.SetVisible(false);
    if (spec.flags & kDisabled)
        control.SetEnabled(false);
    if (spec.flags & kNoTabStop)
        control.SetTabStop(false);
}

} // namespace

// Makes the controls in the order of the rows, then attaches the popup menus. A parent must stand
// before the rows that name it, while a menu may stand after the control that opens it, since the
// second pass starts when every control exists.
void BuildLayout(Form& form, std::span<const ControlSpec> specs, const CustomFactory& custom) {
    for (const ControlSpec& spec : specs) {
        // A menu item is an entry of its menu and no control of the form, so nothing is created or
        // placed for it.
        if (spec.kind == Kind::MenuItem) {
            form.Get<PopupMenu>(spec.parent).AddItem(spec.name, spec.caption);
            continue;
        }
        // An empty parent name puts the control directly on the window's client area.
        QWidget* parent = *spec.parent == '\0' ? form.Client() : form.Find(spec.parent)->Widget();
        Control& control = CreateControl(form, spec, parent, custom);
        Place(control, spec);
        // Place returns early for a sheet, before it sets the help context, so that is done here.
        if (spec.kind == Kind::TabSheet)
            control.SetHelpContext(spec.helpContext);
    }
    for (const ControlSpec& spec : specs) {
        if (*spec.popup == '\0')
            continue;
        PopupMenu& menu = form.Get<PopupMenu>(spec.popup);
        // Only pictures and lists open a popup menu; for a row of another kind that names one, Get
        // throws std::logic_error.
        if (spec.kind == Kind::Image)
            form.Get<Image>(spec.name).SetPopupMenu(menu);
        else
            form.Get<ComboBox>(spec.name).SetPopupMenu(menu);
    }
}

} // namespace tk
