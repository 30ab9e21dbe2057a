/*
 * Holds the dojo's display rules as functions without shared state: they turn weekdays, counts and
 * pocket facts into indices, texts and sprite numbers, and leave the drawing to their callers.
 * Weekdays are numbered from Sunday 0, while tabs run from Monday 0, so code that crosses between
 * them goes through the two conversions here.
 */
#include "pvp/training/training_rules.h"

#include <fmt/format.h>

#include "core/prj_util.h"
#include "ui/text/amount_text.h"

namespace training {

namespace {

// Rows are indexed by weekday number, Sunday first. The order within a row varies, lefty first on
// Sunday but right first on Monday, so a position does not tell the host.
constexpr std::array<std::array<std::string_view, 2>, 7> kVoices = {{
    {"prd_cv_dojo_tamberlo_lefty_sunday_1", "prd_cv_dojo_tamberlo_right_sunday_1"},
    {"prd_cv_dojo_tamberlo_right_monday_1", "prd_cv_dojo_tamberlo_lefty_monday_2"},
    {"prd_cv_dojo_tamberlo_right_tuesday_1", "prd_cv_dojo_tamberlo_lefty_tuesday_2"},
    {"prd_cv_dojo_tamberlo_lefty_wednesday_1", "prd_cv_dojo_tamberlo_right_wednesday_2"},
    {"prd_cv_dojo_tamberlo_right_thursday_1", "prd_cv_dojo_tamberlo_lefty_thursday_2"},
    {"prd_cv_dojo_tamberlo_lefty_friday_2", "prd_cv_dojo_tamberlo_right_friday_1"},
    {"prd_cv_dojo_tamberlo_right_saturday_2", "prd_cv_dojo_tamberlo_lefty_saturday_1"},
}};

constexpr int kDays = 7;
// Party ids follow this base: Monday is 200 + 0 + 1 = 201 and Sunday 207.
constexpr int kFirstParty = 200;
constexpr int kTutorialPages = 5;

}  // namespace

// A day outside 0 to 6 makes at() throw.
std::array<std::string_view, 2> VoiceCues(DayOfWeek day) { return kVoices.at(ToInt(day)); }

// Adding kDays first keeps the remainder from going negative: Sunday gives (0 + 7 - 1) % 7 = 6,
// Monday 0.
int TabOfWeekday(DayOfWeek day) { return (ToInt(day) + kDays - 1) % kDays; }

// The inverse of TabOfWeekday: tab 6 wraps to 0, Sunday.
DayOfWeek WeekdayOfTab(int tab) { return static_cast<DayOfWeek>((tab + 1) % kDays); }

std::vector<std::string> TutorialPages() {
  std::vector<std::string> pages;
  for (int page = 1; page <= kTutorialPages; ++page) {
    pages.push_back(fmt::format("Texture2D/Tutorial_Window/Training/tutorial_training_{:02}", page));
  }
  return pages;
}

// The server counts Monday 1 to Sunday 7.
int TrainingPartyOf(DayOfWeek day) { return kFirstParty + TabOfWeekday(day) + 1; }

// The order sets the priority: a missing entry overrides both flags, and play wins when recovery
// is enabled too.
PlayButtons PlayButtonsOf(bool hasEntry, bool enablePlay, bool enableRecovery) {
  if (!hasEntry) return PlayButtons::kNoTraining;
  if (enablePlay) return PlayButtons::kPlay;
  return enableRecovery ? PlayButtons::kRecover : PlayButtons::kPlayed;
}

std::string_view PlayLabel(PlayButtons buttons) {
  switch (buttons) {
    case PlayButtons::kNoTraining:
      return "無法挑戰";
    case PlayButtons::kPlay:
      return "戰鬥\n開始";
    case PlayButtons::kPlayed:
      return "已挑戰";
    // The recovery state has no label here and falls through to the empty text.
    case PlayButtons::kRecover:
      break;
  }
  return "";
}

std::string RecoveryCountText(int owned, int needed) {
  // Only the owned count is coloured, and only when short: 2 of 3 is, 3 of 3 is not.
  const std::string count = owned < needed
                                ? fmt::format("<color={}>{}</color>", PrjUtil::WARNING_COLOR_CODE, AmountText(owned))
                                : AmountText(owned);
  return count + "/" + AmountText(needed);
}

}  // namespace training

namespace training {

std::string MissionMessage(int missionConditions, const std::vector<Bonus>& bonuses) {
  // The colour tag opened here stays open across all bonus lines and is closed at the return.
  std::string message = fmt::format("\n打敗{}個強敵即可發動以下的附加效果！\n<color=#ff0000>", missionConditions);
  for (const Bonus& bonus : bonuses) {
    switch (bonus.type) {
      case 1:
        message += fmt::format("\n隊長技能使用次數{}回復", bonus.val);
        break;
      case 2:
        message += fmt::format("\n我方全體待機技能使用次數{}回復", bonus.val);
        break;
      case 3:
        message += fmt::format("\n再來一碗次數＋{}", bonus.val);
        break;
      case 4:
        message += fmt::format("\n我方全體體力{}％回復", bonus.val);
        break;
      case 5:
        message += fmt::format("\n我方全體ＭＰ＋{}", bonus.val);
        break;
      // An unknown type adds no line.
      default:
        break;
    }
  }
  return message + "</color>";
}

}  // namespace training

namespace training {

RecordPocket RecordPocketOf(const PocketFacts& facts) {
  const bool closed = !facts.hasChara || !facts.pocketExists || !facts.pocketOpen;
  RecordPocket look;
  // Frame 1 is a closed pocket, 2 an open one with a photo, 3 an open empty one.
  look.blank = closed ? 1 : (facts.hasPhoto ? 2 : 3);
  // Another member's bond photo in an open pocket is greyed but does not get the not-yet-released
  // mark.
  look.greyed = facts.hasPhoto && (closed || facts.otherBond);
  look.notYetReleased = facts.hasPhoto && closed;
  look.showsLevel = !closed;
  return look;
}

PartyPocket PartyPocketOf(const PocketFacts& facts) {
  PartyPocket look;
  if (facts.hasPhoto && facts.photoType == PhotoDef::Type::ABILITY) look.kind = 1;
  if (facts.hasPhoto && facts.photoType == PhotoDef::Type::PARAMETER) look.kind = 2;
  const bool open = facts.pocketExists && facts.pocketOpen;
  if (facts.hasPhoto) {
    // Status 2 serves two cases, a foreign bond photo and an open empty pocket. A closed pocket
    // gives 3 with a photo and 1 without.
    look.status = !open ? 3 : (facts.otherBond ? 2 : 0);
  } else {
    look.status = open ? 2 : 1;
  }
  // Statuses 0 and 2 arise only from open pockets, so the level shows exactly for those.
  look.showsLevel = look.status == 0 || look.status == 2;
  return look;
}

}  // namespace training
