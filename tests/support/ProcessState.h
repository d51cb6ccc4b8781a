// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Another program that a test started, by its process number: whether it still runs, and its end.
bool ProcessRunning(int pid);
void EndProcess(int pid);
