#include "pvp/training/training_rank_windows.h"

#include <fmt/format.h>

#include "engine/ui/rich_text.h"
#include "pvp/training/training_rules.h"
#include "ui/shell/canvas_manager.h"
#include "ui/training/training_enemy_info.h"

namespace {

using SortType = IconCharaCtrl::SortType;

constexpr std::string_view kHiddenBoth[] = {"Cover", "Mark_Friend", "Base_CharaBlank_Friend", "AEImage_Mark_Ban",
                                            "AccessoryIconView"};

std::string Numbered(std::string_view name, int number) { return fmt::format("{}{:02}", name, number); }

void HideIfThere(Node& parent, std::string_view name) {
  if (const Ref<Node> node = parent.Find(name)) node->SetActive(false);
}

// The icon under a place, or one made there from the shared template.
template <class Icon>
Icon& IconUnder(Node& place, const Shared<Template>& made) {
  if (const Ref<Icon> icon = place.GetInChildren<Icon>(Search::kAll)) return *icon;
  return made->Instantiate(place).template Require<Icon>();
}

training::PocketFacts FactsOf(const Shared<CharaPackData>& chara, const Shared<PhotoPackData>& photo, int pocket) {
  training::PocketFacts facts;
  facts.hasChara = static_cast<bool>(chara);
  const std::vector<CharaDynamicData::PPParam> pockets =
      chara && chara->dynamicData ? chara->dynamicData->PhotoPocket() : std::vector<CharaDynamicData::PPParam>{};
  facts.pocketExists = HasIndex(pockets, pocket);
  facts.pocketOpen = facts.pocketExists && pockets[pocket].Flag;
  facts.hasPhoto = photo && !photo->IsInvalid();
  if (facts.hasPhoto) {
    facts.photoType = photo->staticData->baseData.type;
    const int ownBond = chara && chara->staticData ? chara->staticData->baseData.kizunaPhotoId : 0;
    facts.otherBond = photo->staticData->baseData.kizunaPhotoFlg && photo->dynamicData.photoId != ownBond;
  }
  return facts;
}

int StepOf(const Shared<CharaPackData>& chara, int pocket) {
  if (!chara || !chara->dynamicData) return 0;
  const std::vector<CharaDynamicData::PPParam> pockets = chara->dynamicData->PhotoPocket();
  return HasIndex(pockets, pocket) ? pockets[pocket].Step : 0;
}

Shared<CharaPackData> MemberOf(const DeckInfo* party, int slot) {
  if (!party || !HasIndex(party->deckData, slot)) return nullptr;
  const Shared<CharaPackData>& chara = party->deckData[slot];
  return chara && !chara->IsInvalid() ? chara : nullptr;
}

Shared<PhotoPackData> PhotoOf(const DeckInfo* party, int slot, int pocket) {
  if (!party || !HasIndex(party->equipPhotoList, slot) || !HasIndex(party->equipPhotoList[slot], pocket)) {
    return nullptr;
  }
  const Shared<PhotoPackData>& photo = party->equipPhotoList[slot][pocket];
  return photo && !photo->IsInvalid() ? photo : nullptr;
}

void ShowMember(IconCharaCtrl& icon, const Shared<CharaPackData>& chara) {
  icon.Setup(chara, SortType::LEVEL, false, nullptr, 0, -1);
  icon.DispPhotoPocketLevel(true);
  icon.DispMarkEvent(false, false);
}

}  // namespace

TrainingPartySlots::TrainingPartySlots(Node& parent, bool withPhotos) {
  const CanvasManager::ReferenceResource& templates = CanvasManager::RefResource();
  for (int n = 1;; ++n) {
    const Ref<Node> set = parent.Find(Numbered("CharaIconSet", n));
    if (!set) break;
    for (const std::string_view hidden : kHiddenBoth) HideIfThere(*set, hidden);
    HideIfThere(*set, withPhotos ? "PhotoIconKind" : "PhotoIconView");
    Slot slot{.chara = IconUnder<IconCharaCtrl>(set->At("Icon_Chara"), templates.Icon_Chara)};
    Node& pockets = set->At(withPhotos ? "PhotoIconView" : "PhotoIconKind");
    pockets.SetActive(true);
    for (int m = 1;; ++m) {
      const Ref<Node> place = pockets.Find(Numbered(withPhotos ? "Icon_Photo" : "Icon_PhotoKind", m));
      if (!place) break;
      Pocket pocket{.place = place, .level = place->At<CguiTextCtrl>("Num_Lv")};
      if (withPhotos) {
        pocket.photo = IconUnder<IconPhotoCtrl>(place->At("Icon_Photo"), templates.Icon_Photo_Mini);
        pocket.blank = place->At<CguiReplaceSpriteCtrl>("Img_Blank");
      } else {
        pocket.kind = place->Require<CguiReplaceSpriteCtrl>();
        pocket.status = place->At<CguiReplaceSpriteCtrl>("Icon_Status");
      }
      slot.pockets.push_back(std::move(pocket));
    }
    slots_.push_back(std::move(slot));
  }
}

