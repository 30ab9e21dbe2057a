// MissionBarCtrl: one mission as a row of a list: its text, reward, progress and receive button.
#pragma once

#include <optional>
#include <string>

#include "data/item/item_data.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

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

  void Init() { GuiData_.emplace(GetNode()); }
  // Both do nothing before Init. A character's mission always shows its gauge.
  void SetupMission(const SetupParam& param) const;
  void SetupCharaMission(SetupParam param) const;

 private:
  struct GuiMissionListBar : View<GuiMissionListBar> {
    static constexpr ViewPlace kPlaces[] = {{"SceneMission/GUI/Prefab/MissionListBar", ""}};
    using View::View;

    Ref<CguiTextCtrl> ItemNameText = Bind<CguiTextCtrl>("BaseImage/Txt_ItemName");
    Ref<CguiTextCtrl> NumMissionText = Bind<CguiTextCtrl>("BaseImage/Num_Mission");
    Ref<Node> BaseClearImage = Bind("BaseImage/Base_Clear");
    Ref<Node> MarkClearImage = Bind("BaseImage/Mark_Clear");
    Ref<Node> MarkSpecial = Bind("BaseImage/Mark_Special");
    Ref<Node> GageOuterImage = Bind("BaseImage/GageAll");
    Ref<CguiImageCtrl> GageInnerImage = Bind<CguiImageCtrl>("BaseImage/GageAll/Gage");
    Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("BaseImage/Icon_Item/Icon_Item");
    Ref<CguiButtonCtrl> Btn_Get = Bind<CguiButtonCtrl>("BaseImage/Btn_Get");
    Ref<CguiTextCtrl> BtnText = Bind<CguiTextCtrl>("BaseImage/Btn_Get/BaseImage/Txt");
  };

  std::optional<GuiMissionListBar> GuiData_;
};
