/*
 * Decides what the character detail window shows and returns plain values for its callers to
 * apply. IsOwnChara is the one that looks up the player's data; the others work from what they are
 * passed. MakeBonusPages filters the records, makes sure there is a page, then either doubles the
 * list or sorts it.
 */
#include "ui/windows/chara/chara_window_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/chara/chara_status_page.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/base/collections.h"

namespace CharaWindowRules {
namespace {

constexpr int kFirstFaceWithId = 2;
constexpr float kSkillLineHeight = 24.0F;
constexpr int kSkillDefaultLines = 3;

}  // namespace

bool IsOwnChara(const Shared<CharaPackData>& cpd) {
  // This compares pointers, not ids, so another pack with the same id is not own; a null pack ends
  // the test before the lookup.
  return cpd && DataManager::DmChara().GetUserCharaData(cpd->id) == cpd;
}

Buttons ButtonsFor(const DetailParamSetting& setting, bool own, bool hasList) {
  return {.paging = own && setting.DispChangeBtn() && hasList,
          .grow = own && setting.DispGrowBtn(),
          .scenario = own && setting.DispScenarioBtn(),
          .view = own && setting.DispCameraBtn(),
          .dressUp = own && setting.DispClothBtn()};
}

bool IsMaxDisplay(const CharaPackData& cpd, const DetailParamSetting& setting) {
  if (!cpd.dynamicData || cpd.dynamicData->OwnerType == CharaDynamicData::CharaOwnerType::Undefined) return true;
  return setting.DispMaxInfo();
}

int PagedIndex(int current, int count, bool toLeft) {
  if (count < 1) return current;
  // Adding `count` first keeps a step left from 0 out of the negatives: with five characters, (0 +
  // 5 - 1) % 5 is 4.
  return (current + count + (toLeft ? -1 : 1)) % count;
}

int StatusPageAfterArrow(int current, int count, bool leftArrow) {
  if (count < 1) return 0;
  return (current + (leftArrow ? 1 : -1) + count) % count;
}

BonusPages MakeBonusPages(const std::vector<BonusCharaData>& candidates, int charaId, const BonusContext& context) {
  BonusPages pages;
  const bool withoutRecords = context.deckCategory == UserDeckData::Category::TRAINING ||
                              (context.deckCategory == UserDeckData::Category::PVP && context.selectEventId <= 0) ||
                              (context.pvpSeasonId >= 1 && context.eventId == -1);
  if (!withoutRecords) {
    for (const BonusCharaData& record : candidates) {
      if (record.charaId == charaId) pages.list.emplace_back(record);
    }
  }
  // Without an event there is always a page without bonus; with one, it is added only when no
  // record matched, so the list never ends up empty.
  if (context.eventId == -1 || pages.list.empty()) pages.list.emplace_back(std::nullopt);
  pages.isSpecial = CharaStatusPage::DoubleTwoPages(pages.list);
  if (!pages.isSpecial) {
    // Pages without a record count as event 0, so ids 0, 7 and none become 7, 0, none. A doubled
    // list skips this, since sorting would bring its repeated pages together.
    StableSort(pages.list, [](const auto& a, const auto& b) { return (a ? a->eventId : 0) > (b ? b->eventId : 0); });
  }
  return pages;
}

// Ids 0 and 1 both give slot 0, and id 2 gives slot 1; FaceIconIdOf never returns 1.
int SelectIconIndexOf(int selectFaceIconId) { return selectFaceIconId < kFirstFaceWithId ? 0 : selectFaceIconId - 1; }

int FaceIconIdOf(int selectIconIndex) { return selectIconIndex < 1 ? 0 : selectIconIndex + 1; }

bool IsFaceIconOpen(int slot, int promoteNum) { return slot == 0 || promoteNum >= slot + 1; }

std::string FaceIconLockText(int slot) { return fmt::format("野性解放\n{}階段達成", slot + 1); }

std::string FaceIconConditionText(int slot) { return fmt::format("野性解放{}階段達成", slot + 1); }

float SkillPanelHeight(float defaultHeight, const std::string& text) {
  // An empty text counts as one line, and a trailing line break adds one. Five lines add 2 * 24 to
  // the height.
  const int lines = static_cast<int>(std::ranges::count(text, '\n')) + 1;
  if (lines <= kSkillDefaultLines) return defaultHeight;
  return defaultHeight + kSkillLineHeight * static_cast<float>(lines - kSkillDefaultLines);
}

}  // namespace CharaWindowRules
