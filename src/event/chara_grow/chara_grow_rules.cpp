/*
 * Pure decisions on a partner record, the start of the latest period and a set of phase bits.
 * Nothing is read or stored here, so the caller looks the values up and must store the phase that
 * comes back.
 */
#include "event/chara_grow/chara_grow_rules.h"

#include <algorithm>

#include "data/quest/quest_util.h"

namespace CharaGrowRules {

namespace {

bool IsUnset(DateTime time) { return time == QuestUtil::QuestClearDefaultDateTime; }

}  // namespace

bool IsResettable(const EventData::GrowthCharaData& partner, std::optional<DateTime> latestPeriodStart) {
  if (!latestPeriodStart) return false;
  // Both comparisons are strict: a partner picked exactly when the period began counts as picked
  // in it.
  return IsUnset(partner.questClearDatetime) || partner.charaSelectDatetime < *latestPeriodStart ||
         partner.questClearDatetime < *latestPeriodStart;
}

bool CanChangeChara(const EventData::GrowthCharaData& partner, std::optional<DateTime> latestPeriodStart) {
  if (latestPeriodStart) return IsResettable(partner, latestPeriodStart);
  return IsUnset(partner.questClearDatetime);
}

bool IsGrowthChara(const EventData& event, int charaId) {
  return std::ranges::any_of(event.GrowthCharaList,
                             [charaId](const EventData::Bonus& bonus) { return bonus.Id == charaId; });
}

TutorialStep PartnerChoiceWindow(int phase, bool resettable, bool rearmNotice) {
  // With phase 7, 7 & ~4 leaves 3, so the notice opens again and phase 7 returns.
  if (rearmNotice && resettable) phase &= ~Notice;
  if ((phase & HowToPlay) == 0) return {TutorialType::HowToPlay, phase | HowToPlay};
  if (resettable && (phase & Notice) == 0) return {TutorialType::Notice, phase | Notice};
  return {TutorialType::kNone, phase};
}

}  // namespace CharaGrowRules
