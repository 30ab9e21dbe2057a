#include "ui/shell/storage_notice.h"

#include "core/prj_util.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/platform/preferences.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"

namespace {

using enum CguiOpenWindowCtrl::BTN_TYPE;

const CguiOpenWindowCtrl::ButtonList kRetryOnly = {{POSITIVE, "重試"}};
const CguiOpenWindowCtrl::ButtonList kCloseOrRetry = {{NEGATIVE, "關閉"}, {POSITIVE, "重試"}};

// In the window of the server's errors, which stays above the loading screen of a download. An error that takes the
// window meanwhile leaves this closed without a choice.
Task<int> AskAboveEverything(CguiOpenWindowCtrl::ButtonList buttons) {
  const Ref<CguiOpenWindowCtrl> window = CanvasManager::HdlOpenWindowServerError();
  co_await Until([&] { return !window || window->IsIdle(); });
  if (!window) co_return kClosed;
  window->Setup(PrjUtil::MakeMessage("無法儲存資料"),
                PrjUtil::MakeMessage("遊戲資料無法寫入裝置。\n請確認儲存空間是否足夠，\n以及資料夾是否可以寫入。"),
                buttons, false);
  co_return co_await OpenAndWait(window);
}

}  // namespace

void StorageNotice::Ask(Callback<> retry, bool canGoOn) {
  waiting_.push_back({std::move(retry), canGoOn});
  if (question_) return;
  question_ = Run();
  question_.Step();
}

void StorageNotice::Update() {
  if (!platform::Preferences::Current().SaveFailed()) {
    preferencesTold_ = false;
  } else if (!std::exchange(preferencesTold_, true) && !question_) {
    // A question that is open already says it.
    Ask({this, &StorageNotice::RetryPreferences}, true);
  }
  question_.Step();
}

Routine StorageNotice::Run() {
  while (!waiting_.empty()) {
    const bool canGoOn = std::ranges::all_of(waiting_, &Request::canGoOn);
    const CguiOpenWindowCtrl::ButtonList& buttons = canGoOn ? kCloseOrRetry : kRetryOnly;
    const int answer = co_await AskAboveEverything(buttons);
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

void StorageNotice::RetryPreferences() {
  if (!platform::Preferences::Current().TrySave()) preferencesTold_ = false;
}
