// The dojo's rules: weekday names and host lines, the tab of a weekday, the day's party, and the play buttons.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/photo/photo_static_data.h"
#include "engine/base/date_time.h"

namespace training {

inline constexpr int kCoinItem = 30133;
inline constexpr int kRecoveryItem = 30100;
inline constexpr int kLeftHost = 223;
inline constexpr int kRightHost = 222;
inline constexpr int kShopCategory = 2100;
inline constexpr int kFirstStoryQuest = 50100;
inline constexpr std::string_view kVoiceSheet = "cv_dojo";
inline constexpr std::string_view kMusic = "prd_bgm0063";
inline constexpr std::string_view kTitle = "塔貝羅道場";
inline constexpr std::string_view kDeckTitle = "道場隊伍選擇";

// The host lines of a weekday: the first plays when the dojo gains control, the second when the first has ended.
std::array<std::string_view, 2> VoiceCues(DayOfWeek day);
// The tab of a weekday in the weekday ranking and own score windows: Monday first, Sunday last.
int TabOfWeekday(DayOfWeek day);
// The weekday of a tab of those windows.
DayOfWeek WeekdayOfTab(int tab);
// The five pages that the first visit shows after the masters' story.
std::vector<std::string> TutorialPages();
// The day's training party: 201 on Monday up to 207 on Sunday.
int TrainingPartyOf(DayOfWeek day);

// What the play and recovery buttons show.
enum class PlayButtons {
  kNoTraining,  // "無法挑戰", taking no touches.
  kPlay,        // "戰鬥\n開始".
  kRecover,     // The recovery button in its place.
  kPlayed,      // "已挑戰", greyed but taking touches.
};
PlayButtons PlayButtonsOf(bool hasEntry, bool enablePlay, bool enableRecovery);
std::string_view PlayLabel(PlayButtons buttons);

// "owned/needed", the owned count in the warning colour when it is short.
std::string RecoveryCountText(int owned, int needed);

}  // namespace training

namespace training {

struct Bonus {
  int type = 0;  // MASTER_SKILL 1, WAIT_SKILL 2, OKAWARI 3, HP 4, MP 5; others add nothing.
  int val = 0;
};
// The dojo mission's notice: how many strong enemies to beat, and the bonuses in red.
std::string MissionMessage(int missionConditions, const std::vector<Bonus>& bonuses);

}  // namespace training

namespace training {

// One photo pocket of a shown party member, as the ranking and record windows read it.
struct PocketFacts {
  bool hasChara = false;
  bool pocketExists = false;  // The member has a pocket list, and this pocket is in it.
  bool pocketOpen = false;
  bool hasPhoto = false;   // A photo that is not invalid.
  bool otherBond = false;  // A bond photo of another character.
  PhotoDef::Type photoType{};
};

// The own record window's pocket: its blank sprite (1 closed or no member, 2 a photo, 3 empty), whether the photo
// is greyed and marked as not released yet, and whether the pocket's level shows.
struct RecordPocket {
  int blank = 1;
  bool greyed = false;
  bool notYetReleased = false;
  bool showsLevel = false;
};
RecordPocket RecordPocketOf(const PocketFacts& facts);

// The ranked player's party window: the kind sprite (1 ability, 2 parameter, -1 none), the status sprite (0 none,
// 1 closed and empty, 2 open and empty or another's bond photo, 3 a photo in a closed pocket), and the level.
struct PartyPocket {
  int kind = -1;
  int status = 0;
  bool showsLevel = false;
};
PartyPocket PartyPocketOf(const PocketFacts& facts);

}  // namespace training
