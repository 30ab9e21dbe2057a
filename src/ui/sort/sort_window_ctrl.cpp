/*
 * Ties each list's filter, sort and order buttons to its saved settings and runs the windows that
 * change them. Initialize loads the settings of every valid register type, and Register adds a
 * list's buttons and its two callbacks. A click records the current type, target and kind of
 * window, which Open, the confirm handlers and ApplyChange all rely on. Confirming writes the
 * choice into the saved settings; ApplyChange then solves the list, hands it over, redraws the
 * buttons and queues the sort settings until RequestActionUpdateSortType sends them.
 */
#include "ui/sort/sort_window_ctrl.h"

#include <fmt/format.h>

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "engine/ui/view.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/friends_filter_window_ctrl.h"
#include "ui/sort/photo_filter_window_ctrl.h"
#include "ui/sort/sort_views.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

REGISTER_COMPONENT(SortWindowCtrl);

namespace {

using SortFilterDefine::RegisterType;
using SortFilterDefine::SortType;
using Toggle = CguiToggleButtonCtrl;

// The toggle index of a lit button; 0 is dark.
constexpr int kOn = 1;
constexpr int kAttributeToggles = 6;
constexpr int kEventToggles = 2;

// Shows one of a pair of marks, where the button has both.
void ShowOneOf(const Ref<Node>& first, const Ref<Node>& second, bool showsFirst) {
  if (!first || !second) return;
  first->SetActive(showsFirst);
  second->SetActive(!showsFirst);
}

// A list may register without one of the buttons; it then has no view, and the decorating code
// skips it.
std::optional<SortBarButtonView> BarButton(const Ref<CguiButtonCtrl>& button) {
  if (!button) return std::nullopt;
  return SortBarButtonView(button->GetNode());
}

// Whether any filter of the saved state is set, for a list of photos or for one of characters.
bool IsFiltering(const RegisterSaveData& save, bool photos) {
  // Only filters count here; sort key and order never light the mark. One set condition is enough.
  if (photos) {
    return save.includePhotoBonus || save.includePhotoLimit || !save.includePhotoRarityList.empty() ||
           !save.includePhotoTypeList.empty() || !save.includePhotoAlbumRegistrationStatusList.empty() ||
           !save.BuffConditionsList.empty() || !save.BuffTargetList.empty() || !save.BuffEffectList.empty() ||
           !save.BuffAbnormalEnablelList.empty();
  }
  // The condition list is held through a pointer, unlike its neighbours, so it must be non-null
  // before this test.
  return !save.includeCharaAttribute.empty() || !save.includeCharaBonus.empty() || save.isFilterRorevida[0] ||
         save.isFilterRorevida[1] || save.isFilterFavoriteList[0] || save.isFilterFavoriteList[1] ||
         !save.miracleTargetList.empty() || !save.miracleEffectList.empty() ||
         !save.characteristicConditionList->empty() || !save.characteristicTargetList.empty() ||
         !save.characteristicEffectList.empty() || !save.characteristicResistList.empty();
}

}  // namespace

SortWindowCtrl& CanvasManager::HdlOpenWindowSortFilter() {
  return Windows().Get<SortWindowCtrl>(WindowId::SortFilter, [](SortWindowCtrl& window) {
    window.Create();
    // Fetching the character filter window here also sets it up, so its node is ready for the
    // toggles to be bound.
    window.InitializeFriendsFilter(HdlFriendsFilterWindowCtrl().GetNode());
    // Called for its effect alone: the photo filter window is made ready together with the sort
    // window.
    HdlPhotoFilterWindowCtrl();
  });
}

FriendsFilterWindowCtrl& CanvasManager::HdlFriendsFilterWindowCtrl() {
  return Windows().Get<FriendsFilterWindowCtrl>(WindowId::FriendsFilter, &FriendsFilterWindowCtrl::Initialize);
}

PhotoFilterWindowCtrl& CanvasManager::HdlPhotoFilterWindowCtrl() {
  return Windows().Get<PhotoFilterWindowCtrl>(WindowId::PhotoFilter, &PhotoFilterWindowCtrl::Initialize);
}

CguiOpenWindowCtrl& SortWindowCtrl::Window() const { return GetNode().Require<CguiOpenWindowCtrl>(); }

