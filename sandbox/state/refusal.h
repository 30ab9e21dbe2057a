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

// For a request that was answered already and comes again, other than as the retry of the last one. The client
// numbers its requests from its clock, so that a player meets this when the account has been played on another device
// whose clock is ahead of this one's, or when this device's clock has gone back: the client goes back to the title,
// and the player is told what to set and how to play on.
[[noreturn]] inline void RefusePlayedAgain() {
  throw Refusal{.message =
                    "這個帳號已經處理過時間較晚的請求，\n"
                    "這台裝置的請求因此被當成重複送出。\n"
                    "可能是另一台裝置也在玩這個帳號，\n"
                    "或是這台裝置的時間被調回了。\n"
                    "請把每台裝置的日期與時間設為自動，\n"
                    "只在一台裝置上遊玩，再回到標題畫面。",
                .id = ErrorId::kBadRequest,
                .action = ActionTypeMask::TITLE,
                .title = "裝置時間不一致"};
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

// For every request once the store's file has been removed or replaced while the sandbox runs: every call stores what
// it answered, so that none is served until the sandbox starts again. The game closes, as the player is asked to,
// rather than ask again and meet the same refusal.
[[noreturn]] inline void RefuseWritesToAMovedStore() {
  throw Refusal{.message =
                    "伺服器的帳號資料檔在執行中被移走或換掉了，\n"
                    "伺服器已停止接受任何變更。\n"
                    "請關閉遊戲，把伺服器停止後再重新啟動，\n"
                    "然後再開啟遊戲。",
                .id = ErrorId::kServerFault,
                .action = ActionTypeMask::SHUTDOWN,
                .title = "伺服器需要重新啟動"};
}

}  // namespace sandbox
