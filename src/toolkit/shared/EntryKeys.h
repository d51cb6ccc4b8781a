// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tk {

class ComboBox;

// The keys of a name entry (KeyRouting.h), whatever the platform calls them.
enum class EntryKey { Enter, Escape, Character };

// Routes a key pressed in the list, each inside the handler guard; typed is the plain character a
// Character key types (0: none). Whether the key is the entry's own, which the list and the form do not get.
bool PressEntryKey(ComboBox& list, EntryKey key, char typed = 0);

} // namespace tk
