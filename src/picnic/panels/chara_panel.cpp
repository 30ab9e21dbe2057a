/*
 * Turns taps on slots and list icons into a pending choice, and a confirmed choice into a request.
 * Each record holds its confirmed id in `bf` and its pending one in `af`; list taps change `af`
 * and leave `bf` until the window's answer commits the choice or takes it back. state_.chgChr
 * names the record being edited, and is null while none is. The icons are built once and travel
 * between a hidden holder and the scroll's rows, so Build makes them before it gives the scroll
 * rows, and Clear empties the scroll before it destroys them.
 */
#include "picnic/panels/chara_panel.h"

#include "core/sound/sound_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/picnic/data_manager_picnic.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "engine/ui/graphic.h"
#include "picnic/scene/picnic_screens.h"
#include "picnic/scene/slot_icons.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace picnic {

namespace {

using ORVFW::uGUI::ReuseScroll;
using SortType = SortFilterDefine::SortType;
using RegisterType = SortFilterDefine::RegisterType;
using AeType = CguiAECtrl::AmimeType;

constexpr const char* kClick = "prd_se_click";
constexpr const char* kCancel = "prd_se_cancel";
constexpr const char* kConfirmText = "是否要變更野餐成員？\n\n變更後獲得道具的時間將被重置";
constexpr int kYes = 1;

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

const PicnicCharaIconView& SlotHolder(const CharaCtrl& cc) { return cc.slot->icon; }

}  // namespace

void PlayChange(Node& burst) {
  auto* ae = burst.Peek<CguiAECtrl>();
  if (!ae) return;
  burst.SetActive(true);
  ae->PlayAnimation(AeType::START, {&burst, [&burst] { burst.SetActive(false); }});
}

// The nodes themselves keep the marks: there is no second copy to hold in step, and a missing node
// reads as unmarked.
ListMarks CharaPanel::ListIcon::Marks() const {
  return {.selected = selected && selected->IsActive(), .unavailable = disable && disable->IsActive()};
}

// Selected wins over unavailable: given both, only the selected node shows, and the mask is on in
// either case.
void CharaPanel::ListIcon::SetMarks(ListMarks marks) const {
  Show(selected, marks.selected);
  Show(disable, marks.unavailable && !marks.selected);
  if (icon) icon->IsEnableMask(marks.Greyed());
}

CharaPanel::CharaPanel(PicnicState& state, PicnicScreens& screens, Callback<bool()> busy)
    : state_(state), screens_(screens), busy_(std::move(busy)), charaScroll(screens.view().charaPicker.ScrollView) {
  // The listeners are bound to the slot's node instead of a record, since KeepModels can trade
  // `icon` and `slot` between records; each tap looks its record up anew.
  for (const CharaSlotView& slot : screens_.view().charaSlots) {
    Node& node = *slot.root;
    slot.Img_Blank->GetOrAdd<CguiTouchTrigger>().AddListener({this, [this, &node] { OnClickPicnicChara(node); }});
    // The friend's icon covers the blank.
    slot.icon.Icon_Chara->AddOnClickListener({this, [this, &node](IconCharaCtrl&) { OnClickPicnicChara(node); }});
  }
  charaScroll->onUpdateItem.Add(this, &CharaPanel::SetupPicnicChara);
  charaScroll->Setup(0);
  screens_.view().charaPicker.Btn_OK->AddOnClickListener({this, &CharaPanel::OnClickPicnicCharaOk});
}

CharaPanel::~CharaPanel() { Clear(); }

void CharaPanel::Build() {
  Node& hidePanel = screens_.hidePanel();
  // The reference returned leads into a vector and holds only until the next add, which may move
  // the entries. The listeners therefore capture the id and find the entry when tapped.
  const auto add = [&](int id, const Shared<CharaPackData>& chara) -> ListIcon& {
    Node& node = Resources::Instantiate(kIconPath, hidePanel);
    node.SetName(std::to_string(id));
    ListIcon& entry =
        picnicChara.Add(ListIcon{.id = id, .chara = chara, .node = node, .view = PicnicCharaIconView(node)});
    Show(entry.view.Current, false);
    Show(entry.view.AEImage_Eff_Change, false);
    node.GetOrAdd<ui::HitArea>();
    node.GetOrAdd<CguiTouchTrigger>().AddListener({this, [this, id] { OnClickPicnicCharaList(id); }});
    return entry;
  };
  ListIcon& removal = add(0, nullptr);
  if (removal.icon) removal.icon->GetNode().Destroy();
  if (removal.view.Kiseki_Num) removal.view.Kiseki_Num->Destroy();
  // With no icon left, SetMarks and SetupPicnicChara pass over the parts that would draw a
  // character on the remove entry.
  removal.icon = nullptr;
  Show(removal.view.Remove, true);
  removal.SetMarks({});
  // Every owned friend has an icon; the sort window's list says which show.
  for (const Shared<CharaPackData>& chara : state_.haveCharaPackList) {
    ListIcon& entry = add(chara->id, chara);
    Show(entry.view.Remove, false);
    entry.icon->AddOnClickListener({this, [this, id = chara->id](IconCharaCtrl&) { OnClickPicnicCharaList(id); }});
    entry.icon->Setup(chara, sortType);
    entry.icon->DispPhotoPocketLevel(true);
    SetKiseki(entry.view, chara);
  }
  RefreshMarks();
  dispCharaPackList = state_.haveCharaPackList;
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = RegisterType::PICNIC_CHANGE,
       .filterButton = screens_.view().charaPicker.Btn_FilterOnOff,
       .sortButton = screens_.view().charaPicker.Btn_Sort,
       .sortUdButton = screens_.view().charaPicker.Btn_SortUpDown,
       .funcGetTargetBaseList = {this, [this] { return SortTarget{.charaList = state_.haveCharaPackList}; }},
       .funcDisideTarget = {this,
                            [this](const SortTarget& sorted) {
                              // A result without a list counts as empty, and ListRows(0, 2) still
                              // gives one row, so the remove entry stays within reach.
                              dispCharaPackList = sorted.charaList.value_or(std::vector<Shared<CharaPackData>>{});
                              sortType = sorted.sortType;
                              charaScroll->Resize(ListRows(Count(dispCharaPackList), ScrollDeckNum));
                            }}},
      true);
  charaScroll->Resize(ListRows(Count(dispCharaPackList), ScrollDeckNum));
  state_.chgChr = nullptr;
}

