// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// The shipped defaults as a new program directory on Linux gets them. The shipped files serve Windows,
// where the games are the old Windows engines.

// The data file's configurations with an empty heap size, so that a launch passes no -heapsize and each
// source port keeps its own default. Throws std::runtime_error naming path when the bytes are no whole
// number of records.
std::string DataForLinux(const std::string& bytes, const std::string& path);

// The catalogue with the commands of Quake, QuakeWorld and Hexen II that start the shipped Windows
// engine starting the first source port of that game that isOnPath finds instead, options kept. Where
// none is found the game keeps its commands; with none found at all the bytes come back as they were.
std::string CatalogueForLinux(const std::string& bytes,
                              const std::function<bool(const std::string&)>& isOnPath);
