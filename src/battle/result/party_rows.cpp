/*
 * Counts each party slot's level and bond from their values before the battle up to the present
 * ones, then plays the flashes for what rose. Setup fills one SlotCount per deck entry in the
 * shared ResultState, and the later methods walk those counts by the same index as the board's
 * rows. The caller runs UpdateChara each frame until it returns true and then LevelupChara, which
 * moves s.levelup from 0 to 3; SkipChara is the tap's shortcut through both. The "before" fields
 * of a slot are the running values on show, so the true starting levels are kept in the scene's
 * arguments.
 */
#include "battle/result/party_rows.h"

#include <fmt/format.h>

#include "battle/result/result_rules.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/collections.h"

namespace battle::result {
namespace {

using AmimeType = CguiAECtrl::AmimeType;

constexpr std::string_view kNormal = "NORMAL";

// An index outside the list gives T's empty value, 0 for a number, so a list shorter than the deck
// does no harm.
template <class T>
T At(const std::vector<T>& list, int index) {
  return HasIndex(list, index) ? list[static_cast<std::size_t>(index)] : T{};
}

// A true result means that charaId and its dynamicData may both be dereferenced; the loops below
// skip the other slots.
bool HasChara(const SlotCount& count) {
  return count.charaId && !count.charaId->IsInvalid() && count.charaId->dynamicData;
}

// The returned function gives the exp needed to leave a level, and 0 from the cap on without
// asking the table. With a cap of 50, level 49 is looked up and level 50 gives 0. Id and cap are
// captured by value, so it may outlive this call.
Requirement LevelTable(int charaId, int cap) {
  return [charaId, cap](int level) -> std::int64_t {
    return level >= cap ? 0 : DataManager::DmChara().GetExpByNextLevel(charaId, level);
  };
}
Requirement BondTable(int charaId, int cap) {
  return [charaId, cap](int level) -> std::int64_t {
    return level >= cap ? 0 : DataManager::DmChara().GetKizunaExpForNextLevel(charaId, level);
  };
}

// A cap mark waits at its start while there is a requirement, and stands at its end at the cap.
void PrepareMax(AEImage& mark, std::int64_t base) {
  mark.autoPlay = false;
  mark.playLoop = false;
  mark.SetPlayInTime(0);
  mark.SetPlayTime(0);
  mark.SetPlayOutTime(base > 0 ? 0 : mark.duration());
}

// The bond bonus that an entry of the end answer names: an event's, a campaign's, or none.
std::string_view BondColourOf(const std::vector<Protocol::KizunaBonus>* bonuses, int charaId) {
  if (!bonuses) return kNormal;
  // Two passes, so that an event bonus anywhere in the list wins over a campaign bonus that stands
  // before it.
  for (const auto& entry : *bonuses) {
    if (entry.chara_id == charaId && entry.chara_bonus_point > 0) return "EVENT";
  }
  for (const auto& entry : *bonuses) {
    if (entry.chara_id == charaId && entry.bonus_point > 0) return "CAMPAIGN";
  }
  return kNormal;
}

}  // namespace

PartyRows::PartyRows(ResultScreen& screen) : screen_(screen) {
  for (GUIChara* rows : screen_.gui->AllRows()) rows->CreateIcons();
}

// The icons are destroyed through screen_.gui, so the GUI must still exist when this object goes.
PartyRows::~PartyRows() {
  for (GUIChara* rows : screen_.gui->AllRows()) rows->DestroyIcons();
}

void PartyRows::OnEnableScene() {
  if (screen_.Shows()) Setup(screen_.Rows());
}

// Training and PvP have no helper, whatever deckHelperIndex holds, so all their rows show exp and
// bond.
bool PartyRows::IsHelperSlot(int slot) const {
  return !screen_.Training() && !screen_.Pvp() && slot == screen_.Args().deck.deckHelperIndex;
}

// Compares with the level in the arguments, not with count.levelBefore: the count-up raises that
// one to levelAfter, and the test would turn false just when the flashes need it. BondRose does
// the same for bonds.
bool PartyRows::LevelRose(int slot) const {
  const SlotCount& count = screen_.s.slots.at(static_cast<std::size_t>(slot));
  return HasChara(count) && At(screen_.Args().charaLevel, slot) < count.levelAfter;
}

bool PartyRows::BondRose(int slot) const {
  const SlotCount& count = screen_.s.slots.at(static_cast<std::size_t>(slot));
  return HasChara(count) && At(screen_.Args().kizunaLevel, slot) < count.kizunaAfter;
}

void PartyRows::ShowDevelopmentGains(const QuestStaticQuestOne& quest, int slot, const Requirement& levels,
                                     const Requirement& bonds, SlotCount& count) {
  // A development battle grants nothing: show a level and a bond gained.
  SceneBattleResultArgs& args = screen_.Args();
  const std::size_t i = static_cast<std::size_t>(slot);
  // A level of 2 or more also proves that the slot is in args.charaLevel, since At gives 0
  // otherwise; the .at below therefore cannot throw.
  if (count.levelBefore >= 2 && count.levelBefore < count.levelMax && levels(count.levelBefore - 1) > 0) {
    // The level is lowered in the arguments too, because LevelRose reads it there and would
    // otherwise see no gain.
    args.charaLevel.at(i) = --count.levelBefore;
    const std::int64_t half = quest.charaExp / 2;
    // Half of the exp lies on each side of the level-up. With 100 exp and a requirement of 300,
    // the count runs from 250 to 300 and on to 50 in the next level.
    count.lvexpAfter = half;
    count.lvexpBefore = levels(count.levelBefore) - half;
  }
  if (count.kizunaBefore >= 2) {
    args.kizunaLevel.at(i) = --count.kizunaBefore;
    std::int64_t gain = quest.kizunaExp;
    // The + 99 rounds up to a whole point: 33 with a ratio of 10 gives (33 × 110 + 99) / 100 = 37,
    // where plain division would give 36.
    if (quest.kizunabonusCharaId == count.charaId->id) gain = (gain * (quest.kizunabonusRatio + 100) + 99) / 100;
    count.kizunaExpAfter = gain / 2;
    count.kizunaExpBefore = bonds(count.kizunaBefore) - gain / 2;
  }
}

void PartyRows::Setup(GUIChara& gc) {
  SceneBattleResultArgs& args = screen_.Args();
  ResultState& s = screen_.s;
  s.slots.clear();
  // Points into the end answer instead of copying it, so that answer must stay in place during
  // this call. It remains null for training or a missing answer, and the bond text then takes the
  // normal colour.
  const std::vector<Protocol::KizunaBonus>* bonuses = nullptr;
  if (screen_.Pvp() && s.pvpResult) {
    bonuses = &s.pvpResult->KizunaBonus;
  } else if (!screen_.Training() && !screen_.Pvp()) {
    if (const auto& end = DataManager::DmQuest().LastQuestEndResponse) bonuses = &end->KizunaBonus;
  }
  const auto quest = args.quest.staticOneData ? args.quest.staticOneData->questOne : nullptr;
  // The smaller of the two counts keeps the .at calls on the deck and the rows within range.
  const int rows = std::min(Count(args.deck.deckData), Count(gc.rows));
  for (int i = 0; i < rows; ++i) {
    const CharaRowView& row = gc.rows.at(static_cast<std::size_t>(i));
    const Ref<IconCharaCtrl>& icon = gc.CharaIcon.at(static_cast<std::size_t>(i));
    SlotCount count;
    count.charaId = count.kizunaId = args.deck.deckData.at(static_cast<std::size_t>(i));
    const bool has = HasChara(count);
    row.Chara->SetActive(has);
    const bool helper = IsHelperSlot(i);
    if (row.Helper) row.Helper->SetActive(helper);
    row.ExpGroup->SetActive(!helper);
    row.HeartGroup->SetActive(!helper);
    if (!has) {
      // An empty slot still gets its entry, with null characters, so that slot i stays row i for
      // all the later loops.
      count.charaId = count.kizunaId = nullptr;
      s.slots.push_back(count);
      continue;
    }
    const CharaDynamicData& chara = *count.charaId->dynamicData;
    const int id = count.charaId->id;

    count.levelBefore = At(args.charaLevel, i);
    count.levelAfter = chara.level;
    count.levelMax = chara.limitLevel;
    count.lvexpAfter = chara.exp;
    count.lvexpBefore = At(args.charaExp, i);
    Requirement levels = LevelTable(id, count.levelMax);
    count.kizunaBefore = At(args.kizunaLevel, i);
    count.kizunaAfter = chara.kizunaLevel;
    count.kizunaMax = CharaStaticBase::maxKizunaLevel() + chara.kizunaLimitOverNum;
    count.kizunaExpAfter = chara.kizunaExp;
    count.kizunaExpBefore = At(args.kizunaExp, i);
    Requirement bonds = BondTable(id, count.kizunaMax);

    // Must come before the bases below, since it can lower levelBefore and the base has to belong
    // to the lowered level.
    if (args.debug && !screen_.Training() && !helper && quest) ShowDevelopmentGains(*quest, i, levels, bonds, count);
    // The base is what the shown level requires in full; 0 marks a character at its cap.
    count.lvexpBase = count.levelBefore < count.levelMax ? levels(count.levelBefore) : 0;
    count.kizunaExpBase = count.kizunaAfter < count.kizunaMax ? bonds(count.kizunaBefore) : 0;

    // The gain is worked out now, while the count still holds the starting values; UpdateChara and
    // SkipChara overwrite them. The text stays hidden until one of those two runs.
    row.CharaExp->SetText(
        EarnedText(Earned(count.levelBefore, count.lvexpBefore, count.levelAfter, count.lvexpAfter, levels)));
    row.CharaExp->GetNode().SetActive(false);
    PrepareMax(*row.LevelMax, count.lvexpBase);
    icon->Setup(count.charaId, IconCharaCtrl::SortType::LEVEL, false, nullptr, helper ? 0 : args.battleArgs.eventId, -1,
                args.battleArgs.questOneId);
    // These battles show no event marks. They are cleared before the colour below is chosen from
    // the icon's exp mark.
    if (screen_.Training() || screen_.Pvp()) icon->DispMarkEvent(false, false);
    // Needs the icon already set up, as the colour follows the icon's own mark. A helper's exp
    // group is hidden, so its colour is left alone.
    if (!helper)
      row.CharaExp->SetTextColor(
          row.CharaExpColors->GetGameObjectById(std::string(icon->IsDispMarkExpUp() ? "EXP" : kNormal)));

    row.CharaHrt->SetText(
        EarnedText(Earned(count.kizunaBefore, count.kizunaExpBefore, count.kizunaAfter, count.kizunaExpAfter, bonds)));
    row.CharaHrt->SetTextColor(
        row.CharaHrtColors->GetGameObjectById(std::string(screen_.Training() ? kNormal : BondColourOf(bonuses, id))));
    row.CharaHrt->GetNode().SetActive(false);
    PrepareMax(*row.KizunaMax, count.kizunaExpBase);
    ShowLevel(row, icon, count);
    ShowBond(row, count);
    s.slots.push_back(count);
  }
  // Rows beyond the deck are hidden first, because the blanks below are shown according to which
  // rows are active.
  for (int i = rows; i < Count(gc.rows); ++i) gc.rows.at(static_cast<std::size_t>(i)).Chara->SetActive(false);
  for (int i = 0; i < Count(gc.Blank); ++i) {
    // A blank with no row of its own index counts as uncovered and is shown.
    const bool rowShown = HasIndex(gc.rows, i) && gc.rows.at(static_cast<std::size_t>(i)).Chara->IsActive();
    gc.Blank.at(static_cast<std::size_t>(i))->SetActive(!rowShown);
  }
  s.kizunaUp = 0;
}

// Text, icon and gauge all read the slot's running values, so callers must store the new level,
// exp and base before this call.
void PartyRows::ShowLevel(const CharaRowView& row, const Ref<IconCharaCtrl>& icon, const SlotCount& count) const {
  row.CharaLv->SetText(fmt::format("Lv.{}", count.levelBefore));
  icon->SetupLevel(count.levelBefore);
  row.CharaExpGage->SetFill(GaugeFill(count.lvexpBefore, count.lvexpBase));
}

void PartyRows::ShowBond(const CharaRowView& row, const SlotCount& count) const {
  row.CharaKz->SetText(fmt::format("友好值Lv.{}", count.kizunaBefore));
  row.CharaHrtGage->SetFill(GaugeFill(count.kizunaExpBefore, count.kizunaExpBase));
}

bool PartyRows::UpdateChara(GUIChara& gc) {
  ResultState& s = screen_.s;
  const float dt = TimeManager::DeltaTime();
  bool final = true;
  for (int i = 0; i < Count(s.slots); ++i) {
    SlotCount& count = s.slots[static_cast<std::size_t>(i)];
    if (!HasChara(count)) continue;
    const CharaRowView& row = gc.rows.at(static_cast<std::size_t>(i));
    row.CharaExp->GetNode().SetActive(true);
    row.LevelMax->autoPlay = true;
    // CountRow works on this copy; the results are written back to the slot below, so the next
    // frame goes on from there.
    Progress shown{count.levelBefore, count.lvexpBefore, count.lvexpBase};
    // A finished row leaves `final` as it is. One that moves clears it unless it arrives in this
    // very frame, so the result can be true in the same frame as the last step.
    if (IsFinal(shown, count.levelAfter, count.lvexpAfter)) continue;
    const CountStep step =
        CountRow(shown, count.levelAfter, count.lvexpAfter, dt, LevelTable(count.charaId->id, count.levelMax));
    if (step.gained > 0) SoundManager::Play("prd_se_friends_levelup_font");
    count.levelBefore = shown.level;
    count.lvexpBefore = shown.exp;
    count.lvexpBase = shown.base;
    ShowLevel(row, gc.CharaIcon.at(static_cast<std::size_t>(i)), count);
    final = final && IsFinal(shown, count.levelAfter, count.lvexpAfter);
  }
  // Bonds count in a loop of their own but in the same frame as the levels, so both gauges of a
  // row run together. Their level-ups make no sound here.
  for (int i = 0; i < Count(s.slots); ++i) {
    SlotCount& count = s.slots[static_cast<std::size_t>(i)];
    if (!HasChara(count)) continue;
    const CharaRowView& row = gc.rows.at(static_cast<std::size_t>(i));
    row.CharaHrt->GetNode().SetActive(true);
    row.KizunaMax->autoPlay = true;
    Progress shown{count.kizunaBefore, count.kizunaExpBefore, count.kizunaExpBase};
    if (IsFinal(shown, count.kizunaAfter, count.kizunaExpAfter)) continue;
    CountRow(shown, count.kizunaAfter, count.kizunaExpAfter, dt, BondTable(count.charaId->id, count.kizunaMax));
    count.kizunaBefore = shown.level;
    count.kizunaExpBefore = shown.exp;
    count.kizunaExpBase = shown.base;
    ShowBond(row, count);
    final = final && IsFinal(shown, count.kizunaAfter, count.kizunaExpAfter);
  }
  return final;
}

bool PartyRows::SkipChara(GUIChara& gc) {
  ResultState& s = screen_.s;
  bool moved = false;
  for (int i = 0; i < Count(s.slots); ++i) {
    SlotCount& count = s.slots[static_cast<std::size_t>(i)];
    if (!HasChara(count)) continue;
    const CharaRowView& row = gc.rows.at(static_cast<std::size_t>(i));
    row.CharaExp->GetNode().SetActive(true);
    row.CharaHrt->GetNode().SetActive(true);
    row.LevelMax->autoPlay = true;
    row.KizunaMax->autoPlay = true;
    if (!IsFinal({count.levelBefore, count.lvexpBefore, count.lvexpBase}, count.levelAfter, count.lvexpAfter)) {
      count.levelBefore = count.levelAfter;
      // The base is that of the final level, 0 at the cap, so that the gauge fits the exp set next
      // to it.
      count.lvexpBase = LevelTable(count.charaId->id, count.levelMax)(count.levelAfter);
      count.lvexpBefore = count.lvexpAfter;
      ShowLevel(row, gc.CharaIcon.at(static_cast<std::size_t>(i)), count);
      moved = true;
    }
    if (!IsFinal({count.kizunaBefore, count.kizunaExpBefore, count.kizunaExpBase}, count.kizunaAfter,
                 count.kizunaExpAfter)) {
      count.kizunaBefore = count.kizunaAfter;
      count.kizunaExpBase = BondTable(count.charaId->id, count.kizunaMax)(count.kizunaAfter);
      count.kizunaExpBefore = count.kizunaExpAfter;
      ShowBond(row, count);
      moved = true;
    }
  }
  // A tap that moved any row does nothing else; cutting the flashes short takes a further tap.
  if (moved) return false;
  // Ends the flashes of the present step but leaves s.levelup alone, as moving on is
  // LevelupChara's work. The result is therefore true only from step 3.
  switch (s.levelup) {
    case 0:
      return false;
    case 1:
      if (screen_.Args().userLevel < s.rankAfter) screen_.gui->RankAE->ForceEnd();
      for (int i = 0; i < Count(s.slots); ++i) {
        if (LevelRose(i)) gc.rows.at(static_cast<std::size_t>(i)).CharaAE->ForceEnd();
      }
      return false;
    case 2:
      for (int i = 0; i < Count(s.slots); ++i) {
        if (BondRose(i)) gc.rows.at(static_cast<std::size_t>(i)).KizunaAE->ForceEnd();
      }
      return false;
    default:
      return true;
  }
}

bool PartyRows::LevelupChara(GUIChara& gc) {
  ResultState& s = screen_.s;
  const bool rankRose = screen_.Args().userLevel < s.rankAfter;
  const auto rowAt = [&gc](int i) -> const CharaRowView& { return gc.rows.at(static_cast<std::size_t>(i)); };
  switch (s.levelup) {
    case 0:
      if (rankRose) screen_.gui->RankAE->PlayAnimation(AmimeType::START);
      for (int i = 0; i < Count(s.slots); ++i) {
        if (LevelRose(i)) rowAt(i).CharaAE->PlayAnimation(AmimeType::START);
      }
      s.levelup = 1;
      return false;
    case 1: {
      // All level flashes must have ended before any bond flash starts, so the slowest row holds
      // back the others.
      if (rankRose && screen_.gui->RankAE->IsPlaying()) return false;
      for (int i = 0; i < Count(s.slots); ++i) {
        if (LevelRose(i) && rowAt(i).CharaAE->IsPlaying()) return false;
      }
      // One sound serves all the bonds that rose, and none is played if no bond did.
      bool any = false;
      for (int i = 0; i < Count(s.slots); ++i) {
        if (LevelRose(i)) rowAt(i).CharaAE->PlayAnimation(AmimeType::END);
        if (!BondRose(i)) continue;
        rowAt(i).KizunaAE->PlayAnimation(AmimeType::START);
        any = true;
      }
      if (any) SoundManager::Play("prd_se_result_bond_levelup");
      s.levelup = 2;
      return false;
    }
    case 2:
      for (int i = 0; i < Count(s.slots); ++i) {
        // The closing motions start together, after the last bond flash has stopped.
        if (BondRose(i) && rowAt(i).KizunaAE->IsPlaying()) return false;
      }
      for (int i = 0; i < Count(s.slots); ++i) {
        if (BondRose(i)) rowAt(i).KizunaAE->PlayAnimation(AmimeType::END);
      }
      s.levelup = 3;
      return false;
    default:
      return true;
  }
}

}  // namespace battle::result
