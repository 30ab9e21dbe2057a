/*
 * Settles a battle that the local snapshot or the server still holds, by resuming it or dropping
 * it. ResolveAction drives the work: it reads the snapshot, has the server check its hash, and
 * keeps the answer in fields that TellError, AskToResume and CommRestart read later. The helpers
 * therefore depend on the check having been answered. The player's choice changes the local
 * snapshot first and is then told to the server.
 */
#include "account/title/restart_resolver.h"

#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/training/data_manager_training.h"
#include "data/user/data_manager_user_info.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"

namespace {

enum RestartType { kGiveUp, kResume };
// Shown in place of the server's error type.
enum OwnErrorCode { kNoAnswer = -1, kRunningButNotResumable = -2, kNotResumable = -3 };

bool IsInTutorial() {
  const TutorialUtil::Sequence step = DataManager::DmUserInfo().tutorialSequence;
  return step != TutorialUtil::Sequence::INVALID && step != TutorialUtil::Sequence::END;
}

void Uncover() {
  CanvasManager::SwitchLayerHdlLoadAndTipsCtrl(SceneManager::CanvasType::SYSTEM);
  CanvasManager::HdlLoadAndTipsCtrl().Close(true);
  CanvasManager::RestartFade();
}

}  // namespace

Task<SceneName> RestartResolver::ResolveAction() {
  snapshot_ = Upcall<BattleSnapshot>::Get().GetRestart();
  DataManager::DmQuest().RequestActionBattleRestartCheck(snapshot_.hashId);
  // Without the server's word the snapshot must stay; the game is about to restart.
  if (!co_await RequestsAnswered()) co_return SceneName::None;
  // Without a response object the fields keep their defaults, so the case goes on as "no error,
  // nothing running", and answered_ stays false for TellError.
  if (const auto answer = DataManager::DmQuest().LastQuestRestartResponse) {
    answered_ = true;
    questing_ = answer->questing != 0;
    errorType_ = answer->error_type;
  }

  const bool hasHash = snapshot_.hashId != 0;
  // Nothing runs on the server. A non-zero hash is then a stale snapshot and is deleted; with hash
  // 0 and no local restart there is nothing to do. Hash 0 with IsRestart true goes on to the
  // windows, where the offer reads "Debug".
  if (errorType_ == 0 && !questing_) {
    if (hasHash) Upcall<BattleSnapshot>::Get().DeleteRestart();
    if (hasHash || !Upcall<BattleSnapshot>::Get().IsRestart()) co_return SceneName::None;
  }

  Uncover();
  bool resume = false;
  // Here the player is informed, not asked, and resume stays false. A battle that runs on the
  // server while the local hash is 0 has no snapshot to continue from.
  if (errorType_ != 0 || (questing_ && !hasHash) || IsInTutorial()) {
    co_await TellError();
  } else {
    resume = co_await AskToResume();
  }
  if (!resume) Upcall<BattleSnapshot>::Get().DeleteRestart();
  // A battle known just to the device, with no error and questing_ false, is resumed or dropped
  // without a request.
  if (questing_ || errorType_ != 0) co_await CommRestart(!resume);
  co_return resume ? SceneName::SceneBattle : SceneName::None;
}

Routine RestartResolver::TellError() const {
  // Shown when the server's error type is 0. A running battle met in the tutorial gives -2, for
  // example, and a local restart there gives -3 if the server answered, else -1.
  const int ownCode = questing_ ? kRunningButNotResumable : answered_ ? kNotResumable : kNoAnswer;
  return Tell("戰鬥重啟錯誤", fmt::format("資訊同步失敗\n中斷進行中的戰鬥\n※挑戰關卡消耗的道具將不會返還\nID.{}\n({})",
                                          DataManager::DmUserInfo().friendId, errorType_ != 0 ? errorType_ : ownCode));
}

Task<bool> RestartResolver::AskToResume() const {
  const std::string title = "確認重啟戰鬥";
  const std::string offer = fmt::format("挑戰中的{}目前仍有戰鬥尚在進行\n要重啟戰鬥嗎？\nID.{}",
                                        questing_ ? "" : "Debug", DataManager::DmUserInfo().friendId);
  const std::string warning =
      "中斷進行中的戰鬥並回到標題畫面\n※若中斷戰鬥，在沒有保存進行狀況的情況下\n挑戰關卡消耗的道具將不會返還\n確定進行"
      "嗎？";
  // Yes to the offer resumes and yes to the warning gives up. Any other answer to the warning
  // returns to the offer, so the battle is not lost by a single press.
  for (;;) {
    if (co_await Ask(title, offer) == kYes) co_return true;
    if (co_await Ask(title, warning) == kYes) co_return false;
  }
}

Routine RestartResolver::CommRestart(bool retire) const {
  // Resuming first fetches what the kind of battle needs, one request after the other; an
  // unanswered one ends the routine before the restart is sent. Giving up skips these.
  if (!retire && snapshot_.pvp) {
    DataManager::DmPvp().RequestGetPvpInfo(false, 0);
    if (!co_await RequestsAnswered()) co_return;
    DataManager::DmDeck().RequestActionGetPvpDeck();
    if (!co_await RequestsAnswered()) co_return;
  }
  if (!retire && snapshot_.training) {
    DataManager::DmTraining().RequestGetTrainingInfo();
    if (!co_await RequestsAnswered()) co_return;
  }
  DataManager::DmQuest().RequestActionBattleRestart(retire ? kGiveUp : kResume);
  co_await RequestsAnswered();
}
