// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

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

    // Asks the program running in folder to come to the front; whether it answered that it did.
    static bool AskRunning(const std::string& folder);

private:
    struct Native;
    std::unique_ptr<Native> native_;
    Handler onRequest_;
};

} // namespace tk
