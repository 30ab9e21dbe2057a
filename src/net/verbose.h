// The log switch of the server client. Addresses, account ids and digests never go into the log.
#pragma once

#include "core/log/verbose.h"

namespace ORVFW::Http {

struct Verbose : Common::Verbose<Verbose> {};

}  // namespace ORVFW::Http
