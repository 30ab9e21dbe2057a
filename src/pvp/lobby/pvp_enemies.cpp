/*
 * Shows the opponents of a season and computes the strength of parties. GUIEnemy::Update and
 * GUIEnemyWindow::Fill follow the same path: they decide once whether the season is special, show
 * the party through ShowMember, take the numbers from StrengthOf, and pass the opponent to
 * GUIEnemyDifficulty. The special flag chooses the labels, the event marks and whether plasm is
 * shown. Both read pack.staticData directly, so the pack must come with it.
 */
#include "pvp/lobby/pvp_enemies.h"

#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "engine/ui/rich_text.h"
#include "ui/text/amount_text.h"

namespace pvp {
namespace {

using Difficulty = PvpDynamicData::EnemyInfo::Difficulty;

// Walks the icons and not the deck: an icon without a member is set up with null, which replaces
// the member of the opponent shown before, and members beyond the last icon are left out.
void ShowParty(const std::vector<Ref<IconCharaCtrl>>& icons, const DeckInfo& deck, int eventId, bool special) {
  for (int i = 0; i < Count(icons); ++i) {
    ShowMember(*icons.at(i), HasIndex(deck.deckData, i) ? deck.deckData.at(i) : nullptr, eventId, special);
  }
}

}  // namespace

void GUIEnemyDifficulty::ChangeDifficultyName(NameType type) const {
  const bool special = type == NameType::Special;
  view_.Txt_Hard->SetText(special ? DIFFICULTY_NAME_STR_SPECIAL_HARD : DIFFICULTY_NAME_STR_NORMAL_HARD);
  view_.Txt_Normal->SetText(special ? DIFFICULTY_NAME_STR_SPECIAL_NORMAL : DIFFICULTY_NAME_STR_NORMAL_NORMAL);
  view_.Txt_Easy->SetText(special ? DIFFICULTY_NAME_STR_SPECIAL_EASY : DIFFICULTY_NAME_STR_NORMAL_EASY);
}

// Each node is switched on every call, so a reused plate keeps no mark of its former opponent. A
// champion shows ChampGo at topRank 1 and RankerGo at any other value, with the number filled in
// only for the latter.
void GUIEnemyDifficulty::Setup(const PvpDynamicData::EnemyInfo& enemy) const {
  view_.HardGo->SetActive(enemy.difficulty == Difficulty::HARD);
  view_.NormalGo->SetActive(enemy.difficulty == Difficulty::NORMAL);
  view_.EasyGo->SetActive(enemy.difficulty == Difficulty::EASY);
  const bool champion = enemy.difficulty == Difficulty::CHAMPION;
  view_.ChampGo->SetActive(champion && enemy.oppUser.topRank == 1);
  view_.RankerGo->SetActive(champion && enemy.oppUser.topRank != 1);
  if (champion && enemy.oppUser.topRank != 1) view_.Num_TopRank->SetParams(enemy.oppUser.topRank);
}

EnemyStrength StrengthOf(const PvpDynamicData::EnemyInfo& enemy, const std::vector<BonusCharaData>& bonusCharas) {
  EnemyStrength strength;
  const DeckInfo& deck = enemy.deckInfo;
  for (int slot = 0; slot < Count(deck.deckData); ++slot) {
    const Shared<CharaPackData>& chara = deck.deckData.at(slot);
    // An empty slot is skipped but the slot number moves on, since photos are matched to members
    // by that number.
    if (!chara || !chara->dynamicData) continue;
    const DeckInfo::PhotoList photos =
        slot < Count(deck.equipPhotoList) ? deck.equipPhotoList.at(slot) : DeckInfo::PhotoList{};
    const PrjUtil::ParamPreset params = PrjUtil::CalcBattleParamByChara(*chara->dynamicData, photos, bonusCharas);
    strength.sums += params;
    // The board bonus goes into total only, never into sums. A member with a totalParam of 5000
    // and a board bonus of 300 adds 5300 to total, while sums grows by her own parameters. The
    // bonus counts once per member, so two members of one attribute bring it twice.
    strength.total += params.totalParam();
    if (chara->staticData) {
      const CharaDef::AttributeType attribute = chara->staticData->baseData.attribute;
      if (const auto board = enemy.pelkaBoardParamMap.find(attribute); board != enemy.pelkaBoardParamMap.end()) {
        strength.total += board->second.PelkaStatus();
      }
      CountAttribute(strength.attributes, attribute);
    }
  }
  strength.plasm = deck.CalcTotalPlasmPoint();
  return strength;
}

int OwnPartyStrength(const UserDeckData& deck) {
  int total = deck.CalcDeckPelkaStatusWithPhoto(false);
  const auto& board = DataManager::DmPelkaBoard().PelkaBoardBonusParamMap();
  // The bonus is added per character, not per attribute: a base of 20000 with two characters whose
  // attribute gives 300 ends at 20600. Ids of 0 or less, and characters without static data, add
  // nothing here.
  for (const int charaId : deck.charaIdList) {
    const auto chara = charaId > 0 ? DataManager::DmChara().GetCharaStaticData(charaId) : nullptr;
    if (!chara) continue;
    if (const auto entry = board.find(chara->baseData.attribute); entry != board.end()) {
      total += entry->second.PelkaStatus();
    }
  }
  return total;
}

std::optional<int> PointOddsOf(const PvpStaticData& season, Difficulty difficulty) {
  // The first matching row wins if a strength occurs twice. No match gives nullopt and not 0,
  // which leaves the wording of that case to PointFactorText.
  for (const auto& row : season.oppBonusList) {
    if (row->strength == ToInt(difficulty)) return row->pointOdds;
  }
  return std::nullopt;
}

void ShowMember(IconCharaCtrl& icon, const Shared<CharaPackData>& chara, int eventId, bool special) {
  icon.Setup(chara, IconCharaCtrl::SortType::LEVEL, false, nullptr, special ? eventId : 0, -1, 0);
  // Comes after Setup, so that the marks are off whatever Setup did with them; the event id passed
  // for a normal season is 0 as well.
  if (!special) icon.DispMarkEvent(false, false);
}

void ShowOwnMember(IconCharaCtrl& icon, const Shared<CharaPackData>& chara, int eventId, bool special) {
  ShowMember(icon, chara, eventId, special);
  icon.DispPhotoPocketLevel(true);
}

// difficulty_ is built from view_, so view_ has to stay declared before it in the class: members
// are initialised in the order of declaration.
GUIEnemy::GUIEnemy(Node& item) : view_(item), difficulty_(view_.Difficulty) {}

void GUIEnemy::Update(const PvpDynamicData::EnemyInfo& enemy, const PvpPackData& pack,
                      const std::vector<BonusCharaData>& bonusCharas) {
  const bool special = pack.staticData->type == PvpStaticData::Type::SPECIAL;
  ShowParty(view_.iconCharaList, enemy.deckInfo, pack.staticData->spEventId, special);
  const EnemyStrength strength = StrengthOf(enemy, bonusCharas);
  view_.Mark_TotalAttack->SetParams(AmountText(strength.total));
  view_.Mark_TotalPlasm->GetNode().SetActive(special);
  // In a normal season the plasm text keeps its old value, which does not show because its node
  // was just switched off.
  if (special) view_.Mark_TotalPlasm->SetParams(AmountText(strength.plasm));
  view_.NpcObj->SetActive(enemy.deckInfo.isNpc);
  view_.Num_Pvppt->SetParams(PointFactorText(PointOddsOf(*pack.staticData, enemy.difficulty)));
  // Another player's name is shown as it is, never read as markup.
  view_.Txt_FriendName->SetText(ui::EscapeMarkup(enemy.userName));
  view_.Num_Rank->SetParams(enemy.userLevel);
  difficulty_.ChangeDifficultyName(special ? GUIEnemyDifficulty::NameType::Special
                                           : GUIEnemyDifficulty::NameType::Normal);
  difficulty_.Setup(enemy);
  view_.BaseChamp->SetActive(enemy.difficulty == Difficulty::CHAMPION);
}

GUIEnemyWindow::GUIEnemyWindow(Node& root) : view_(root), difficulty_(view_.Difficulty), slots_(view_.members, false) {
  // The status picture is the same for all pockets and is set once here; ShowParty later only
  // switches its node on or off.
  for (const TrainingPartySlots::Slot& slot : slots_.Slots()) {
    for (const TrainingPartySlots::Pocket& pocket : slot.pockets) pocket.status->Replace(1);
  }
}

// Within this class the name means this method and hides the function of the same name above,
// which handles plain icons without pockets.
void GUIEnemyWindow::ShowParty(const DeckInfo& deck, int eventId, bool special) const {
  for (int i = 0; i < Count(slots_.Slots()); ++i) {
    const TrainingPartySlots::Slot& slot = slots_.Slots()[i];
    const Shared<CharaPackData> chara = HasIndex(deck.deckData, i) ? deck.deckData[i] : nullptr;
    ShowMember(*slot.chara, chara, eventId, special);
    const std::vector<CharaDynamicData::PPParam> steps =
        chara && chara->dynamicData ? chara->dynamicData->PhotoPocket() : std::vector<CharaDynamicData::PPParam>{};
    // Every pocket is written, filled or not, so nothing remains from the last opponent. A missing
    // member, photo or step is passed to EnemyPocketOf as no type or step 0, and the look it
    // returns decides the kind, the blank mark and the level text.
    for (int k = 0; k < Count(slot.pockets); ++k) {
      const Shared<PhotoPackData> photo =
          HasIndex(deck.equipPhotoList, i) && HasIndex(deck.equipPhotoList[i], k) ? deck.equipPhotoList[i][k] : nullptr;
      const bool valid = photo && !photo->IsInvalid() && photo->staticData;
      const EnemyPocket look = EnemyPocketOf(valid ? std::optional(photo->staticData->baseData.type) : std::nullopt,
                                             HasIndex(steps, k) ? steps[k].Step : 0);
      const TrainingPartySlots::Pocket& pocket = slot.pockets[k];
      pocket.kind->Replace(look.kind);
      pocket.status->GetNode().SetActive(look.blank);
      pocket.level->SetText(look.level);
    }
  }
}

void GUIEnemyWindow::Fill(const PvpDynamicData::EnemyInfo& enemy, const PvpPackData& pack,
                          const std::vector<BonusCharaData>& bonusCharas, DisAdvantageType disadvantage) {
  const bool special = pack.staticData->type == PvpStaticData::Type::SPECIAL;
  ShowParty(enemy.deckInfo, pack.staticData->spEventId, special);
  const EnemyStrength strength = StrengthOf(enemy, bonusCharas);
  // These three come from sums and so lack the board bonus, which the total below includes; the
  // figures need not agree.
  view_.Num_Atk->SetParams(AmountText(strength.sums.atk));
  view_.Num_Def->SetParams(AmountText(strength.sums.def));
  view_.Num_Hp->SetParams(AmountText(strength.sums.hp));
  // The two layouts exclude each other: a special season shows the event block with total and
  // plasm, a normal one the single total. Only the visible one gets its numbers.
  view_.Num_TotalAttack->GetNode().SetActive(!special);
  view_.Num_EventObj->SetActive(special);
  if (special) {
    view_.Num_TotalAttack_Event->SetParams(AmountText(strength.total));
    view_.Num_TotalPlasm_Event->SetParams(AmountText(strength.plasm));
  } else {
    view_.Num_TotalAttack->SetParams(AmountText(strength.total));
  }
  view_.Num_Pvppt->SetParams(PointFactorText(PointOddsOf(*pack.staticData, enemy.difficulty)));
  view_.Num_Player->SetParams(enemy.userLevel, ui::EscapeMarkup(enemy.userName));
  difficulty_.ChangeDifficultyName(special ? GUIEnemyDifficulty::NameType::Special
                                           : GUIEnemyDifficulty::NameType::Normal);
  difficulty_.Setup(enemy);
  view_.BaseChamp->SetActive(enemy.difficulty == Difficulty::CHAMPION);
  view_.NpcObj->SetActive(enemy.deckInfo.isNpc);
  // Lit for an attribute that the party has.
  for (int i = 0; i < Count(view_.enemyInfoList); ++i) view_.enemyInfoList.at(i).Setup(strength.attributes.at(i) > 0);
  view_.UnfavorableObj->SetActive(disadvantage != DisAdvantageType::None);
  view_.Txt_Unfavorable->SetText(DisAdvantageText(disadvantage));
}

}  // namespace pvp
