// Refusal: the one way in which a command fails. The client gets it as the `error_code` of an ordinary answer.
#pragma once

#include <string>

#include "net/protocol/payload.h"

namespace sandbox {

using ORVFW::Http::ActionTypeMask;

// The ids that the player sees in the error window.
enum class ErrorId {
  kBrokenRule = 1000,
  // The store's receipt is unreadable, or for another product.
  kInvalidReceipt = 1100,
  kNotServed = 9001,
  kBadRequest = 9002,
  kBadAccount = 9003,
  kServerFault = 9004,
  kInjected = 9005,
};

struct Refusal {
  // The JSON of the answer.
  std::string Answer(std::int64_t now) const;

  // For the player.
  std::string message;
  ErrorId id = ErrorId::kBrokenRule;
  ActionTypeMask action = ActionTypeMask::REFRESH;
};

[[noreturn]] inline void Refuse(std::string message) { throw Refusal{std::move(message)}; }

inline void Require(bool holds, const char* message) {
  if (!holds) Refuse(message);
}

// For a caller that has not proved who it is: the client goes back to the title.
[[noreturn]] inline void RefuseAccount() { throw Refusal{"帳號驗證失敗", ErrorId::kBadAccount, ActionTypeMask::TITLE}; }

}  // namespace sandbox
