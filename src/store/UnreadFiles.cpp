// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/UnreadFiles.h"

#include "platform/IoError.h"

namespace store {

// Remembers the paths whose load failed or was incomplete, so that RefuseSaveIfUnread throws
// before a save can overwrite content that was never read. Both full loads run through LoadPart
// and then note their result, which clears the path once a load succeeds.
void UnreadFiles::Load(const std::string& path, const std::function<void()>& load) {
    LoadPart(path, load);
    NoteLoad(path, true);
}

void UnreadFiles::LoadCheckingWhole(const std::string& path, const std::function<bool()>& load) {
    bool whole = false;
    LoadPart(path, [&] { whole = load(); });
    NoteLoad(path, whole);
}

// Success leaves an earlier mark standing, as one part says nothing of the others.
void UnreadFiles::LoadPart(const std::string& path, const std::function<void()>& load) {
    try {
        load();
    } catch (...) {
        NoteLoad(path, false);
        throw;
    }
}

void UnreadFiles::NoteLoad(const std::string& path, bool succeeded) {
    if (succeeded)
        unread_.erase(path);
    else
        unread_.insert(path);
}

void UnreadFiles::RefuseSaveIfUnread(const std::string& path) const {
    if (unread_.contains(path))
        throw platform::IoError("Saving", path, "the file could not be read, so it is left as it is");
}

} // namespace store