// Covers the character filter window as well, whose base window is null until
// InitializeFriendsFilter has run. The photo filter window reports its own state.
bool SortWindowCtrl::IsWindowOpen() const {
  return !Window().IsIdle() || (guiFriendsFilterData_.baseWindow && !guiFriendsFilterData_.baseWindow->IsIdle());
}

void SortWindowCtrl::Create() {
  const SortWindowView view(GetNode());
  for (int k = 0; k < kSortButtonCount; ++k) {
    // at() throws if the window has fewer than kSortButtonCount keys, so a mismatch shows up here
    // and not at a later click.
    const SortKeyView& key = view.Btn.at(k);
    guiData_.BtnList.push_back(key.toggle);
    guiData_.Num_TxtList.push_back(key.Num_Txt);
  }
  guiData_.Btn_EventList = {view.Btn_Event01};
  for (const auto& button : guiData_.BtnList) button->AddOnClickListener({this, &SortWindowCtrl::OnClickButton});
  for (const auto& button : guiData_.Btn_EventList) button->AddOnClickListener({this, &SortWindowCtrl::OnClickButton});
  // Drops all registrations and settings, so Initialize and Register have to come after Create.
  registerMap_.clear();
  registerMarks_.clear();
  registerSaveMap_.clear();
  SortTypeDataMap.clear();
}

// Appends to the toggle lists without clearing them, so it is meant to run once per window; a
// second run would list each toggle twice.
void SortWindowCtrl::InitializeFriendsFilter(Node& friendsFilterWindow) {
  GUICharaFilter& gui = guiFriendsFilterData_;
  gui.baseObj = friendsFilterWindow;
  gui.baseWindow = friendsFilterWindow.Require<CguiOpenWindowCtrl>();
  const FriendsFilterTogglesView view = FriendsFilterWindowView(friendsFilterWindow).Filter;
  for (int k = 0; k < kAttributeToggles; ++k) gui.Btn.push_back(view.Btn.at(k));
  gui.Btn_Rorevida = view.Btn_Rorevida;
  gui.Btn_Favorite = view.Btn_Favorite;
  for (int k = 0; k < kEventToggles; ++k) gui.Btn_EventList.push_back(view.Btn_Event.at(k));
  // A copy that gathers all toggles just to give them the same listener; the lists in gui stay
  // separate.
  std::vector<Ref<Toggle>> all = gui.Btn;
  Append(all, std::vector{gui.Btn_Rorevida, gui.Btn_Favorite});
  Append(all, gui.Btn_EventList);
  for (const auto& button : all) button->AddOnClickListener({this, &SortWindowCtrl::OnClickButton});
}

// Rebuilds the settings from the user flags. INVALID gets no entry, so SaveData gives null for it
// and the handlers do nothing. Pointers taken from SaveData before this call are no longer valid
// after it.
bool SortWindowCtrl::Initialize() {
  const UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  registerSaveMap_.clear();
  for (const RegisterType type : EnumValues<RegisterType>()) {
    if (type != RegisterType::INVALID) registerSaveMap_.emplace(type, RegisterSaveData(flags, type));
  }
  return true;
}

// The pointer leads into the map, so changes through it are the saved change; null means that the
// type has no settings.
RegisterSaveData* SortWindowCtrl::SaveData(RegisterType regType) {
  const auto found = registerSaveMap_.find(regType);
  return found == registerSaveMap_.end() ? nullptr : &found->second;
}

// Registering a type again replaces its earlier data and marks. With isSolutionList the list is
// solved at once from the saved settings; otherwise only its buttons are redrawn.
void SortWindowCtrl::Register(RegisterData regData, bool isSolutionList) {
  const RegisterType type = regData.registerType;
  for (const Ref<CguiButtonCtrl>& button : {regData.filterButton, regData.sortButton, regData.sortUdButton}) {
    if (!button) continue;
    // The listener keeps the type and not the registration, so a click looks up whatever is
    // registered for that type at that moment.
    button->AddOnClickListener({this, [this, type](CguiButtonCtrl& clicked) { OnClickRegisterButton(type, clicked); }});
  }
  // The marks must be read before regData is moved into the map below.
  registerMarks_.insert_or_assign(type, RegisterMarks{.filter = BarButton(regData.filterButton),
                                                      .sort = BarButton(regData.sortButton),
                                                      .order = BarButton(regData.sortUdButton)});
  registerMap_.insert_or_assign(type, std::move(regData));
  DecorationRegisterButton(registerMap_.at(type));
  if (isSolutionList) SolutionList(type);
}

