// ScrollParamDefine: how far a notch of the wheel moves each of the game's scroll views.
#pragma once

#include "core/singleton.h"
#include "engine/ui/scroll_view.h"

namespace ScrollParamDefine {

inline constexpr float BaseSensivility = 42;
inline constexpr float ShopTop = 42;
inline constexpr float GachaInfo = 42;
inline constexpr float GachaBoxInfo = 42;
inline constexpr float Quest = 42;
inline constexpr float BattleCharaInfo = 42;
inline constexpr float CharaWindow = 42;
inline constexpr float HelpWindow = 42;
inline constexpr float PhotoFlavor = 42;
inline constexpr float MonthlyPackWindow = -42;

}  // namespace ScrollParamDefine

// Gives the scroll view beside it the base sensitivity, unless that belongs to a pager or a focus list.
class ScrollAdditionalCtrl : public Component {
 public:
  void SensitivityCtrl() const;
  void OnCreate() override { SensitivityCtrl(); }
};

// A developer's list of scroll views; a change to its fields is written back to them.
class DebugScrollSensitivity : public ORVFW::Common::Singleton<DebugScrollSensitivity> {
 public:
  struct Entry {
    std::string placeName;
    Ref<ui::ScrollView> scroll;
    float sensitivity = 0;
    RECORD(placeName, scroll, sensitivity);
  };

  void ResistScroll(std::string name, ui::ScrollView& scroll) {
    entries.push_back({std::move(name), scroll, scroll.sensitivity});
  }
  void OnFieldsChanged() override;

  std::vector<Entry> entries;
  FIELDS(entries);
};