void TrainingPartySlots::ShowRecord(const DeckInfo* party) const {
  for (int i = 0; i < Count(slots_); ++i) {
    const Shared<CharaPackData> chara = MemberOf(party, i);
    ShowMember(*slots_[i].chara, chara);
    for (int j = 0; j < Count(slots_[i].pockets); ++j) {
      const Pocket& pocket = slots_[i].pockets[j];
      const Shared<PhotoPackData> photo = PhotoOf(party, i, j);
      const training::RecordPocket look = training::RecordPocketOf(FactsOf(chara, photo, j));
      pocket.blank->Replace(look.blank);
      pocket.photo->Setup(photo, SortType::LEVEL, false, false, IconPhotoCtrl::SetupParam::kAnyQuest, false);
      pocket.photo->DispDrop(false, 0);
      if (photo) {
        pocket.photo->DispImgDisable(look.greyed);
        pocket.photo->DispMarkNotYetReleased(look.notYetReleased);
      }
      pocket.level->SetText(look.showsLevel ? std::to_string(StepOf(chara, j)) : "");
    }
  }
}

void TrainingPartySlots::ShowKinds(const DeckInfo* party) const {
  for (int i = 0; i < Count(slots_); ++i) {
    const Shared<CharaPackData> chara = MemberOf(party, i);
    ShowMember(*slots_[i].chara, chara);
    for (int j = 0; j < Count(slots_[i].pockets); ++j) {
      const Pocket& pocket = slots_[i].pockets[j];
      const training::PartyPocket look = training::PartyPocketOf(FactsOf(chara, PhotoOf(party, i, j), j));
      pocket.kind->Replace(look.kind);
      pocket.status->GetNode().SetActive(look.status > 0);
      if (look.status > 0) pocket.status->Replace(look.status);
      pocket.level->SetText(look.showsLevel ? std::to_string(StepOf(chara, j)) : "");
    }
  }
}

void TrainingPartySlots::Clear() const {
  for (const Slot& slot : slots_) {
    slot.chara->Setup(nullptr, SortType::LEVEL);
    for (const Pocket& pocket : slot.pockets) {
      if (pocket.photo) pocket.photo->Setup(Shared<PhotoPackData>(), SortType::LEVEL);
    }
  }
}

TrainingRankWindow::Row::Row(Node& row)
    : button(row.Require<CguiButtonCtrl>()),
      party(row.At<CguiButtonCtrl>("BaseImage/Btn_UserParty")),
      holder(party->GetNode().GetOrAdd<CguiDataHolder>()),
      badges(row, RankingDisplay::BadgeTable::kWeekday),
      Num_Rank(row.At<CguiTextCtrl>("BaseImage/Num_Rank")),
      UserName(row.At<CguiTextCtrl>("BaseImage/UserName")),
      Contents(row.At<CguiTextCtrl>("BaseImage/Contents/Num")),
      iconPlace(row.At("BaseImage/Icon_Chara")) {}

TrainingRankWindow::TrainingRankWindow(Node& window)
    : win_(window.Require<CguiOpenWindowCtrl>()),
      tab_(window.At<CguiTabGroupCtrl>("Base/Window/Tab_All/TabGroup")),
      noRank_(window.At("Base/Window/Tab_All/Txt_NoRank")),
      update_(window.At<CguiTextCtrl>("Base/Window/Text_Date")) {
  scroll_.onCreate = {this, &TrainingRankWindow::SetupRank};
  scroll_.Attach(window.At("Base/Window/Tab_All/Rank/ScrollView"), {this, &TrainingRankWindow::UpdateRank});
}

void TrainingRankWindow::SetupTab(int tab) { tab_->Setup(tab, {this, &TrainingRankWindow::onClickTabRank}); }

