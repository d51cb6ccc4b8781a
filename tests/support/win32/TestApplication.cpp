// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestApplication.h"

#include <windows.h>

// A crash ends the test program with its failure, rather than waiting in the system's crash dialog.
std::unique_ptr<tk::Application> MakeTestApplication(int& argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    return std::make_unique<tk::Application>(argc, argv);
}
