/*
 * Fills a single shared window with the details of one accessory. Open stores the caller's list
 * and callbacks, and ChangeAccessory then derives the texts, the icon and the button states from
 * the accessory; the arrows go through the same method. Given a kind id and no accessory,
 * DispMaxLevelAccesory writes over those fields afterwards. The lock button sends a request and
 * waits for it in a routine. The growth button saves the opening parameters, closes the window and
 * changes the scene, and OpenPrev later uses up what was saved.
 */
#include "ui/windows/accessory/accessory_window_ctrl.h"

#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_profile_args.h"
#include "data/scene_args/scene_pvp_args.h"
#include "data/scene_args/scene_training_args.h"
#include "engine/base/waits.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

REGISTER_COMPONENT(AccessoryWindowCtrl);

namespace {

constexpr int kCloseButton = -1;
const std::string kLockSound = "prd_se_photo_lock_unlock";

// Compares UniqId with the data manager's current list, so an accessory kept from an earlier
// opening counts only while an entry with its id is still there. Null is never held.
bool Holds(const Shared<OwnedAccessory>& acce) {
  if (!acce) return false;
  const auto held = DataManager::DmChAccessory().GetUserAccessoryList();
  return std::ranges::any_of(held, [&](const auto& each) { return each->UniqId == acce->UniqId; });
}

}  // namespace

AccessoryWindowCtrl& CanvasManager::HdlAccessoryWindowCtrl() {
  return Windows().Get(WindowId::Accessory, &AccessoryWindowCtrl::Initialize);
}

void AccessoryWindowCtrl::Initialize() {
  // CanvasManager hands this method to Get, and Open calls it too; the guard keeps the click
  // listeners from being added a second time.
  if (guiData_) return;
  const GUI& gui = guiData_.emplace(GetNode());
  gui.Btn_Key->AddOnClickListener({this, &AccessoryWindowCtrl::OnClickLockButton});
  gui.Btn_Yaji_Left->AddOnClickListener({this, [this] { RequestClickArrowButton(-1); }});
  gui.Btn_Yaji_Right->AddOnClickListener({this, [this] { RequestClickArrowButton(1); }});
  gui.Btn_AccessoryGrow->AddOnClickListener({this, &AccessoryWindowCtrl::OnClickAccessoryGrowButton});
  windowCloseEndCb_ = nullptr;
  updateStasusEndCb_ = nullptr;
  dispAccessory_ = nullptr;
  dispAccessoryList_.reset();
  prevOpenParam_.reset();
  haveAccessory_ = false;
  pvpSeasonId_ = 0;
}

void AccessoryWindowCtrl::Open(const SetupParam& param) {
  Initialize();
  GetNode().SetActive(true);
  windowCloseEndCb_ = param.windowCloseEndCb;
  updateStasusEndCb_ = param.updateStasusEndCb;
  // The list must be in place before ChangeAccessory, which searches it to decide whether the
  // arrows show.
  dispAccessoryList_ = param.acceList;
  ChangeAccessory(param.acce);
  // An accessory takes precedence over a kind id. The preview has to follow ChangeAccessory, which
  // writes the same texts for a null accessory, and Txt_GachaInfo is switched before it because
  // DispMaxLevelAccesory may hide that text again.
  const bool preview = !param.acce && param.dispMaxAccessoryId > 0;
  guiData_->Txt_GachaInfo->SetActive(preview);
  if (preview) DispMaxLevelAccesory(param.dispMaxAccessoryId);
  guiData_->owCtrl->Open();
}

void AccessoryWindowCtrl::OpenPrev() {
  if (!prevOpenParam_ || !Holds(prevOpenParam_->acce)) return;
  // The saved parameters are taken out before Open runs, because ChangeAccessory hides the growth
  // button while prevOpenParam_ is set.
  const SetupParam param = *std::exchange(prevOpenParam_, std::nullopt);
  Open(param);
}

bool AccessoryWindowCtrl::IsWindowOpen() const {
  // A window that is still closing counts as open until FinishedClose turns true.
  return guiData_ && GetNode().IsActive() && !guiData_->owCtrl->FinishedClose();
}

void AccessoryWindowCtrl::DismissWindow() {
  if (!guiData_) return;
  // With the routine stopped, a pending lock answer no longer redraws the icon or calls the
  // opener's callback.
  requestStatusFunc_.Stop();
  guiData_->owCtrl->ForceClose();
}

