/*
 * Runs the choice of the room's characters from the tap on a slot to the request that sends it.
 * OnEnableSceneWait fills the slots and makes the picker's icons under a hidden panel, and the
 * scroll's row callback moves them into the rows on view. Taps change only changeList, the marks
 * and the slot pictures, while state_.chgChr holds the slot being changed, 0 for none. ChangeChara
 * then carries the pending choices into the shared character list, sends the whole placement and
 * sets the marks again from the room.
 */
#include "treehouse/windows/chara_select/chara_select_window.h"

#include <charconv>

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/view.h"
#include "treehouse/chara/room_charas.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/flow/ask.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace treehouse {

namespace {

// A row of the picker (TreeHouseCharaRow): the places of its icons, one for each of its cells.
struct PickerRowView : View<PickerRowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/TreeHouseCharaRow", ""}};
  using View::View;
  std::vector<Ref<Node>> holders = BindList("Icon_Chara");
};

using SortType = SortFilterDefine::SortType;
using RegisterType = SortFilterDefine::RegisterType;
using AeType = CguiAECtrl::AmimeType;

constexpr std::string_view kClick = "prd_se_click";
constexpr std::string_view kCancel = "prd_se_cancel";

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void CharaSelectWindow::MarkedIcon::SetMarks(IconMarks marks) const {
  Show(selected, marks.selected);
  Show(disabled, marks.disabled);
  if (icon) icon->IsEnableMask(marks.Masked());
}

IconMarks CharaSelectWindow::MarkedIcon::Marks() const {
  // The marks are kept nowhere else: they are read back from the nodes' visibility, so hiding or
  // showing these two nodes changes what can be picked.
  return {selected && selected->IsActive(), disabled && disabled->IsActive()};
}

void CharaSelectWindow::MarkedIcon::PlayChange() const {
  if (!change) return;
  Node& burst = change->GetNode();
  burst.SetActive(true);
  // The burst goes once it has played.
  change->PlayAnimation(AeType::START, {&burst, [&burst] { burst.SetActive(false); }});
}

CharaSelectWindow::CharaSelectWindow(TreeHouseState& state, TreeHouseScreens& screens, RoomCharas& charas)
    : FlowPart(state),
      state_(state),
      screens_(screens),
      charas_(charas),
      charaSelect_(screens.MainView().CharaSelect),
      charaScroll_(screens.MainView().charaPicker.ScrollView) {
  const std::vector<CharaSlotView>& slots = screens.MainView().charaSlots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots_.emplace_back(*slots[i].Icon_Chara_TreeHouse);
    // Slot numbers start at 1, which leaves 0 free to mean no slot; slot n is therefore found at
    // slots_[n - 1]. The listener copies the number, as the loop's counter is gone by the time of
    // a tap.
    const int number = static_cast<int>(i) + 1;
    slots[i].Img_Blank->GetOrAdd<CguiTouchTrigger>().AddListener({this, [this, number] { OnClickChara(number); }});
  }
  charaScroll_->onUpdateItem.Add(this, &CharaSelectWindow::SetupTreeHouseChara);
  // The scroll starts without rows; it gets them from the Resize in the callback that
  // MakePickerIcons registers.
  charaScroll_->Setup(0);
  screens_.SetAction(ButtonAction::kCharaOk, {this, &CharaSelectWindow::OnClickCharaOk});
}

CharaSelectWindow::~CharaSelectWindow() = default;

bool CharaSelectWindow::OnEnableSceneWait() {
  // A repeated call must not build again: MakePickerIcons would append a second set of icons, and
  // the pending choices would be lost. OnDisableScene lowers the flag for the next entry.
  if (built_) return true;
  state_.chgChr = 0;
  changeList.clear();
  for (int slot = 1; slot <= SlotCount(); ++slot) {
    const MarkedIcon& icon = slots_.at(slot - 1);
    for (const Ref<Node>& mark : {icon.remove, icon.selected, icon.disabled, icon.current}) Show(mark, false);
    const Occupants room = RoomOccupants();
    const auto occupant = room.find(slot);
    ShowSlot(slot, occupant == room.end() ? 0 : occupant->second);
  }
  MakePickerIcons();
  built_ = true;
  return true;
}

bool CharaSelectWindow::Update() {
  // Longer than a piece placed takes to seat her, so that the lamp does not blink as the room fills.
  constexpr float kSeatLampDelay = 1.0F;
  // Counts only an unbroken wait: the time falls back to 0 as soon as no character of the own room
  // waits for a seat.
  seatWait_ = charas_.WaitsForSeat(false) ? seatWait_ + TimeManager::DeltaTime() : 0;
  CguiAECtrl& lamp = *screens_.MainView().SeatLamp;
  const bool shown = seatWait_ >= kSeatLampDelay;
  // Going on only when the lamp's state changes keeps the loop animation from starting over at
  // each update.
  if (shown == lamp.GetNode().IsActive()) return true;
  lamp.GetNode().SetActive(shown);
  if (shown) lamp.PlayAnimation(CguiAECtrl::AmimeType::LOOP);
  return true;
}

