// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Glide variables a launch sets stay in this process's environment; a test that launches removes them
// again, so that the next test starts without them.
void ForgetGlideVariables();
