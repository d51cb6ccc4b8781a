// SPDX-License-Identifier: GPL-3.0-or-later
// A later start's question to the Tarvo running in a program folder, from a process of its own, as the
// folder's second start asks it: exits with 0 when the running one answered that it came to the front.
#include "toolkit/ForwardRequests.h"

#include <chrono>

int main(int argc, char** argv) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    return argc == 2 && tk::ForwardRequests::AskRunning(argv[1], until) == tk::ForwardRequests::Asked::InFront
               ? 0
               : 1;
}
