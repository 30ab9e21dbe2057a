// CharaGrowRules: when the partner of a growth event may be changed, how many rows the grid of owned friends takes,
// and which of the event's presentations are due, as plain functions of the event and its periods.
#pragma once

#include <optional>

#include "data/event/event_data.h"
#include "engine/base/date_time.h"

namespace CharaGrowRules {

// Icons in a row of the grid of owned friends.
inline constexpr int kIconsPerRow = 2;
// The rows for that many friends: a row more than they fill, so that the last is half empty or empty.
constexpr int RowCount(int charaCount) { return charaCount / kIconsPerRow + 1; }

// The partner may be picked anew in the latest period (the last that has started): her quest was never cleared, or
// she was picked or her quest was cleared before that period began. False without a period that has started.
bool IsResettable(const EventData::GrowthCharaData& partner, std::optional<DateTime> latestPeriodStart);
// The change button's rule: as IsResettable in a period; before any period, only while her quest is uncleared.
bool CanChangeChara(const EventData::GrowthCharaData& partner, std::optional<DateTime> latestPeriodStart);
// One of the event's own growth friends, which cannot be the partner.
bool IsGrowthChara(const EventData& event, int charaId);

// The bits of the event's seen presentations that the panel keeps.
enum TutorialFlags { HowToPlay = 1, Attention = 2, Notice = 4 };
// Which one-time window the partner choice opens, and the phase it leaves.
enum class TutorialType { kNone = -1, HowToPlay = 0, Attention = 1, Notice = 2 };
struct TutorialStep {
  TutorialType window = TutorialType::kNone;
  int phase = 0;
};
// The how-to-play pages first, else the reset notice while the partner may be picked anew; `rearmNotice` clears the
// notice's bit first, once in the panel's life, so that a new period tells of the reset again.
TutorialStep PartnerChoiceWindow(int phase, bool resettable, bool rearmNotice);

}  // namespace CharaGrowRules
