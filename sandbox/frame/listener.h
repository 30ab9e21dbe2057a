// The sandbox's socket: hands HTTP messages from the loopback address to a Server, and spoils answers on order.
//
// Started for a test, a POST to /control/fault with the body "ENDPOINT KIND" spoils that endpoint's next answer: see
// Faults. Otherwise that path is no more than any other.
#pragma once

#include <stop_token>

#include "sandbox/frame/options.h"

namespace sandbox {

// Prints the root address and serves until a stop is asked for; then answers the requests that have come, stores
// the accounts away and returns. Port 0 is any free one. Throws when it cannot listen.
void Listen(Options options, int port, std::stop_token stop);

}  // namespace sandbox
