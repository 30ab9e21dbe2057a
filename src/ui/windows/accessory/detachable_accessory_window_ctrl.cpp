#include "ui/windows/accessory/detachable_accessory_window_ctrl.h"

#include <array>

#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/accessory/accessory_util.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/lists/accessory_list_sizes.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_filter_btns_all_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/accessory/accessory_check_window_ctrl.h"
#include "ui/windows/accessory/accessory_tutorial.h"
#include "ui/windows/cgui_open_window_ctrl.h"

REGISTER_COMPONENT(DetachableAccessoryWindowCtrl);

namespace {

using AccessoryListSizes::DataPackType;
using SortFilterDefine::IconPlace;

constexpr int kOkButton = 1;
constexpr IconPlace kIconPlace = IconPlace::AccessoryCharaEdit;
// The cells of a row lie under this child of the row.
constexpr std::string_view kRowGrid = "Grid";

// The scales of the icon, and of its selection frame and count, at each size from the smallest.
struct SizeScales {
  Vec3 icon;
  Vec3 marks;
};
constexpr std::array<SizeScales, 4> kSizeScales{{
    {{0.52F, 0.52F, 1}, {0.85F, 0.85F, 1}},
    {{0.6F, 0.6F, 1}, {1, 1, 1}},
    {{0.7F, 0.7F, 1}, {1, 1, 1}},
    {{1, 1, 1}, {1, 1, 1}},
}};

}  // namespace

DetachableAccessoryWindowCtrl& CanvasManager::HdlDetachableAccessoryWindowCtrl() {
  return Windows().Get(WindowId::DetachableAccessory, &DetachableAccessoryWindowCtrl::Init);
}

DetachableAccessoryWindowCtrl::DetachableAccessoryWindowCtrl() = default;
DetachableAccessoryWindowCtrl::~DetachableAccessoryWindowCtrl() = default;

void DetachableAccessoryWindowCtrl::Init() {
  if (guiData_) return;
  Node& root = Resources::Instantiate("SceneAccessory/GUI/Prefab/GUI_Accessory_SetWindow", GetNode());
  const GUI& gui = guiData_.emplace(root);
  sortFilterBar_ =
      std::make_unique<SortFilterBtnsAllCtrl>(SortFilterDefine::RegisterType::ACCESSORY_EQUIP, gui.SortFilterBar,
                                              Callback<>{this, &DetachableAccessoryWindowCtrl::Refresh});
  gui.Box01->SetActive(true);
  gui.Txt_None_Nofilter->SetActive(false);
  gui.Txt_None_Noitem->SetActive(false);
  SetupSizeChange();
  gui.Icon_Accessory->AddOnUpdateStatus({this, [this](IconAccessoryCtrl& icon) {
                                           icon.DispLockIcon(tempEquipAccessory_ && tempEquipAccessory_->IsLock);
                                         }});
  GetNode().SetActive(false);
}

void DetachableAccessoryWindowCtrl::SetupSizeChange() {
  const GUI& gui = *guiData_;
  std::vector<SizeChangeBtnGUI::IconPhotoParam> sizes;
  const auto& packs = AccessoryListSizes::GetDataPacks(DataPackType::Set);
  for (std::size_t i = 0; i < packs.size(); ++i) {
    Node& row = Resources::Instantiate(std::string(packs[i].rowTemplate), GetNode());
    row.SetActive(false);
    sizes.push_back({.scale = kSizeScales[i].icon,
                     .scaleCurrent = kSizeScales[i].marks,
                     .scaleCount = kSizeScales[i].marks,
                     .num = packs[i].num,
                     .row = row});
  }
  const int stored = DataManager::DmGameStatus().MakeUserFlagData().GetIconSizeData(kIconPlace).SizeIndex;
  sizeChangeBtnGUI_ = std::make_unique<SizeChangeBtnGUI>(*gui.Btn_SizeChange);
  sizeChangeBtnGUI_->Setup({
      .sizeIndex = HasIndex(packs, stored) ? stored : 0,
      .iconPhotoParamList = std::move(sizes),
      .refScrollView = gui.ScrollView,
      .funcResult = {this,
                     [](const SizeChangeBtnGUI::ResultParam& result) {
                       DataManager::DmGameStatus().RequestActionUpdateIconsideIndex(kIconPlace, result.sizeIndex);
                     }},
      .onStartItem = {this, &DetachableAccessoryWindowCtrl::OnStartItem},
      .onUpdateItem = {this, &DetachableAccessoryWindowCtrl::OnUpdateItem},
      .resetCallback = {this, [this] { reserveAccessoryIcon_.clear(); }},
      .dispIconPhotoCountCallback = {this, [this] { return Count(dispAccessories_); }},
  });
}

int DetachableAccessoryWindowCtrl::IconsPerRow() const { return sizeChangeBtnGUI_->CurrentSize().num; }

