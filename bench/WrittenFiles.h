// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// The regular files below a folder, links not followed, each with its device and inode: a file written anew
// or replaced by a rename has an inode it did not have before.
using FileIdentities = std::map<std::string, std::pair<unsigned long, unsigned long>>;
FileIdentities IdentitiesBelow(const std::string& folder);

// The files of after that are new since before or were replaced.
std::vector<std::string> WrittenSince(const FileIdentities& before, const FileIdentities& after);
