// FriendsFilterWindowCtrl: the window in which the player chooses the filters of a character list.
//
// Four fixed frames (attribute, nickname, favourite, event) and the miracle and characteristic frames of the master
// data. The sort window fills it from a list's saved state, opens it, and reads it back on 決定.
#pragma once

#include <array>
#include <vector>

#include "data/chara/chara_filter_data.h"
#include "ui/shell/shared_windows.h"
#include "ui/sort/filter_frames.h"

class CguiButtonCtrl;
class CguiOpenWindowCtrl;

class FriendsFilterWindowCtrl : public Component, public SharedWindow {
 public:
  using FilterData = CharaFilterData;
  using FilterList = std::vector<Shared<FilterData>>;
  using Group = FilterFrames::EntryGroup<FilterData>;
  using AndOrSwitch = FilterFrames::AndOrSwitch;
  using AndOrState = SortFilterDefine::AndOrState;

  using BuffFrameGUI = FilterFrames::BuffFrameGUI<FilterData>;

  struct WindowGUI : FilterFrames::WindowParts {
    FilterFrames::FrameGUI frameType;
    FilterFrames::FrameGUI frameFriends;
    FilterFrames::FrameGUI frameFavorite;
    FilterFrames::FrameGUI frameEvent;
    // The names on the event frame's buttons.
    std::vector<Ref<CguiTextCtrl>> eventNames;
    std::optional<BuffFrameGUI> frameMiracle;
    std::optional<BuffFrameGUI> frameCharacteristic;
    AndOrSwitch frameMiracleEffect;
    AndOrSwitch frameCharacteristicEffect;
    AndOrSwitch frameCharacteristicResist;
  };

  void Initialize();
  CguiOpenWindowCtrl& Window() const;
  bool IsWindowOpen() const override;

  // Builds the miracle and characteristic frames once the master data has them.
  void SetupWindow();
  void SetupAttributeTupe(const std::vector<CharaDef::AttributeType>& attributes);
  void SetupFriend(const std::array<bool, 2>& flags);
  void SetupFavorite(const std::array<bool, 2>& flags);
  // One choice for each open event that has bonus characters.
  void SetupEvent(const std::vector<int>& eventIds);
  void SetupCharacteristic(const std::vector<int>& conditions, const std::vector<int>& target,
                           const std::vector<int>& effect, const std::vector<int>& resist);
  void SetupMiracle(const std::vector<int>& target, const std::vector<int>& effect);

  std::vector<CharaDef::AttributeType> GetAttributeButtonStatus() const;
  std::array<bool, 2> GetFriendButtonStatus() const;
  std::array<bool, 2> GetFavoriteButtonStatus() const;
  std::vector<int> GetEventButtonStatus() const;
  FilterList GetMiracleTargetDataList() const;
  FilterList GetMiracleEffectDataList() const;
  AndOrState GetMiracleAndORStatus() const { return winGUI_.frameMiracleEffect.State(); }
  FilterList GetCharacteristicConditionsDataList() const;
  FilterList GetCharacteristicTargetDataList() const;
  FilterList GetCharacteristicEffectDataList() const;
  AndOrState GetCharacteristicEffectAndOrStatus() const { return winGUI_.frameCharacteristicEffect.State(); }
  FilterList GetCharacteristicResistDataList() const;
  AndOrState GetCharacteristicResistAndOrStatus() const { return winGUI_.frameCharacteristicResist.State(); }
  std::vector<int> getMiracleTargetButtonIdx() const;
  std::vector<int> getMiracleEffectButtonIdx() const;
  std::vector<int> getCharacterisiticConditionsButtonIdx() const;
  std::vector<int> getCharacterisiticTargetButtonIdx() const;
  std::vector<int> getCharacterisiticEffectButtonIdx() const;
  std::vector<int> getCharacterisiticResistButtonIdx() const;

  void OnClickReset();

  const WindowGUI& GUI() const { return winGUI_; }

 private:
  void CreateMiracleButtonFrame();
  void CreateCharacteristicButtonFrame();
  // Two choices of which at most one is lit.
  void SetupOneOf(const FilterFrames::FrameGUI& frame, const std::array<bool, 2>& flags);
  bool OnClickOneOf(const FilterFrames::FrameGUI& frame, int index, int current) const;

  WindowGUI winGUI_;
  // The event that each event choice stands for.
  std::vector<int> eventButtonIds_;
};