void CharaSelectWindow::OnDisableScene() {
  seatWait_ = 0;
  screens_.MainView().SeatLamp->GetNode().SetActive(false);
  for (int slot = 1; slot <= SlotCount(); ++slot) ShowSlot(slot, 0);
  // Icons and list go before the scroll is resized, so a row callback raised by the resize finds a
  // count of 0 and no icon to move.
  DestroyPickerIcons();
  dispCharaPackList.clear();
  charaScroll_->Resize(0);
  // This registration offers no characters and ignores the sorted result, unlike the one in
  // MakePickerIcons, whose callback fills dispCharaPackList and resizes the scroll.
  CanvasManager::HdlOpenWindowSortFilter().Register({.registerType = RegisterType::TREEHOUSE_CHANGE,
                                                     .funcGetTargetBaseList = {this, [] { return SortTarget{}; }},
                                                     .funcDisideTarget = {this, [](const SortTarget&) {}}},
                                                    false);
  built_ = false;
}

void CharaSelectWindow::MakePickerIcons() {
  Node& hidePanel = screens_.HidePanel();
  dispCharaPackList = charas_.haveCharaPackList;
  const Occupants room = RoomOccupants();
  const auto add = [&](int id) -> PickerIcon& {
    Node& node = Resources::Instantiate(iconPath, hidePanel);
    node.SetName(std::to_string(id));
    treehouseChara.push_back({id, MarkedIcon(node)});
    // The reference holds only until the next add, since push_back may move the vector's elements;
    // each entry is therefore finished before another is made.
    PickerIcon& entry = treehouseChara.back();
    for (const Ref<Node>& mark : {entry.marked.current, entry.marked.remove}) Show(mark, false);
    if (entry.marked.change) entry.marked.change->PauseAnimation(AeType::START, 0);
    node.GetOrAdd<CguiTouchTrigger>().AddListener({this, [this, id] { OnClickCharaList(id); }});
    return entry;
  };
  PickerIcon& removal = add(0);
  if (removal.marked.icon) removal.marked.icon->GetNode().Destroy();
  // The null icon marks the removal entry for the later code: SetMarks skips the mask, and
  // SetupTreeHouseChara does not read the list at k - 1, which would be -1 here.
  removal.marked.icon = nullptr;
  removal.marked.SetMarks({});
  for (const Shared<CharaPackData>& chara : dispCharaPackList) {
    PickerIcon& entry = add(chara->id);
    entry.marked.icon->AddOnClickListener({this, [this, id = chara->id](IconCharaCtrl&) { OnClickCharaList(id); }});
    entry.marked.icon->Setup(chara, charaSortType);
    entry.marked.icon->DispPhotoPocketLevel(true);
    entry.marked.SetMarks(MarksInRoom(chara->id, room, [this](int a, int b) { return IsOtherForm(a, b); }));
  }
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = RegisterType::TREEHOUSE_CHANGE,
       .filterButton = screens_.MainView().charaPicker.Btn_FilterOnOff,
       .sortButton = screens_.MainView().charaPicker.Btn_Sort,
       .sortUdButton = screens_.MainView().charaPicker.Btn_SortUpDown,
       .funcGetTargetBaseList = {this, [this] { return SortTarget{.charaList = charas_.haveCharaPackList}; }},
       .funcDisideTarget = {this,
                            [this](const SortTarget& sorted) {
                              // Sorting and filtering change only the list on view and its rows.
                              // The icons stay in treehouseChara with their marks, so a character
                              // filtered out is still known as chosen or barred. Without a list
                              // the removal entry remains, as PickerRows(0) is 1.
                              dispCharaPackList = sorted.charaList.value_or(std::vector<Shared<CharaPackData>>{});
                              charaSortType = sorted.sortType;
                              charaScroll_->Resize(PickerRows(static_cast<int>(dispCharaPackList.size())));
                            }}},
      true);
}

void CharaSelectWindow::DestroyPickerIcons() {
  for (const PickerIcon& entry : treehouseChara) {
    if (entry.marked.node) entry.marked.node->Destroy();
  }
  treehouseChara.clear();
}