void CharaPanel::Clear() {
  if (charaScroll) charaScroll->Resize(0);
  picnicChara.Destroy();
  rows_.Clear();
  dispCharaPackList.clear();
  // The destructor clears too, and may run when the canvas is no longer there to register with.
  if (!CanvasManager::IsInitialized()) return;
  CanvasManager::HdlOpenWindowSortFilter().Register({.registerType = RegisterType::PICNIC_CHANGE,
                                                     .funcGetTargetBaseList = {this, [] { return SortTarget{}; }},
                                                     .funcDisideTarget = {this, [](const SortTarget&) {}}},
                                                    false);
}

Shared<CharaPackData> CharaPanel::Owned(int id) const {
  if (id < 1) return nullptr;
  const auto* owned = FindWhere(state_.haveCharaPackList, [id](const Shared<CharaPackData>& c) { return c->id == id; });
  return owned ? *owned : nullptr;
}

bool CharaPanel::IsVersion(int id, int of) const {
  return DataManager::DmChara().GetSameCharaList(of, false).contains(id);
}

void CharaPanel::LockVersions(int of) {
  for (const ListIcon& entry : picnicChara) {
    if (entry.id < 1 || !IsVersion(entry.id, of)) continue;
    const bool selected = entry.Marks().selected;
    entry.SetMarks({.selected = selected, .unavailable = !selected});
  }
}

void CharaPanel::ReleaseVersions(int of) {
  for (const ListIcon& entry : picnicChara) {
    if (entry.id >= 1 && IsVersion(entry.id, of)) entry.SetMarks({.selected = entry.Marks().selected});
  }
}

void CharaPanel::RefreshMarks() {
  const std::vector<int> pending = PendingIds(state_.charaList);
  const picnic::IsVersion isVersion = [this](int id, int of) { return IsVersion(id, of); };
  for (const ListIcon& entry : picnicChara) entry.SetMarks(RestingMarks(entry.id, pending, isVersion));
}

void CharaPanel::ShowSlot(const CharaCtrl& cc) const { SetSlotChara(SlotHolder(cc), cc.chara); }

void CharaPanel::SetCurrent(const CharaCtrl& cc, bool on) { SlotHolder(cc).Current->SetActive(on); }

void CharaPanel::OnClickPicnicChara(Node& slot) {
  if (busy_() || state_.chgPly) return;
  const auto* found = FindWhere(state_.charaList, [&](const Shared<CharaCtrl>& cc) { return cc->icon == &slot; });
  if (!found) return;
  const Shared<CharaCtrl> cc = *found;
  if (cc->bf < 0 || cc->lck != Lock::kOpen) return;
  // The first tap opens the panel; a later one, with the panel open, only moves the editing. Going
  // from a slot with 10 to one with 20 bars the versions of 10 and frees those of 20.
  if (!state_.chgChr) {
    screens_.basePanel().ExPlayAnimation(ExCguiStatus::START);
  } else {
    SetCurrent(*state_.chgChr, false);
    if (state_.chgChr->af > 0) LockVersions(state_.chgChr->af);
  }
  state_.chgChr = cc;
  SetCurrent(*cc, true);
  // Released after the former slot's versions were barred, so an icon that both calls touch ends
  // up free.
  if (cc->af > 0) ReleaseVersions(cc->af);
  SoundManager::Play(kClick);
}

