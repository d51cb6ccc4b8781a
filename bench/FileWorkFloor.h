// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlainFiles.h"
#include "Site.h"

#include <functional>
#include <string>
#include <vector>

// The file work of an action on a site done plainly: the files the action writes, in a folder of their own
// that mirrors the site, made to hold the bytes the action gives them: each read and compared, and replaced
// where it differs. The files of the program folder, the user's stores, are replaced durably, as the
// program replaces them; the game folders' files, written anew at every launch, without flushing.
class FileWorkFloor {
public:
    // Runs each variant of the action once, untimed, in turn, and keeps the bytes each leaves in the files
    // that the first one writes (it creates every file the action writes), or in the files given, which the
    // action saves whether it writes them or finds them holding their bytes. The floor's folder then holds
    // what the last variant left.
    FileWorkFloor(const Site& site, const std::vector<std::function<void()>>& variants,
                  const std::vector<std::string>& saved = {});

    // The floor's file work for the next variant in turn.
    double NextSeconds();
    // "the same N files read and compared, M replaced plainly"
    std::string Name() const;

private:
    std::vector<PlainFile> FloorFiles(const Site& site, const std::vector<std::string>& written) const;

    std::vector<std::vector<PlainFile>> variants_;
    std::size_t next_ = 0;
};
