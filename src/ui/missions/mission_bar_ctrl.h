// MissionBarCtrl: one mission as a row of a list: its text, reward, progress and receive button.
#pragma once

#include <optional>
#include <string>

#include "data/item/item_data.h"
#include "engine/scene/node.h"

class CguiButtonCtrl;
class CguiImageCtrl;
class CguiTextCtrl;
class IconItemCtrl;

// Shows "3/10" and fills the gauge. A mission that asks for nothing is full.
void ShowMissionProgress(CguiTextCtrl& count, const CguiImageCtrl& gauge, int numerator, int denominator);

class MissionBarCtrl : public Component {
 public:
  struct SetupParam {
    std::string missionContents;
    bool isClear = false;
    int numerator = 0;
    int denominator = 0;
    bool received = false;
    bool isSpecial = false;
    ItemData itemData;
    Callback<> onClick;
    // Whether the count and the gauge show.
    bool gageDisp = false;
  };

  void Init() { GuiData_.emplace(GetNode().At("BaseImage")); }
  // Both do nothing before Init. A character's mission always shows its gauge.
  void SetupMission(const SetupParam& param) const;
  void SetupCharaMission(SetupParam param) const;

 private:
  struct GuiMissionListBar {
    explicit GuiMissionListBar(Node& base);

    Ref<CguiTextCtrl> ItemNameText;
    Ref<CguiTextCtrl> NumMissionText;
    Ref<Node> BaseClearImage;
    Ref<Node> MarkClearImage;
    Ref<Node> MarkSpecial;
    Ref<Node> GageOuterImage;
    Ref<CguiImageCtrl> GageInnerImage;
    Ref<IconItemCtrl> Icon_Item;
    Ref<CguiButtonCtrl> Btn_Get;
    Ref<CguiTextCtrl> BtnText;
  };

  std::optional<GuiMissionListBar> GuiData_;
};
