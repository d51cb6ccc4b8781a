// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Locks on folders that programs of several program folders write into, held while one of them writes
// there: another one asking for them waits until they are free, so that the files it finds afterwards are
// all of one writer. On POSIX the lock is on the folder itself, so no file is made for it; Windows would
// need a new file in the folder and holds none.
class FolderLocks {
public:
    // Locks each folder once, however often and however spelled it is given, in one order that every
    // program follows, so that two programs locking the same folders never wait for each other. A folder
    // that cannot be opened or locked is passed over, and so is one still held when a writer would long be
    // done: what is written there then meets its own errors, or another writer, as without the lock.
    // The program's own folder is not locked here: the program holds it for its whole run, and a second
    // lock on it would only wait for that one.
    FolderLocks(const std::vector<std::string>& folders, const std::string& programFolder);
    ~FolderLocks();
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

private:
    std::vector<std::intptr_t> held_; // the descriptors of the locked folders
};

} // namespace platform