void AccessoryWindowCtrl::ChangeAccessory(const Shared<OwnedAccessory>& acce) {
  const GUI& gui = *guiData_;
  dispAccessory_ = acce;
  haveAccessory_ = Holds(acce);
  SetupIcon();
  gui.Txt_DispType->SetText(AccessoryUtil::MakeDispTypeString(acce));
  gui.Txt_Lv->SetText(AccessoryUtil::MakeLevelString(acce, true));
  gui.Txt_Info->SetText(acce && acce->AccessoryData ? acce->AccessoryData->FlavorText : "");
  std::vector<AccessoryUtil::ParamPackData::BaseParam> rows;
  AccessoryUtil::ParamPackData::CreateDispList(rows, {acce});
  UpdateStatusUpParam(rows);
  SetupWindow(acce && acce->AccessoryData ? acce->AccessoryData->Name : "");

  gui.Btn_Key->SetToggleIndex(acce && acce->IsLock ? 1 : 0);
  gui.Btn_Key->GetNode().SetActive(haveAccessory_);
  // Arrows need a list of at least two entries that contains this accessory; with a single entry,
  // or an accessory from outside the list, both are hidden.
  const bool paging = acce && dispAccessoryList_ && dispAccessoryList_->size() > 1 &&
                      std::ranges::find(*dispAccessoryList_, acce) != dispAccessoryList_->end();
  gui.Btn_Yaji_Left->GetNode().SetActive(paging);
  gui.Btn_Yaji_Right->GetNode().SetActive(paging);
  // haveAccessory_ is false for null, so testing it first protects the reads through acce. An
  // accessory with a LevelupNum other than 0, or one already at its limit (level 20 of 20), gets
  // no button. A set prevOpenParam_ hides it too, so a saved return is not overwritten by a second
  // trip.
  const bool growable = haveAccessory_ && acce->AccessoryData && acce->AccessoryData->LevelupNum == 0 &&
                        !prevOpenParam_ && acce->Level < acce->AccessoryData->Rarity.LevelLimit &&
                        !Upcall<DressUpMirror>::Get().IsOpen();
  gui.Btn_AccessoryGrow->GetNode().SetActive(growable);
}

// Draws only the icon, which lets a lock answer refresh it without touching the texts; the small
// character icon is added after Setup, and only when an owner is decided.
void AccessoryWindowCtrl::SetupIcon() const {
  IconAccessoryCtrl& icon = *guiData_->iconAccessoryCtrl;
  icon.Setup({.acce = dispAccessory_, .sortType = SortFilterDefine::SortType::INVALID, .isEnableRaycast = false});
  if (AccessoryUtil::IsDecidedOwner(dispAccessory_)) {
    icon.DispIconCharaMini(true, DataManager::DmChara().GetCharaStaticData(dispAccessory_->CharaId));
  }
}

void AccessoryWindowCtrl::DispMaxLevelAccesory(int accessoryId) {
  const GUI& gui = *guiData_;
  const Shared<AccessoryData> data = DataManager::DmChAccessory().GetAccessoryData(accessoryId);
  gui.iconAccessoryCtrl->SetupByAccessoryData(data, true, false);
  gui.Txt_DispType->SetText(AccessoryUtil::MakeDispTypeStringByAccessoryData(data));
  gui.Txt_Lv->SetText(AccessoryUtil::MakeLevelMaxString(data));
  gui.Txt_Info->SetText(data ? data->FlavorText : "");
  SetupWindow(data ? data->Name : "");
  UpdateStatusUpParam(AccessoryUtil::ParamPackData::CreateDispListForLvMax(data));
  if (data && data->LevelupNum > 0) {
    // A growth material is never drawn at another level.
    gui.Txt_GachaInfo->SetActive(false);
    // Replaces the highest-level text written above: with a LevelLimit of 20 it reads Lv.1/20.
    gui.Txt_Lv->SetText(fmt::format("Lv.1/{}", data->Rarity.LevelLimit));
  }
}

void AccessoryWindowCtrl::UpdateStatusUpParam(const std::vector<AccessoryUtil::ParamPackData::BaseParam>& list) const {
  // Walks the rows of the view, not the list: with three rows and two parameters the third is set
  // from a default BaseParam, so it cannot keep the previous accessory's value, and parameters
  // beyond the last row are dropped.
  for (std::size_t i = 0; i < guiData_->guiParamUpList.size(); ++i) {
    AccessoryParamRow::Setup(guiData_->guiParamUpList[i],
                             i < list.size() ? list[i] : AccessoryUtil::ParamPackData::BaseParam{});
  }
}

void AccessoryWindowCtrl::SetupWindow(const std::string& title) {
  guiData_->owCtrl->Setup(title, std::nullopt, std::nullopt, true, {this, &AccessoryWindowCtrl::OnClickOwButton});
}

bool AccessoryWindowCtrl::OnClickLockButton(CguiToggleButtonCtrl& /*toggle*/, int index) {
  SoundManager::Play(kLockSound);
  // The toggle shows the wish; a request goes out only when it turns away from what the server holds.
  if (dispAccessory_ && index == (dispAccessory_->IsLock ? 1 : 0) && !requestStatusFunc_) {
    StartRoutine(requestStatusFunc_, RequestUpdateStatus(dispAccessory_));
  }
  return true;
}

