// QuestSkipWindowsCtrl: clears a quest several times without a battle, a skip ticket and the stamina of a clear for
// each, and shows the spoils in the result scene with one of the party posed on a small stage.
#pragma once

#include <optional>
#include <vector>

#include "battle/rules/result/scene_battle_result_args.h"
#include "engine/base/routine_host.h"
#include "engine/ui/slider.h"
#include "engine/ui/view.h"
#include "net/protocol/quest.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class CharaModelHandle;
class FieldCameraScaler;
struct UserDeckData;

// The party editor and the result scene open it with the quest and the party that they show.
class QuestSkipWindowsCtrl : public Component {
 public:
  using DrewItem = ORVFW::HttpRequest::Protocol::DrewItem;
  enum class PushButton : int { DefClose = -1, Invalid = 0, Cancel = 1, OK = 2, Close = 3 };

  static constexpr int ConstUseItemNumMin = 1;
  static constexpr int ConstUseItemNumMax = 50;
  static constexpr int skipTicketItemID = 39000;

  struct QuestSkipWindow : View<QuestSkipWindow> {
    static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/GUI_QuestSkipWindow", ""}};
    using View::View;

    // Enables the buttons for a count.
    void SetButton(int count) const;

    Ref<CguiOpenWindowCtrl> window = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> baseObj = Bind("");
    Ref<CguiTextCtrl> itemNameText = Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/Txt01");
    Ref<IconItemCtrl> iconItem = Bind<IconItemCtrl>("Base/Window/Base_UseInfo/Icon_Item/Icon_Item");
    Ref<CguiButtonCtrl> buttonClose = Bind<CguiButtonCtrl>("Base/Window/BtnClose");
    Ref<CguiButtonCtrl> buttonInc = Bind<CguiButtonCtrl>("Base/Window/Base_UseInfo/Exchange/Btn_Plus");
    Ref<CguiButtonCtrl> buttonDec = Bind<CguiButtonCtrl>("Base/Window/Base_UseInfo/Exchange/Btn_Minus");
    // The window's right choice.
    Ref<CguiButtonCtrl> buttonOK = Bind<CguiButtonCtrl>("Base/Window/ButtonR");
    // The stamina now, and what the skips cost of it.
    Ref<CguiTextCtrl> numBeforeStaminaText =
        Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/Parts_ItemUseCoin/Num_BeforeTxt");
    Ref<CguiTextCtrl> numUseStaminaText = Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/Parts_ItemUseCoin/Num_AfterTxt");
    // Chosen, of the most.
    Ref<CguiTextCtrl> excText = Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/Exchange/Tex/Num_Txt");
    Ref<CguiTextCtrl> haveNumText = Bind<CguiTextCtrl>("Base/Window/Base_UseInfo/HaveNum_Txt");
    Ref<ui::Slider> slider = Bind<ui::Slider>("Base/Window/Base_UseInfo/SliderBar");
    Ref<Node> sliderObj = Bind("Base/Window/Base_UseInfo/SliderBar");
    // The most skips allowed now.
    int maxNum = 0;
  };

  void Initialize();
  // Fills and opens the window for the quest, to be played by the party `deckId`.
  void InitializeWindow(int questOneId, int deckId);
  // OK starts the skip; every button closes the window.
  bool okCallBack(int index);
  // With the drawn items of the skip's answer: stages the result and asks for the result scene.
  void GoNextScene(const std::vector<DrewItem>& drewItems);

  int selectedItemNum = 0;
  int selectedQuestOneId = 0;
  int selectedDeckId = 0;
  Shared<battle::SceneBattleResultArgs> resultArgs;
  Ref<CharaModelHandle> resultFriends;
  Ref<FieldCameraScaler> resultCamera;

 private:
  Routine SkipStart();
  void ExecQuestSkip();
  void BuildResultField(const UserDeckData& party);
  // What a refused skip has made: nobody else would destroy it.
  void DiscardResult();
  void ShowCount();
  void OnSlider(float value);
  void OnStep(int change);

  std::optional<QuestSkipWindow> guiQuestSkipWindow;
  int nowStaminaNum = 0;
  int needStaminaNum = 0;
  RoutineHandle skip_;
  // Last, so that a running skip is the first to go.
  RoutineHost routines_;
};
