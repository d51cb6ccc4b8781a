// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeedFile.h"

#include "platform/FileTests.h"
#include "platform/InstanceLock.h"
#include "platform/Paths.h"
#include "store/RewriteFile.h"

#include <memory>
#include <stdexcept>

void SeedFile(const std::string& shipped, const std::string& home, const std::string& name,
              const SeedBytes& seed) {
    const std::string target = platform::WithTrailingSeparator(home) + name;
    // Tested before the shipped file is read, so a default missing from the installation is an
    // error only when home lacks that file too.
    if (platform::NameTaken(target))
        return;
    const std::string from = platform::WithTrailingSeparator(shipped) + name;
    std::string bytes;
    if (!store::ReadWholeFile(from, bytes))
        throw std::runtime_error("cannot read " + from + ": it is missing");
    // Placed only while the name is free, so that a file that appeared since the test above stays as well.
    store::PlaceNewFile(target, seed(from, bytes));
}

void SeedMissingFiles(const std::string& shipped, const std::string& home, const SeedBytes& seed) {
    // Declared outside the loop so that one hold of the lock covers all three files; it ends on
    // return, before the callers start the launcher.
    std::unique_ptr<platform::InstanceLock> lock;
    // Any other result returns without an error, and the caller still goes on to start the
    // launcher.
    if (platform::InstanceLock::Take(home, lock) != platform::InstanceLock::Result::Taken)
        return;
    // A throw ends the loop but leaves the files already placed; the next run skips those and
    // tries the rest.
    for (const char* name : {"Tarvo.dat", "Tarvo.ini", "Tarvo.hlp"})
        SeedFile(shipped, home, name, seed);
}
