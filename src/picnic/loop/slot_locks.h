// SlotLocks: the locks of the character slots: the third to the fifth open by their release flags, once their release
// quest is cleared; the lock names that quest and springs open after the first visit's pages, and its flag is stored.
// The slots' hint shows on open slots only.
#pragma once

#include <string>

#include "core/scene/scene_part.h"
#include "data/game_status/user_flag_data.h"
#include "data/quest/quest_static_data.h"
#include "picnic/scene/picnic_state.h"

namespace picnic {

// The lock's text: the release quest's chapter kind, its chapter and its group.
std::string LockText(QuestStaticChapter::Category category, const std::string& chapter, const std::string& group);
// The release flag of a character slot (the third to the fifth have one), or none.
UserFlagData::ReleaseMode::LockStatus* SlotReleaseFlag(UserFlagData& flags, int no);
inline constexpr const char* kNoQuestText = "沒有\n任務\n資訊";

class SlotLocks final : public ScenePart {
 public:
  explicit SlotLocks(PicnicState& state) : state_(state) {}

  bool Update() override;

 private:
  void SetUp(CharaCtrl& cc);
  // Sends the released slot's flag once no other request runs, and opens the slot.
  Routine SendRelease(Shared<CharaCtrl> record);

  PicnicState& state_;
};

}  // namespace picnic
