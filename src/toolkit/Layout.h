// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"
#include "toolkit/Fonts.h"

#include <functional>
#include <span>

namespace tk {

class Form;

enum class Kind {
    Label,
    Edit,
    Memo,
    ComboBox,
    CheckBox,
    RadioButton,
    GroupBox,
    PageControl,
    TabSheet,
    Image,
    Button,
    BitBtn,
    SpeedButton,
    PopupMenu,
    MenuItem,
    Custom,
};

enum Flag : unsigned {
    kHidden = 1u << 0,
    kChecked = 1u << 1,
    kDisabled = 1u << 2,
    kNoTabStop = 1u << 3,
    kDefault = 1u << 4,
    kCancel = 1u << 5,
    kWordWrap = 1u << 6,
    kCentered = 1u << 7,
};

// One row of a window's layout. Rows are created in order, so within a parent the order of the rows
// is the tab order and later rows lie on top of earlier ones.
struct ControlRow {
    Kind kind;
    const char* name;
    const char* parent = ""; // "" for the form; a tab sheet's parent is its page control, an item's its menu
    int left = 0;
    int top = 0;
    int width = -1; // -1: the width its caption needs
    int height = -1;
    const char* caption = ""; // the caption, the text of an edit, or a list's items separated by '|'
    const char* hint = "";
    unsigned flags = 0;
    const FontChoice* font = nullptr; // nullptr: the window font
    const char* picture = "";
    const char* popup = ""; // the popup menu of a list or a picture
    int helpContext = 0;
};

using CustomFactory = std::function<Control&(Form& form, const ControlRow& row, Handle* parent)>;

void BuildLayout(Form& form, std::span<const ControlRow> rows, const CustomFactory& custom = {});

} // namespace tk
