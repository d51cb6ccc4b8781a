// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramPlaces.h"

#include "platform/FileTests.h"

namespace platform {
namespace {

template <class Key, class Value, class Find>
Value Remembered(std::map<Key, Value>& found, const Key& key, const Find& find) {
    const auto known = found.find(key);
    return known != found.end() ? known->second : found.emplace(key, find()).first->second;
}

} // namespace

// A program found is a regular file, which is remembered.
ProgramPlace ProgramPlaces::Of(const std::string& name) {
    return Remembered(of_, name, [&] { return Noted(PlaceOfProgram(name)); });
}

ProgramPlace ProgramPlaces::OnPath(const std::string& name, const std::string& currentFolder) {
    return Remembered(onPath_, std::pair(name, currentFolder),
                      [&] { return Noted(PlaceOnPath(name, currentFolder)); });
}

ProgramPlace ProgramPlaces::Noted(ProgramPlace place) {
    if (place.found)
        programFiles_.insert(place.path);
    return place;
}

// A program found is only read.
bool ProgramPlaces::IsWine(const std::string& path) {
    return Remembered(wine_, path, [&] {
        return programFiles_.contains(path) ? IsWineProgramFile(path) : IsWineProgram(path);
    });
}

bool ProgramPlaces::FolderExists(const std::string& folder) {
    return Remembered(folders_, folder, [&] { return DirectoryExists(folder); });
}

void ProgramPlaces::NoteFolder(const std::string& folder) {
    folders_.emplace(folder, true);
}

} // namespace platform
