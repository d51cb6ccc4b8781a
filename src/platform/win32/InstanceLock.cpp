// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstanceLock.h"

#include "platform/Paths.h"

#include <windows.h>

namespace platform {

// Keeps a lock file open for as long as an InstanceLock lives: Take opens it and hands the handle
// to a new object, whose destructor closes it and so lets the next opener in.
struct InstanceLock::Handle {
    HANDLE file;
};

InstanceLock::InstanceLock(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

InstanceLock::~InstanceLock() {
    CloseHandle(handle_->file);
}

// Opened without sharing: a second opener is refused until the holder's handle closes. The file goes with
// the handle, so that the folder is left as it was, also when the program dies.
InstanceLock::Result InstanceLock::Take(const std::string& folder, std::unique_ptr<InstanceLock>& lock) {
    const std::string path = WithTrailingSeparator(folder) + "Tarvo.lock";
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? Result::HeldElsewhere : Result::Unavailable;
    lock.reset(new InstanceLock(std::make_unique<Handle>(Handle{file})));
    return Result::Taken;
}

} // namespace platform
