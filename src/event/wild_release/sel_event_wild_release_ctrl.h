// SelEventWildReleaseCtrl: the block of a wild-release event beside the quest hub's chapter select, which lists the
// event's quests: its banner, up to three of its friends, its coins and a shop button, over the event's background.
// The block is built once for the panel's life and filled again for each event.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/event_panel.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

class SelEventWildReleaseCtrl : public Component, public EventPanel {
 public:
  static constexpr std::string_view kBgm = "prd_bgm0077";
  static constexpr int kCharaSlots = 3;

  struct QuestSelect : View<QuestSelect> {
    static constexpr ViewPlace kPlaces[] = {{"SceneEvent/GUI/Prefab/Quest_ChapterLeft_EventYasei", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> Btn_ShopEvent = Bind<CguiButtonCtrl>("WindowBase/Btn_ShopEvent");
    std::array<Ref<IconCharaCtrl>, kCharaSlots> Icon_Chara_List = {
        Bind<IconCharaCtrl>("WindowBase/CharaInfo/Grid_Chara/Icon_Chara01/Icon_Chara"),
        Bind<IconCharaCtrl>("WindowBase/CharaInfo/Grid_Chara/Icon_Chara02/Icon_Chara"),
        Bind<IconCharaCtrl>("WindowBase/CharaInfo/Grid_Chara/Icon_Chara03/Icon_Chara")};
    Ref<CguiRawImageCtrl> Banner = Bind<CguiRawImageCtrl>("WindowBase/Banner");
    std::array<QuestUtil::ItemOwnBase, 2> itemOwnBases = {
        BindView<QuestUtil::ItemOwnBase>("WindowBase/Grid/ItemOwnBase01"),
        BindView<QuestUtil::ItemOwnBase>("WindowBase/Grid/ItemOwnBase02")};

    // The event's friends in the icons, a slot beyond them hidden.
    void Setup(const EventData& event) const;
  };

  struct GUI {
    explicit GUI(Node& root) : questSelect(root) {}
    QuestSelect questSelect;
  };

  void Init(InitParam initParam, SetupParam setupParam) override;
  void Setup(SetupParam setupParam) override;
  void UpdateDecoration() override;
  void Dest() override { SetActiveQuestSelect(false); }
  void Destroy() override {}
  // The block is a part of the chapter select, which the hub shows.
  Ref<Node> ViewRoot() const override { return nullptr; }
  bool IsShown() const override { return GuiData_ && GuiData_->questSelect.baseObj->IsActiveInHierarchy(); }

  // Shows or hides the block once it is built.
  void SetActiveQuestSelect(bool shown);
  static void PlayBGM();
  static void OpenHelpWindow();

  const std::optional<GUI>& GuiData() const { return GuiData_; }

 private:
  Routine CreateGUI();

  std::optional<GUI> GuiData_;
  InitParam initParam;
  SetupParam setupParam;
  RoutineHandle createGui;
  // The build dies with the panel.
  RoutineHost runner_;
};
