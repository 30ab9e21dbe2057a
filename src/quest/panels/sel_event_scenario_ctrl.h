// SelEventScenarioCtrl: the hub's top page of a story event: its banner, period, coins and missions, a character in the
// event's pose, and the buttons of its main, hard and extra modes, the last two locked until their quest is cleared and
// their time has come. The page's layout is an asset chosen by the event, which the panel loads and releases itself.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/event/event_data.h"
#include "data/event/event_scenario_rules.h"
#include "data/event/release_effects.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/quest/event_mode_page.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class RenderTextureChara;

class SelEventScenarioCtrl : public Component {
 public:
  static constexpr int NormalIndex = EventScenarioRules::NormalIndex;
  static constexpr int HardIndex = EventScenarioRules::HardIndex;
  static constexpr int ExtraIndex = EventScenarioRules::ExtraIndex;

  struct InitParam {
    Callback<> reqNextSequenceCB;
    Callback<> reqBackSequenceCB;
    Callback<> reqShopSequenceCB;
    Callback<> selectObjsCB;
    // When the player entered the hub: a mode whose time comes later opens at the next entry.
    Callback<DateTime()> getTimeStampInSceneCB;
  };
  struct SetupParam {
    Shared<EventData> eventData;
    Callback<> reqNextSequenceCB;
  };

  struct EventSelect : View<EventSelect> {
    static constexpr ViewPlace kPlaces[] = {{"Gui/Event/GUI_Event_Scenario01", ""},
                                            {"Gui/Event/GUI_Event_Scenario02", ""},
                                            {"Gui/Event/GUI_Event_Scenario03", ""},
                                            {"Gui/Event/GUI_Event_Scenario04", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> Btn_Main = Bind<CguiButtonCtrl>("Btn_Main");
    Ref<CguiButtonCtrl> Btn_Hard = Bind<CguiButtonCtrl>("Btn_Hard");
    Ref<MarkLockCtrl> Btn_HardMarkLockCtrl = Bind<MarkLockCtrl>("Btn_Hard/Mark_Lock");
    Ref<CguiButtonCtrl> Btn_Extra = Bind<CguiButtonCtrl>("Btn_Extra");
    Ref<MarkLockCtrl> Btn_ExtraMarkLockCtrl = Bind<MarkLockCtrl>("Btn_Extra/Mark_Lock");
    Ref<CguiRawImageCtrl> Tex_Event_Banner = Bind<CguiRawImageCtrl>("Tex_Event_Banner");
    Ref<Node> Tex_EventDay = Bind("Tex_EventDay");
    Ref<CguiTextCtrl> Num_Txt_Day = Bind<CguiTextCtrl>("Tex_EventDay/Num_Txt");
    Ref<CguiRawImageCtrl> Tex_Photo = Bind<CguiRawImageCtrl>("Btn_Main/BaseImage/Tex_Photo");
    Ref<RenderTextureChara> renderTextureChara;
    Ref<CguiButtonCtrl> Btn_Shop = Bind<CguiButtonCtrl>("Tex_EventInfo/Btn_Shop");
    Ref<CguiButtonCtrl> Btn_Mission = Bind<CguiButtonCtrl>("Tex_EventInfo/Btn_Mission");
    Ref<CguiTextCtrl> Txt_Mission_Num = Bind<CguiTextCtrl>("Tex_EventInfo/Btn_Mission/BaseImage/Cmn_Badge/Num");
    // The counts of the event's coins.
    std::array<QuestUtil::ItemOwnBase, 2> eventInfo = {
        BindView<QuestUtil::ItemOwnBase>("Tex_EventInfo/Grid/ItemOwnBase01"),
        BindView<QuestUtil::ItemOwnBase>("Tex_EventInfo/Grid/ItemOwnBase02")};
  };

  struct GUI {
    // Hidden until the hub shows the panel.
    explicit GUI(Node& root);
    EventSelect eventSelect;
  };

  void Init(InitParam initParam, SetupParam setupParam);
  void Setup(SetupParam setupParam);
  void UpdateDecoration();
  void Dest();
  void Destroy();

  const std::optional<GUI>& GuiData() const { return GuiData_; }
  int UIType() const { return page_.UIType; }
  int EventId() const { return page_.EventId; }
  const std::string& LoadAssetPath() const { return page_.LoadAssetPath; }
  int MapId() const { return MapId_; }

 private:
  Routine CreateGui();
  void OnClickButtonQuestEvent(CguiButtonCtrl& button);
  int ModeMapId(int index) const;

  std::optional<GUI> GuiData_;
  InitParam initParam;
  SetupParam setupParam;
  // The page's asset, with the event and layout it was built for.
  EventModePage::PageAsset page_;
  RoutineHandle createGui;
  int MapId_ = 0;
  // The hard and extra modes' locks of the built page.
  EventModePage::ModeLocks locks_;
  // The build goes on while the panel is hidden, and dies with it.
  RoutineHost runner_;
};
