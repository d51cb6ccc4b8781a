// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/WrapperScript.h"

#include <gtest/gtest.h>

namespace {

// Gives script texts to ScriptsOwnBaseDirectory and compares the program it finds. No value means
// the text isn't such a wrapper; an empty name means it is one, but its program is given through a
// variable.
TEST(WrapperScript, AScriptThatPassesItsOwnBaseDirectoryNamesTheRealProgram) {
    // The option counts only as a whole word on a live line of a script, so -basedirs, a commented
    // exec and an ELF file give no value.
    const struct {
        const char* text;
        std::optional<std::string> realProgram;
    } cases[] = {
        {"#!/bin/sh\nexec /usr/lib/ezquake/ezquake-linux-x86_64 -basedir \"$HOME/.ezquake\" \"$@\"\n",
         "/usr/lib/ezquake/ezquake-linux-x86_64"},
        {"#!/bin/sh\n# starts the client\nLD_LIBRARY_PATH=/opt/q exec env Q=1 '/opt/q/q' +set a 1 "
         "-basedir /srv \"$@\"\n",
         "/opt/q/q"},
        {"#!/bin/sh\nREAL=/usr/lib/q\nexec \"$REAL\" -basedir ~/.q \"$@\"\n", ""},
        {"#!/bin/sh\n# exec /usr/lib/q -basedir ~/.q\nexec /usr/lib/q \"$@\"\n", std::nullopt},
        {"#!/bin/sh\nexec /usr/lib/q -basedirs \"$@\"\n", std::nullopt},
        {"\x7f"
         "ELF -basedir",
         std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto wrapper = output::ScriptsOwnBaseDirectory(c.text);
        // Stops the test on a mismatch, so both values exist when they are compared below.
        ASSERT_EQ(wrapper.has_value(), c.realProgram.has_value());
        if (wrapper) {
            EXPECT_EQ(wrapper->realProgram, *c.realProgram);
        }
    }
}

} // namespace
