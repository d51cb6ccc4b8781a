// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <set>
#include <string>

namespace store {

// The store files whose last load failed. What the windows show of such a file was never read from it, so
// a save would replace the file with that: every save of it is refused until a load succeeds again.
class UnreadFiles {
public:
    // Runs load, which reads the whole file at path; a load that throws leaves path unread and lets the
    // error pass, one that succeeds makes it read.
    void Load(const std::string& path, const std::function<void()>& load);
    // The same for a load that reads the whole file but may find more in it than it can take in: load returns
    // whether it took in all of it, and a file it took in only a part of stays unread.
    void LoadCheckingWhole(const std::string& path, const std::function<bool()>& load);
    // The same for a load that reads only a part of the file: its success says nothing of the rest.
    void LoadPart(const std::string& path, const std::function<void()>& load);
    // Throws IoError naming the file when its last load failed.
    void RefuseSaveIfUnread(const std::string& path) const;

private:
    void NoteLoad(const std::string& path, bool succeeded);

    std::set<std::string> unread_;
};

} // namespace store
