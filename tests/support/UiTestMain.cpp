// SPDX-License-Identifier: GPL-3.0-or-later
// Test programs that need widgets run them on the offscreen platform, with one application object.
#include "toolkit/Application.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
constexpr int kTestDoubleClickInterval = 40;
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    tk::Application application(argc, argv);
    application.SetTitle("Tarvo");
    // An opened list ignores a release for a double-click's time; the tests wait that long at every choice.
    QApplication::setDoubleClickInterval(kTestDoubleClickInterval);
    return RUN_ALL_TESTS();
}
