/*
 * Carries the choice of an accessory for one character from the list to the equip request. Open
 * shows the worn accessory but selects nothing; a touch sets both selectAccessoryData_ and
 * tempEquipAccessory_, and OK sends the latter. OnChoice returns false on each path and leaves the
 * closing to the routines, which wait for the answers and then call ForceClose.
 * isCloseForceWindow_ tells the equip routine whether to close by itself or leave that to the
 * owner result window.
 */
#include "ui/windows/accessory/detachable_accessory_window_ctrl.h"

#include <array>

#include "core/sound/sound_manager.h"
#include "data/accessory/accessory_util.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_filter_btns_all_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/accessory/accessory_check_window_ctrl.h"
#include "ui/windows/accessory/accessory_tutorial.h"
#include "ui/windows/cgui_open_window_ctrl.h"

REGISTER_COMPONENT(DetachableAccessoryWindowCtrl);

namespace {

constexpr int kOkButton = 1;
// The scales of the icon, and of its selection frame and count, at each size from the smallest.
constexpr std::array<AccessoryIconList::Scales, 4> kSizeScales{{
    {{0.52F, 0.52F, 1}, {0.85F, 0.85F, 1}, {0.85F, 0.85F, 1}},
    {{0.6F, 0.6F, 1}, {1, 1, 1}, {1, 1, 1}},
    {{0.7F, 0.7F, 1}, {1, 1, 1}, {1, 1, 1}},
    {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
}};

}  // namespace

DetachableAccessoryWindowCtrl& CanvasManager::HdlDetachableAccessoryWindowCtrl() {
  return Windows().Get(WindowId::DetachableAccessory, &DetachableAccessoryWindowCtrl::Init);
}

// Defined here and not in the header, because the unique_ptr member needs the complete
// SortFilterBtnsAllCtrl, which the header only declares.
DetachableAccessoryWindowCtrl::DetachableAccessoryWindowCtrl() = default;
DetachableAccessoryWindowCtrl::~DetachableAccessoryWindowCtrl() = default;

void DetachableAccessoryWindowCtrl::Init() {
  // Open calls this each time; without the guard the prefab would be instantiated again and the
  // listeners added twice.
  if (guiData_) return;
  Node& root = Resources::Instantiate("SceneAccessory/GUI/Prefab/GUI_Accessory_SetWindow", GetNode());
  const GUI& gui = guiData_.emplace(root);
  sortFilterBar_ =
      std::make_unique<SortFilterBtnsAllCtrl>(SortFilterDefine::RegisterType::ACCESSORY_EQUIP, gui.SortFilterBar,
                                              Callback<>{this, &DetachableAccessoryWindowCtrl::Refresh});
  gui.Box01->SetActive(true);
  gui.Txt_None_Nofilter->SetActive(false);
  gui.Txt_None_Noitem->SetActive(false);
  list_.Setup({.packs = AccessoryListSizes::DataPackType::Set,
               .scales = kSizeScales,
               .place = SortFilterDefine::IconPlace::AccessoryCharaEdit,
               .rowParent = GetNode(),
               .scroll = gui.ScrollView,
               .sizeButton = gui.Btn_SizeChange,
               .bindCell = {this, &DetachableAccessoryWindowCtrl::BindCell},
               .touched = {this, [this](IconAccessoryCtrl& icon) { OnTouchEntry(icon.accessory); }},
               .statusChanged = {this, [this](IconAccessoryCtrl&) { list_.Refresh(); }}});
  // Reads tempEquipAccessory_ at the time of the update, so the lock drawn belongs to the
  // accessory now on the left, and none is drawn when there is none.
  gui.Icon_Accessory->AddOnUpdateStatus({this, [this](IconAccessoryCtrl& icon) {
                                           icon.DispLockIcon(tempEquipAccessory_ && tempEquipAccessory_->IsLock);
                                         }});
  GetNode().SetActive(false);
}

void DetachableAccessoryWindowCtrl::Open(const Shared<CharaPackData>& cpd, Callback<> fixedCb) {
  Init();
  const GUI& gui = *guiData_;
  charaPackData_ = cpd;
  sortFilterBar_->SelectCharaId = cpd ? cpd->id : 0;
  onFixedCb_ = nullptr;
  onLocalFixedCb_ = nullptr;
  isCloseForceWindow_ = true;
  selectAccessoryData_.reset();
  // Routines left over from an earlier opening are stopped, since one that finished later would
  // call ForceClose on this one.
  ieRelease_.Stop();
  ieOpened_.Stop();
  ieUploadBeforeClosing_.Stop();
  GetNode().SetActive(true);
  list_.Rebuild();
  RefreshAccessoryList();

  if (cpd) {
    gui.Icon_Chara->SetupPrm({.cpd = cpd});
    const auto& base = cpd->staticData->baseData;
    gui.Txt_CharaName->ReplaceTextByDefault({{"Param01", base.NickName}, {"Param02", base.name}});
  }
  // Only the display starts from the worn accessory. The selection stays empty, so OK is disabled
  // until the player touches an entry.
  tempEquipAccessory_ = cpd ? cpd->dynamicData->accessory : nullptr;
  UpdateDecideButon();
  UpdateAccessoryInfo();

  gui.ow->Setup(std::nullopt, std::nullopt, CguiOpenWindowCtrl::PresetType::CANCEL_OK, true,
                {this, &DetachableAccessoryWindowCtrl::OnChoice});
  // Setup applies the CANCEL_OK preset to the buttons, so the state of OK is set once more after
  // it.
  UpdateDecideButon();
  gui.ow->Open();
  isActiveWindow_ = true;
  StartRoutine(ieOpened_, IEOpened());
  onFixedCb_ = std::move(fixedCb);
}

void DetachableAccessoryWindowCtrl::ForceClose() {
  if (!guiData_) return;
  guiData_->ow->ForceClose();
  // The window counts as closed from this moment, without waiting for the closing to finish.
  isActiveWindow_ = false;
}

void DetachableAccessoryWindowCtrl::Refresh() {
  RefreshAccessoryList();
  list_.Refresh();
}

void DetachableAccessoryWindowCtrl::RefreshAccessoryList() {
  const GUI& gui = *guiData_;
  AccessoryList entries = sortFilterBar_->GetSortFilteredAccessoryList();
  // Inserted after sorting and filtering, so the empty entry survives every filter and stays at
  // index 0, the place by which BindCell knows it.
  entries.insert(entries.begin(), removeButtonAccessory_);
  const bool noItem = DataManager::DmChAccessory().GetUserAccessoryList().empty();
  gui.Txt_None_Noitem->SetActive(noItem);
  // One is taken off for the empty entry: a list of 1 leaves 0 and shows the filter text, a list
  // of 2 leaves 1 and hides it. With no accessories at all, only the other text shows.
  gui.Txt_None_Nofilter->SetActive(!noItem && Count(entries) - 1 < 1);
  list_.sortType = sortFilterBar_->SortType();
  list_.Show(std::move(entries));
}

void DetachableAccessoryWindowCtrl::BindCell(IconAccessorySet& cell, int index) const {
  const Shared<OwnedAccessory>& entry = list_.Entries().at(index);
  // Read again at each binding, so the mark for the worn accessory follows an equip as soon as the
  // list is refreshed.
  const Shared<OwnedAccessory> worn = charaPackData_ ? charaPackData_->dynamicData->accessory : nullptr;
  IconAccessoryCtrl& icon = *cell.iconAccessoryCtrl;
  // The empty entry is told by its place: an empty accessory would match any other empty one.
  const bool isRemove = index == 0;
  icon.DispRemove(isRemove);
  // The selection has three states: no value when nothing is chosen, a value with an empty
  // accessory for taking off, and a value with an accessory. Without a value no cell is marked,
  // even while the left side shows the worn accessory.
  const bool selected =
      selectAccessoryData_ && (isRemove ? !selectAccessoryData_->accessory : selectAccessoryData_->accessory == entry);
  cell.DispCurrent(selected);
  icon.DispImgDisable(false);
  if (AccessoryUtil::IsDecidedOwner(entry)) {
    icon.DispIconCharaMini(true, DataManager::DmChara().GetCharaStaticData(entry->CharaId));
  }
  icon.DispParty(entry && worn && entry->UniqId == worn->UniqId);
}

void DetachableAccessoryWindowCtrl::OnTouchEntry(const Shared<OwnedAccessory>& entry) {
  SoundManager::Play("prd_se_click");
  // Touching the selected entry again takes the choice back: the left side is emptied and OK is
  // disabled.
  const bool again = selectAccessoryData_ && selectAccessoryData_->accessory == entry;
  if (again) {
    selectAccessoryData_.reset();
    tempEquipAccessory_ = nullptr;
  } else {
    selectAccessoryData_ = SelectAccessoryData{entry};
    tempEquipAccessory_ = entry;
  }
  UpdateDecideButon();
  UpdateAccessoryInfo();
  list_.Refresh();
}

void DetachableAccessoryWindowCtrl::UpdateDecideButon() const {
  // Tests that a choice exists, not that it holds an accessory, so taking off also enables OK.
  guiData_->ow->choiceR().Require<CguiButtonCtrl>().SetActEnable(selectAccessoryData_.has_value());
}

void DetachableAccessoryWindowCtrl::UpdateAccessoryInfo() const {
  const GUI& gui = *guiData_;
  const Shared<OwnedAccessory>& acce = tempEquipAccessory_;
  // A long press shows it in the detail window, whose lock toggle the icon then follows.
  gui.Icon_Accessory->Setup({.acce = acce});
  gui.Num_Lv->SetText(AccessoryUtil::MakeLevelString(acce, true));
  gui.Txt02->SetText(AccessoryUtil::MakeDispTypeString(acce));
  gui.AccessoryName->SetText(acce && acce->AccessoryData ? acce->AccessoryData->Name : "");
  std::vector<AccessoryUtil::ParamPackData::BaseParam> rows;
  AccessoryUtil::ParamPackData::CreateDispList(rows, {acce});
  // Each row of the view is written every time; a row without a parameter gets a default BaseParam
  // instead of keeping that of the accessory shown before.
  for (std::size_t i = 0; i < gui.Params.size(); ++i) {
    AccessoryParamRow::Setup(gui.Params[i],
                             acce && i < rows.size() ? rows[i] : AccessoryUtil::ParamPackData::BaseParam{}, "+");
  }
  const bool owned = AccessoryUtil::IsDecidedOwner(acce);
  // Called with false as well, so that going from an owned accessory to one without an owner turns
  // the small character icon off.
  gui.Icon_Accessory->DispIconCharaMini(owned,
                                        owned ? DataManager::DmChara().GetCharaStaticData(acce->CharaId) : nullptr);
}

bool DetachableAccessoryWindowCtrl::OnChoice(int index) {
  // While an equip or the closing upload is pending both buttons do nothing, so a second equip
  // cannot be sent and the two routines cannot overlap.
  if (ieRelease_ || ieUploadBeforeClosing_) return false;
  if (index != kOkButton) {
    StartRoutine(ieUploadBeforeClosing_, IEUploadBeforeClosing());
    return false;
  }
  if (!selectAccessoryData_) return false;
  // Taking off, or wearing an accessory that already has an owner, needs no confirmation, and the
  // window closes after the answer.
  if (!tempEquipAccessory_ || AccessoryUtil::IsDecidedOwner(tempEquipAccessory_)) {
    isCloseForceWindow_ = true;
    StartEquip();
    return false;
  }
  // The result window has to appear first, so the equip routine must not close this one. The flag
  // stays false if the player declines, but either branch sets it anew at the next OK.
  isCloseForceWindow_ = false;
  CanvasManager::HdlAccessoryOwnerSettingWindowCtrl().OpenOwnerSetting(
      charaPackData_, tempEquipAccessory_,
      {this,
       [this] {
         onLocalFixedCb_ = {this, &DetachableAccessoryWindowCtrl::OnOwnerFollowUp};
         StartEquip();
       }},
      nullptr);
  return false;
}

void DetachableAccessoryWindowCtrl::StartEquip() { StartRoutine(ieRelease_, IERelease()); }

void DetachableAccessoryWindowCtrl::OnOwnerFollowUp() {
  // Asked again after the equip, because the result is shown only once the data name an owner;
  // closing that result then closes this window.
  if (!AccessoryUtil::IsDecidedOwner(tempEquipAccessory_)) return;
  CanvasManager::HdlAccessoryOwnerSettingWindowCtrl().OpenOwnerSettingAfter(charaPackData_, tempEquipAccessory_,
                                                                            {this, [this] { ForceClose(); }});
}

Routine DetachableAccessoryWindowCtrl::IERelease() {
  DataManager::DmChara().RequestActoinCharaAccessoryEquip(charaPackData_->id, tempEquipAccessory_);
  // Refused, nothing was worn: the editor hears of no change, and its window goes with the scene that is entered anew.
  if (!co_await RequestsAnswered()) {
    ForceClose();
    co_return;
  }
  // Sent after the equip has been answered, so that the first wait reports on the equip alone.
  SortFilterBtnsAllCtrl::RequestUpdateSortData();
  // The accessories are worn: the editor hears of it whatever becomes of the sort order.
  co_await RequestsAnswered();
  if (onFixedCb_) onFixedCb_();
  // onFixedCb_ stays for further equips, but this callback belongs to one confirmed owner; it is
  // emptied before it is called, so a later equip does not run it again.
  if (onLocalFixedCb_) std::exchange(onLocalFixedCb_, nullptr)();
  if (isCloseForceWindow_) ForceClose();
  // The worn mark and the owner's icon come from data that the equip may have changed, so both
  // sides are drawn again.
  list_.Refresh();
  UpdateAccessoryInfo();
}

// Runs when the player leaves without OK: nothing is equipped, but the sort order is still sent.
Routine DetachableAccessoryWindowCtrl::IEUploadBeforeClosing() {
  SortFilterBtnsAllCtrl::RequestUpdateSortData();
  // Answered or refused, the window closes.
  co_await RequestsAnswered();
  ForceClose();
}

Routine DetachableAccessoryWindowCtrl::IEOpened() {
  co_await Until([this] { return guiData_->ow->FinishedOpen(); });
  // Waits for the end of the opening so that the pages come up over a finished window; the call
  // can be made at every opening because the tutorial checks its own flag.
  AccessoryTutorial::OpenTutorialWindow();
  list_.Refresh();
}
