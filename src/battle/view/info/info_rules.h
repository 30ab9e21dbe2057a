// The information window's rules as plain functions: the paging of the party, the texts of the status tab, the rows of
// the skill tab and the heights of rows and balloons that grow with their text. The window and the balloons only show
// what these work out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/rules/state/chara.h"
#include "data/chara/bonus_chara_data.h"

class CharaPackData;

namespace battle {

// The kind label of a member's miracle, in the skill tab and in the buff descriptions that name it.
inline constexpr std::string_view kMiracleLabel = "奇蹟";

// A skill row's height for up to three lines of effect, and what each further line adds.
inline constexpr float SPECIALY_ATTACK_DEFAULT_Y = 118.0f;
inline constexpr float SKILL_UI_TEXT_SIZE = 22.0f;
inline constexpr int SKILL_UI_DEFAULT_LINE_NUM = 3;
// The miracle balloon's height for up to five lines, and what each further line adds.
inline constexpr float PELKANO_MIRACLE_DEFAULT_Y = 190.0f;
inline constexpr float PELKANO_MIRACLE_UI_TEXT_SIZE = 24.0f;
inline constexpr int PELKANO_MIRACLE_UI_DEFAULT_LINE_NUM = 5;

// One row of the skill tab.
struct InfoSkill {
  std::string typ;
  std::string name;
  std::string effect;
  // 0 shows no level; -1 is locked until the first wild release, -2 - n until photo-pocket stage n.
  int level = 0;
  // The order-card mark, shown above 0.
  int synergy = 0;
  // 0 hides it; negative shows "-".
  int mp = 0;
};

// The member shown when the window asks for `idx` of a party of `count`: paging wraps once either way.
int WrapInfoIndex(int idx, int count);

// An event bonus in thousandths as a multiplier: 500 is "x1.5", below 1 the empty text.
std::string BonusString(int bns);
// Tenths of a percent: 125 is "12.5%", 120 is "12%".
std::string AvoidText(int tenths);
// A board bonus beside its number: "+" and the bonus above 0, else empty.
std::string BoardPlusText(int bonus);
// "Lv.<size=24>" level "/" limit "</size>".
std::string LevelText(int level, int limit);
// A gauge's fill for `have` of `need`; full when nothing more is needed.
float GaugeFill(long long have, long long need);

// The order-card mark of a member's miracle: 0 without one or before it is at its maximum, else by its synergy flag.
int SynergyMarkOf(const Chara& chr);

// The five rows of the skill tab: the miracle (or the note that there is none), the special attack, the waiting skill,
// the trait and the miracle trait; a row that the member lacks is none.
std::vector<std::optional<InfoSkill>> InfoSkillsOf(const Friends& ply, const CharaPackData& p);

// The height of a skill row whose effect has these lines, and of the miracle balloon.
float SkillRowHeight(std::string_view effect);
float MiracleBalloonHeight(std::string_view text);
// "Param01" of a level or MP: the number, or "-" when negative.
std::string LevelOrDash(int value);
// The lock of a skill row below 0.
std::string LockText(int level);

// What the status tab shows of a member.
struct InfoStatusValues {
  std::string level;
  float levelFill = 1;
  std::string bond;
  float bondFill = 1;
  std::string bondEvent;
  bool eventShown = false;
  struct Row {
    std::string num;
    std::string board;
    std::string event;
    bool eventGradient = false;
  };
  Row total, yasei, hp, atk, def, avoid, pelkano;
};
// `bonus` is the member's first event bonus, or none; `need` and `needK` are the experience and bond experience of
// the next level, 0 at the top; `maxKizunaLevel` is the bond's top before limit releases.
InfoStatusValues InfoStatusOf(const Friends& ply, const CharaPackData& p, const BonusCharaData* bonus, int wildPoint,
                              long long need, long long needK, int maxKizunaLevel);

}  // namespace battle
