/*
 * Runs the board shown after a won quest: it takes the values from before and after the battle
 * when the scene opens, then plays the difference forward page by page. UpdateNorm picks a handler
 * from s.page; the handlers raise that number themselves and Rematch writes it too. rankBefore,
 * expBefore and goldBefore are running counters that CountUp and Page2 move towards their After
 * partners, so the setup has to come before the first Update. A tap arrives as s.touch and first
 * finishes what still moves; a later one can turn the page.
 */
#include "battle/result/quest_board.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/result/result_rules.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/helper/data_manager_helper.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_util.h"
#include "engine/base/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/windows/quest/quest_skip_windows_ctrl.h"

namespace battle::result {
namespace {

using AmimeType = CguiAECtrl::AmimeType;
using DropType = QuestDropData::DropType;

constexpr int kCoin = ItemDef::ITEM_ID_T_COIN;
// The bonuses that a development battle makes up for its drops, from 0 to this.
constexpr int kDebugBonusTop = 3;

Requirement RankTable() {
  return [](int level) { return DataManager::DmUserInfo().GetExpByNextLevel(level); };
}

bool Shown(const Ref<AEImage>& ae) { return ae->GetNode().IsActive(); }
// Seeking clears the end until the next frame's update: an animation that has ended stays where it is.
void AtEnd(AEImage& ae) {
  if (!ae.end()) ae.SetPlayTime(ae.playOutTime());
}
// autoPlay doubles as the mark of an opened drop: SetupDrops clears it and Page2 sets it.
bool Revealed(const AEImage& ae) { return ae.autoPlay; }

// Both the drops and the coins decide from this one value, so they cannot disagree on whether the
// battle granted something.
Winnings WinningsFor(const SceneBattleResultArgs& args) {
  return WinningsOf(args.isSkip, args.debug, args.battleArgs.tutorialSequence != TutorialUtil::Sequence::INVALID,
                    DataManager::DmQuest().LastQuestEndResponse != nullptr);
}

// Rank 1 is row 0. A rank beyond the table takes the last row: with 100 rows, rank 120 reads index
// 99. An empty table gives 0.
int StaminaLimitAt(int rank) {
  const auto& levels = DataManager::DmServerMst().gameLevelInfoList;
  if (levels.empty()) return 0;
  const int index = std::clamp(rank - 1, 0, Count(levels) - 1);
  return levels[static_cast<std::size_t>(index)].staminaLimit +
         DataManager::DmTreeHouse().StaminaBonusData.staminaBonus;
}

}  // namespace

QuestBoard::QuestBoard(ResultScreen& screen, PartyRows& rows, BondWindow& bond, Rematch& rematch)
    : screen_(screen), rows_(rows), bond_(bond), rematch_(rematch) {
  screen_.gui->SkipBtn->AddOnClickListener(Callback<>(this, &QuestBoard::OnClickSkip),
                                           CguiButtonCtrl::SoundType::DISIDE);
}

void QuestBoard::OnEnableScene() {
  if (!screen_.Shows()) return;
  if (!screen_.Training() && !screen_.Pvp()) SetupRank();
  SetupDrops();
  SetupMissions();
  SetupSkip();
  GUI& gui = *screen_.gui;
  gui.Rematch->GetNode().SetActive(false);
  gui.SkipGroup->GetNode().SetActive(false);
}

bool QuestBoard::Update() {
  if (!screen_.Training() && !screen_.Pvp()) UpdateNorm();
  return true;
}

void QuestBoard::OnDisableScene() {
  for (const Ref<IconItemCtrl>& icon : screen_.s.dropIcon) {
    if (icon) icon->GetNode().Destroy();
  }
  screen_.s.dropIcon.clear();
}

// The result args hold the rank and experience from before the battle, the user data those after
// it. Whatever needs the starting values is worked out here, before CountUp moves them.
void QuestBoard::SetupRank() {
  ResultState& s = screen_.s;
  SceneBattleResultArgs& args = screen_.Args();
  const DataManagerUserInfo& user = DataManager::DmUserInfo();
  s.rankBefore = args.userLevel;
  s.rankAfter = user.level;
  s.expBefore = args.userExp;
  s.expAfter = user.exp;
  const Requirement next = RankTable();
  // Needs a lower rank with a known requirement. With userExp 100 and rank 10, where rank 9 needs
  // 500, half is 50: the display starts at rank 9 with 450 and ends at rank 10 with 50, so 100 is
  // earned.
  if (args.debug && s.rankBefore >= 2 && next(s.rankBefore - 1) > 0 && args.quest.staticOneData) {
    // A development battle grants nothing: show a rank gained.
    const std::int64_t half = args.quest.staticOneData->questOne->userExp / 2;
    s.rankAfter = s.rankBefore;
    args.userLevel = --s.rankBefore;
    s.expBefore = next(s.rankBefore) - half;
    s.expAfter = half;
  }
  s.expBase = next(s.rankBefore);
  screen_.gui->GetExp->SetText(EarnedText(Earned(s.rankBefore, s.expBefore, s.rankAfter, s.expAfter, next)));
  ShowRank();
  WindowGUI& win = *screen_.win;
  win.rankWinBefore->SetParams(s.rankBefore);
  win.rankWinAfter->SetParams(s.rankAfter);
  const int limitBefore = StaminaLimitAt(s.rankBefore);
  const int limitAfter = StaminaLimitAt(s.rankAfter);
  win.stamina01->SetActive(true);
  win.stamina02->SetParams(limitAfter);
  win.stamina02->GetNode().SetActive(limitBefore < limitAfter);
  // rankup is 0 with nothing to show, 1 for a window that is due, 2 once CountUp has opened it, 3
  // when StepWindows sees it fully open, and 0 again after ClickRankup. Page1Tap turns the page
  // only at 0.
  s.rankup = s.rankBefore < s.rankAfter ? 1 : 0;
}

void QuestBoard::ShowRank() const {
  const ResultState& s = screen_.s;
  screen_.gui->Rank->SetText(fmt::format("{}", s.rankBefore));
  screen_.gui->ExpGage->SetFill(GaugeFill(s.expBefore, s.expBase));
}

std::vector<QuestDropData> QuestBoard::DropsToShow() const {
  SceneBattleResultArgs& args = screen_.Args();
  std::vector<QuestDropData> drops;
  const Winnings winnings = WinningsFor(args);
  if (!screen_.Training() && !screen_.Pvp()) {
    if (winnings == Winnings::kAnswer) {
      drops = DataManager::DmQuest().LastQuestEndResponse->DropItemDataList;
    } else if (winnings == Winnings::kBattle) {
      // Numbers the drops across all waves and skips empty entries: a first wave of {A, none} and
      // a second of {B} give 1 and 2.
      int enemy = 0;
      for (const WavePackData& wave : args.quest.wavePackDataList) {
        for (const std::optional<ItemData>& item : wave.dropItemList) {
          if (!item) continue;
          drops.emplace_back(Protocol::DrewItem{
              .enemy_id = ++enemy, .item_id = item->id, .item_num = item->num, .drop_type = ToInt(DropType::Enemy)});
        }
      }
    }
    // Without this battle's end answer nothing was granted: none of the waves' drops is shown as won.
  }
  if (args.debug && !drops.empty()) {
    for (QuestDropData& drop : drops) {
      drop.PhotoBonusNum = GameRandom().Range(0, kDebugBonusTop);
      drop.CampaignBonusNum = GameRandom().Range(0, kDebugBonusTop);
      // ItemNum includes the photo bonus, and SetupDrops takes it off again: 5 items with a bonus
      // of 2 become 7 here and are shown as 5 with +2. The campaign bonus only switches a mark on
      // the icon.
      drop.ItemNum += drop.PhotoBonusNum;
    }
    QuestDropData term = drops.front();
    term.Type = DropType::Term;
    term.EnemyId = 0;
    QuestDropData photo = drops.front();
    photo.Type = DropType::PhotoMine;
    photo.EnemyId = 1;
    drops.push_back(term);
    drops.push_back(photo);
  }
  StableSort(drops, [](const QuestDropData& a, const QuestDropData& b) { return SortDropItem(a, b) < 0; });
  return drops;
}

void QuestBoard::ShowCoins() {
  ResultState& s = screen_.s;
  GUI& gui = *screen_.gui;
  SceneBattleResultArgs& args = screen_.Args();
  // The coins, for every mode: shown on the quest board.
  const bool granted = WinningsFor(args) != Winnings::kNothing;
  const int goldNum =
      args.quest.staticOneData && args.quest.staticOneData->questOne ? args.quest.staticOneData->questOne->goldNum : 0;
  const Coins coins = CoinsOf(goldNum, args.tryCount, DataManager::DmItem().GetUserItemData(kCoin).num, granted);
  // goldBefore is the number on display and goldAfter its end; Page2 uses gold as the speed of the
  // count.
  s.gold = coins.earned;
  s.goldAfter = coins.after;
  s.goldBefore = coins.before;
  gui.getCoin->SetText(AmountText(s.gold));
  gui.ownCoin->SetText(AmountText(s.goldBefore));
}

void QuestBoard::SetupDrops() {
  ResultState& s = screen_.s;
  GUI& gui = *screen_.gui;
  for (const Ref<IconItemCtrl>& icon : s.dropIcon) {
    if (icon) icon->GetNode().Destroy();
  }
  s.dropIcon.clear();
  const std::vector<QuestDropData> drops = DropsToShow();
  // Drops beyond the last slot are not shown: 25 drops on 20 slots give 20. Page2 takes this many
  // slots from the front of gui.drops, so it must not exceed them.
  shownDrops_ = std::min(Count(drops), Count(gui.drops));
  gui.NoDrop->SetActive(shownDrops_ == 0);
  for (int i = 0; i < Count(gui.drops); ++i) {
    const DropSlotView& slot = gui.drops[static_cast<std::size_t>(i)];
    slot.DropItem->SetActive(i < shownDrops_);
    if (i >= shownDrops_) continue;
    const QuestDropData& drop = drops[static_cast<std::size_t>(i)];
    const ItemData item(drop.ItemId, drop.ItemNum - drop.PhotoBonusNum);
    slot.DropItemBonus->SetText(drop.PhotoBonusNum < 1 ? std::string() : "+" + AmountText(drop.PhotoBonusNum));
    slot.DropItemBox->Replace(item.staticData ? std::max(1, ToInt(item.staticData->GetRarity())) : 1);
    slot.DropItemBox->GetNode().SetActive(true);
    slot.Icon_Item->SetActive(false);
    CguiAECtrl& opening = slot.DropItemAE->GetNode().Require<CguiAECtrl>();
    opening.PlayAnimation(AmimeType::START);
    // Cleared after PlayAnimation, so that the opening is chosen but waits, and Revealed answers
    // false until Page2 starts it.
    slot.DropItemAE->autoPlay = false;
    IconItemCtrl& icon = IconItemCtrl::Create(*slot.Icon_Item);
    icon.Setup(item, {.useInfo = true,
                      .isCampaign = drop.CampaignBonusNum > 0,
                      .gentei = drop.Type == DropType::Term,
                      .photoDrop = drop.Type == DropType::PhotoMine || drop.Type == DropType::PhotoHelper});
    // A tap on a drop is a tap on the page; a long press still tells what it is.
    icon.AddOnClickListener({this, [this](IconItemCtrl&) { screen_.s.touch = true; }});
    s.dropIcon.push_back(icon);
  }
  const float height = DropListHeight(shownDrops_);
  gui.ScrollContent->GetRect().SetSizeDelta({gui.ScrollContent->GetRect().SizeDelta().x, height});
  // A list that fits has nothing to scroll.
  gui.ScrollBar->SetActive(height > 0);
  for (const Ref<ui::ScrollView>& scroll : gui.ScrollContent->GetAllInParents<ui::ScrollView>(Search::kAll)) {
    scroll->ScrollTo(ui::ScrollView::End::kTop);
  }
  ShowCoins();
}

void QuestBoard::SetupMissions() {
  ResultState& s = screen_.s;
  SceneBattleResultArgs& args = screen_.Args();
  const int stamps = Count(screen_.gui->StampAE);
  // Copied before the skip offer fetches the shared pack again, which puts the flags after this battle in it.
  s.missionOld = args.quest.battleMissionPack ? args.quest.battleMissionPack->clearFlag : std::vector<bool>{};
  s.missionNew = WinningsFor(args) != Winnings::kNothing ? args.battleMissionStatus : std::vector<bool>{};
  // Both lists are padded with false to at least one flag per stamp, because the pages index them
  // by stamp. Two flags on three stamps get a third that is false, and an empty list cannot make
  // AllBefore true. Longer lists are not cut.
  s.missionOld.resize(static_cast<std::size_t>(std::max(stamps, Count(s.missionOld))), false);
  s.missionNew.resize(static_cast<std::size_t>(std::max(stamps, Count(s.missionNew))), false);
}

void QuestBoard::SetupSkip() {
  ResultState& s = screen_.s;
  SceneBattleResultArgs& args = screen_.Args();
  s.skippableFlag = false;
  const int questId = args.battleArgs.questOneId;
  if (questId < 1 || screen_.Training() || screen_.Pvp()) return;
  DataManagerQuest& quests = DataManager::DmQuest();
  const auto pack = quests.GetQuestOnePackData(questId);
  const auto pass = DataManager::DmMonthlyPack().PackInForce(TimeManager::Now());
  if (!pack || !pass) return;
  const auto missions = quests.GetBattleMissionPack(questId);
  // A missing pack means not cleared, whereas a pack without flags counts as cleared, since all_of
  // holds over an empty list.
  const bool allCleared = missions && std::ranges::all_of(missions->clearFlag, [](bool cleared) { return cleared; });
  s.skippableFlag = quests.CalcRestPlayNumByQuestOneId(questId) != 0 && pack->questOne->skippableFlag && allCleared &&
                    pass->SkippableFlag;
}

bool QuestBoard::AllBefore() const {
  return std::ranges::all_of(screen_.s.missionOld, [](bool achieved) { return achieved; });
}

// With atEnd false the caller sets the play time first, because the stamp goes on from wherever it
// stands; Page1 then follows it and updates StampAEnd.
void QuestBoard::ShowStamp(int index, bool atEnd) {
  AEImage& stamp = *screen_.gui->StampAE.at(static_cast<std::size_t>(index));
  stamp.GetNode().SetActive(true);
  if (atEnd) {
    AtEnd(stamp);
    screen_.s.StampAEnd.at(static_cast<std::size_t>(index)) = true;
  }
}

void QuestBoard::ShowComplete(bool atEnd) {
  AEImage& comp = *screen_.gui->StampCompAE;
  comp.GetNode().SetActive(true);
  if (!atEnd) return;
  AtEnd(comp);
  screen_.s.StampCompAEnd = true;
}

// autoPlay is raised even if the item never played, since Page1 takes it as the sign that the item
// has begun. MissionItemAEnd lets Page1 go on to the counts.
void QuestBoard::FinishMissionItem() {
  AEImage& item = *screen_.gui->MissionItemAE;
  item.autoPlay = true;
  AtEnd(item);
  screen_.s.MissionItemAEnd = true;
}

// One handler runs per frame, so a new page takes effect in the next frame. Taps are split off
// here for page 1 alone; Page2 reads s.touch itself.
void QuestBoard::UpdateNorm() {
  switch (screen_.s.page) {
    case 0:
      Page0();
      return;
    case 1:
      if (screen_.s.touch) {
        Page1Tap();
      } else {
        Page1();
      }
      return;
    case 2:
      Page2();
      return;
    case 3:
      Page3();
      return;
    default:
      Leave();
  }
}

// Lasts one frame. With missionOld {true, false, false} the first stamp appears finished here and
// the others are left to Page1. When all were achieved before, the complete mark and the item are
// finished too, and Page1 has only the counts left.
void QuestBoard::Page0() {
  ResultState& s = screen_.s;
  s.page = 1;
  screen_.basePanel->SetActive(true);
  screen_.backPanel->SetActive(true);
  screen_.TouchInFront(true);
  screen_.gui->BoardNorm->GetNode().SetActive(true);
  screen_.gui->BoardNorm->ExPlayAnimation({"START"});
  for (int i = 0; i < Count(s.StampAEnd); ++i) {
    if (s.missionOld.at(static_cast<std::size_t>(i))) ShowStamp(i, true);
  }
  if (AllBefore()) {
    ShowComplete(true);
    FinishMissionItem();
  }
}

void QuestBoard::Page1() {
  ResultState& s = screen_.s;
  GUI& gui = *screen_.gui;
  if (gui.BoardNorm->ExIsPlaying()) return;
  bool count = false;
  if (!Shown(gui.StampCompAE)) {
    // idle means that no stamp is moving, complete that none is missing. A new stamp starts only
    // while idle and then clears it, so they fall one at a time. With old {true, false, false} and
    // new {true, true, false}, the second stamp plays, the third clears complete, and once the
    // second has ended idle alone lets the counts begin.
    bool idle = true;
    bool complete = true;
    for (int i = 0; i < Count(s.StampAEnd); ++i) {
      AEImage& stamp = *gui.StampAE.at(static_cast<std::size_t>(i));
      const auto at = static_cast<std::size_t>(i);
      if (stamp.GetNode().IsActive()) {
        s.StampAEnd[at] = stamp.end();
        if (s.StampAEnd[at]) {
          AtEnd(stamp);
        } else {
          idle = false;
        }
      } else if (s.missionOld.at(at)) {
        ShowStamp(i, true);
      } else if (s.missionNew.at(at)) {
        if (idle) {
          stamp.SetPlayTime(0);
          ShowStamp(i, false);
          SoundManager::Play("prd_se_result_mission_stamp");
          idle = false;
        }
      } else {
        complete = false;
      }
    }
    // The mark plays before the counts, hence the return. A set that was complete before this
    // battle gets it finished and silent.
    if (idle && complete) {
      ShowComplete(AllBefore());
      if (!AllBefore()) SoundManager::Play("prd_se_result_mission_stamp_complete");
      return;
    }
    count = idle;
  } else if (gui.StampCompAE->end()) {
    s.StampCompAEnd = true;
    if (!s.MissionItemAEnd) {
      AEImage& item = *gui.MissionItemAE;
      if (!item.autoPlay) {
        item.autoPlay = true;
        item.SetPlayTime(0);
        if (AllBefore()) {
          FinishMissionItem();
        } else {
          SoundManager::Play("prd_se_result_quest_mission_complete");
        }
      } else if (item.end()) {
        FinishMissionItem();
      }
    }
    for (int i = 0; i < Count(s.StampAEnd); ++i) {
      if (gui.StampAE[static_cast<std::size_t>(i)]->GetNode().IsActive())
        AtEnd(*gui.StampAE[static_cast<std::size_t>(i)]);
    }
    AtEnd(*gui.StampCompAE);
    count = s.MissionItemAEnd;
  }
  // CountUp runs only when the stamps and the item are through, as && stops at a false count;
  // StepWindows is called either way, so the windows keep being stepped.
  StepWindows(count && CountUp());
}

// The player's rank and the party rows count side by side, then the rows show their flashes, then
// a due rank-up window opens. The counts and the flashes each return false until they are
// finished, which holds back what follows.
bool QuestBoard::CountUp() {
  ResultState& s = screen_.s;
  Progress rank{s.rankBefore, s.expBefore, s.expBase};
  if (!IsFinal(rank, s.rankAfter, s.expAfter)) {
    const CountStep step = CountRank(rank, s.rankAfter, s.expAfter, TimeManager::DeltaTime(), RankTable());
    for (int i = 0; i < step.gained; ++i) SoundManager::Play("prd_se_result_levelup_player");
    s.rankBefore = rank.level;
    s.expBefore = rank.exp;
    s.expBase = rank.base;
    ShowRank();
  }
  // Called outside the condition below, where || would skip it for as long as the rank still
  // counts.
  const bool rowsFinal = rows_.UpdateChara(screen_.Rows());
  if (!IsFinal(rank, s.rankAfter, s.expAfter) || !rowsFinal) {
    if (!s.expSE) {
      s.expSEHdl = SoundManager::Play("prd_se_result_exp_gain", true);
      s.expSE = true;
    }
    return false;
  }
  if (s.expSE) {
    s.expSEHdl.Stop();
    s.expSE = false;
  }
  if (!rows_.LevelupChara(screen_.Rows())) return false;
  if (s.rankup == 1) {
    // Moved on before the window opens, so that the next frames through here do not open it again.
    s.rankup = 2;
    CguiOpenWindowCtrl& window = *screen_.win->rankupWindow;
    window.Setup(std::nullopt, std::nullopt, PresetType::CLOSE, false,
                 CguiOpenWindowCtrl::Callback(this, &QuestBoard::ClickRankup));
    window.Open();
    SoundManager::Play("prd_se_result_levelup");
  }
  return true;
}

bool QuestBoard::ClickRankup(int /*index*/) {
  screen_.s.rankup = 0;
  return true;
}

void QuestBoard::StepWindows(bool ready) {
  ResultState& s = screen_.s;
  if (s.rankup == 2 && screen_.win->rankupWindow->FinishedOpen()) s.rankup = 3;
  bond_.Step(ready);
}

// Taps work in stages: first the stamps, the mark and the item, then the counts, then the page.
// With a stamp still falling, one tap ends it, the next sets the rank to its final values, and a
// third can turn the page if no window is pending.
void QuestBoard::Page1Tap() {
  ResultState& s = screen_.s;
  GUI& gui = *screen_.gui;
  bool unfinished = false;
  bool everyAchieved = true;
  for (int i = 0; i < Count(s.StampAEnd); ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (!s.missionOld.at(at) && !s.missionNew.at(at)) {
      everyAchieved = false;
      continue;
    }
    // Tested before ShowStamp, which puts the stamp at its end and would hide that this tap had
    // something to finish.
    if (!gui.StampAE[at]->GetNode().IsActive() || !gui.StampAE[at]->end()) unfinished = true;
    ShowStamp(i, true);
  }
  if (everyAchieved) {
    if (!Shown(gui.StampCompAE) || !gui.StampCompAE->end() || !s.MissionItemAEnd) unfinished = true;
    ShowComplete(true);
    FinishMissionItem();
  }
  if (unfinished) {
    SoundManager::Play("prd_se_click");
    return;
  }
  // Taken before the jump below, so that the tap that finishes the counts is not also the one that
  // leaves the page.
  const bool wasFinal = IsFinal({s.rankBefore, s.expBefore, s.expBase}, s.rankAfter, s.expAfter);
  s.rankBefore = s.rankAfter;
  s.expBefore = s.expAfter;
  s.expBase = RankTable()(s.rankAfter);
  ShowRank();
  const bool rowsDone = rows_.SkipChara(screen_.Rows());
  if (s.expSE) {
    s.expSEHdl.Stop();
    s.expSE = false;
  }
  if (bond_.Shown()) {
    bond_.SkipKizunaUp();
    return;
  }
  // A rank-up window that is still due holds the page: rankup stays 1 after a skipped count, and
  // CountUp opens the window in a later frame without a tap.
  if (wasFinal && rowsDone && s.rankup == 0 && !bond_.SlotsRemain()) {
    s.page = 2;
    gui.BoardNorm->ExPlayAnimation({"START_SUB"});
    // The list's own area appears with the page: only its bar is for the finger, a tap elsewhere goes on.
    for (const Ref<ui::ScrollView>& scroll : gui.ScrollContent->GetAllInParents<ui::ScrollView>(Search::kAll)) {
      if (const Ref<ui::HitArea> area = scroll->GetNode().Get<ui::HitArea>()) area->raycast = false;
    }
    SoundManager::Play("prd_se_result_page_change");
    return;
  }
  SoundManager::Play("prd_se_click");
}

void QuestBoard::Page2() {
  ResultState& s = screen_.s;
  GUI& gui = *screen_.gui;
  const auto shownSlots = [&]() { return std::span(gui.drops).first(static_cast<std::size_t>(shownDrops_)); };
  if (!gui.BoardNorm->ExIsPlaying() && !rematch_.Running()) {
    if (!s.touch && s.rematch != -1) {
      bool started = false;
      for (const DropSlotView& slot : shownSlots()) {
        if (Revealed(*slot.DropItemAE)) continue;
        slot.DropItemAE->autoPlay = true;
        slot.DropItemBox->GetNode().SetActive(false);
        slot.Icon_Item->SetActive(true);
        started = true;
      }
      if (started) SoundManager::Play("prd_se_result_drop_item");
      // The speed is the whole gain per second: with 800 coins, a frame of 0.25 s adds 200. The
      // last step could pass goldAfter, so min stops it there.
      const int step = static_cast<int>(static_cast<float>(s.gold) * TimeManager::DeltaTime());
      s.goldBefore = std::min(s.goldAfter, s.goldBefore + step);
      gui.ownCoin->SetText(AmountText(s.goldBefore));
    } else {
      bool unfinished = false;
      for (const DropSlotView& slot : shownSlots()) {
        AEImage& opening = *slot.DropItemAE;
        if (!Revealed(opening)) {
          opening.autoPlay = true;
          slot.DropItemBox->GetNode().SetActive(false);
          slot.Icon_Item->SetActive(true);
          unfinished = true;
        } else if (!opening.end()) {
          unfinished = true;
        }
        AtEnd(opening);
      }
      if (s.goldBefore < s.goldAfter) unfinished = true;
      s.goldBefore = s.goldAfter;
      gui.ownCoin->SetText(AmountText(s.goldBefore));
      // The rematch starts from here and not from the button, so the drops and coins are settled
      // before its flow runs.
      if (s.rematch == -1) {
        // Without an offer (0), a tap that finds everything finished leaves. With one, the offer
        // must also be on screen with its opening over, so that quick taps cannot carry the player
        // past it.
        rematch_.Start();
      } else if (!unfinished &&
                 (s.rematch == 0 || (gui.Rematch->GetNode().IsActive() && !gui.Rematch->ExIsPlaying()))) {
        s.page = 3;
        screen_.TouchInFront(true);
        gui.Rematch->GetNode().SetActive(false);
        gui.SkipGroup->GetNode().SetActive(false);
      }
      SoundManager::Play("prd_se_click");
    }
  }
  // With no drops shown this holds at once, since all_of is true over nothing, and the offers do
  // not wait for an opening.
  const bool allOpen = std::ranges::all_of(
      shownSlots(), [](const DropSlotView& slot) { return Revealed(*slot.DropItemAE) && slot.DropItemAE->end(); });
  if (s.page != 2 || !allOpen) return;
  if (s.rematch != 0 && !gui.Rematch->GetNode().IsActive()) {
    gui.Rematch->GetNode().SetActive(true);
    gui.Rematch->ExPlayAnimation({"START"});
    gui.RematchBtn->SetActEnable(PriceMet(s.rematchOwn, s.rematchNeed), true, false);
  }
  if (!gui.SkipGroup->GetNode().IsActive() && s.skippableFlag) {
    gui.SkipGroup->GetNode().SetActive(true);
    gui.SkipGroup->ExPlayAnimation({"START"});
    gui.SkipBtn->SetActEnable(true, false, false);
  }
  // Refreshed in each frame, because a price in stamina is shown beside an amount that changes
  // with time.
  if (gui.Rematch->GetNode().IsActive()) rematch_.ShowPrice();
}

void QuestBoard::Page3() {
  ResultState& s = screen_.s;
  // An empty friendFollow cannot tell a finished flow from one that was never started; this flag
  // does, and keeps the request from being repeated.
  if (!s.friendFollowStarted) {
    s.friendFollowStarted = true;
    s.friendFollow = screen_.flows.Start(
        DataManagerHelper::RequestFollowApply(screen_.Args().helper, screen_.Args().battleArgs.attrIndex, false));
    return;
  }
  if (!s.friendFollow) s.page = 4;
}

void QuestBoard::Leave() {
  const auto sequence = screen_.Args().battleArgs.tutorialSequence;
  // A tutorial battle goes on with its own sequence, and requestNextScene is left as it is.
  if (sequence != TutorialUtil::Sequence::INVALID) {
    TutorialUtil::RequestNextSequence(sequence);
    return;
  }
  screen_.s.requestNextScene = true;
}

void QuestBoard::OnClickSkip() {
  const SceneBattleArgs& battleArgs = screen_.Args().battleArgs;
  CanvasManager::HdlQuestSkipWindowsCtrl().InitializeWindow(battleArgs.questOneId, battleArgs.selectDeckId);
}

}  // namespace battle::result
