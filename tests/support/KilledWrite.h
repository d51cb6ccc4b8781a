// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/RewriteFile.h"

#include <chrono>
#include <cstddef>
#include <string>

// A writer that hands over the first handed bytes and then has the system kill its process, in the middle
// of the write.
store::StreamWriter DyingAfter(std::size_t handed);

// A rewrite of path by bytes in a child process that the system kills once the writer has handed over the
// first handed bytes, as a crash or a power cut would end it: the new file it began stays beside path.
// Returns that file's name, empty (with a test failure) where none was left. The child draws the name from
// the numbers of this process, so a name that this process makes afterwards may be the same: make the
// others first.
std::string RewriteKilledAfter(const std::string& path, const std::string& bytes, std::size_t handed);

// Makes what stands at path, a link itself, look as written to last ago before now.
void MakeOlder(const std::string& path, std::chrono::seconds ago);