// Runs the saved settings over the target in place, then copies the sort key and the bonus flag
// into it so that the list's callback receives them. The number of event buttons is set first, so
// that it is in place when SolutionList runs.
void SortWindowCtrl::Solve(RegisterSaveData& save, SortTarget& target) const {
  save.EventFilterButtonNum = Count(guiFriendsFilterData_.Btn_EventList);
  save.SolutionList(target, AttributeType);
  target.sortType = save.sortType;
  target.includePhotoBonus = save.includePhotoBonus;
}

// Solves one list outside a click: it takes a fresh base list and leaves the current target, the
// button marks and the pending sort settings alone.
void SortWindowCtrl::SolutionList(RegisterType regType) {
  const auto found = registerMap_.find(regType);
  RegisterSaveData* save = SaveData(regType);
  if (found == registerMap_.end() || !save) return;
  SortTarget copy = found->second.funcGetTargetBaseList();
  Solve(*save, copy);
  found->second.funcDisideTarget(copy);
}

// No value means that the list isn't registered or has no settings; an empty vector means that no
// attribute is chosen. Callers have to tell the two apart.
std::optional<std::vector<CharaDef::AttributeType>> SortWindowCtrl::GetAttributeType(RegisterType regType) const {
  const auto save = registerSaveMap_.find(regType);
  if (!registerMap_.contains(regType) || save == registerSaveMap_.end()) return std::nullopt;
  return save->second.includeCharaAttribute;
}

// Like GetAttributeType, it gives no value for an unknown list, as opposed to an empty one.
std::optional<std::vector<int>> SortWindowCtrl::GetBonusCharaIdList(RegisterType regType) const {
  const auto save = registerSaveMap_.find(regType);
  if (!registerMap_.contains(regType) || save == registerSaveMap_.end()) return std::nullopt;
  return save->second.GetBonusCharaIdList();
}

void SortWindowCtrl::DecorationRegisterButton(const RegisterData& regData) const {
  const auto found = registerSaveMap_.find(regData.registerType);
  const auto marks = registerMarks_.find(regData.registerType);
  if (found == registerSaveMap_.end() || marks == registerMarks_.end()) return;
  const RegisterSaveData& save = found->second;
  const RegisterMarks& shown = marks->second;
  if (shown.filter) {
    // Whether the list holds photos is asked from its base target; a photo list that is present
    // but empty still counts as one.
    const bool photos = regData.funcGetTargetBaseList().photoList.has_value();
    ShowOneOf(shown.filter->On, shown.filter->Off, IsFiltering(save, photos));
  }
  if (shown.sort && shown.sort->Txt_btn) {
    shown.sort->Txt_btn->SetText(ValueOr(SortFilterDefine::SortTypeDispNameMap, save.sortType));
  }
  // SortOrder true shows Img_Down, false Img_Up.
  if (shown.order) ShowOneOf(shown.order->Img_Down, shown.order->Img_Up, save.SortOrder);
}

void SortWindowCtrl::OnClickRegisterButton(RegisterType regType, const CguiButtonCtrl& button) {
  const auto found = registerMap_.find(regType);
  RegisterSaveData* save = SaveData(regType);
  if (found == registerMap_.end() || !save) return;
  const RegisterData& registration = found->second;
  // Type and target are stored before any window opens, because the confirming click comes later
  // and carries only a button index.
  currentRegisterType_ = regType;
  currentSortTarget_ = registration.funcGetTargetBaseList();
  // One handler serves all three buttons, so the clicked one is told apart by its address.
  if (registration.filterButton.Get() == &button) {
    currentFilterType_ = currentSortTarget_.photoList ? SortFilterType::PHOTO_FILTER : SortFilterType::CHARA_FILTER;
    Open();
  } else if (registration.sortButton.Get() == &button) {
    // Photos are tested first, then helpers; a target with neither is a list of characters.
    currentFilterType_ = currentSortTarget_.photoList    ? SortFilterType::PHOTO_SORT
                         : currentSortTarget_.helperList ? SortFilterType::FOLLOW_SORT
                                                         : SortFilterType::CHARA_SORT;
    Open();
  } else if (registration.sortUdButton.Get() == &button) {
    // The order button opens nothing: the flip is saved and applied at once.
    save->SortOrder = !save->SortOrder;
    ApplyChange();
  }
}

