// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CfgRecord.h"
#include "store/TextFile.h"

#include <string>

// Stored files that hold one text wherever they hold a text, as the windows show them.

inline std::string Bytes(const store::TCfgRecord& record) {
    return {record.RawBytes().begin(), record.RawBytes().end()};
}

// One active configuration whose name and heap size hold text.
inline std::string DataFileWith(const std::string& text) {
    store::TCfgRecord record;
    record.SetFlag(store::CfgField::Active, true);
    record.SetText(store::CfgField::Name, text);
    record.SetText(store::CfgField::Mem, text);
    return Bytes(record);
}

// Two games; every text of the first, and the QuakeSpy line, is text.
inline std::string CatalogueWith(const std::string& text) {
    return store::JoinLines({"0", "0", "0", text, text, text, text, "1", "Other", "D:\\", "Normal Game",
                             "other.exe", "99", text});
}
