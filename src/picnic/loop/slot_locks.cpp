/*
 * Each update walks the character records, sets up the lock mark of one still at kLocked, and
 * shows the touch hint by whether the record is at kOpen. Setting up moves a record to
 * kBeyondServer or, with the tutorial done, to kMarked. The mark's callback sets kReleased and
 * starts a routine that requests the flag's update and ends at kOpen. The record's `lck` is the
 * state that these steps share.
 */
#include "picnic/loop/slot_locks.h"

#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_one_pack_data.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/collections.h"
#include "engine/ui/label.h"
#include "picnic/scene/picnic_views.h"
#include "ui/ae/mark_lock_ctrl.h"

namespace picnic {

namespace {

using ModeCategory = DataManagerServerMst::ModeReleaseData::ModeCategory;
using LockStatus = UserFlagData::ReleaseMode::LockStatus;

ModeCategory CategoryOfSlot(int no) {
  switch (no) {
    case 3:
      return ModeCategory::Picnic2;
    case 4:
      return ModeCategory::Picnic3;
    case 5:
      return ModeCategory::Picnic4;
    default:
      return ModeCategory::Picnic;
  }
}

}  // namespace

// The pointer leads into `flags`, so it is good only while they live, and a write through it
// changes that object alone.
LockStatus* SlotReleaseFlag(UserFlagData& flags, int no) {
  auto& release = flags.ReleaseModeFlag;
  switch (no) {
    case 3:
      return &release.Picnic2;
    case 4:
      return &release.Picnic3;
    case 5:
      return &release.Picnic4;
    default:
      return nullptr;
  }
}

std::string LockText(QuestStaticChapter::Category category, const std::string& chapter, const std::string& group) {
  using enum QuestStaticChapter::Category;
  std::string kind;
  switch (category) {
    case STORY:
      kind = "主線\n劇情";
      break;
    case CHARA:
      kind = "角色\n劇情";
      break;
    case GROW:
      kind = "成長\n";
      break;
    case EVENT:
      kind = "活動\n";
      break;
    case SIDE_STORY:
      kind = "外傳\n日記";
      break;
    case PVP:
      kind = "比力氣\n";
      break;
    default:
      kind = "\n";
      break;
  }
  // Every kind holds one line break, so the chapter starts on the fourth line: GROW gives 成長, two
  // empty lines, then chapter and group run together.
  return kind + "\n\n" + chapter + group;
}

void SlotLocks::SetUp(CharaCtrl& cc) {
  const Ref<MarkLockCtrl> mark = cc.slot->Mark_Lock;
  mark->GetNode().SetActive(true);
  // A slot beyond the server's list stays locked, and its mark still names the quest that opens it.
  if (cc.bf < 0) {
    cc.lck = Lock::kBeyondServer;
  } else if (state_.tutorial == Tutorial::kDone) {
    // While the tutorial is unfinished the record stays at kLocked, so Update comes back here and
    // sets the mark up again until it is done.
    cc.lck = Lock::kMarked;
  }
  const ModeCategory category = CategoryOfSlot(cc.no);
  const auto* release = FindWhere(DataManager::DmServerMst().ModeReleaseDataList,
                                  [category](const auto& row) { return row.Category == category; });
  const Shared<QuestOnePackData> quest =
      release ? DataManager::DmQuest().GetQuestOnePackData(release->QuestId) : nullptr;
  const bool known = quest && quest->questChapter && quest->questGroup;
  const std::string text =
      known ? LockText(quest->questChapter->category, quest->questChapter->chapterName, quest->questGroup->titleName)
            : kNoQuestText;
  // `cc` must be an element of charaList, as the search result is read straight away. The callback
  // gets a shared handle, which keeps the record alive until it runs.
  const Shared<CharaCtrl> record =
      *FindWhere(state_.charaList, [&cc](const Shared<CharaCtrl>& one) { return one.Get() == &cc; });
  mark->Setup({.releaseFlag = false,
               .tagetObject = nullptr,
               .text = text,
               .updateUserFlagDataCallback = {this,
                                              [this, record] {
                                                record->lck = Lock::kReleased;
                                                StartRoutine(SendRelease(record));
                                              }},
               .updateConditionCallback = Unowned([] { return false; })},
              false);
  if (cc.lck != Lock::kMarked || !known || !quest->questDynamicOne) return;
  const QuestOneStatus status = quest->questDynamicOne->status();
  if (status == QuestOneStatus::CLEAR || status == QuestOneStatus::COMPLETE) mark->StartAEForce();
}

Routine SlotLocks::SendRelease(Shared<CharaCtrl> record) {
  // Refused, the gate has told the player, and the picnic is about to be entered anew.
  if (!co_await RequestsAnswered()) co_return;
  // Made only after the wait, so the flags are as they stand once earlier requests have been
  // answered.
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  if (LockStatus* flag = SlotReleaseFlag(flags, record->no)) {
    *flag = LockStatus::Released;
    DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  }
  // A slot without a flag of its own skips the request and still opens here.
  record->lck = Lock::kOpen;
}

bool SlotLocks::Update() {
  for (const Shared<CharaCtrl>& cc : state_.charaList) {
    if (cc->lck == Lock::kLocked) {
      SetUp(*cc);
    }
    cc->slot->Txt_Touch->SetActive(cc->lck == Lock::kOpen);
  }
  return true;
}

}  // namespace picnic
