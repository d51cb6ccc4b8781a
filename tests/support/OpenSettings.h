// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Program.h"
#include "support/UserInput.h"

// The user opens the settings window with the start window's tools button.
inline bool OpenSettings(Program& program) {
    if (!user::ShowActive(*program.dlgStart))
        return false;
    user::Click(*program.dlgStart->btnTools);
    return user::WaitActive(*program.formMain);
}
