#include "ui/shell/storage_notice.h"

#include "core/prj_util.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/platform/preferences.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"

namespace {

using enum CguiOpenWindowCtrl::BTN_TYPE;

using Loss = platform::Preferences::Loss;

const CguiOpenWindowCtrl::ButtonList kRetryOnly = {{POSITIVE, "重試"}};
const CguiOpenWindowCtrl::ButtonList kCloseOrRetry = {{NEGATIVE, "關閉"}, {POSITIVE, "重試"}};
const CguiOpenWindowCtrl::ButtonList kUnderstood = {{POSITIVE, "確定"}};

constexpr std::string_view kNoRoom = "遊戲資料無法寫入裝置。\n請確認儲存空間是否足夠，\n以及資料夾是否可以寫入。";
constexpr std::string_view kAccountKept =
    "裝置中的設定已損壞而無法讀取，\n已恢復為預設值。\n帳號資料已保留，可以繼續遊玩。";
constexpr std::string_view kAccountMayBeLost =
    "裝置中的設定已損壞而無法讀取，\n已恢復為預設值。\n若原本的進度沒有接上，\n請在標題畫面以引繼ID與密碼\n進行資料引繼"
    "。";

// In the window of the server's errors, which stays above the loading screen of a download. An error that takes the
// window meanwhile leaves this closed without a choice.
Task<int> ShowAboveEverything(std::string title, std::string message, CguiOpenWindowCtrl::ButtonList buttons) {
  const Ref<CguiOpenWindowCtrl> window = CanvasManager::HdlOpenWindowServerError();
  co_await Until([&] { return !window || window->IsIdle(); });
  if (!window) co_return kClosed;
  window->Setup(PrjUtil::MakeMessage(title), PrjUtil::MakeMessage(message), buttons, false);
  co_return co_await OpenAndWait(window);
}

}  // namespace

void StorageNotice::Ask(Callback<> retry, bool canGoOn) {
  waiting_.push_back({std::move(retry), canGoOn});
  if (!question_) question_ = host_.Start(Run());
}

void StorageNotice::Update() {
  platform::Preferences& preferences = platform::Preferences::Current();
  if (preferences.UntoldLoss() != Loss::kNone && !lossNotice_) {
    lossNotice_ = host_.Start(TellLoss(preferences.UntoldLoss() == Loss::kAllButTheKeptKeys));
    preferences.MarkLossTold();
  }
  if (!preferences.SaveFailed()) {
    preferencesTold_ = false;
  } else if (!std::exchange(preferencesTold_, true) && !question_) {
    // A question that is open already says it.
    Ask({this, &StorageNotice::RetryPreferences}, true);
  }
}

Routine StorageNotice::Run() {
  while (!waiting_.empty()) {
    const bool canGoOn = std::ranges::all_of(waiting_, &Request::canGoOn);
    const CguiOpenWindowCtrl::ButtonList& buttons = canGoOn ? kCloseOrRetry : kRetryOnly;
    const int answer = co_await ShowAboveEverything("無法儲存資料", std::string(kNoRoom), buttons);
    const bool retried = answer == Count(buttons) - 1;
    // A retry may ask again at once, and so join the next question.
    for (Request& request : std::exchange(waiting_, {})) {
      if (retried) {
        request.retry();
      } else if (!request.canGoOn) {
        waiting_.push_back(std::move(request));
      }
    }
  }
}

// Before the game goes on without them, and before it would make a new account for lost ids.
Routine StorageNotice::TellLoss(bool accountKept) {
  co_await ShowAboveEverything("無法讀取資料", std::string(accountKept ? kAccountKept : kAccountMayBeLost),
                               kUnderstood);
}

void StorageNotice::RetryPreferences() {
  if (!platform::Preferences::Current().TrySave()) preferencesTold_ = false;
}
