/*
 * Fills the weekday ranking, the own best score and a ranked player's party from data that the
 * caller hands over. The ranking and score windows work in two steps: Hold stores the data, then a
 * display call or a tab click picks the weekday and draws it. For the ranking, that weekday's list
 * is kept as the grid's source, and each row's party button carries an index into it, which
 * EntryOf turns back into an entry. Both party views reduce a pocket to plain facts and let the
 * rules in namespace training choose its look.
 */
#include "pvp/training/training_rank_windows.h"

#include <ranges>

#include "engine/ui/rich_text.h"
#include "pvp/training/training_rules.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/training/training_enemy_info.h"

namespace {

using SortType = IconCharaCtrl::SortType;

void Hide(const Ref<Node>& node) {
  if (node) node->SetActive(false);
}

// The icon under a place, or one made there from the shared template.
template <class Icon>
Icon& IconUnder(Node& place, const Shared<Template>& made) {
  // An icon already under the place is reused, so binding the same place again does not stack a
  // second one on it.
  if (const Ref<Icon> icon = place.GetInChildren<Icon>(Search::kAll)) return *icon;
  return made->Instantiate(place).template Require<Icon>();
}

// Without a member, or without its dynamic data, the pocket list is empty, so the pocket neither
// exists nor is open. The photo's facts are still filled in that case.
training::PocketFacts FactsOf(const Shared<CharaPackData>& chara, const Shared<PhotoPackData>& photo, int pocket) {
  training::PocketFacts facts;
  facts.hasChara = static_cast<bool>(chara);
  const std::vector<CharaDynamicData::PPParam> pockets =
      chara && chara->dynamicData ? chara->dynamicData->PhotoPocket() : std::vector<CharaDynamicData::PPParam>{};
  facts.pocketExists = HasIndex(pockets, pocket);
  // The existence test comes first because it guards the index into the list.
  facts.pocketOpen = facts.pocketExists && pockets[pocket].Flag;
  facts.hasPhoto = photo && !photo->IsInvalid();
  if (facts.hasPhoto) {
    facts.photoType = photo->staticData->baseData.type;
    // A bond photo is foreign when its id differs from the member's own. With own id 501, a
    // flagged photo 502 sets otherBond and 501 does not; with no member the own id is 0.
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

// An invalid member is returned as null, as are a missing party and a slot past its end, so
// callers have a single empty case to handle.
Shared<CharaPackData> MemberOf(const DeckInfo* party, int slot) {
  if (!party || !HasIndex(party->deckData, slot)) return nullptr;
  const Shared<CharaPackData>& chara = party->deckData[slot];
  return chara && !chara->IsInvalid() ? chara : nullptr;
}

Shared<PhotoPackData> PhotoOf(const DeckInfo* party, int slot, int pocket) {
  // The slot is checked before the pocket, since the second test already indexes the list by slot.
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

// Binds either the photo icons with their blank frames or the kind and status sprites, and leaves
// the other pair unset. ShowRecord dereferences the first pair and ShowKinds the second, so the
// flag given here decides which of the two may be called.
TrainingPartySlots::TrainingPartySlots(const std::vector<SlotView>& sets, bool withPhotos) {
  const CanvasManager::ReferenceResource& templates = CanvasManager::RefResource();
  for (const SlotView& set : sets) {
    for (const Ref<Node>& hidden : {set.Mark_Friend, set.Base_CharaBlank_Friend, set.banMark, set.AccessoryIconView}) {
      Hide(hidden);
    }
    Hide(withPhotos ? set.PhotoIconKind : set.PhotoIconView);
    Slot slot{.chara = IconUnder<IconCharaCtrl>(*set.iconAnchor, templates.Icon_Chara)};
    (withPhotos ? set.PhotoIconView : set.PhotoIconKind)->SetActive(true);
    // A slot's four pockets: the party window's layout adds a node after the kinds, which is none of them.
    if (withPhotos) {
      for (const CharaDeckGUI::PhotoPocketView& place :
           set.photoPockets | std::views::take(CharaDeckGUI::kPhotoPockets)) {
        slot.pockets.push_back({.place = place.rect,
                                .photo = IconUnder<IconPhotoCtrl>(*place.iconAnchor, templates.Icon_Photo_Mini),
                                .blank = place.blankFrame,
                                .level = place.level});
      }
    } else {
      for (const CharaDeckGUI::PhotoKindView& place : set.photoKinds | std::views::take(CharaDeckGUI::kPhotoPockets)) {
        slot.pockets.push_back({.place = place.root, .kind = place.kind, .status = place.status, .level = place.level});
      }
    }
    // Slots keep the order of the views, because the Show methods use the same index for the slot
    // and for the party's member.
    slots_.push_back(std::move(slot));
  }
}

// Loops over the window's slots, not over the party, so a short or null party also resets the
// rest. With five slots and three members, slots 3 and 4 get a null member, blank frame 1 and no
// level.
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
      // An open pocket at step 0 shows "0"; a closed one shows nothing.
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
      // Status 0 has no sprite: the node is hidden and Replace is skipped. This is the case of a
      // usable photo in an open pocket.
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
      // Pockets bound for kinds have no photo icon, hence the test. Level texts and frames are
      // left as they are.
      if (pocket.photo) pocket.photo->Setup(Shared<PhotoPackData>(), SortType::LEVEL);
    }
  }
}

WIN_RANK::WIN_RANK(const ScoreRankWindowView& view)
    : win_(view.win), tab_(view.tab), noRank_(view.noRank), update_(view.update) {
  // The row hook is set before Attach so that it is in place for any row made while attaching.
  scroll_.onCreate = {this, &WIN_RANK::SetupRank};
  scroll_.Attach(*view.scroll, {this, &WIN_RANK::UpdateRank});
}

void WIN_RANK::SetupTab(int tab) { tab_->Setup(tab, {this, &WIN_RANK::onClickTabRank}); }

// Changes only the stored ranking and the date text. The rows still show the former list until
// RankListDisp runs.
void WIN_RANK::Hold(Shared<TrainingRankingData> ranking) {
  shown_ = std::move(ranking);
  update_->SetText(RankingDisplay::LastUpdateText(shown_ ? shown_->lastUpdateTime() : DateTime()));
}

void WIN_RANK::RankListDisp(int idx) {
  const DayOfWeek day = training::WeekdayOfTab(idx);
  // A missing ranking and a weekday without entries both end as an empty list, so both bring up
  // the no-ranking object. The list must be replaced before the grid is shown, because UpdateRank
  // reads it.
  dayOfRankList_ =
      shown_ ? ValueOr(shown_->dayOfWeekRankingList, day) : std::vector<Shared<TrainingRankingData::RankingOne>>{};
  scroll_.Show(Count(dayOfRankList_));
  noRank_->SetActive(dayOfRankList_.empty());
}

bool WIN_RANK::onClickTabRank(int idx) {
  RankListDisp(idx);
  return true;
}

// Keeps the held ranking, so RankListDisp can fill the rows again without a new Hold.
void WIN_RANK::ClearList() {
  dayOfRankList_.clear();
  scroll_.Show(0);
}

Shared<TrainingRankingData::RankingOne> WIN_RANK::EntryOf(const CguiButtonCtrl& button) const {
  const Ref<CguiDataHolder> holder = button.GetNode().Get<CguiDataHolder>();
  // Rejects the -1 of an empty row, and an index left over from a longer list: id 30 gives null
  // once the list holds 10 entries.
  if (!holder || holder->id < 0 || !HasIndex(dayOfRankList_, holder->id)) return nullptr;
  return dayOfRankList_[holder->id];
}

void WIN_RANK::SetupRank(Row& row) {
  // The holder sits on the party button's own node, which is where EntryOf looks for it.
  row.holder = row.party->GetNode().GetOrAdd<CguiDataHolder>();
  row.button->SetActEnable(false, false, true);
  row.party->AddOnClickListener({this, [this](CguiButtonCtrl& button) {
                                   // The callback is read at the click, so it may be assigned
                                   // after the rows were made.
                                   if (onClickParty) onClickParty(button);
                                 }});
}

void WIN_RANK::UpdateRank(Row& row, int index) {
  // An index outside the list gives a blank row, in which every field is overwritten so that a
  // reused row keeps nothing of its former player.
  const Shared<TrainingRankingData::RankingOne> entry =
      HasIndex(dayOfRankList_, index) ? dayOfRankList_[index] : nullptr;
  row.holder->id = entry ? index : -1;
  row.badges.Show(entry ? std::optional<int>(entry->number) : std::nullopt);
  row.Num_Rank->ReplaceTextByDefault("Param01", entry ? std::to_string(entry->userLevel) : "-");
  // Player names are free text, so markup in them is escaped to appear as typed.
  row.UserName->SetText(entry ? ui::EscapeMarkup(entry->userName) : "");
  row.Contents->SetText(entry ? AmountText(entry->point) : "0");
  row.icon.Show(entry ? std::optional(std::pair(entry->favoriteCharaId, entry->favoriteCharaFaceId)) : std::nullopt);
}

WIN_SCORE::WIN_SCORE(const MyScoreWindowView& view)
    : win_(view.win),
      tab_(view.tab),
      date_(view.date),
      week_(view.week),
      score_(view.score),
      slots_(view.members, true) {}

void WIN_SCORE::SetupTab(int tab) { tab_->Setup(tab, {this, &WIN_SCORE::onClickTabScore}); }

// Draws from the held history, so Hold has to come first. Tab 0 shows Monday and tab 6 Sunday.
void WIN_SCORE::ScoreDeckDisp(int idx) {
  const DayOfWeek day = training::WeekdayOfTab(idx);
  week_->SetText(std::string(TrainingEnemyInfo::WeekName(day)) + "最佳分數");
  // A missing history and a weekday without a record look alike: the no-record text, an empty date
  // and a null party that empties the slots.
  const Shared<TrainingMineHistory::DayOfWeekHistory> history =
      shown_ ? ValueOr(shown_->dayOfWeekDataList, day) : nullptr;
  score_->SetText(history ? AmountText(history->point) : "無紀錄");
  date_->SetText(history ? history->updateTime.Format("MM月dd日") : "");
  slots_.ShowRecord(history ? &history->deckInfo : nullptr);
}

bool WIN_SCORE::onClickTabScore(int idx) {
  ScoreDeckDisp(idx);
  return true;
}

// Binds the slots for kinds, as Show draws them with ShowKinds.
WIN_PARTY::WIN_PARTY(const UserPartyWindowView& view) : win_(view.win), name_(view.name), slots_(view.members, false) {}

void WIN_PARTY::Show(const TrainingRankingData::RankingOne& entry) const {
  // Only the name is escaped; the suffix is added afterwards.
  name_->SetText(ui::EscapeMarkup(entry.userName) + "的隊伍");
  slots_.ShowKinds(&entry.deckInfo);
}
