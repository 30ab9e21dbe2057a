/*
 * Drives the first visit as a state machine that advances through state_.tutorial: kCheck, kShown,
 * kClosed, kSent, kDone. Update does the work of kCheck and kClosed, the window's callback moves
 * kShown on, and AwaitFlag ends kSent. A user whose flag is already set goes straight from kCheck
 * to kDone.
 */
#include "picnic/loop/first_visit.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace picnic {

namespace {

// The page number is padded to two digits, so page 1 ends in 01.
constexpr std::string_view kPagePath = "Texture2D/Tutorial_Window/Picnic/tutorial_picnic_{:02}";

}  // namespace

bool FirstVisit::Update() {
  switch (state_.tutorial) {
    case Tutorial::kCheck: {
      if (state_.itemGet != ItemGet::kIdle || state_.foodBuy != 0 || state_.chargeIdx >= 1 ||
          state_.staminaBuyCharge.IsPending() || state_.stageLoading)
        break;
      if (DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.PicnicFirst) {
        state_.tutorial = Tutorial::kDone;
        break;
      }
      state_.tutorial = Tutorial::kShown;
      std::vector<std::string> pages;
      for (int page = 1; page <= kPages; ++page) pages.push_back(fmt::format(fmt::runtime(kPagePath), page));
      CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "", std::move(pages),
                                                     {this, &FirstVisit::OnClose});
      break;
    }
    case Tutorial::kClosed: {
      UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
      flags.TutorialFinishFlag.PicnicFirst = true;
      DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
      // Set before the routine starts, so that a kDone from AwaitFlag cannot be overwritten, and
      // so that the next frame does not send the flag again.
      state_.tutorial = Tutorial::kSent;
      StartRoutine(AwaitFlag());
      break;
    }
    default:
      break;
  }
  return true;
}

Routine FirstVisit::AwaitFlag() {
  // Refused, the gate has told the player, and the picnic is about to be entered anew.
  if (co_await RequestsAnswered()) state_.tutorial = Tutorial::kDone;
}

void FirstVisit::OnClose(bool /*chose*/) {
  // Only a close while the pages are shown counts; a repeated one cannot send the flag twice.
  if (state_.tutorial == Tutorial::kShown) state_.tutorial = Tutorial::kClosed;
}

}  // namespace picnic