// The accessory is taken by value so that the routine keeps its own hold on it across the wait;
// dispAccessory_ may change meanwhile through an arrow.
Routine AccessoryWindowCtrl::RequestUpdateStatus(Shared<OwnedAccessory> accessory) {
  DataManager::DmChAccessory().RequestActionUpdateStatus(accessory, !accessory->IsLock);
  // Answered or refused, the icon shows the lock as the data hold it.
  co_await RequestsAnswered();
  // If another accessory is on show by now its icon is left alone, but the opener is told in
  // either case.
  if (accessory == dispAccessory_) SetupIcon();
  if (updateStasusEndCb_) updateStasusEndCb_();
}

void AccessoryWindowCtrl::RequestClickArrowButton(int step) {
  if (!dispAccessoryList_ || dispAccessoryList_->empty()) return;
  const AccessoryList& list = *dispAccessoryList_;
  const auto found = std::ranges::find(list, dispAccessory_);
  if (found == list.end()) return;
  const int count = static_cast<int>(list.size());
  // Adding count keeps the left side of % from going negative: in a list of 5, a step of -1 from
  // index 0 gives (0 - 1 + 5) % 5 = 4, and a step of 1 from index 4 gives 10 % 5 = 0.
  const int next = (static_cast<int>(found - list.begin()) + step + count) % count;
  // The argument refers into dispAccessoryList_, so ChangeAccessory must not alter that list.
  ChangeAccessory(list.at(next));
}

bool AccessoryWindowCtrl::OnClickOwButton(int index) {
  if (index != kCloseButton) return false;
  // The member is emptied before the call, so the callback runs once for an opening, and if it
  // opens this window again the newly stored callback is not wiped.
  if (Callback<> closed = std::exchange(windowCloseEndCb_, nullptr)) closed();
  return true;
}

// Builds the arguments for entering the present scene again after growth. dispAccessory_ must be
// set, which haveAccessory_ guarantees in the growth handler; a scene without a case gives null.
Shared<SceneArgs> AccessoryWindowCtrl::BackArgs() const {
  const std::int64_t id = dispAccessory_->UniqId;
  switch (SceneManager::Instance()->CurrentSceneName()) {
    case SceneName::SceneBattleSelector: {
      auto args = MakeShared<SceneBattleSelectorArgs>();
      args->detailAccesssoryId = id;
      const Shared<BaseScene> scene = SceneManager::Instance()->CurrentScene();
      // Only a scene that implements TellsSceneArgs can pass on its own arguments; for others
      // menuBackSceneArgs is not assigned.
      if (const auto* tells = dynamic_cast<const TellsSceneArgs*>(scene.Get())) {
        args->menuBackSceneArgs = tells->CurrentSceneArgs();
      }
      return args;
    }
    case SceneName::SceneCharaEdit: {
      auto args = MakeShared<SceneCharaEditArgs>();
      args->openDetailWindow = true;
      args->detailAccessoryId = id;
      return args;
    }
    case SceneName::SceneProfile: {
      // The loan editing's accessory tab opens again, and this window on it.
      auto args = MakeShared<SceneProfileArgs>();
      args->isHelperSettingStartFromCharaEdit = true;
      args->openAccessoryWindow = true;
      return args;
    }
    case SceneName::SceneTraining: {
      auto args = MakeShared<SceneTrainingArgs>();
      args->deck = true;
      args->openAccessoryWindow = true;
      return args;
    }
    case SceneName::ScenePvpDeck: {
      auto args = MakeShared<ScenePvpDeckArgs>();
      args->openAccessoryWindow = true;
      // The season is whatever SetPvpSeasonId last stored, or 0 if it was never called, so it has
      // to be set before the growth button is pressed.
      args->pvpSeasonId = pvpSeasonId_;
      return args;
    }
    default:
      return nullptr;
  }
}

void AccessoryWindowCtrl::OnClickAccessoryGrowButton() {
  if (!haveAccessory_) return;
  const SceneName current = SceneManager::Instance()->CurrentSceneName();
  auto args = MakeShared<SceneCharaEditArgs>();
  args->menuBackSceneName = current;
  args->menuBackSceneArgs = BackArgs();
  args->growAccessoryId = dispAccessory_->UniqId;
  args->requestAccessoryGrowSubMode = AccessoryGrowMode::GROW;
  // Some of the return arguments carry no accessory id, so the accessory, its list and both
  // callbacks are kept here for OpenPrev.
  prevOpenParam_ = SetupParam{.acce = dispAccessory_,
                              .acceList = dispAccessoryList_,
                              .updateStasusEndCb = updateStasusEndCb_,
                              .windowCloseEndCb = windowCloseEndCb_};
  guiData_->owCtrl->ForceClose();
  Upcall<AccessoryEquipWindow>::Get().ForceClose();
  SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit, args);
}
