// SPDX-License-Identifier: GPL-3.0-or-later
// Test programs that need widgets run them on the offscreen platform, with one application object.
#include "toolkit/Application.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    tk::Application application(argc, argv);
    application.SetTitle("Tarvo");
    return RUN_ALL_TESTS();
}
