/*
 * Shows the dojo's day on its top panel and switches between the play and recovery buttons. Fill
 * writes the texts and icons from the pack, and SetButton turns today's counts into one of the
 * states of training_rules. Both write a snapshot, so they have to run again when the pack or the
 * owned items change. The two host figures live apart from this: ShowHosts makes them on demand
 * and HideHosts destroys them.
 */
#include "pvp/training/training_top.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "ui/text/amount_text.h"
#include "ui/training/training_enemy_info.h"

namespace {

int Owned(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

std::string IconOf(int itemId) {
  const ItemData item = DataManager::DmItem().GetUserItemData(itemId);
  return item.staticData ? item.staticData->GetIconName() : "";
}

constexpr std::string_view kBossIconFolder = "Texture2D/Icon_Enemy/";

}  // namespace

TrainingTop::TrainingTop(Node& panel) : gui_(panel) {}

std::vector<Ref<CguiButtonCtrl>> TrainingTop::Buttons() const {
  return {gui_.BtnStart,  gui_.BtnAgain, gui_.BtnInfo,  gui_.BtnMission, gui_.BtnShop,
          gui_.BtnSeason, gui_.BtnRank,  gui_.BtnScore, gui_.BtnItem};
}

// The pack's dynamic data must be there, while `today` may be null: the lines are then blanked and
// the boss icon hidden, so nothing stays from an earlier fill.
void TrainingTop::Fill(const TrainingPackData& pack, const Shared<TrainingStaticData::DayOfWeekData>& today,
                       std::string_view attrSprite) {
  const DayOfWeek day = pack.dynamicData->currentDayOfWeek;
  gui_.week->SetText(std::string(TrainingEnemyInfo::WeekName(day)));
  gui_.serifL->SetText(today ? today->charaText02() : "");
  gui_.serifR->SetText(today ? today->charaText01() : "");
  gui_.icon->GetNode().SetActive(today != nullptr);
  if (today) gui_.icon->SetRawImage(std::string(kBossIconFolder) + today->enemyTexturePath());
  gui_.attr->GetNode().SetActive(!attrSprite.empty());
  if (!attrSprite.empty()) gui_.attr->SetImageByName(attrSprite);
  gui_.coinIcon->SetRawImage(IconOf(training::kCoinItem));
  gui_.AgainIcon->SetRawImage(IconOf(training::kRecoveryItem));
  gui_.coin->SetText(AmountText(Owned(training::kCoinItem)));
}

void TrainingTop::SetButton(const TrainingPackData& pack, bool hasEntry) {
  using training::PlayButtons;
  // hasEntry comes first in each condition, so without an entry the pack is not asked at all.
  const PlayButtons state =
      training::PlayButtonsOf(hasEntry, hasEntry && pack.IsEnablePlay(), hasEntry && pack.IsEnableRecovery());
  const bool recover = state == PlayButtons::kRecover;
  gui_.BtnStart->GetNode().SetActive(!recover);
  gui_.BtnAgain->GetNode().SetActive(recover);
  gui_.BtnAgain->SetActEnable(recover, false, false);
  switch (state) {
    case PlayButtons::kNoTraining:
      gui_.BtnStart->SetActEnable(false, false, false);
      break;
    case PlayButtons::kPlay:
      gui_.BtnStart->SetActEnable(true, false, false);
      break;
    case PlayButtons::kPlayed:
      // Disabled but still touchable: the second argument keeps taps coming on the greyed button,
      // unlike the kNoTraining case.
      gui_.BtnStart->SetActEnable(false, true, false);
      break;
    case PlayButtons::kRecover:
      gui_.BtnStart->SetActEnable(false, false, false);
      break;
  }
  if (!recover) {
    gui_.BtnStartTxt->SetText(std::string(training::PlayLabel(state)));
    return;
  }
  // Reached in the recovery state only, the one case that needs the season's prices and limits.
  const TrainingStaticData& season = *pack.staticData;
  gui_.AgainNum->SetText(training::RecoveryCountText(Owned(training::kRecoveryItem), season.RecoveryStoneNum()));
  // Recoveries left today: with a maximum of 3 and 1 already used, the text gets 2.
  gui_.AgainLeft->SetParams(season.RecoveryMax() - pack.dynamicData->todayRecoveryNum);
}

namespace {

// The hosts' figures show at 0.6 of the studio's usual 1024 pixels.
constexpr int kHostTextureSize = 614;

}  // namespace

// A figure that exists is reused and only set up again, so repeated calls do not pile up render
// textures. The hosts get separate layers, 0 and 1.
void TrainingTop::ShowHosts() {
  const auto make = [](Ref<Node> parent, Ref<RenderTextureChara>& chara, int charaId, int layer) {
    if (!chara) {
      chara = RenderTextureChara::Create(parent);
      // Drawn at the size it shows at, not scaled down from a larger one.
      chara->SetupRenderTexture(kHostTextureSize, kHostTextureSize);
    }
    chara->Setup(charaId, layer, RenderTextureChara::ActKey::WEAPON_STAND_BY);
  };
  make(gui_.charaL, left_, training::kLeftHost, 0);
  make(gui_.charaR, right_, training::kRightHost, 1);
}

// Clearing each reference after the destroy lets the next ShowHosts make new figures, and makes a
// second call here do nothing.
void TrainingTop::HideHosts() {
  for (Ref<RenderTextureChara>* chara : {&left_, &right_}) {
    if (*chara) (*chara)->GetNode().Destroy();
    *chara = nullptr;
  }
}