void CharaPanel::OnClickPicnicCharaList(int id) {
  const Shared<CharaCtrl> cc = state_.chgChr;
  if (!cc || cc->bf < 0) return;
  ListIcon* touched = picnicChara.Of(id);
  // A greyed icon takes no tap, which keeps one friend, or two versions of her, out of two slots
  // at once.
  if (!touched || touched->Marks().Greyed()) return;
  const Shared<CharaPackData> chara = Owned(id);
  // The remove entry has id 0 and no owned character, so it ends as 0, an empty slot; an id that
  // is no longer owned goes the same way.
  if (!chara) id = 0;
  if (id == cc->af) return;
  if (cc->af > 0) {
    // The former choice gives up its mark and frees its versions before the new one is marked;
    // otherwise its icon would stay greyed and refuse taps.
    if (const ListIcon* before = picnicChara.Of(cc->af)) before->SetMarks({});
    ReleaseVersions(cc->af);
  }
  if (id > 0) {
    touched->SetMarks({.selected = true});
    for (const ListIcon& entry : picnicChara) {
      if (entry.id >= 1 && IsVersion(entry.id, id)) entry.SetMarks({});
    }
  }
  cc->af = id;
  cc->chara = chara;
  ShowSlot(*cc);
  if (const Ref<Node> burst = touched->view.AEImage_Eff_Change) PlayChange(*burst);
  PlayChange(*SlotHolder(*cc).AEImage_Eff_Change);
  SoundManager::Play(id > 0 ? kClick : kCancel);
}

void CharaPanel::SetupPicnicChara(int index, Node& go) {
  // The scroll reuses row nodes, so the icons this one showed before must leave first, or they
  // would stay among the new ones.
  picnicChara.Park(go, screens_.hidePanel());
  const CharaRowView& row = rows_.Of(go);
  const int count = Count(dispCharaPackList);
  for (int i = 0; i < ScrollDeckNum && i < Count(row.places); ++i) {
    // Row 1, cell 0 at two a row gives k = 2, the friend at index 1, because k = 0 is the remove
    // entry. Cells past the end stay empty.
    const int k = ListEntry(index, i, count, ScrollDeckNum);
    if (k < 0) break;
    const Shared<CharaPackData> chara = k == 0 ? nullptr : dispCharaPackList.at(k - 1);
    const ListIcon* entry = picnicChara.Of(chara ? chara->id : 0);
    const Ref<Node>& holder = row.places.at(i);
    if (!entry || !holder) continue;
    Node& node = *entry->node;
    PlaceInRow(node, *holder);
    if (!entry->icon) continue;
    entry->icon->Setup(chara, sortType, entry->Marks().Greyed());
    entry->icon->DispPhotoPocketLevel(true);
    SetKiseki(entry->view, chara);
  }
}

void CharaPanel::OnClickPicnicCharaOk() {
  const Shared<CharaCtrl> cc = state_.chgChr;
  if (!cc || !PicnicScreens::BasicClosed()) return;
  screens_.basePanel().ExPlayAnimation(ExCguiStatus::END);
  const bool changed = AnyPending(state_.charaList);
  SetCurrent(*cc, false);
  if (cc->af > 0) LockVersions(cc->af);
  if (!changed) {
    state_.chgChr = nullptr;
    return;
  }
  // chgChr stays set while the window is open: the decision does nothing without it.
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup("確認", kConfirmText, PresetType::NO_YES, true, {this, &CharaPanel::OnClickPicnicCharaDecide});
  window.Open();
}

bool CharaPanel::OnClickPicnicCharaDecide(int idx) {
  if (!state_.chgChr) return true;
  if (idx == kYes) {
    // With `bf` {3, 5} and `af` {3, 7} this gives {3, 7} to send and reports index 1 as changed.
    const Committed committed = CommitPending(state_.charaList);
    if (!committed.changed.empty()) {
      // Slot taps are refused as busy until this is back at kIdle.
      state_.itemGet = ItemGet::kReload;
      DataManager::DmPicnic().RequestPicnicSetCharaList(committed.ids);
      // Comes after the request, because the listener waits for running commands to end and could
      // otherwise find none.
      onSent();
    }
    // Needs the commit first: it matches each model's `hid` against the new `bf`.
    KeepModels(state_.charaList);
  } else {
    // Taking back covers every slot, since several may have been edited before OK; ids 0 and -1
    // give no character.
    for (const Shared<CharaCtrl>& cc : state_.charaList) {
      cc->af = cc->bf;
      cc->chara = Owned(cc->bf);
      ShowSlot(*cc);
    }
  }
  state_.chgChr = nullptr;
  RefreshMarks();
  return true;
}

void CharaPanel::RestoreFromServer() {
  std::vector<int> server;
  for (const auto& slot : DataManager::DmPicnic().PicnicDynamicData().CharaDataList) server.push_back(slot.CharaId);
  RestoreCharas(state_.charaList, server, [this](int id) { return Owned(id); });
  for (const Shared<CharaCtrl>& cc : state_.charaList) ShowSlot(*cc);
  RefreshMarks();
}

void CharaPanel::RefreshCounters() {
  for (const ListIcon& entry : picnicChara) {
    if (!entry.chara) continue;
    SetKiseki(entry.view, entry.chara);
  }
}

}  // namespace picnic