void CharaSelectWindow::SetupTreeHouseChara(int row, Node& item) {
  Node& hidePanel = screens_.HidePanel();
  for (PickerIcon& entry : treehouseChara) {
    // Rows are reused, so the icons of the row's former entries go back to the hidden panel first;
    // otherwise they would stay beside the new ones.
    if (entry.marked.node && entry.marked.node->IsWithin(item)) entry.marked.node->SetParent(hidePanel);
  }
  const int count = static_cast<int>(dispCharaPackList.size());
  const PickerRowView cells(item);
  for (int cell = 0; cell < ScrollDeckNum; ++cell) {
    // With two cells to a row, row 1 holds entries 2 and 3, which are the characters at 1 and 2 of
    // the list. The first -1 ends the row, as the cells after it lie past the end too.
    const int k = PickerEntry(row, cell, count);
    if (k < 0) break;
    const int id = k == 0 ? 0 : dispCharaPackList.at(k - 1)->id;
    PickerIcon* entry = PickerOf(id);
    // The sort window reads the owned characters anew, while the icons were made on entry; a
    // character without an icon leaves her cell empty.
    if (!entry) continue;
    if (cell >= static_cast<int>(cells.holders.size())) continue;
    const Ref<Node>& holder = cells.holders[static_cast<std::size_t>(cell)];
    Node& node = *entry->marked.node;
    node.SetParent(holder);
    RectTransform& rect = node.GetRect();
    rect.SetAnchors(Vec2(0.5F), Vec2(0.5F));
    rect.SetPivot(Vec2(0.5F));
    rect.SetAnchoredPosition(Vec2(0));
    if (entry->marked.icon) {
      entry->marked.icon->Setup(dispCharaPackList.at(k - 1), charaSortType, entry->marked.Marks().Masked());
      entry->marked.icon->DispPhotoPocketLevel(true);
    }
  }
}

// Changes the picture only, not the room or changeList, so it serves pending picks and real
// occupants alike. For an id below 1 or one that is not owned, Setup receives a null pack.
void CharaSelectWindow::ShowSlot(int slot, int charaId) const {
  const MarkedIcon& icon = slots_.at(slot - 1);
  if (!icon.icon) return;
  icon.icon->Setup(Owned(charaId), SortType::LEVEL, false);
  icon.icon->DispPhotoPocketLevel(true);
}

CharaSelectWindow::PickerIcon* CharaSelectWindow::PickerOf(int id) {
  const auto found = std::ranges::find(treehouseChara, id, &PickerIcon::id);
  return found == treehouseChara.end() ? nullptr : &*found;
}

Shared<CharaPackData> CharaSelectWindow::Owned(int id) const {
  if (id < 1) return nullptr;
  const auto found = std::ranges::find_if(charas_.haveCharaPackList,
                                          [id](const Shared<CharaPackData>& pack) { return pack->id == id; });
  return found == charas_.haveCharaPackList.end() ? nullptr : *found;
}

Occupants CharaSelectWindow::RoomOccupants() const {
  Occupants room;
  for (const Shared<CharaCtrl>& cc : charas_.charaList) {
    // A number of -1 marks a character on the way out, who no longer counts as an occupant. Should
    // two share a slot, the later one in the list wins.
    if (cc->no > 0 && cc->chara) room[cc->no] = cc->chara->id;
  }
  return room;
}

// The 0 stands both for a slot chosen to be empty and for one without a pending choice;
// OnClickChara asks changeList itself where the difference matters.
int CharaSelectWindow::PendingOf(int slot) const {
  const auto found = changeList.find(slot);
  return found == changeList.end() ? 0 : found->second;
}

bool CharaSelectWindow::IsOtherForm(int id, int of) const {
  return DataManager::DmChara().GetSameCharaList(of, false).contains(id);
}

void CharaSelectWindow::BarOtherForms(int id, bool barred) {
  for (PickerIcon& entry : treehouseChara) {
    if (entry.id < 1 || !IsOtherForm(entry.id, id)) continue;
    const bool selected = entry.marked.Marks().selected;
    // A chosen icon keeps its selected mark and is not barred as well; lifting the bar clears the
    // disabled mark alone.
    entry.marked.SetMarks({selected, barred && !selected});
  }
}

void CharaSelectWindow::OnClickChara(int slot) {
  if (!state_.IsIdle() || screens_.WindowsShown()) return;
  if (state_.modes.IsTop()) screens_.Play(Transition::Top2Chara);
  // The slot left behind bars its character's other forms again before the new slot frees its own.
  // When the same slot is tapped twice, the reverse order would leave those forms barred while it
  // is being changed.
  if (state_.chgChr > 0) {
    Show(slots_.at(state_.chgChr - 1).current, false);
    if (const int pending = PendingOf(state_.chgChr); pending > 0) BarOtherForms(pending, true);
  }
  state_.chgChr = slot;
  // A first tap records the present occupant as the choice, so a slot left without a pick equals
  // the room and DropUnchanged removes it. A later tap keeps the pick already made.
  if (!changeList.contains(slot)) {
    const Occupants room = RoomOccupants();
    const auto occupant = room.find(slot);
    changeList[slot] = occupant == room.end() ? 0 : occupant->second;
  }
  Show(slots_.at(slot - 1).current, true);
  // While this slot is changed, its character may give way to another of her forms.
  if (const int pending = PendingOf(slot); pending > 0) BarOtherForms(pending, false);
  SoundManager::Play(std::string(kClick));
}

