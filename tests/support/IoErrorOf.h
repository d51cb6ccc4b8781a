// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/IoError.h"

#include <string>

// The message of the IoError that call throws, as the user would see it; empty when it throws none.
template <typename Call> std::string IoErrorOf(Call call) {
    try {
        call();
    } catch (const platform::IoError& error) {
        return error.what();
    }
    return "";
}