void DetachableAccessoryWindowCtrl::Open(const Shared<CharaPackData>& cpd, Callback<> fixedCb) {
  Init();
  const GUI& gui = *guiData_;
  charaPackData_ = cpd;
  sortFilterBar_->SelectCharaId = cpd ? cpd->id : 0;
  onFixedCb_ = nullptr;
  onLocalFixedCb_ = nullptr;
  isCloseForceWindow_ = true;
  selectAccessoryData_.reset();
  ieRelease_.Stop();
  ieOpened_.Stop();
  ieUploadBeforeClosing_.Stop();
  GetNode().SetActive(true);
  RefreshAccessoryList();
  sizeChangeBtnGUI_->ResetScrollView();

  if (cpd) {
    gui.Icon_Chara->SetupPrm({.cpd = cpd});
    const auto& base = cpd->staticData->baseData;
    gui.Txt_CharaName->ReplaceTextByDefault({{"Param01", base.NickName}, {"Param02", base.name}});
  }
  tempEquipAccessory_ = cpd ? cpd->dynamicData->accessory : nullptr;
  UpdateDecideButon();
  UpdateAccessoryInfo();

  gui.ow->Setup(std::nullopt, std::nullopt, CguiOpenWindowCtrl::PresetType::CANCEL_OK, true,
                {this, &DetachableAccessoryWindowCtrl::OnChoice});
  UpdateDecideButon();
  gui.ow->Open();
  isActiveWindow_ = true;
  StartRoutine(ieOpened_, IEOpened());
  onFixedCb_ = std::move(fixedCb);
}

void DetachableAccessoryWindowCtrl::ForceClose() {
  if (!guiData_) return;
  guiData_->ow->ForceClose();
  isActiveWindow_ = false;
}

void DetachableAccessoryWindowCtrl::Refresh() {
  RefreshAccessoryList();
  if (guiData_) guiData_->ScrollView->Refresh();
}

void DetachableAccessoryWindowCtrl::RefreshAccessoryList() {
  const GUI& gui = *guiData_;
  dispAccessories_ = sortFilterBar_->GetSortFilteredAccessoryList();
  dispAccessories_.insert(dispAccessories_.begin(), removeButtonAccessory_);
  const bool noItem = DataManager::DmChAccessory().GetUserAccessoryList().empty();
  gui.Txt_None_Noitem->SetActive(noItem);
  const int entries = Count(dispAccessories_);
  gui.Txt_None_Nofilter->SetActive(!noItem && entries - 1 < 1);
  gui.ScrollView->Resize(SizeChangeBtnGUI::RowCount(entries, IconsPerRow()), 0);
}

void DetachableAccessoryWindowCtrl::OnStartItem(int /*row*/, Node& rowObject) {
  const SizeChangeBtnGUI::IconPhotoParam& size = sizeChangeBtnGUI_->CurrentSize();
  Node& grid = rowObject.At(kRowGrid);
  for (int k = 0; k < size.num; ++k) {
    Node& node = CanvasManager::RefResource().Icon_AccessorySet->Instantiate(grid);
    node.SetName(std::to_string(k));
    IconAccessorySet cell(node);
    const Ref<Node> cellNode = node;
    const Callback<> touched{this, [this, cellNode] {
                               const auto* found = FindWhere(reserveAccessoryIcon_, [&](const IconAccessorySet& each) {
                                 return each.baseObj == cellNode;
                               });
                               if (found) OnTouchEntry(found->iconAccessoryCtrl->accessory);
                             }};
    cell.iconAccessoryCtrl->AddOnClickListener({this, [touched](IconAccessoryCtrl&) { touched(); }});
    cell.iconBase->GetOrAdd<CguiTouchTrigger>().AddListener(touched);
    cell.iconAccessoryCtrl->AddOnUpdateStatus({this, [this](IconAccessoryCtrl&) { guiData_->ScrollView->Refresh(); }});
    cell.iconBase->SetLocalScale(size.scale);
    cell.SetScale(size.scaleCurrent, size.scaleCount);
    reserveAccessoryIcon_.push_back(cell);
  }
}

