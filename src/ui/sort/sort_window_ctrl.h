// SortWindowCtrl: the one sort and filter window of every character, photo and follow list.
//
// A list screen registers under its register type with its buttons and two functions: one hands over its unsorted
// lists, the other takes them back sorted and filtered. The window keeps each list's saved state, applies every choice
// to a copy of the lists, and queues the sort settings, which the next scene change sends.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/game_status/user_flag_data.h"
#include "data/sort_filter/register_save_data.h"
#include "ui/shell/shared_windows.h"
#include "ui/sort/sort_views.h"

class CguiButtonCtrl;
class CguiOpenWindowCtrl;
class CguiTextCtrl;
class CguiToggleButtonCtrl;

class SortWindowCtrl : public Component, public SharedWindow {
 public:
  using RegisterType = SortFilterDefine::RegisterType;
  using SortFilterType = SortFilterDefine::SortFilterType;
  using FuncGetTarget = Callback<SortTarget()>;
  using FuncDisideTarget = Callback<void(const SortTarget&)>;
  using SortTypeData = UserFlagData::SortTypeData;

  // A list screen's registration; any button may be missing.
  struct RegisterData {
    RegisterType registerType{};
    Ref<CguiButtonCtrl> filterButton;
    Ref<CguiButtonCtrl> sortButton;
    Ref<CguiButtonCtrl> sortUdButton;
    FuncGetTarget funcGetTargetBaseList;
    FuncDisideTarget funcDisideTarget;
  };

  static constexpr int kSortButtonCount = 16;

  // Binds the sort window on its own node.
  void Create();
  // The toggles of the character filter window's object that this window drives itself.
  void InitializeFriendsFilter(Node& friendsFilterWindow);
  // New saved states for every list from the user flags: the filters are empty again.
  bool Initialize();

  void Register(RegisterData regData, bool isSolutionList);
  void SolutionList(RegisterType regType);
  void RegistSortCharaAttribute(CharaDef::AttributeType attr) { AttributeType = attr; }
  std::optional<std::vector<CharaDef::AttributeType>> GetAttributeType(RegisterType regType) const;
  std::optional<std::vector<int>> GetBonusCharaIdList(RegisterType regType) const;
  // Sends the queued sort settings and forgets them.
  void RequestActionUpdateSortType();

  void OnClickRegisterButton(RegisterType regType, const CguiButtonCtrl& button);
  void Open();
  bool OnClickButton(CguiToggleButtonCtrl& button, int index);
  bool OnClickWindowButton(int index);
  void RegistFriendsSort() { ApplyChange(); }
  void RegistPhotoSort() { ApplyChange(); }
  void RegistFriendsFilter();
  void RegistPhotoFilter();
  void DecorationRegisterButton(const RegisterData& regData) const;

  bool IsWindowOpen() const override;
  void SaveWindow() override { RequestActionUpdateSortType(); }

  // Empty for a register type that has none.
  RegisterSaveData* SaveData(RegisterType regType);
  CguiOpenWindowCtrl& Window() const;

  CharaDef::AttributeType AttributeType = CharaDef::AttributeType::ALL;
  std::map<RegisterType, SortTypeData> SortTypeDataMap;

 private:
  struct GUI {
    std::vector<Ref<CguiTextCtrl>> Num_TxtList;
    std::vector<Ref<CguiToggleButtonCtrl>> BtnList;
    std::vector<Ref<CguiToggleButtonCtrl>> Btn_EventList;
  };
  struct GUICharaFilter {
    Ref<Node> baseObj;
    Ref<CguiOpenWindowCtrl> baseWindow;
    std::vector<Ref<CguiToggleButtonCtrl>> Btn;
    Ref<CguiToggleButtonCtrl> Btn_Rorevida;
    Ref<CguiToggleButtonCtrl> Btn_Favorite;
    std::vector<Ref<CguiToggleButtonCtrl>> Btn_EventList;
  };

  // What a registered list's buttons show of its saved state, bound when it registers.
  struct RegisterMarks {
    std::optional<SortBarButtonView> filter;
    std::optional<SortBarButtonView> sort;
    std::optional<SortBarButtonView> order;
  };

  // The keys that the sort choice offers for the list that opened it.
  const std::vector<SortFilterDefine::SortType>& OfferedKeys() const;
  // Runs the saved state over the copy taken at the button press, hands it back and queues the sort setting.
  void ApplyChange();
  void Solve(RegisterSaveData& save, SortTarget& target) const;

  GUI guiData_;
  GUICharaFilter guiFriendsFilterData_;
  SortFilterType currentFilterType_{};
  std::map<RegisterType, RegisterData> registerMap_;
  std::map<RegisterType, RegisterMarks> registerMarks_;
  std::map<RegisterType, RegisterSaveData> registerSaveMap_;
  RegisterType currentRegisterType_{};
  SortTarget currentSortTarget_;
};
