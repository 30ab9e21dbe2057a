// SelMonthlyPackAfterWindowCtrl: the status of the monthly pass the player holds, with its end, the pass that follows
// it and its benefits.
#pragma once

#include <optional>
#include <vector>

#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Holds the status window's view, the pass it shows and a small state machine. Callers run Init
// once, then Setup for each showing, and can poll IsActiveWindow to learn when it is over.
// Requests go through requestStatus and take effect in Update.
class SelMonthlyPackAfterWindowCtrl : public Component {
 public:
  static constexpr std::string_view kTemplate = "SceneShop/GUI/Prefab/GUI_MonthlyPackAfterWindow";
  // SETUP fills and opens the window, ERROR force-closes it, and NONE is the resting state.
  MEMBER_ENUM(Status, NONE, ERROR, SETUP);

  // A pass's block: its title in the lettering of the dearer passes and in the plain one.
  struct PassportView : View<PassportView> {
    using View::View;

    Ref<Node> dearTitle = Bind("PassTitle/Fnt_sugoi");
    Ref<Node> plainTitle = Bind("PassTitle/Fnt");
  };
  // A block of bonuses: the two lines of its second bonus, of which the window shows the second.
  struct BonusLinesView : View<BonusLinesView> {
    using View::View;

    Ref<Node> firstLine = Bind("Bonus02/Txt_Info");
    Ref<Node> secondLine = Bind("Bonus02/Txt_Info02");
  };

  // The blocks follow the pass type: Bonus_Cmn serves types 1 and 2, Bonus_03 type 3 and Bonus_04
  // type 4. The lists below hold one entry for each block that has the part, so their lengths
  // differ and an index in one need not fit another.
  struct Window : View<Window> {
    static constexpr ViewPlace kPlaces[] = {{kTemplate, ""}};
    using View::View;

    // The empty path binds to the root of the template itself.
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiButtonCtrl> Btn_Info = Bind<CguiButtonCtrl>("Base/Window/Cmn_Btn_Info_Circle");
    // Serves types 1 and 2 alike, hence no separate button for type 2.
    Ref<CguiButtonCtrl> Btn_Mission = Bind<CguiButtonCtrl>("Base/Window/Bonus_Cmn/Bonus01/Btn_Mission");
    Ref<CguiButtonCtrl> Btn_Mission3 = Bind<CguiButtonCtrl>("Base/Window/Bonus_03/Bonus01/Btn_Mission");
    Ref<CguiButtonCtrl> Btn_Mission4 = Bind<CguiButtonCtrl>("Base/Window/Bonus_04/Bonus01/Btn_Mission");
    // Index is the pass type less one.
    std::vector<Ref<Node>> Passport = {Bind("Base/Window/Passport_1"), Bind("Base/Window/Passport_2"),
                                       Bind("Base/Window/Passport_3"), Bind("Base/Window/Passport_4")};
    Ref<CguiTextCtrl> Txt_Term = Bind<CguiTextCtrl>("Base/Window/Txt_Term");
    // Lies beneath Txt_Term, so hiding the term would hide it as well.
    Ref<CguiTextCtrl> Txt_Caution = Bind<CguiTextCtrl>("Base/Window/Txt_Term/Txt_Caution");
    Ref<Node> Bonus_Cmn = Bind("Base/Window/Bonus_Cmn");
    // A child of Bonus_Cmn, so it can show only while that block is active.
    Ref<Node> Bonus05 = Bind("Base/Window/Bonus_Cmn/Bonus05");
    Ref<Node> Bonus_03 = Bind("Base/Window/Bonus_03");
    Ref<Node> Bonus_04 = Bind("Base/Window/Bonus_04");
    // Bonus_03 has no entry here, so type 3 shows no battle benefit from this list.
    std::vector<Ref<CguiTextCtrl>> Txt_Bonus = {Bind<CguiTextCtrl>("Base/Window/Bonus_Cmn/Bonus_battle/Txt_Bonus"),
                                                Bind<CguiTextCtrl>("Base/Window/Bonus_04/Bonus_battle/Txt_Bonus")};
    std::vector<Ref<CguiTextCtrl>> Txt_ItemName = {
        Bind<CguiTextCtrl>("Base/Window/Bonus_Cmn/ContinueInfo/Txt_ItemName"),
        Bind<CguiTextCtrl>("Base/Window/Bonus_03/ContinueInfo/Txt_ItemName"),
        Bind<CguiTextCtrl>("Base/Window/Bonus_04/ContinueInfo/Grid/Txt_ItemName")};
    // By pass type, as Passport.
    std::vector<PassportView> passportTitles = {
        BindView<PassportView>("Base/Window/Passport_1"), BindView<PassportView>("Base/Window/Passport_2"),
        BindView<PassportView>("Base/Window/Passport_3"), BindView<PassportView>("Base/Window/Passport_4")};
    std::vector<BonusLinesView> bonusLines = {BindView<BonusLinesView>("Base/Window/Bonus_Cmn"),
                                              BindView<BonusLinesView>("Base/Window/Bonus_03"),
                                              BindView<BonusLinesView>("Base/Window/Bonus_04")};
    // Covers the common block and Bonus_03 only; nothing is set for Bonus_04.
    std::vector<Ref<CguiTextCtrl>> Txt_Continue = {
        Bind<CguiTextCtrl>("Base/Window/Bonus_Cmn/ContinueInfo/Txt_Continue"),
        Bind<CguiTextCtrl>("Base/Window/Bonus_03/ContinueInfo/Txt_Continue")};
    // The missions' marks, as Btn_Mission, Btn_Mission3 and Btn_Mission4.
    std::vector<Ref<Node>> missionMarks = {Bind("Base/Window/Bonus_Cmn/Bonus01/Btn_Mission/BaseImage/Mark_Pop"),
                                           Bind("Base/Window/Bonus_03/Bonus01/Btn_Mission/BaseImage/Mark_Pop"),
                                           Bind("Base/Window/Bonus_04/Bonus01/Btn_Mission/BaseImage/Mark_Pop")};
  };

  void Init();
  void Setup();
  // True from Setup until the window is closed, a mission is chosen, or the message that no pass
  // is held has been answered.
  bool IsActiveWindow() const { return isActiveWindow; }
  void OnClickMissionButton();
  // The index is ignored: whichever button is pressed ends the showing.
  bool OnClickOwButton(int index);
  void Update() override;

 private:
  Routine SetupSequence();

  // Empty until Init fills it.
  std::optional<Window> window;
  // What the handlers and the sequence ask for; several writes before one Update leave only the
  // last.
  Status requestStatus = Status::NONE;
  // The status Update last acted on, written nowhere else.
  Status currentStatus = Status::NONE;
  bool isActiveWindow = false;
  // Null until the sequence has read the held pass, and afterwards if there is none.
  Shared<const PurchaseMonthlypackData> nowPack;
  RoutineHandle setupSequence;
};
