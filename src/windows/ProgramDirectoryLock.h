// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/InstanceLock.h"
#include "toolkit/ForwardRequests.h"

#include <memory>
#include <optional>

class TdlgStart;

// Whether this run may use its program directory (the current directory): nothing when it may, lock then
// holding the directory while the run lasts (or nothing, where the directory cannot be read and the start
// window says so), and the new files that a killed save left there removed. Else the status to end with,
// having read and written nothing: 0 when another Tarvo runs there and came to the front on being asked
// (said on standard error), 1 when it did not answer within 5 seconds or the directory cannot be locked at
// all (said in a message box). A Tarvo there that is still starting is waited for, and should it end first
// this run takes the directory.
std::optional<int> LockProgramDirectory(std::unique_ptr<platform::InstanceLock>& lock);

// While it lives, a later start in dlgStart's program directory brings this program to the front.
std::unique_ptr<tk::ForwardRequests> AnswerLaterStarts(TdlgStart& dlgStart);