void CharaSelectWindow::OnClickCharaList(int id) {
  if (state_.chgChr < 1 || !state_.IsIdle()) return;
  PickerIcon* picked = PickerOf(id);
  // A masked character is in the room, chosen for a slot or barred by another form, so this check
  // keeps her from being placed twice. The removal entry carries no marks and always passes.
  if (!picked || picked->marked.Marks().Masked()) return;
  // Owned gives null for 0, so the removal entry stays 0, and an id that is not owned is handled
  // as a removal too.
  if (!Owned(id)) id = 0;
  const int pending = PendingOf(state_.chgChr);
  if (id == pending) return;
  if (pending > 0) {
    // The character giving way becomes free to pick again, along with her other forms. If slot 2
    // has 10 pending and 25 is picked, 10 loses its mark, 25 gains one and changeList[2] becomes
    // 25.
    if (PickerIcon* before = PickerOf(pending)) before->marked.SetMarks({});
    BarOtherForms(pending, false);
  }
  if (id > 0) {
    picked->marked.SetMarks({true, false});
    for (PickerIcon& entry : treehouseChara) {
      // The new character's other forms stay open while her slot is being changed, so one can
      // replace her directly; the bars rise when another slot is tapped or the choice is
      // confirmed.
      if (entry.id > 0 && IsOtherForm(entry.id, id)) entry.marked.SetMarks({entry.marked.Marks().selected, false});
    }
  }
  changeList[state_.chgChr] = id;
  ShowSlot(state_.chgChr, id);
  picked->marked.PlayChange();
  slots_.at(state_.chgChr - 1).PlayChange();
  SoundManager::Play(std::string(id > 0 ? kClick : kCancel));
}

void CharaSelectWindow::OnClickCharaOk() {
  if (!state_.modes.IsChara() && state_.chgChr < 1) return;
  StartRoutine(ChangeChara());
}

Routine CharaSelectWindow::ChangeChara() {
  if (state_.chgChr > 0) {
    Show(slots_.at(state_.chgChr - 1).current, false);
    if (const int pending = PendingOf(state_.chgChr); pending > 0) BarOtherForms(pending, true);
    state_.chgChr = 0;
  }
  Occupants room = RoomOccupants();
  // With nothing left after this, no question is asked and no request sent; the routine goes
  // straight to the marks and the return to the top mode.
  DropUnchanged(changeList, room);
  if (!changeList.empty()) {
    if (co_await Ask("確認", "將變更拜訪樹屋的朋友\n\n確定進行嗎？") != kYes) changeList.clear();
    if (changeList.empty()) {
      for (int slot = 1; slot <= SlotCount(); ++slot) {
        const auto occupant = room.find(slot);
        // On a refusal the slots show the occupants read before the question again; RefreshPicker
        // below does the same for the picker's marks.
        ShowSlot(slot, occupant == room.end() ? 0 : occupant->second);
      }
    } else {
      for (const Shared<CharaCtrl>& cc : charas_.charaList) {
        // Slots to be emptied and slots to be refilled both lose their occupant here; the others
        // keep their number and stay.
        if (changeList.contains(cc->no)) cc->no = -1;
      }
      // The new characters join only after those marked have left the list, so an old and a new
      // occupant do not stand in it for the same slot.
      co_await Until([this] {
        return std::ranges::none_of(charas_.charaList, [](const Shared<CharaCtrl>& cc) { return cc->no < 0; });
      });
      for (const auto& [slot, id] : changeList) {
        // A choice of 0 has no pack, so its slot stays empty.
        if (const Shared<CharaPackData> pack = Owned(id))
          charas_.charaList.push_back(MakeShared<CharaCtrl>(slot, pack));
      }
      // The occupants are read again because the earlier map still holds those replaced. Placement
      // then covers unchanged slots too: with three slots and 10 in slot 1 and 25 in slot 3, it
      // sends 10, 0, 25.
      room = RoomOccupants();
      DataManager::DmTreeHouse().RequestActionSetChara(Placement(SlotCount(), room));
      co_await RequestsAnswered();
    }
  }
  RefreshPicker();
  if (state_.modes.IsChara()) screens_.Play(Transition::Chara2Top);
}

void CharaSelectWindow::RefreshPicker() {
  const Occupants room = RoomOccupants();
  for (PickerIcon& entry : treehouseChara) {
    // The removal entry has no character to compare and keeps its cleared marks.
    if (entry.id < 1) continue;
    entry.marked.SetMarks(MarksInRoom(entry.id, room, [this](int a, int b) { return IsOtherForm(a, b); }));
  }
}

}  // namespace treehouse
