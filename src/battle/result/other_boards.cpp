/*
 * Fills and runs the one-page result boards of PvP and training battles. On enabling, the matching
 * setup writes the texts, icons and marks and leaves what it decided in the shared ResultState.
 * Every frame then goes through one private Update, steered by s.page: 0 opens the board, 1 waits
 * for its opening motion and then lets the gains play out, 2 asks for the next scene. PartyRows
 * does the counting and flashes and BondWindow shows the bond levels, both on the same
 * ResultState; PartyRows::Setup takes its PvP bond bonuses from the s.pvpResult stored here.
 */
#include "battle/result/other_boards.h"

#include <fmt/format.h>

#include "battle/result/result_rules.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/pvp/pvp_pack_data.h"
#include "data/training/data_manager_training.h"
#include "engine/base/diagnostics.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/pvp_rank_up.h"
#include "ui/text/amount_text.h"

namespace battle::result {
namespace {

// What a development PvP battle shows in place of an end answer.
PvPEndResult DebugPvpResult() {
  PvPEndResult fixed;
  fixed.getPvpCoin = 100;
  fixed.befPvpPoint = 10;
  fixed.nowPvpPoint = 50;
  fixed.calcPointByBase = 30;
  fixed.calcPointByWinning = 10;
  fixed.calcPointByTurn = 1.3F;
  fixed.calcPointByDifficulty = 1.1F;
  return fixed;
}

// fmt writes the shortest digits that give the same float back, so 1.3F reads as ×1.3 without a
// long tail.
std::string Factor(float value) { return fmt::format("×{}", value); }

}  // namespace

OtherBoards::OtherBoards(ResultScreen& screen, PartyRows& rows, BondWindow& bond)
    : screen_(screen), rows_(rows), bond_(bond) {
  GUI& gui = *screen_.gui;
  // One icon for each RewardItem node in the same order, so an index means the same slot in both
  // lists; SetupTraining relies on this.
  for (const Ref<Node>& slot : gui.RewardItem) screen_.rewardIcon.push_back(IconItemCtrl::Create(*slot));
}

void OtherBoards::OnEnableScene() {
  if (!screen_.Shows()) return;
  if (screen_.Training()) {
    SetupTraining();
  } else if (screen_.Pvp()) {
    SetupPvp();
  }
}

bool OtherBoards::Update() {
  if (screen_.Training()) {
    UpdateTraining();
  } else if (screen_.Pvp()) {
    UpdatePvp();
  }
  return true;
}

ExAnimator& OtherBoards::Board() const {
  GUI& gui = *screen_.gui;
  if (screen_.Training()) return *gui.BoardTraining;
  // SetupPvp makes the same test on pvpTraining, so the texts it fills belong to the board that
  // Update opens.
  return screen_.Args().battleArgs.pvpTraining < 1 ? *gui.BoardPvp : *gui.BoardPvpTraining;
}

void OtherBoards::SetupPvp() {
  ResultState& s = screen_.s;
  SceneBattleResultArgs& args = screen_.Args();
  GUI& gui = *screen_.gui;
  DataManagerPvp& pvp = DataManager::DmPvp();
  s.pvpResult = pvp.GetLastPvPEndResult();
  // Without an end answer an empty result takes its place, so the code below and the rank-up in
  // Update can read s.pvpResult without a null check.
  if (!s.pvpResult) s.pvpResult = MakeShared<PvPEndResult>();
  const auto pack = pvp.GetPvpPackDataBySeasonID(args.battleArgs.pvpSeasonId);
  if (args.debug) s.pvpResult = MakeShared<PvPEndResult>(DebugPvpResult());
  const PvPEndResult& end = *s.pvpResult;
  const auto rankBefore = pack ? pack->GetPvpRankInfoByPoint(end.befPvpPoint) : nullptr;
  const auto rankAfter = pack ? pack->GetPvpRankInfoByPoint(end.nowPvpPoint) : nullptr;
  // 1 means a rank-up waits to be shown, 2 that it is running, 0 that there is none or it is over.
  // With no season pack both ranks are null and therefore equal, which gives 0 outside debug.
  s.rankup = rankBefore != rankAfter || args.debug ? 1 : 0;

  const bool normal = args.battleArgs.pvpTraining < 1;
  const GUI::PvpExp& block = normal ? gui.pvpExp : gui.pvpExpTraining;
  block.pvpRank->SetText(rankAfter ? rankAfter->rankName : std::string());
  block.pvpPoint->SetParams(AmountText(end.nowPvpPoint), "+" + AmountText(end.getPvpPoint()));
  // With 50 points now and a next rank that starts at 120, the text asks for 70 more. It stays
  // empty when there is no next rank or the rank is unknown.
  block.pvpPointNext->SetText(rankAfter && rankAfter->nexRankInfo
                                  ? fmt::format("至下一等還須要<size=24>{}</size>Pt",
                                                AmountText(rankAfter->nexRankInfo->pointRangeLow - end.nowPvpPoint))
                                  : std::string());
  block.pvpPointBase->SetText(fmt::format("{}Pt", end.calcPointByBase));
  block.pvpPointBonus->SetText(fmt::format("{}Pt", end.calcPointByWinning));
  block.pvpPointTurn->SetText(Factor(end.calcPointByTurn));
  block.pvpPointVs->SetText(Factor(end.calcPointByDifficulty));
  for (const Ref<Node>& mark : {gui.pvpPoint3x, gui.pvpCoin3x, gui.pvpPoint3xTraining, gui.pvpCoin3xTraining}) {
    mark->SetActive(args.battleArgs.pvp3x);
  }
  gui.pvpCoinChamp->SetActive(args.battleArgs.difficulty == PvpDynamicData::EnemyInfo::Difficulty::CHAMPION);

  const Ref<CguiTextCtrl>& coin = normal ? gui.pvpCoin : gui.pvpCoinTraining;
  coin->SetText(AmountText(end.getPvpCoin));
  // Each board has its own source of extra coins; an amount above 0 turns the coin text to the
  // campaign colour.
  const int campaign = normal ? end.campaignAddCoin : end.bonusAddCoin;
  if (const Ref<CguiColorCtrl> colours = coin->GetNode().Get<CguiColorCtrl>()) {
    const Color colour = colours->GetGameObjectById(campaign > 0 ? "CAMPAIGN" : "NORMAL");
    coin->SetTextColor(colour);
  }
  // A dummy pack replaces a missing season, and an absent baseData gives item id 0. If the lookup
  // finds no item, the icon is hidden instead of being given an image.
  const auto season = pack ? pack : PvpPackData::MakeDummy(1);
  const auto rewardItem = DataManager::DmItem().GetItemStaticBase(
      season->staticData->baseData ? season->staticData->baseData->rewardItemId : 0);
  const Ref<CguiRawImageCtrl>& icon = normal ? gui.pvpCoinIcon : gui.pvpCoinIconTraining;
  icon->GetNode().SetActive(rewardItem != nullptr);
  if (rewardItem) icon->SetRawImage(rewardItem->GetIconName());

  // PvP gives no player rank. PartyRows tests userLevel < rankAfter, so a 0 here keeps the player
  // rank's flash from playing.
  s.rankBefore = s.rankAfter = 0;
  s.expBefore = s.expAfter = s.expBase = 0;
}

void OtherBoards::SetupTraining() {
  GUI& gui = *screen_.gui;
  SceneBattleResultArgs& args = screen_.Args();
  const int group = ScoreGroup(args.trainingScore);
  // Groups count from 1 and the vector from 0, hence n - 1. Just the number node whose n equals
  // the score's group is shown.
  for (int n = 1; n <= Count(gui.TrainingScoreNums); ++n) {
    const Ref<CguiTextCtrl>& number = gui.TrainingScoreNums[static_cast<std::size_t>(n - 1)];
    number->GetNode().SetActive(n == group);
    number->SetParams(AmountText(args.trainingScore));
  }
  // The score must be beaten: 5000 after an earlier 5000 is no record, 5001 is.
  const bool record = args.battleArgs.trainingScore < args.trainingScore;
  gui.TrainingNewRecord->GetNode().SetActive(record);
  if (record) gui.TrainingNewRecord->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
  std::vector<ItemInput> rewards;
  if (const auto& end = DataManager::DmTraining().LastTrainingEndResponse; end && end->rewardData) {
    rewards = end->rewardData->rewardItemList;
  }
  for (int j = 0; j < Count(screen_.rewardIcon); ++j) {
    Node& slot = *gui.RewardItem.at(static_cast<std::size_t>(j));
    // Slots beyond the rewards are hidden, and rewards beyond the slots are not shown.
    slot.SetActive(j < Count(rewards));
    if (j >= Count(rewards)) continue;
    const ItemInput& reward = rewards[static_cast<std::size_t>(j)];
    screen_.rewardIcon[static_cast<std::size_t>(j)]->Setup(ItemData(reward.itemId, reward.num), {.useInfo = true});
  }
}

void OtherBoards::UpdatePvp() { Update(false); }
void OtherBoards::UpdateTraining() { Update(true); }

void OtherBoards::Update(bool training) {
  ResultState& s = screen_.s;
  ExAnimator& board = Board();
  GUIChara& rows = screen_.Rows();
  if (s.page == 0) {
    s.page = 1;
    screen_.basePanel->SetActive(true);
    screen_.backPanel->SetActive(true);
    screen_.TouchInFront(true);
    board.GetNode().SetActive(true);
    board.ExPlayAnimation({"START"});
    return;
  }
  // The request is repeated in each frame that still finds the page at 2.
  if (s.page >= 2) {
    s.requestNextScene = true;
    return;
  }
  // Taps, counting and flashes all wait until the board's opening motion has ended.
  if (board.ExIsPlaying()) {
    if (training) {
      // Rebuilt each such frame, so that the score's layout follows the board's motion.
      screen_.gui->TrainingScore->SetActive(false);
      screen_.gui->TrainingScore->SetActive(true);
    }
    return;
  }
  if (s.touch) {
    // A tap first speeds up the rows, even under an open bond window. The board is left only by a
    // tap that finds the rows and flashes finished, no rank-up pending or running, and no bond
    // slot left.
    const bool shown = rows_.SkipChara(rows);
    if (bond_.Shown()) {
      bond_.SkipKizunaUp();
    } else if (shown && s.rankup == 0 && !bond_.SlotsRemain()) {
      s.page = 2;
    }
    SoundManager::Play("prd_se_click");
    return;
  }
  const bool final = rows_.UpdateChara(rows);
  // The && keeps the flashes from starting before every count has reached its end.
  const bool done = final && rows_.LevelupChara(rows);
  // The rank-up starts once the flashes are over, and moves to 2 at once so that it starts a
  // single time.
  if (s.rankup == 1 && done) {
    s.rankup = 2;
    // The PvP lobby's rank-up presentation.
    const PvPEndResult& end = *s.pvpResult;
    s.pvpRankUp = screen_.flows.Start(
        Upcall<PvpRankUp>::Get().RankUpEvent(screen_.Args().battleArgs.pvpSeasonId, end.befPvpPoint, end.nowPvpPoint));
    SoundManager::Play("prd_se_pvp_rankup");
  } else if (s.rankup == 2 && !s.pvpRankUp) {
    s.rankup = 0;
  }
  // Called even while `done` is false, since a closing window needs its steps too. It comes after
  // the rank-up's change of state and so sees this frame's value.
  bond_.Step(done);
}

}  // namespace battle::result
