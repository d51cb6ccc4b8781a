// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/KilledWrite.h"

#include "platform/ReplacementFile.h"
#include "store/RewriteFile.h"
#include "support/TempDir.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Ends a store rewrite halfway by killing a forked child inside its writer, then finds the
// temporary file that child left, and can backdate files. The writer flushes before SIGKILL
// because bytes still buffered in the stream would die with the process. The handed count must not
// exceed the length of the text.
store::StreamWriter DyingAfter(std::size_t handed) {
    return [handed](std::ostream& out, const std::string& all) {
        out.write(all.data(), std::streamsize(handed));
        out.flush();
        raise(SIGKILL);
        return true;
    };
}

std::string RewriteKilledAfter(const std::string& path, const std::string& bytes, std::size_t handed) {
    const std::filesystem::path file(path);
    // Listed before the fork, so that temporary files already there are not taken for the child's.
    const std::vector<std::string> before = EntriesOf(file.parent_path());
    const pid_t child = fork();
    if (child == 0) {
        store::FileRewrites().Rewrite(path, bytes, DyingAfter(handed));
        // Reached only if the rewrite returned; it ends the child without running the rest of the
        // parent's tests, and the normal exit fails the check below.
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) {
        ADD_FAILURE() << "the rewrite of " << path << " was not killed";
        return {};
    }
    for (const std::string& name : EntriesOf(file.parent_path()))
        if (platform::IsTemporaryNameFor(name, file.filename().string()) &&
            std::find(before.begin(), before.end(), name) == before.end())
            return name;
    ADD_FAILURE() << "the killed rewrite of " << path << " left no new file";
    return {};
}

void MakeOlder(const std::string& path, std::chrono::seconds ago) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const timespec then{now.tv_sec - ago.count(), now.tv_nsec};
    const timespec times[2] = {then, then};
    EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}
