// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <chrono>
#include <memory>
#include <string>

namespace tk {

// How a later start of the program in the same program folder reaches the one running there: through a
// local socket named after the folder, in the user's runtime folder, it asks the running one to come to
// the front and waits for its answer.
class ForwardRequests {
public:
    // Answers the requests for folder while it lives; each runs onRequest inside the handler guard. Only
    // the program that holds the folder's lock may listen, as it takes over a socket that a crash left.
    ForwardRequests(const std::string& folder, Handler onRequest);
    ~ForwardRequests();
    ForwardRequests(const ForwardRequests&) = delete;
    ForwardRequests& operator=(const ForwardRequests&) = delete;

    // What came of asking the program running in a folder: it answered that it came to the front; no one
    // listens for the folder (the one holding it may still be starting); or no answer came, or none can.
    enum class Asked { InFront, NoListener, NoAnswer };

    // Asks the program running in folder to come to the front, waiting for its answer until the time until.
    static Asked AskRunning(const std::string& folder, std::chrono::steady_clock::time_point until);

private:
    struct Native;
    std::unique_ptr<Native> native_;
    Handler onRequest_;
};

} // namespace tk
