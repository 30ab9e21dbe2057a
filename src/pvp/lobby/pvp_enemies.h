// The opponents of a season: the plates of the lists, their difficulty marks, and the confirmation window.
#pragma once

#include <optional>

#include "data/chara/bonus_chara_data.h"
#include "data/deck/user_deck_data.h"
#include "data/pvp/pvp_pack_data.h"
#include "pvp/lobby/pvp_rules.h"
#include "pvp/lobby/pvp_views.h"
#include "pvp/training/training_rank_windows.h"
#include "ui/scroll/typed_grid.h"

namespace pvp {

// The labels of the difficulties differ between the seasons' kinds.
class GUIEnemyDifficulty {
 public:
  MEMBER_ENUM(NameType, Normal, Special);
  static constexpr const char* DIFFICULTY_NAME_STR_NORMAL_HARD = "強勁";
  static constexpr const char* DIFFICULTY_NAME_STR_NORMAL_NORMAL = "相當";
  static constexpr const char* DIFFICULTY_NAME_STR_NORMAL_EASY = "容易";
  static constexpr const char* DIFFICULTY_NAME_STR_SPECIAL_HARD = "激戰";
  static constexpr const char* DIFFICULTY_NAME_STR_SPECIAL_NORMAL = "熱戰";
  static constexpr const char* DIFFICULTY_NAME_STR_SPECIAL_EASY = "較量";

  explicit GUIEnemyDifficulty(PvpDifficultyView view) : view_(std::move(view)) {}
  void ChangeDifficultyName(NameType type) const;
  void Setup(const PvpDynamicData::EnemyInfo& enemy) const;

 private:
  PvpDifficultyView view_;
};

// What a plate and the window show of the opponent's party.
struct EnemyStrength {
  PrjUtil::ParamPreset sums;
  int total = 0;
  int plasm = 0;
  AttributeCounts attributes{};
};
EnemyStrength StrengthOf(const PvpDynamicData::EnemyInfo& enemy, const std::vector<BonusCharaData>& bonusCharas);

// A party member's icon in the lobby, with her level: a special season's event marks her as its bonus character, and a
// normal season shows no event marks at all.
void ShowMember(IconCharaCtrl& icon, const Shared<CharaPackData>& chara, int eventId, bool special);
// The player's own: her photo pockets' level shows too.
void ShowOwnMember(IconCharaCtrl& icon, const Shared<CharaPackData>& chara, int eventId, bool special);

// The player's own party's strength: its characters with their photos, and the own board's bonus of each one's
// attribute.
int OwnPartyStrength(const UserDeckData& deck);

// The point factor of a difficulty: the first opponent bonus row of that strength.
std::optional<int> PointOddsOf(const PvpStaticData& season, PvpDynamicData::EnemyInfo::Difficulty difficulty);

// One opponent plate.
class GUIEnemy {
 public:
  explicit GUIEnemy(Node& item);

  void Update(const PvpDynamicData::EnemyInfo& enemy, const PvpPackData& pack,
              const std::vector<BonusCharaData>& bonusCharas);
  Ref<CguiButtonCtrl> Button() const { return view_.Pvp_ListBar_Friend; }

 private:
  PvpEnemyView view_;
  GUIEnemyDifficulty difficulty_;
};

// The confirmation of an opponent before the battle.
class GUIEnemyWindow {
 public:
  explicit GUIEnemyWindow(Node& root);

  void Fill(const PvpDynamicData::EnemyInfo& enemy, const PvpPackData& pack,
            const std::vector<BonusCharaData>& bonusCharas, DisAdvantageType disadvantage);
  Ref<CguiOpenWindowCtrl> Window() const { return view_.window; }

 private:
  // The opponent's slots with the season's event on their icons, and the kinds of their photos; the slots beyond the
  // party empty.
  void ShowParty(const DeckInfo& deck, int eventId, bool special) const;

  PvpDeckWindowView view_;
  GUIEnemyDifficulty difficulty_;
  TrainingPartySlots slots_;
};

}  // namespace pvp
