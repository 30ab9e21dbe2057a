// SelEventTowerCtrl: the top page of a tower event in the quest hub: one button for each of its normal, hard and extra
// modes (the maps of its chapter, in that order), the last two under their lock marks until their quest is cleared and
// their time has come; the banner and the top picture, the term, a guide character, the coins, and the gacha and
// mission buttons. A mode picked leads to the chapter select, which lists the quests of its map.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/event/event_scenario_rules.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/quest/event_mode_page.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/event_panel.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class RenderTextureChara;

class SelEventTowerCtrl : public Component, public EventPanel {
 public:
  static constexpr int NormalIndex = EventScenarioRules::NormalIndex;
  static constexpr int HardIndex = EventScenarioRules::HardIndex;
  static constexpr int ExtraIndex = EventScenarioRules::ExtraIndex;
  static constexpr std::string_view kBgm = "prd_bgm0032";
  static constexpr std::string_view kAssetPath = "Gui/Event/GUI_Event_Tower01";

  struct EventSelect : View<EventSelect> {
    static constexpr ViewPlace kPlaces[] = {{kAssetPath, ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> Btn_Main = Bind<CguiButtonCtrl>("Btn_Main");
    Ref<CguiButtonCtrl> Btn_Hard = Bind<CguiButtonCtrl>("Btn_Hard");
    Ref<MarkLockCtrl> Btn_HardMarkLockCtrl = Bind<MarkLockCtrl>("Btn_Hard/Mark_Lock");
    Ref<CguiButtonCtrl> Btn_Extra = Bind<CguiButtonCtrl>("Btn_Extra");
    Ref<MarkLockCtrl> Btn_ExtraMarkLockCtrl = Bind<MarkLockCtrl>("Btn_Extra/Mark_Lock");
    Ref<CguiRawImageCtrl> Tex_Event_Banner = Bind<CguiRawImageCtrl>("Tex_Event_Banner");
    Ref<CguiImageCtrl> Tex_EventDay = Bind<CguiImageCtrl>("Tex_EventDay");
    Ref<CguiRawImageCtrl> Tex_Photo = Bind<CguiRawImageCtrl>("Btn_Main/BaseImage/Tex_Photo");
    Ref<CguiTextCtrl> Num_Txt_Day = Bind<CguiTextCtrl>("Tex_EventDay/Num_Txt");
    Ref<RenderTextureChara> renderTextureChara;
    Ref<CguiButtonCtrl> Btn_Gacha = Bind<CguiButtonCtrl>("Tex_EventInfo/Btn_Gacha");
    Ref<CguiButtonCtrl> Btn_Mission = Bind<CguiButtonCtrl>("Tex_EventInfo/Btn_Mission");
    Ref<CguiTextCtrl> Txt_Mission_Num = Bind<CguiTextCtrl>("Tex_EventInfo/Btn_Mission/BaseImage/Cmn_Badge/Num");
    // The counts of the event's coins.
    std::array<QuestUtil::ItemOwnBase, 2> eventInfo = {
        BindView<QuestUtil::ItemOwnBase>("Tex_EventInfo/Grid/ItemOwnBase01"),
        BindView<QuestUtil::ItemOwnBase>("Tex_EventInfo/Grid/ItemOwnBase02")};
  };

  struct GUI {
    // The root hidden until the hub shows the page.
    explicit GUI(Node& root);
    EventSelect eventSelect;
  };

  void Init(InitParam initParam, SetupParam setupParam) override;
  void Setup(SetupParam setupParam) override;
  void UpdateDecoration() override;
  void Dest() override;
  void Destroy() override;
  Ref<Node> ViewRoot() const override { return GuiData_ ? GuiData_->eventSelect.baseObj : Ref<Node>(); }
  bool IsShown() const override { return GuiData_ && GuiData_->eventSelect.baseObj->IsActiveInHierarchy(); }
  int MapId() const override { return MapId_; }
  // The chapter select of a mode leads back to the page.
  BackTo OnBackFromChapterSelect() override { return BackTo::kView; }

  static void PlayBGM();
  static void OpenHelpWindow();

  const std::optional<GUI>& GuiData() const { return GuiData_; }
  int UIType() const { return page_.UIType; }
  int EventId() const { return page_.EventId; }
  const std::string& LoadAssetPath() const { return page_.LoadAssetPath; }

 private:
  Routine CreateGUI();
  void OnClickButtonQuestEvent(CguiButtonCtrl& button);
  // A mode picked: its map for the chapter select.
  void PickMode(int index);

  std::optional<GUI> GuiData_;
  InitParam initParam;
  SetupParam setupParam;
  // The page's asset, with the event and layout it was built for.
  EventModePage::PageAsset page_;
  RoutineHandle createGui;
  int MapId_ = 0;
  EventModePage::ModeLocks locks_;
  // The build goes on while the page is hidden, and dies with the panel.
  RoutineHost runner_;
};
