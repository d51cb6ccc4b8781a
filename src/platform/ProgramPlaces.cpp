// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramPlaces.h"

namespace platform {
namespace {

template <class Key, class Value, class Find>
Value Remembered(std::map<Key, Value>& found, const Key& key, const Find& find) {
    const auto known = found.find(key);
    return known != found.end() ? known->second : found.emplace(key, find()).first->second;
}

} // namespace

ProgramPlace ProgramPlaces::Of(const std::string& name) {
    return Remembered(of_, name, [&] { return PlaceOfProgram(name); });
}

ProgramPlace ProgramPlaces::OnPath(const std::string& name, const std::string& currentFolder) {
    return Remembered(onPath_, std::pair(name, currentFolder),
                      [&] { return PlaceOnPath(name, currentFolder); });
}

bool ProgramPlaces::IsWine(const std::string& path) {
    return Remembered(wine_, path, [&] { return IsWineProgram(path); });
}

} // namespace platform