// Open labels button k with key k of this list, and OnClickWindowButton reads it back by the same
// position. Both must use this method, or a button would save another key than the one it shows.
const std::vector<SortType>& SortWindowCtrl::OfferedKeys() const {
  switch (currentFilterType_) {
    case SortFilterType::FOLLOW_SORT:
      return SortFilterDefine::HelperSortTypeList;
    case SortFilterType::PHOTO_SORT:
      return currentRegisterType_ == RegisterType::PHOTO_ALBUM ? SortFilterDefine::PhotoAlbumSortTypeList
                                                               : SortFilterDefine::PhotoSortTypeList;
    default:
      return SortFilterDefine::CharaSortTypeList;
  }
}

void SortWindowCtrl::Open() {
  RegisterSaveData* save = SaveData(currentRegisterType_);
  if (!save) return;
  // Event toggles are hidden at every opening, whichever window follows.
  for (const auto& button : guiData_.Btn_EventList) button->GetNode().SetActive(false);
  for (const auto& button : guiFriendsFilterData_.Btn_EventList) button->GetNode().SetActive(false);
  switch (currentFilterType_) {
    case SortFilterType::CHARA_SORT:
    case SortFilterType::PHOTO_SORT:
    case SortFilterType::FOLLOW_SORT: {
      const std::vector<SortType>& keys = OfferedKeys();
      for (int k = 0; k < kSortButtonCount; ++k) {
        // Buttons past the end of the key list are hidden: with 5 keys, buttons 0 to 4 show. Keys
        // past kSortButtonCount would have no button.
        const bool shown = k < Count(keys);
        guiData_.BtnList[k]->GetNode().SetActive(shown);
        if (!shown) continue;
        guiData_.Num_TxtList[k]->SetText(ValueOr(SortFilterDefine::SortTypeDispNameMap, keys[k]));
        // Lights the saved key. If it isn't among the offered keys, no button is lit, and
        // confirming without a choice keeps the saved one.
        guiData_.BtnList[k]->SetToggleIndex(keys[k] == save->sortType ? kOn : 0);
      }
      Window().Setup(PrjUtil::MakeMessage("排序設定"), PrjUtil::MakeMessage("可依照已選擇條件進行排序"),
                     PresetType::CANCEL_OK, true, {this, &SortWindowCtrl::OnClickWindowButton});
      Window().Open();
      break;
    }
    case SortFilterType::CHARA_FILTER: {
      GUICharaFilter& gui = guiFriendsFilterData_;
      gui.baseWindow->Setup(PrjUtil::MakeMessage("篩選條件設定"), PrjUtil::MakeMessage("可依照已選擇種類進行篩選"),
                            PresetType::CANCEL_OK, true, {this, &SortWindowCtrl::OnClickWindowButton});
      for (int k = 0; k < Count(gui.Btn); ++k) {
        // The bool becomes toggle index 1 or 0. Toggle k stands for attribute k + 1, so a saved
        // attribute 2 lights toggle 1.
        gui.Btn[k]->SetToggleIndex(Contains(save->includeCharaAttribute, static_cast<CharaDef::AttributeType>(k + 1)));
      }
      FriendsFilterWindowCtrl& window = CanvasManager::HdlFriendsFilterWindowCtrl();
      window.SetupWindow();
      window.SetupAttributeTupe(save->includeCharaAttribute);
      window.SetupFavorite(save->isFilterFavoriteList);
      window.SetupFriend(save->isFilterRorevida);
      window.SetupEvent(save->includeCharaBonus);
      // Characteristics and miracles are lit again by button index; RegistFriendsFilter saves
      // those indexes beside the chosen entries.
      window.SetupCharacteristic(save->characteristicConditionButtonIdxList, save->characteristicTargetButtonIdxList,
                                 save->characteristicEffectButtonIdxList, save->characteristicResistButtonIdxList);
      window.SetupMiracle(save->miracleTargetButtonIdxList, save->miracleEffectButtonIdxList);
      gui.baseWindow->Open();
      break;
    }
    case SortFilterType::PHOTO_FILTER: {
      using FilterType = SortFilterDefine::PhotoFilterType;
      // Growing photos and the album get their own kinds, which decide the frames shown; every
      // other photo list uses the plain one.
      const FilterType type = currentRegisterType_ == RegisterType::PHOTO_GROW_MAIN ? FilterType::PhotoGrow
                              : currentRegisterType_ == RegisterType::PHOTO_ALBUM   ? FilterType::PhotoAlbum
                                                                                    : FilterType::SortFilter;
      PhotoFilterWindowCtrl& window = CanvasManager::HdlPhotoFilterWindowCtrl();
      // This window's buttons go to the photo window's own handler, which calls RegistPhotoFilter
      // here. That is why OnClickWindowButton has no case for PHOTO_FILTER.
      window.Window().Setup(PrjUtil::MakeMessage("篩選條件設定"), PrjUtil::MakeMessage("可依照已選擇種類進行篩選"),
                            PresetType::CANCEL_OK, true, {&window, &PhotoFilterWindowCtrl::OnClickWindowButton});
      // Has to precede SetupSpecial, which reads the type stored by this call to decide whether
      // the limit toggle is offered.
      window.SetupWindow(type, save->enableButtonNameList, save->AndORStatusEffect, save->AndORStatusAbnormal);
      window.SetupRarity(save->includePhotoRarityList);
      window.SetUpPhotoType(save->includePhotoTypeList);
      window.SetupSpecial(save->includePhotoBonus, save->includePhotoLimit);
      // The registration frame shows for the album alone, so its toggles are set only there.
      if (currentRegisterType_ == RegisterType::PHOTO_ALBUM) {
        window.SetupAlbum(save->includePhotoAlbumRegistrationStatusList);
      }
      window.Open();
      break;
    }
    default:
      break;
  }
}