void TrainingRankWindow::Hold(Shared<TrainingRankingData> ranking) {
  shown_ = std::move(ranking);
  update_->SetText(RankingDisplay::LastUpdateText(shown_ ? shown_->lastUpdateTime() : DateTime()));
}

void TrainingRankWindow::RankListDisp(int idx) {
  const DayOfWeek day = training::WeekdayOfTab(idx);
  dayOfRankList_ =
      shown_ ? ValueOr(shown_->dayOfWeekRankingList, day) : std::vector<Shared<TrainingRankingData::RankingOne>>{};
  scroll_.Show(Count(dayOfRankList_));
  noRank_->SetActive(dayOfRankList_.empty());
}

bool TrainingRankWindow::onClickTabRank(int idx) {
  RankListDisp(idx);
  return true;
}

void TrainingRankWindow::ClearList() {
  dayOfRankList_.clear();
  scroll_.Show(0);
}

Shared<TrainingRankingData::RankingOne> TrainingRankWindow::EntryOf(const CguiButtonCtrl& button) const {
  const Ref<CguiDataHolder> holder = button.GetNode().Get<CguiDataHolder>();
  if (!holder || holder->id < 0 || !HasIndex(dayOfRankList_, holder->id)) return nullptr;
  return dayOfRankList_[holder->id];
}

void TrainingRankWindow::SetupRank(Row& row) {
  row.button->SetActEnable(false, false, true);
  row.party->AddOnClickListener({this, [this](CguiButtonCtrl& button) {
                                   if (onClickParty) onClickParty(button);
                                 }});
}

void TrainingRankWindow::UpdateRank(Row& row, int index) {
  const Shared<TrainingRankingData::RankingOne> entry =
      HasIndex(dayOfRankList_, index) ? dayOfRankList_[index] : nullptr;
  row.holder->id = entry ? index : -1;
  row.badges.Show(entry ? std::optional<int>(entry->number) : std::nullopt);
  row.Num_Rank->ReplaceTextByDefault("Param01", entry ? std::to_string(entry->userLevel) : "-");
  row.UserName->SetText(entry ? ui::EscapeMarkup(entry->userName) : "");
  row.Contents->SetText(entry ? std::to_string(entry->point) : "0");
  RankingDisplay::ShowRankingChara(
      *row.iconPlace,
      entry ? std::optional(std::pair(entry->favoriteCharaId, entry->favoriteCharaFaceId)) : std::nullopt);
}

TrainingScoreWindow::TrainingScoreWindow(Node& window)
    : win_(window.Require<CguiOpenWindowCtrl>()),
      tab_(window.At<CguiTabGroupCtrl>("Base/Window/Tab_All/TabGroup")),
      date_(window.At<CguiTextCtrl>("Base/Window/Tab_All/Header/Txt_Date02")),
      week_(window.At<CguiTextCtrl>("Base/Window/Tab_All/Header/Score_Base/Txt_PartyName")),
      score_(window.At<CguiTextCtrl>("Base/Window/Tab_All/Header/Score_Base/Num_Score")),
      slots_(window.At("Base/Window/Tab_All/Score"), true) {}

void TrainingScoreWindow::SetupTab(int tab) { tab_->Setup(tab, {this, &TrainingScoreWindow::onClickTabScore}); }

void TrainingScoreWindow::ScoreDeckDisp(int idx) {
  const DayOfWeek day = training::WeekdayOfTab(idx);
  week_->SetText(std::string(TrainingEnemyInfo::WeekName(day)) + "最佳分數");
  const Shared<TrainingMineHistory::DayOfWeekHistory> history =
      shown_ ? ValueOr(shown_->dayOfWeekDataList, day) : nullptr;
  score_->SetText(history ? std::to_string(history->point) : "無紀錄");
  date_->SetText(history ? history->updateTime.Format("MM月dd日") : "");
  slots_.ShowRecord(history ? &history->deckInfo : nullptr);
}

bool TrainingScoreWindow::onClickTabScore(int idx) {
  ScoreDeckDisp(idx);
  return true;
}

TrainingPartyWindow::TrainingPartyWindow(Node& window)
    : win_(window.Require<CguiOpenWindowCtrl>()),
      name_(window.At<CguiTextCtrl>("Base/Window/Title/Text")),
      slots_(window.At("Base/Window"), false) {}

void TrainingPartyWindow::Show(const TrainingRankingData::RankingOne& entry) const {
  name_->SetText(ui::EscapeMarkup(entry.userName) + "的隊伍");
  slots_.ShowKinds(&entry.deckInfo);
}