void DetachableAccessoryWindowCtrl::OnUpdateItem(int row, Node& rowObject) {
  Node& grid = rowObject.At(kRowGrid);
  const Shared<OwnedAccessory> worn = charaPackData_ ? charaPackData_->dynamicData->accessory : nullptr;
  for (int k = 0; k < IconsPerRow(); ++k) {
    const Ref<Node> node = grid.Find(std::to_string(k));
    IconAccessorySet* cell =
        FindWhere(reserveAccessoryIcon_, [&](const IconAccessorySet& each) { return each.baseObj == node; });
    if (!cell) continue;
    const int index = k + row * IconsPerRow();
    if (index >= Count(dispAccessories_)) {
      cell->baseObj->SetActive(false);
      continue;
    }
    cell->baseObj->SetActive(true);
    const Shared<OwnedAccessory>& entry = dispAccessories_.at(index);
    IconAccessoryCtrl& icon = *cell->iconAccessoryCtrl;
    icon.Setup({.acce = entry, .sortType = sortFilterBar_->SortType()});
    icon.onReturnAccessoryList = {this, [this] { return dispAccessories_; }};
    const bool isRemove = index == 0;
    icon.DispRemove(isRemove);
    // The empty entry is told by its place: an empty accessory would match any other empty one.
    const bool selected = selectAccessoryData_ &&
                          (isRemove ? !selectAccessoryData_->accessory : selectAccessoryData_->accessory == entry);
    cell->DispCurrent(selected);
    icon.DispImgDisable(false);
    if (AccessoryUtil::IsDecidedOwner(entry)) {
      icon.DispIconCharaMini(true, DataManager::DmChara().GetCharaStaticData(entry->CharaId));
    }
    icon.DispParty(entry && worn && entry->UniqId == worn->UniqId);
  }
}

void DetachableAccessoryWindowCtrl::OnTouchEntry(const Shared<OwnedAccessory>& entry) {
  SoundManager::Play("prd_se_click");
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
  guiData_->ScrollView->Refresh();
}

void DetachableAccessoryWindowCtrl::UpdateDecideButon() const {
  guiData_->ow->choiceR().Require<CguiButtonCtrl>().SetActEnable(selectAccessoryData_.has_value());
}

void DetachableAccessoryWindowCtrl::UpdateAccessoryInfo() const {
  const GUI& gui = *guiData_;
  const Shared<OwnedAccessory>& acce = tempEquipAccessory_;
  gui.Icon_Accessory->Setup({.acce = acce, .isEnableRaycast = false});
  gui.Num_Lv->SetText(AccessoryUtil::MakeLevelString(acce, true));
  gui.Txt02->SetText(AccessoryUtil::MakeDispTypeString(acce));
  gui.AccessoryName->SetText(acce && acce->AccessoryData ? acce->AccessoryData->Name : "");
  std::vector<AccessoryUtil::ParamPackData::BaseParam> rows;
  AccessoryUtil::ParamPackData::CreateDispList(rows, {acce});
  for (std::size_t i = 0; i < gui.Params.size(); ++i) {
    AccessoryParamRow::Setup(gui.Params[i],
                             acce && i < rows.size() ? rows[i] : AccessoryUtil::ParamPackData::BaseParam{}, "+");
  }
  const bool owned = AccessoryUtil::IsDecidedOwner(acce);
  gui.Icon_Accessory->DispIconCharaMini(owned,
                                        owned ? DataManager::DmChara().GetCharaStaticData(acce->CharaId) : nullptr);
}

bool DetachableAccessoryWindowCtrl::OnChoice(int index) {
  if (ieRelease_ || ieUploadBeforeClosing_) return false;
  if (index != kOkButton) {
    StartRoutine(ieUploadBeforeClosing_, IEUploadBeforeClosing());
    return false;
  }
  if (!selectAccessoryData_) return false;
  if (!tempEquipAccessory_ || AccessoryUtil::IsDecidedOwner(tempEquipAccessory_)) {
    isCloseForceWindow_ = true;
    StartEquip();
    return false;
  }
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
  if (!AccessoryUtil::IsDecidedOwner(tempEquipAccessory_)) return;
  CanvasManager::HdlAccessoryOwnerSettingWindowCtrl().OpenOwnerSettingAfter(charaPackData_, tempEquipAccessory_,
                                                                            {this, [this] { ForceClose(); }});
}

Routine DetachableAccessoryWindowCtrl::IERelease() {
  DataManager::DmChara().RequestActoinCharaAccessoryEquip(charaPackData_->id, tempEquipAccessory_);
  co_await Until([] { return !DataManager::IsServerRequesting(); });
  SortFilterBtnsAllCtrl::RequestUpdateSortData();
  co_await Until([] { return !DataManager::IsServerRequesting(); });
  if (onFixedCb_) onFixedCb_();
  if (onLocalFixedCb_) std::exchange(onLocalFixedCb_, nullptr)();
  if (isCloseForceWindow_) ForceClose();
  guiData_->ScrollView->Refresh();
  UpdateAccessoryInfo();
}

Routine DetachableAccessoryWindowCtrl::IEUploadBeforeClosing() {
  SortFilterBtnsAllCtrl::RequestUpdateSortData();
  co_await Until([] { return !DataManager::IsServerRequesting(); });
  ForceClose();
}

Routine DetachableAccessoryWindowCtrl::IEOpened() {
  co_await Until([this] { return guiData_->ow->FinishedOpen(); });
  AccessoryTutorial::OpenTutorialWindow();
  guiData_->ScrollView->Refresh();
}