// Makes the sort keys act as radio buttons. `index` is the state before the click: with key 0 lit,
// a click on key 2 comes with 0, darkens key 0 and returns true to let key 2 light. A second click
// on key 2 comes with 1 and is refused, so the choice can't be emptied.
bool SortWindowCtrl::OnClickButton(CguiToggleButtonCtrl& button, int index) {
  // Filter toggles are independent of each other, so each click is accepted and the others keep
  // their state.
  if (currentFilterType_ == SortFilterType::CHARA_FILTER || currentFilterType_ == SortFilterType::PHOTO_FILTER) {
    return true;
  }
  if (index != 0) return false;
  for (const auto& other : guiData_.BtnList) {
    if (other.Get() != &button) other->SetToggleIndex(0);
  }
  return true;
}

bool SortWindowCtrl::OnClickWindowButton(int index) {
  // Index 1 confirms. Any other button leaves the settings untouched; the answer is true in either
  // case.
  if (index != 1) return true;
  RegisterSaveData* save = SaveData(currentRegisterType_);
  if (!save) return true;
  switch (currentFilterType_) {
    case SortFilterType::CHARA_SORT:
    case SortFilterType::PHOTO_SORT:
    case SortFilterType::FOLLOW_SORT: {
      const std::vector<SortType>& keys = OfferedKeys();
      // Takes the first lit button within both the buttons and the offered keys; if none is lit,
      // sortType stays.
      for (int k = 0; k < kSortButtonCount && k < Count(keys); ++k) {
        if (guiData_.BtnList[k]->GetToggleIndex() != kOn) continue;
        save->sortType = keys[k];
        break;
      }
      // Character and helper lists share one way of registering the key; photos have their own.
      if (currentFilterType_ == SortFilterType::PHOTO_SORT) {
        RegistPhotoSort();
      } else {
        RegistFriendsSort();
      }
      break;
    }
    case SortFilterType::CHARA_FILTER:
      RegistFriendsFilter();
      break;
    default:
      break;
  }
  return true;
}

