// SelQuestCountRecoveryWindowCtrl: trades a quest's key item for a new day's plays of it, a few times a day.
#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// The quest list and the growth screen open it for a quest whose plays are used up today; the training screen builds a
// copy of the window from the same template and fills it through `Window`.
class SelQuestCountRecoveryWindowCtrl : public Component {
 public:
  static constexpr std::string_view kTemplate = "SelCmn/GUI/Prefab/GUI_QuestRevival_Window";

  struct SetupGuiParts {
    int itemId = 0;
    int needItemNum = 0;
    int todayRecoveryNum = 0;
    int recoveryMaxNum = 0;
    // The plays that one recovery gives back.
    int limitClearNum = 0;
  };

  // Bound at the root of an instance of the template.
  struct Window : View<Window> {
    static constexpr ViewPlace kPlaces[] = {{kTemplate, ""}};
    using View::View;

    void SetupWindowGui(const SetupGuiParts& parts) const;
    void SetupTxtCaution(const std::string& str) const { Txt_Caution->SetText(str); }
    // Fills "Param01" of the caution as the template has it.
    void ReplaceTxtCaution(const std::string& str) const { Txt_Caution->ReplaceTextByDefault("Param01", str); }

    Ref<Node> baseObj = Bind("");
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("Window_QuestRevival");
    Ref<CguiRawImageCtrl> Icon_Tex = Bind<CguiRawImageCtrl>(Info("UseInfos/UseItem/Icon_Tex"));
    Ref<CguiTextCtrl> Txt_Caution = Bind<CguiTextCtrl>(Info("Txt_Caution"));
    Ref<CguiTextCtrl> Txt_UseCount = Bind<CguiTextCtrl>(Info("Txt_UseCount"));
    Ref<CguiTextCtrl> ItemName = Bind<CguiTextCtrl>(Info("UseInfos/UseItem/Txt"));
    Ref<CguiTextCtrl> Item_Num_BeforeTxt = Bind<CguiTextCtrl>(Info("UseInfos/UseItem/Img_Yaji/Num_BeforeTxt"));
    Ref<CguiTextCtrl> Item_Num_AfterTxt = Bind<CguiTextCtrl>(Info("UseInfos/UseItem/Img_Yaji/Num_AfterTxt"));
    Ref<CguiTextCtrl> Times_Num_BeforeTxt = Bind<CguiTextCtrl>(Info("UseInfos/UseCoin/Img_Yaji/Num_BeforeTxt"));
    Ref<CguiTextCtrl> Times_Num_AfterTxt = Bind<CguiTextCtrl>(Info("UseInfos/UseCoin/Img_Yaji/Num_AfterTxt"));
    // On the decide button, which is the window's right choice.
    Ref<Node> Text_None = Bind("Window_QuestRevival/Base/Window/ButtonR/Text_None");

   private:
    static std::string Info(std::string_view path) {
      return "Window_QuestRevival/Base/Window/RevivalOK/LayoutGroup/" + std::string(path);
    }
  };

  void Init();
  // Fills the window for a quest whose master record names a key item, and opens it. `refreshCb` is called once a
  // recovery has been answered.
  void Setup(int questOneId, Callback<> refreshCb);

  // 0 while decide must send nothing, because the player lacks the key items.
  int QuestOneId = 0;
  DateTime OpenWindowTime;

 private:
  bool OnButton(int index);
  Routine RequestSequence();

  std::optional<Window> window;
  Callback<> refreshCallback;
  RoutineHandle requestSequence;
  // Last, so that a running request is the first to go.
  RoutineHost routines_;
};
