// SPDX-License-Identifier: GPL-3.0-or-later
// Test programs that need windows run them with one application object, made for tests.
#include "support/TestApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const std::unique_ptr<tk::Application> application = MakeTestApplication(argc, argv);
    application->SetTitle("Tarvo");
    return RUN_ALL_TESTS();
}