// Copies the whole state of the character filter window into the settings of the current list,
// then applies it. The window must still hold the player's choice, so this runs before anything
// sets it up again.
void SortWindowCtrl::RegistFriendsFilter() {
  RegisterSaveData* save = SaveData(currentRegisterType_);
  if (!save) return;
  const FriendsFilterWindowCtrl& window = CanvasManager::HdlFriendsFilterWindowCtrl();
  save->includeCharaAttribute = window.GetAttributeButtonStatus();
  save->includeCharaBonus = window.GetEventButtonStatus();
  save->isFilterFavoriteList = window.GetFavoriteButtonStatus();
  save->isFilterRorevida = window.GetFriendButtonStatus();
  save->miracleTargetList = window.GetMiracleTargetDataList();
  save->miracleEffectList = window.GetMiracleEffectDataList();
  save->miracleEffectAndOrStatus = window.GetMiracleAndORStatus();
  // A new list, which the condition memo does not know yet.
  save->characteristicConditionList =
      MakeShared<RegisterSaveData::FilterList>(window.GetCharacteristicConditionsDataList());
  save->characteristicTargetList = window.GetCharacteristicTargetDataList();
  save->characteristicEffectList = window.GetCharacteristicEffectDataList();
  save->characteristicEffectAndOrStatus = window.GetCharacteristicEffectAndOrStatus();
  save->characteristicResistList = window.GetCharacteristicResistDataList();
  save->characteristicResistAndOrStatus = window.GetCharacteristicResistAndOrStatus();
  // The lists above drive the filtering; these button positions serve to light the same toggles
  // when the window opens next.
  save->miracleTargetButtonIdxList = window.getMiracleTargetButtonIdx();
  save->miracleEffectButtonIdxList = window.getMiracleEffectButtonIdx();
  save->characteristicConditionButtonIdxList = window.getCharacterisiticConditionsButtonIdx();
  save->characteristicTargetButtonIdxList = window.getCharacterisiticTargetButtonIdx();
  save->characteristicEffectButtonIdxList = window.getCharacterisiticEffectButtonIdx();
  save->characteristicResistButtonIdxList = window.getCharacterisiticResistButtonIdx();
  ApplyChange();
}

// Called by the photo filter window on confirming. It takes no list as argument and relies on
// currentRegisterType_ still naming the list whose button opened the window.
void SortWindowCtrl::RegistPhotoFilter() {
  RegisterSaveData* save = SaveData(currentRegisterType_);
  if (!save) return;
  const PhotoFilterWindowCtrl& window = CanvasManager::HdlPhotoFilterWindowCtrl();
  save->includePhotoRarityList = window.GetRarityButtonstatus();
  save->includePhotoTypeList = window.GetPhotoTypeButtonstatus();
  // Open sets these toggles for the album only; reading them for another list would save a state
  // that doesn't belong to it.
  if (currentRegisterType_ == RegisterType::PHOTO_ALBUM) {
    save->includePhotoAlbumRegistrationStatusList = window.GetPhotoAlbumButtonstatus();
  }
  save->includePhotoBonus = window.GetInvalidBonus();
  save->includePhotoLimit = window.GetInvalidLimit();
  save->AndORStatusEffect = window.GetAndORStatus();
  save->AndORStatusAbnormal = window.GetAndORStatusAbnormal();
  save->BuffConditionsList = window.GetBuffConditionsDataList();
  save->BuffTargetList = window.GetBuffTargetDataList();
  save->BuffEffectList = window.GetBuffEffectDataList();
  save->BuffAbnormalEnablelList = window.GetBuffAbnormalDataList();
  // Rebuilt from the four lists so that it matches them exactly: conditions {A} and effects {B, C}
  // give A, B, C. Open passes these names to SetupWindow, which lights the buttons by name.
  save->enableButtonNameList.clear();
  for (const auto* list :
       {&save->BuffConditionsList, &save->BuffTargetList, &save->BuffEffectList, &save->BuffAbnormalEnablelList}) {
    for (const auto& entry : *list) save->enableButtonNameList.push_back(entry->DisplayName);
  }
  ApplyChange();
}

// The common end of every change. It solves the target taken at the click, gives it to the list,
// and only then redraws the buttons from the saved settings. Without settings or a registration it
// does nothing.
void SortWindowCtrl::ApplyChange() {
  RegisterSaveData* save = SaveData(currentRegisterType_);
  const auto found = registerMap_.find(currentRegisterType_);
  if (!save || found == registerMap_.end()) return;
  Solve(*save, currentSortTarget_);
  found->second.funcDisideTarget(currentSortTarget_);
  DecorationRegisterButton(found->second);
  // Keeps one pending entry per list, the latest: flipping the order three times leaves a single
  // entry with the final order. The sort key is read from the target, where Solve has just put it.
  SortTypeDataMap.insert_or_assign(currentRegisterType_,
                                   SortTypeData(currentRegisterType_, currentSortTarget_.sortType, save->SortOrder));
}

// Sends the pending entries of all lists in one request, then empties the map so that the next
// call doesn't send them again.
void SortWindowCtrl::RequestActionUpdateSortType() {
  DataManager::DmGameStatus().RequestActionUpdateSortType(ValuesOf(SortTypeDataMap));
  SortTypeDataMap.clear();
}
