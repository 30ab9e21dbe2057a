/*
 * Lays out the player's owned plays in the picnic's play slots. Each slot record holds two ids:
 * bf, the confirmed one, and af, the pending one. A tap on a slot makes it state_.chgPly, taps on
 * list icons change only its af, and OK either closes at once or asks before the whole list is
 * sent. The answer to that question commits or undoes every slot and clears chgPly, which the
 * other handlers read as "no slot is open". One icon is built per owned play and moved between
 * scroll rows, so Build must run before the list can show anything.
 */
#include "picnic/panels/play_panel.h"

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_statics.h"
#include "data/picnic/data_manager_picnic.h"
#include "engine/base/collections.h"
#include "engine/base/random.h"
#include "engine/templates/resources.h"
#include "picnic/energy/energy_rules.h"
#include "picnic/panels/chara_panel.h"
#include "picnic/panels/panel_rules.h"
#include "picnic/scene/picnic_screens.h"
#include "picnic/scene/slot_icons.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace picnic {

namespace {

using ORVFW::uGUI::ReuseScroll;
using DispType = DataManagerItem::DispType;

constexpr const char* kClick = "prd_se_click";
constexpr const char* kCancel = "prd_se_cancel";
constexpr const char* kConfirmText = "確定要變更遊戲嗎？\n變更後獲得道具的時間將被重置";
constexpr const char* kItemIconPath = "CmnIconFrame/GUI/Prefab/Icon_Item";
// The answer index that OnClickPicnicPlayDecide takes as yes; any other index undoes the pending
// choices.
constexpr int kYes = 1;

void SetText(const Ref<CguiTextCtrl>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// An empty image name hides the node instead of leaving the previous picture on it.
void SetPicture(const Ref<Node>& node, const std::string& image) {
  if (!node) return;
  node->SetActive(!image.empty());
  if (!image.empty()) node->Require<CguiRawImageCtrl>().SetRawImage(image);
}

std::string IconOfItem(int itemId) {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetIconName() : "";
}

// The entries a reward may give: a lottery's line-up, those the item screens list by their display types first; any
// other reward is itself the one entry.
std::vector<ItemData> RewardEntries(const ItemInput* reward) {
  std::vector<ItemData> lineup;
  // No reward, an item id below 1 or an amount below 1 gives an empty list, and the window then
  // hides all its reward icons.
  if (!reward || reward->itemId < 1 || reward->num < 1) return lineup;
  const auto* lottery =
      dynamic_cast<const ItemLotteryData*>(DataManager::DmItem().GetItemStaticBase(reward->itemId).Get());
  if (!lottery) {
    if (DataManager::DmItem().GetItemStaticBase(reward->itemId)) lineup.emplace_back(reward->itemId, reward->num);
    return lineup;
  }
  for (const MstItemLotteryLineup& row : lottery->lineupList) {
    if (row.itemNum >= 1) lineup.emplace_back(row.itemId, row.itemNum);
  }
  std::vector<ItemData> shown;
  // Entries are told apart by item id alone, so an item that comes under two display types, or in
  // two rows of the line-up, is listed once, with the amount of whichever entry came first.
  const auto taken = [&](int id) { return std::ranges::any_of(shown, [id](const ItemData& e) { return e.id == id; }); };
  for (const DispType type :
       {DispType::Common, DispType::Decoration, DispType::Photo, DispType::Growth, DispType::PlayItem}) {
    for (const ItemData& entry : DataManager::DmItem().GetUserDispItemList(lineup, type)) {
      if (!taken(entry.id)) shown.push_back(entry);
    }
  }
  // Whatever none of the display types above returned is added at the end, in line-up order, so no
  // item of the lottery goes missing.
  for (const ItemData& entry : lineup) {
    if (!taken(entry.id)) shown.push_back(entry);
  }
  return shown;
}

}  // namespace

// The tier is an index from 0 into the play's reward list; a tier outside the list gives null,
// which callers must test. The pointer leads into `type` itself and must not outlive it.
const ItemInput* RewardOf(const PlayTypeData& type, int monthlyType) {
  if (monthlyType < 0 || monthlyType >= Count(type.GetItemList)) return nullptr;
  return &type.GetItemList.at(monthlyType).Item;
}

PlayRewardWindow::PlayRewardWindow(PicnicState& state, PicnicScreens& screens) : state_(state), screens_(screens) {
  const PlayRewardView& window = screens_.playWindow();
  winPlayLeft = window.Btn_Yaji_Left;
  winPlayRight = window.Btn_Yaji_Right;
  for (const Ref<CguiButtonCtrl>& arrow : {winPlayLeft, winPlayRight})
    arrow->AddOnClickListener({this, &PlayRewardWindow::OnClickPlayItemYaji});
  for (const Ref<Node>& holder : window.rewardPlaces)
    winPlayItem.push_back(Resources::Instantiate(kItemIconPath, *holder).Require<IconItemCtrl>());
}

// Keeps the play in winPlayData, which the arrows then move through the owned list. The arrows are
// hidden when there is nothing else to step to.
void PlayRewardWindow::Open(const Shared<const PlayPackData>& play) {
  winPlayData = play;
  CguiOpenWindowCtrl& window = screens_.winPlay();
  window.Setup("獲得資訊", "", CguiOpenWindowCtrl::ButtonList{}, true, Unowned([](int) { return true; }));
  window.Open();
  const bool several = Count(state_.havePlayPackList) > 1;
  winPlayLeft->GetNode().SetActive(several);
  winPlayRight->GetNode().SetActive(several);
  SetupPlayItem();
}

void PlayRewardWindow::SetupPlayItem() {
  if (!winPlayData) return;
  const PlayRewardView& window = screens_.playWindow();
  SetPicture(window.Icon_Item, winPlayData->item->GetIconName());
  SetText(window.Txt01, winPlayData->item->GetName());
  SetText(window.Num_Time, TimeText(winPlayData->type.GetTime));
  // The buff mark stands for any tier above 0, the same tier that picks the reward below.
  if (window.Txt_Buff) window.Txt_Buff->SetActive(state_.monthlyType > 0);
  const std::vector<ItemData> entries = RewardEntries(RewardOf(winPlayData->type, state_.monthlyType));
  // The number of icons is set by the window's reward places. With 5 places and 3 entries the last
  // two icons are hidden; with 7 entries the last two are not shown.
  for (int j = 0; j < Count(winPlayItem); ++j) {
    IconItemCtrl& icon = *winPlayItem.at(j);
    icon.GetNode().SetActive(j < Count(entries));
    if (j >= Count(entries)) continue;
    const ItemData& entry = entries.at(j);
    icon.Setup(DataManager::DmItem().GetItemStaticBase(entry.id), entry.num, {.useInfo = true, .useMaxDetail = true});
  }
}

// Steps through every owned play, not just those of the open tab, and wraps at both ends.
void PlayRewardWindow::OnClickPlayItemYaji(CguiButtonCtrl& pbc) {
  if (!screens_.winPlay().FinishedOpen() || !winPlayData) return;
  const auto& owned = state_.havePlayPackList;
  const int n = Count(owned);
  if (n < 1) return;
  const auto at = std::ranges::find(owned, winPlayData);
  // A play that has left the owned list counts as the first one, so stepping goes on from there.
  const int k = at == owned.end() ? 0 : static_cast<int>(at - owned.begin());
  if (&pbc == winPlayLeft.Get()) {
    // Adding n before the remainder keeps the index from going negative: with 3 plays and k = 0,
    // (0 + 3 - 1) % 3 = 2, the last one.
    winPlayData = owned.at((k + n - 1) % n);
  } else if (winPlayRight) {
    winPlayData = owned.at((k + 1) % n);
  }
  SetupPlayItem();
}

PlayPanel::PlayPanel(PicnicState& state, PicnicScreens& screens, Callback<bool()> busy)
    : state_(state),
      screens_(screens),
      busy_(std::move(busy)),
      random_(&GameRandom()),
      reward_(state, screens),
      playScroll(screens.view().playPicker.ScrollView) {
  for (const PlaySlotView& slot : screens_.view().playSlots) {
    Node& node = *slot.root;
    // The listener holds a reference to the slot's node, and OnClickPicnicPlay finds the slot's
    // record by that node's address.
    slot.Bace->GetOrAdd<CguiTouchTrigger>().AddListener({this, [this, &node] { OnClickPicnicPlay(node); }});
  }
  playBtn = screens_.view().playPicker.BtnAll->GetAllInChildren<CguiToggleButtonCtrl>(Search::kAll);
  for (const Ref<CguiToggleButtonCtrl>& tab : playBtn)
    tab->AddOnClickListener({this, &PlayPanel::OnClickPicnicPlaySel});
  // The row callback is attached before Setup, so that rows are filled by SetupPicnicPlay from the
  // first one on. The list has no rows until SetCategory sizes it.
  playScroll->onUpdateItem.Add(this, &PlayPanel::SetupPicnicPlay);
  playScroll->Setup(0);
  screens_.view().playPicker.Btn_PlayOK->AddOnClickListener({this, &PlayPanel::OnClickPicnicPlayOk});
}

PlayPanel::~PlayPanel() { Clear(); }

// Makes one icon for emptying a slot, with id 0, and one for each owned play, all parked under the
// hidden panel. It adds to picnicPlay without clearing it, so a rebuild needs Clear first.
void PlayPanel::Build() {
  playCategory = 0;
  for (int i = 0; i < Count(playBtn); ++i) playBtn.at(i)->SetToggleIndex(i == 0 ? 0 : 1);
  Node& hidePanel = screens_.hidePanel();
  const auto add = [&](int id) -> ListIcon& {
    Node& node = Resources::Instantiate(kIconPath, hidePanel);
    node.SetName(std::to_string(id));
    ListIcon& entry = picnicPlay.Add(ListIcon{.id = id, .node = node, .view = PlayListIconView(node)});
    if (entry.view.AEImage_Eff_Change) entry.view.AEImage_Eff_Change->SetActive(false);
    // The id is captured rather than the entry, so a tap looks its icon up again in picnicPlay.
    entry.view.Bace->GetOrAdd<CguiTouchTrigger>().AddListener({this, [this, id] { OnClickPicnicPlayList(id); }});
    return entry;
  };
  const ListIcon& removal = add(0);
  const PlayListIconView& blank = removal.view;
  // Both kinds of icon come from one prefab. The emptying icon loses the play's name, line,
  // picture, text and reward; the play icons below lose the Remove part instead.
  for (const Ref<Node>& part : {blank.Name ? Ref<Node>(blank.Name->GetNode()) : nullptr, blank.Line, blank.Icon,
                                blank.Txt ? Ref<Node>(blank.Txt->GetNode()) : nullptr, blank.GetItem}) {
    if (part) part->Destroy();
  }
  for (const Shared<const PlayPackData>& play : state_.havePlayPackList) {
    const ListIcon& entry = add(play->PlayId());
    const PlayListIconView& icon = entry.view;
    if (icon.Remove) icon.Remove->Destroy();
    SetPicture(icon.Icon, play->item->GetIconName());
    SetText(icon.Name, play->item->GetName());
    std::string text = play->item->GetInfo();
    // The description is the play's own text followed by that of its tier 0 reward, whatever the
    // player's tier is. The reward picture is set later, in SetupPicnicPlay, and does follow the
    // tier.
    if (const ItemInput* first = RewardOf(play->type, 0)) {
      if (const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(first->itemId))
        text += item->GetInfo();
    }
    SetText(icon.Txt, text);
    const int id = play->PlayId();
    // A tap on the reward chooses the play as a tap beside it does; a long press tells what it gives.
    icon.GetItem->GetOrAdd<CguiTouchTrigger>().AddListener({this, [this, id] { OnClickPicnicPlayList(id); }},
                                                           {this, [this, id] { OnClickPicnicPlayItem(id); }});
  }
  RefreshDisable();
  // Comes after the icons are made, since filling a row looks them up by id.
  SetCategory(0);
  state_.chgPly = nullptr;
}

// The scroll is emptied before the icons are destroyed, so that no row is left to ask for them.
// The destructor comes here too, hence the test of playScroll.
void PlayPanel::Clear() {
  if (playScroll) playScroll->Resize(0);
  picnicPlay.Destroy();
  rows_.Clear();
  dispPlayPackList.clear();
}

// Ids below 1 are not plays: 0 is an empty slot and a negative id is a slot that takes no choice.
// Both give null, as does a play that is not owned.
Shared<const PlayPackData> PlayPanel::Owned(int id) const {
  if (id < 1) return nullptr;
  const auto* owned =
      FindWhere(state_.havePlayPackList, [id](const Shared<const PlayPackData>& p) { return p->PlayId() == id; });
  return owned ? *owned : nullptr;
}

void PlayPanel::RefreshDisable() {
  const std::vector<int> pending = PendingIds(state_.playList);
  for (const ListIcon& entry : picnicPlay) {
    // The emptying icon, id 0, is never disabled, because several slots may be empty at once.
    if (entry.disable) entry.disable->SetActive(entry.id >= 1 && std::ranges::find(pending, entry.id) != pending.end());
  }
}

void PlayPanel::SetCategory(int category) {
  playCategory = category;
  for (int i = 0; i < Count(playBtn); ++i) playBtn.at(i)->SetToggleIndex(i == playCategory ? 0 : 1);
  dispPlayPackList.clear();
  for (const Shared<const PlayPackData>& play : state_.havePlayPackList) {
    // Tabs count from 0 and categories from 1, so tab 0 lists category 1.
    if (play->Category() == playCategory + 1) dispPlayPackList.push_back(play);
  }
  playScroll->Resize(ListRows(Count(dispPlayPackList), ScrollPlayNum));
}

// Opens the panel on a slot, or moves an open panel to another slot. Choices already pending in
// the slot that is left stay pending. A tap is refused while the character panel has a slot open,
// as chgChr is then set.
void PlayPanel::OnClickPicnicPlay(Node& slot) {
  if (busy_() || state_.chgChr || !screens_.PlayClosed()) return;
  const auto* found = FindWhere(state_.playList, [&](const Shared<PlayCtrl>& pc) { return pc->icon == &slot; });
  if (!found) return;
  if (!state_.chgPly) {
    screens_.basePanel().ExPlayAnimation(ExCguiStatus::START_SUB);
    // The index -1 marks a call from code: it makes no sound and refills the list even though the
    // tab is unchanged.
    if (playCategory < Count(playBtn)) OnClickPicnicPlaySel(*playBtn.at(playCategory), -1);
  } else {
    state_.chgPly->slot->Current->SetActive(false);
  }
  state_.chgPly = *found;
  (*found)->slot->Current->SetActive(true);
  SoundManager::Play(kClick);
}

// A player's tap on the tab that is already open does nothing. The result is false on every path;
// SetCategory sets the look of all tabs itself.
bool PlayPanel::OnClickPicnicPlaySel(CguiToggleButtonCtrl& pbc, int toggleIndex) {
  if (!screens_.PlayClosed()) return false;
  const auto at = std::ranges::find(playBtn, &pbc, [](const Ref<CguiToggleButtonCtrl>& tab) { return tab.Get(); });
  if (at == playBtn.end()) return false;
  const int category = static_cast<int>(at - playBtn.begin());
  if (toggleIndex >= 0) {
    if (category == playCategory) return false;
    SoundManager::Play(kClick);
  }
  SetCategory(category);
  return false;
}

void PlayPanel::SetupPicnicPlay(int index, Node& go) {
  // The icons that this reused row still holds go back to the hidden panel first, so they are free
  // for other rows and do not overlap the new ones.
  picnicPlay.Park(go, screens_.hidePanel());
  const PlayRowView& row = rows_.Of(go);
  const int count = Count(dispPlayPackList);
  for (int i = 0; i < ScrollPlayNum && i < Count(row.places); ++i) {
    const int k = ListEntry(index, i, count, ScrollPlayNum);
    if (k < 0) break;
    // Entry 0 is the emptying icon, so plays are shifted by one: k = 3 is dispPlayPackList[2].
    const Shared<const PlayPackData> play = k == 0 ? nullptr : dispPlayPackList.at(k - 1);
    const ListIcon* entry = picnicPlay.Of(play ? play->PlayId() : 0);
    const Ref<Node>& holder = row.places.at(i);
    if (!entry || !holder) continue;
    PlaceInRow(*entry->node, *holder);
    if (!play) continue;
    const ItemInput* reward = RewardOf(play->type, state_.monthlyType);
    SetPicture(entry->view.Icon_GetItem, reward ? IconOfItem(reward->itemId) : "");
  }
}

// Changes only the pending side of the open slot. With af 12, a tap on play 15 frees icon 12,
// disables icon 15 and sets af to 15, while bf keeps the confirmed play until the question is
// answered.
void PlayPanel::OnClickPicnicPlayList(int id) {
  const Shared<PlayCtrl> pc = state_.chgPly;
  if (!screens_.PlayClosed() || !pc || pc->bf < 0) return;
  ListIcon* touched = picnicPlay.Of(id);
  // A disabled icon is already the pending choice of some slot, so one play cannot be laid out
  // twice.
  if (!touched || (touched->disable && touched->disable->IsActive())) return;
  const Shared<const PlayPackData> play = Owned(id);
  // The emptying icon, or a play no longer owned, empties the slot.
  if (!play) id = 0;
  if (id == pc->af) return;
  if (pc->af > 0) {
    if (const ListIcon* before = picnicPlay.Of(pc->af); before && before->disable) before->disable->SetActive(false);
  }
  if (id > 0 && touched->disable) touched->disable->SetActive(true);
  pc->af = id;
  pc->play = play;
  ShowPlayIcon(*pc->slot, play);
  if (const Ref<Node> burst = touched->view.AEImage_Eff_Change) PlayChange(*burst);
  PlayChange(*pc->slot->AEImage_Eff_Change);
  SoundManager::Play(id > 0 ? kClick : kCancel);
}

void PlayPanel::OnClickPicnicPlayItem(int id) {
  if (!screens_.PlayClosed() || !state_.chgPly || state_.chgPly->bf < 0 || id < 1) return;
  const Shared<const PlayPackData> play = Owned(id);
  if (!play) return;
  reward_.Open(play);
  SoundManager::Play(kClick);
}

// Closes the panel, and asks first if any slot has a pending change, not only the open one. The
// question uses the shared basic window, so OK is refused while that window is in use.
void PlayPanel::OnClickPicnicPlayOk() {
  const Shared<PlayCtrl> pc = state_.chgPly;
  if (!screens_.PlayClosed() || !pc || !PicnicScreens::BasicClosed()) return;
  screens_.basePanel().ExPlayAnimation(ExCguiStatus::END_SUB);
  const bool changed = AnyPending(state_.playList);
  pc->slot->Current->SetActive(false);
  if (!changed) {
    // Without a change the panel is done here. Otherwise chgPly stays set until the answer comes,
    // because OnClickPicnicPlayDecide ignores an answer when it is null.
    state_.chgPly = nullptr;
    return;
  }
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup("確認", kConfirmText, PresetType::NO_YES, true, {this, &PlayPanel::OnClickPicnicPlayDecide});
  window.Open();
}

bool PlayPanel::OnClickPicnicPlayDecide(int idx) {
  if (!state_.chgPly) return true;
  if (idx == kYes) {
    const Committed committed = CommitPending(state_.playList);
    // Only confirmed friends count here; choices still pending in the character panel do not.
    const int placed = static_cast<int>(
        std::ranges::count_if(state_.charaList, [](const Shared<CharaCtrl>& cc) { return cc->bf > 0; }));
    std::vector<GameType> candidates;
    int stageSlot = -1;
    for (const int i : committed.changed) {
      const Shared<const PlayPackData>& play = state_.playList.at(i)->play;
      // A slot that was just emptied suggests no game and does not restart the rotation.
      if (!play) continue;
      if (play->Category() == kStageItemCategory && stageSlot < 0) stageSlot = i;
      for (const GameType game : PlayCandidates(play->Category(), play->item->CharaReactionId, placed))
        candidates.push_back(game);
    }
    if (!committed.changed.empty()) {
      state_.itemGet = ItemGet::kReload;
      DataManager::DmPicnic().RequestPicnicSetPlayList(committed.ids);
      // The start time is moved back by one block for each slot before the stage item's, so that
      // its own block begins now: for slot index 2 the start lies 2 * kStageBlockHours hours in
      // the past.
      if (stageSlot >= 0)
        DataManager::DmPicnic().RequestPicnicStartTime(TimeManager::Now() -
                                                       TimeSpan::FromHours(std::int64_t{kStageBlockHours} * stageSlot));
      state_.requestGame = candidates.empty() ? GameType::Invalid : random_->Pick(candidates);
      // Called last, when the requests are already made and the suggested game is set.
      onSent();
    }
  } else {
    for (const Shared<PlayCtrl>& pc : state_.playList) {
      // Refusal puts every slot back, not just the open one, since one question covers them all.
      pc->af = pc->bf;
      pc->play = Owned(pc->bf);
      ShowPlayIcon(*pc->slot, pc->play);
    }
  }
  state_.chgPly = nullptr;
  RefreshDisable();
  return true;
}

// Takes the server's list as both confirmed and pending, so nothing is left to send or undo.
void PlayPanel::RestoreFromServer() {
  const auto& server = DataManager::DmPicnic().PicnicDynamicData().PlayDataList;
  for (const Shared<PlayCtrl>& pc : state_.playList) {
    // Slot numbers count from 1. A slot beyond the end of the server's list gets -1, and the list
    // handlers then refuse to change it.
    int id = pc->no <= Count(server) ? server.at(pc->no - 1).PlayId : -1;
    pc->play = Owned(id);
    // A play the server names but the player's list lacks is shown as an empty slot.
    if (id > 0 && !pc->play) id = 0;
    pc->bf = pc->af = id;
    ShowPlayIcon(*pc->slot, pc->play);
  }
  RefreshDisable();
}

}  // namespace picnic
