/*
 * Shows the player's characters in a sortable grid and acts on a tap according to the mode it was
 * opened in: kCloset opens the dress-up window, kCharaCome asks about the stand-by character and
 * then sets or clears it. The list comes from the shared sort window, with which Setup registers
 * and which hands its result to ShowList; the grid fills its icons from that stored copy. Setup
 * therefore has to run before Open has anything to show.
 */
#include "home/menus/closet_panel.h"

#include "core/scene/scene_manager.h"
#include "core/upcall.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "ui/flow/ask.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

const std::string kStayTitle = "設定待機朋友";

std::vector<Shared<CharaPackData>> HaveCharaPackList() { return ValuesOf(DataManager::DmChara().GetUserCharaMap()); }

}  // namespace

// The mirror names its presets as the detail window does, with other numbers: HOME_LIST pages through the closet's
// list, HOME shows the one character.
void OpenDressUp(const Shared<CharaPackData>& chara, const DetailParamSetting& setting) {
  using Preset = DressUpMirror::OpenParameter::Preset;
  const Preset preset = setting.UIPreset == DetailParamSetting::Preset::HOME_LIST ? Preset::HOME_LIST : Preset::HOME;
  Upcall<DressUpMirror>::Get().OpenUnderWipe(chara, {preset, setting.cpdList}, nullptr);
}

ClosetPanel::ClosetPanel(HomeState& state, const ClosetPanelView& view)
    : ModePanel(*view.root), state_(state), view_(view) {
  // Back does nothing while the question about the stand-by character is open, so the panel cannot
  // close underneath it.
  view_.Btn_Back->AddOnClickListener({this, [this] {
                                        if (!choosing_) Close();
                                      }});
  // The listener is added once, when an icon is created, and not in SetupClosetChara, which fills
  // icons again at each showing. The handler reads the character from the icon when it is tapped.
  closetChara_.onCreate = {
      this, [this](IconCharaCtrl& icon) { icon.AddOnClickListener({this, &ClosetPanel::OnClickClosetCharaShort}); }};
  closetChara_.Attach(*view_.ScrollView, {this, &ClosetPanel::SetupClosetChara});
}

void ClosetPanel::Setup() {
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = SortFilterDefine::RegisterType::HOME_CLOSET,
       .filterButton = view_.Btn_FilterOnOff,
       .sortButton = view_.Btn_Sort,
       .sortUdButton = view_.Btn_SortUpDown,
       .funcGetTargetBaseList = {this, [] { return SortTarget{.charaList = HaveCharaPackList()}; }},
       .funcDisideTarget = {this, [this](const SortTarget& sorted) { ShowList(*sorted.charaList, sorted.sortType); }}},
      true);
}

void ClosetPanel::TearDown() {
  // The question goes first, so that a late answer can no longer change stayFriends or ask for a
  // scene.
  choosing_.Stop();
  Hide();
  ShowList({}, sortType_);
  // The window keeps no hold on a list that is gone.
  CanvasManager::HdlOpenWindowSortFilter().Register({.registerType = SortFilterDefine::RegisterType::HOME_CLOSET,
                                                     .funcGetTargetBaseList = {this, [] { return SortTarget{}; }},
                                                     .funcDisideTarget = {this, [](const SortTarget&) {}}},
                                                    false);
}

void ClosetPanel::ShowList(std::vector<Shared<CharaPackData>> list, SortFilterDefine::SortType sortType) {
  dispCharaPackList_ = std::move(list);
  sortType_ = sortType;
  detail_ = MakeShared<DetailParamSetting>(DetailParamSetting::Preset::HOME_LIST, dispCharaPackList_);
  // A list that arrives while the panel is hidden is only stored; Open shows it.
  if (IsShown()) closetChara_.Show(Count(dispCharaPackList_));
}

void ClosetPanel::Open(HomeMode mode) {
  mode_ = mode;
  view_.Txt_Title->SetText(mode == HomeMode::kCloset ? "換裝" : kStayTitle);
  Show();
  // Filled at each opening, because the list may have changed while hidden and the current frame
  // depends on the mode.
  closetChara_.Show(Count(dispCharaPackList_));
}

void ClosetPanel::SetupClosetChara(IconCharaCtrl& icon, int index) const {
  if (!HasIndex(dispCharaPackList_, index)) return;
  const Shared<CharaPackData>& chara = dispCharaPackList_[index];
  icon.Setup(chara, sortType_, false, detail_);
  icon.DispCurrentFrame(mode_ == HomeMode::kCharaCome && chara->id == state_.stayFriends);
}

void ClosetPanel::OnClickClosetCharaShort(IconCharaCtrl& icon) {
  if (!IsOpen() || choosing_) return;
  if (mode_ == HomeMode::kCloset) {
    OpenDressUp(icon.charaPackData, *detail_);
  } else {
    choosing_ = routines_.Start(ChooseStayFriends(icon.charaPackData->id));
  }
}

// Choosing the current stand-by character clears the setting: with stayFriends at 12, a yes for 12
// stores 0, and a yes for 30 stores 30. Any answer but yes changes nothing.
Routine ClosetPanel::ChooseStayFriends(int charaId) {
  const bool isStaying = charaId == state_.stayFriends;
  const char* question =
      isStaying ? "確定解除待機朋友設定嗎？" : "被設為待機的朋友\n會固定在主頁面中登場\n確定設定嗎？";
  if (co_await Ask(kStayTitle, question) != kYes) co_return;
  // Leaving saves the choice, and the next visit brings her in.
  state_.stayFriends = isStaying ? 0 : charaId;
  SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
}
