/*
 * Keeps a mode's button under a lock mark until its release has been shown to the player. Reset
 * reads the stored flag and the quest that releases the mode, Update puts up the mark when the
 * menu is open, and the mark's callback starts the routine that stores the flag.
 */
#include "ui/shell/menu/menu_mode_lock.h"

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/quest/data_manager_quest.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

constexpr auto kSeen = UserFlagData::ReleaseMode::LockStatus::Released;

}  // namespace

MenuModeLock::MenuModeLock(Node& button, MarkLockCtrl& mark, Mode mode, Flag flag)
    : button_(button), mark_(mark), mode_(mode), flag_(flag) {}

void MenuModeLock::Reset(bool readPlayer) {
  mark_->GetNode().SetActive(false);
  button_->Require<CguiButtonCtrl>().SetActEnable(true);
  quest_ = nullptr;
  // Stops a store left from before, so that it cannot change the state set below.
  storing_.Stop();
  state_ = State::kReleased;
  if (!readPlayer) return;
  const auto* release =
      FindWhere(DataManager::DmServerMst().ModeReleaseDataList, [&](const auto& row) { return row.Category == mode_; });
  // Without a release row quest_ stays null: the condition is then never met, and the text says
  // there is no quest information.
  if (release) quest_ = DataManager::DmQuest().GetQuestOnePackData(release->QuestId);
  if (DataManager::DmGameStatus().MakeUserFlagData().ReleaseModeFlag.*flag_ != kSeen) state_ = State::kLocked;
}

void MenuModeLock::Update(bool isMenuOpen) {
  if (state_ == State::kLocked && isMenuOpen) {
    // Leaving kLocked first means the mark is set up once per Reset, not in every frame.
    state_ = State::kMarkShown;
    mark_->GetNode().SetActive(true);
    mark_->Setup({.tagetObject = button_,
                  .text = UnlockText(),
                  .updateUserFlagDataCallback = {this,
                                                 [this] {
                                                   state_ = State::kOpened;
                                                   host_.Start(storing_, StoreRelease());
                                                 }},
                  .updateConditionCallback = {this, &MenuModeLock::IsQuestCleared}});
  }
}

Routine MenuModeLock::StoreRelease() {
  co_await RequestsAnswered();
  state_ = State::kReleased;
  // Copied after the wait, so that flags changed by the requests waited for are not overwritten
  // with older values.
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  flags.ReleaseModeFlag.*flag_ = kSeen;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
}

bool MenuModeLock::IsMarkShown() const { return mark_->IsActive(); }

bool MenuModeLock::IsQuestCleared() const {
  // The player may have no record of the quest yet, which counts as not cleared.
  if (!quest_ || !quest_->questDynamicOne) return false;
  const QuestOneStatus status = quest_->questDynamicOne->status();
  return status == QuestOneStatus::CLEAR || status == QuestOneStatus::COMPLETE;
}

std::string MenuModeLock::UnlockText() const {
  if (!quest_) return PrjUtil::MakeMessage("目前沒有關卡資訊喔！");
  return quest_->questChapter->chapterName + quest_->questGroup->titleName + PrjUtil::MakeMessage("通關");
}

void MenuModeLock::Explain() const {
  CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open("解放條件", {{UnlockText()}});
}
