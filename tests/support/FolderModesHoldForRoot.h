// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dirent.h>
#include <linux/capability.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

// Root lists every folder whatever its mode; without the two capabilities that allow it, this thread
// meets a folder's mode as its owner does.
class FolderModesHoldForRoot {
public:
    FolderModesHoldForRoot() {
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, lowered);
    }
    ~FolderModesHoldForRoot() { syscall(SYS_capset, &header_, saved_); }
    FolderModesHoldForRoot(const FolderModesHoldForRoot&) = delete;
    FolderModesHoldForRoot& operator=(const FolderModesHoldForRoot&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

inline bool CanList(const std::string& folder) {
    DIR* listing = opendir(folder.c_str());
    if (listing != nullptr)
        closedir(listing);
    return listing != nullptr;
}
