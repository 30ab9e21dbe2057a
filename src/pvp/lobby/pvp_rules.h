// The PvP lobby's rules as plain functions: the attribute disadvantage, the season of the top screen, the texts of
// defence tiers, timers, points and point factors, and the special mode's greeting.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/chara/chara_def.h"
#include "data/photo/photo_static_data.h"
#include "engine/base/date_time.h"
#include "engine/base/enums.h"
#include "engine/base/shared.h"

namespace pvp {

NAMED_ENUM(DisAdvantageType, None, LittleDisadvantage, Disadvantage, GreatDisadvantage);

// Characters of a party by attribute: RED, GREEN, BLUE, PINK, LIME, AQUA.
using AttributeCounts = std::array<int, 6>;
void CountAttribute(AttributeCounts& counts, CharaDef::AttributeType attribute);

// How badly the own party's attributes fare against the opponent's. A side with no counted character gives None.
DisAdvantageType DisAdvantageOf(const AttributeCounts& own, const AttributeCounts& opponent);
// The opponent window's warning; empty for None.
std::string DisAdvantageText(DisAdvantageType type);

// The NORMAL season the top screen describes: `id` while it runs; else the one before when it exists; else `id`.
int SeasonForTopScreen(int id, bool idRuns, bool previousExists);

// A defence tier: "1勝", "3～9勝" up to the next tier, "10勝以上" for the last.
std::string DefenseTierText(int winNum, std::optional<int> nextWinNum);

// Minutes and two-digit seconds, without hours: 1:02:05 left reads "2:05".
std::string RecoveryTimerText(std::int64_t secondsLeft);

// A point factor of hundredths in its shortest form: 100 is "1", 150 "1.5"; none is "1".
std::string PointFactorText(std::optional<int> pointOdds);

// A photo pocket of an opponent's slot in the confirmation window: the kind sprite (INVALID for none), whether the
// blank marker shows, and the level text. `photo` is the equipped photo's type, none for an empty or invalid one;
// `step` is the step of the character's pocket.
struct EnemyPocket {
  PhotoDef::Type kind = PhotoDef::Type::INVALID;
  bool blank = true;
  std::string level;
};
EnemyPocket EnemyPocketOf(std::optional<PhotoDef::Type> photo, int step);

// PvP points as the lobby writes them, their thousands grouped: 1200 reads "1,200pt".
std::string PvpPointText(std::int64_t points);

// The special mode's greeting, by index of the scene's voice list.
NAMED_ENUM(LobbyVoice, Menu, AfterOrganize, AfterWin, AfterLose, Touch);
inline constexpr std::array<const char*, 5> kLobbyVoiceNames{
    "prd_cv_dojo_training_menu", "prd_cv_dojo_training_after_organize", "prd_cv_dojo_training_after_win",
    "prd_cv_dojo_training_after_lose", "prd_cv_dojo_training_touch"};
inline constexpr const char* kLobbyVoiceSheet = "cv_dojo";
// `battleResult` is 1 for a win and 2 for a loss; `releasedVoice` the voice of the newest released effect that has
// one. The cue to play.
std::string GreetingVoice(bool isReturnFromBattle, int battleResult, bool isReturnFromPvpDeck,
                          const std::string& releasedVoice);

// What the special season says after a battle: each story that it unlocked, and its streak or cheer reward.
std::string ReleasedStoryText(const std::string& scenarioName);
struct SpecialRewardNotice {
  std::string title;
  std::string text;
};
// `specialRewardType` 1 is the streak reward, 2 the cheer reward; any other is without words.
SpecialRewardNotice SpecialRewardTexts(int specialRewardType);

// The difficulty tab that the special season opens on: the one last chosen in that season, and NORMAL (1) in a
// season seen for the first time, which becomes the last one played.
struct SpecialTab {
  int lastPlaySeasonId = 0;
  int tab = 0;
};
SpecialTab SpecialTabAtEntry(int seasonId, int lastPlaySeasonId, int currentTab);

// The stage of a season as the lobby names it: the trait of its stage preset, as a quest on that stage has it
// ("運動場"), and whether it is played at night.
struct StageTraits {
  std::string name;
  bool night = false;
};
StageTraits StageTraitsOf(const std::string& stagePresetId);

// The lobby's culture: its abbreviated weekday names, Sunday first.
inline constexpr std::array<const char*, 7> kLobbyDayNames{"日", "一", "二", "三", "四", "五", "六"};
// A day of the defence window: "6月11日(四)", the weekday in the lobby's culture.
std::string DefenseDayText(DateTime day);

}  // namespace pvp

struct CampaignPvpCoinData;
namespace pvp {

// The PvP coin campaign that shows: of those running at `now`, the one with the highest id; its end is the
// countdown's. None when none runs.
Shared<CampaignPvpCoinData> ChosenCoinCampaign(const std::vector<Shared<CampaignPvpCoinData>>& campaigns, DateTime now);

}  // namespace pvp

class UserOptionData;
namespace pvp {

// What leaving the lobby sends: the options as they stand now, with only the lobby's own choices (the last special
// season and the difficulty tab) of `lobby` laid over them; none when those are unchanged.
std::optional<UserOptionData> OptionsAtLeaving(const UserOptionData& stored, const UserOptionData& lobby);

}  // namespace pvp
