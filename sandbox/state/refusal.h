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
  // The account that the caller names is not stored.
  kUnknownAccount = 9006,
};

struct Refusal {
  // The JSON of the answer.
  std::string Answer(std::int64_t now) const;

  // For the player.
  std::string message;
  ErrorId id = ErrorId::kBrokenRule;
  ActionTypeMask action = ActionTypeMask::REFRESH;
  // The error window's title.
  std::string title = "錯誤";
};

[[noreturn]] inline void Refuse(std::string message) { throw Refusal{std::move(message)}; }

inline void Require(bool holds, const char* message) {
  if (!holds) Refuse(message);
}

// For a request that the game would not send: another text than its JSON, a field that it does not have, a number or a
// list beyond what the game sends.
[[noreturn]] inline void RefuseMalformed() {
  throw Refusal{"請求格式不正確", ErrorId::kBadRequest, ActionTypeMask::TITLE};
}

// For a caller that has not proved who it is: the client goes back to the title.
[[noreturn]] inline void RefuseAccount() { throw Refusal{"帳號驗證失敗", ErrorId::kBadAccount, ActionTypeMask::TITLE}; }

// For a device whose account has been moved to another: the client goes back to the title, whose status check tells
// the player so, as at a login.
[[noreturn]] inline void RefuseMovedAccount() {
  throw Refusal{.message = "這個帳號已經引繼至其他的裝置上。",
                .id = ErrorId::kBadAccount,
                .action = ActionTypeMask::TITLE,
                .title = "帳號已引繼"};
}

// For a request that was answered already and comes again, other than as the retry of the last one.
[[noreturn]] inline void RefusePlayedAgain() {
  throw Refusal{"這個請求已經處理過了。", ErrorId::kBadRequest, ActionTypeMask::TITLE};
}

// For an account that the sandbox no longer holds, such as one lost with its database: the client goes back to the
// title, where the player can take the account back by its transfer code or log out and begin anew.
[[noreturn]] inline void RefuseUnknownAccount() {
  throw Refusal{.message =
                    "伺服器上找不到這個帳號的資料。\n"
                    "有引繼碼的話，請在標題畫面的「設定」\n以「帳號綁定・引繼」取回帳號；\n"
                    "沒有的話，請在「設定」中「登出」，\n重新開始遊戲。",
                .id = ErrorId::kUnknownAccount,
                .action = ActionTypeMask::TITLE,
                .title = "找不到帳號"};
}

}  // namespace sandbox
