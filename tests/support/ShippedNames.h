// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/DatFile.h"

#include <fstream>
#include <string>
#include <vector>

// The configuration names the program ships, from the source of its data file.
inline std::vector<std::string> ShippedNames() {
    std::ifstream in(TARVO_RESOURCES "/Tarvo.json");
    std::vector<std::string> names;
    const std::string key = "\"name\": \"";
    for (std::string line; std::getline(in, line);)
        if (const auto at = line.find(key); at != std::string::npos)
            names.push_back(line.substr(at + key.size(), line.rfind('"') - at - key.size()));
    return names;
}

// A data file of a configuration of each shipped name, and of nothing else.
inline void WriteShippedNames(const std::string& dataFile) {
    const auto names = ShippedNames();
    for (int i = 0; i < int(names.size()); ++i) {
        store::TCfgRecord record;
        record.SetInteger(store::CfgField::Index, i);
        record.SetText(store::CfgField::Name, names[std::size_t(i)]);
        store::WriteRecord(dataFile, i, record);
    }
}
