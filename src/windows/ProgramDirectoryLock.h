// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/InstanceLock.h"

#include <memory>

// Whether this run may use its program directory (the current directory); lock then holds the directory
// while the run lasts, or nothing where the folder cannot hold a lock file. When another Tarvo already
// runs there it says so and gives false, and nothing may be read or written.
bool LockProgramDirectory(std::unique_ptr<platform::InstanceLock>& lock);
