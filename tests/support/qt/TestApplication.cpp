// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestApplication.h"

#include <QApplication>
#include <cstdlib>

namespace {
constexpr int kTestDoubleClickInterval = 40;
}

// The windows open on the offscreen platform unless the environment names another.
std::unique_ptr<tk::Application> MakeTestApplication(int& argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto application = std::make_unique<tk::Application>(argc, argv);
    // An opened list ignores a release for a double-click's time; the tests wait that long at every choice.
    QApplication::setDoubleClickInterval(kTestDoubleClickInterval);
    return application;
}
