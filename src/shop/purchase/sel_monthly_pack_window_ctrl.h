// SelMonthlyPackWindowCtrl: the pass shop, which offers up to eight monthly passes and buys one.
#pragma once

#include <array>
#include <optional>

#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/purchase/purchase_product.h"
#include "engine/base/event.h"
#include "engine/base/routine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Holds the shop's view, its eight offer slots and the one purchase in progress. Callers run Init
// once and Setup for each showing, then poll IsActiveWindow; those who need to know of a purchase
// register a listener. The three routines run one step each, and while any of them is alive IsBusy
// blocks new presses.
class SelMonthlyPackWindowCtrl : public Component {
 public:
  static constexpr std::string_view kTemplate = "SceneShop/GUI/Prefab/GUI_MonthlyPackWindow";
  // Compared with countValidPack once the window has opened.
  static constexpr int COUNT_TO_SCROLL = 4;
  static constexpr int kOffers = 8;
  // SETUP, AGE_AUTHENTICATION and BUY each start their own routine, CLOSE force-closes the window,
  // and NONE is the resting state.
  MEMBER_ENUM(Status, NONE, CLOSE, SETUP, AGE_AUTHENTICATION, BUY);

  // One offer's button; the view's root is the buy button itself, with the info button inside it.
  struct PassButton : View<PassButton> {
    using View::View;

    Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
    Ref<CguiButtonCtrl> info = Bind<CguiButtonCtrl>("BaseImage/Cmn_Btn_Info_Circle");
    Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("BaseImage/Txt_Name");
    // Optional together with the text beneath it, since not every button has to carry a renewal
    // mark; test it before using either.
    Ref<Node> Mark_BuyContinue = BindOptional("BaseImage/Mark_BuyContinue");
    Ref<CguiTextCtrl> Txt_Buff = BindOptional<CguiTextCtrl>("BaseImage/Mark_BuyContinue/Txt_Buff");
    Ref<CguiTextCtrl> Txt_Kira = Bind<CguiTextCtrl>("BaseImage/Txt_Kira");
    Ref<CguiTextCtrl> Txt_Money = Bind<CguiTextCtrl>("BaseImage/Txt_Money");
  };

  // The offers are matched to slots by position, so the order of the buttons in the template must
  // follow the pass ids.
  struct Window : View<Window> {
    static constexpr ViewPlace kPlaces[] = {{kTemplate, ""}};
    using View::View;

    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("Base/Window/ItemOwnBase/Num_Own");
    Ref<CguiButtonCtrl> Btn_Offer = Bind<CguiButtonCtrl>("Base/Window/Btn_Offer");
    Ref<ui::ScrollView> scroll = Bind<ui::ScrollView>("Base/Window/InBase/ScrollView");
    // Gorgeous, Great, Small, First, then the new ones.
    std::vector<PassButton> offers = BindViews<PassButton>("Base/Window/InBase/ScrollView/Viewport/Content/Btn_Shop");
  };

  void Init();
  void Setup();
  // Turns true in Setup, before anything is visible, and false on closing or after a refusal.
  bool IsActiveWindow() const { return isActiveWindow; }
  int countValidPack() const;
  // Whether the list of passes moves under a drag; only once it is open, and only from `COUNT_TO_SCROLL` offers.
  bool IsScrollable() const;
  // The reminder days while nothing may be bought, else 0.
  static int IsAlreadyBuy();
  // Does not buy at once: it records the choice and a status, and the next Update starts the
  // routine.
  void OnClickBuy(Shared<const PurchaseMonthlypackData> pack, Shared<PurchaseProductOne> product);
  void OnClickInfo(const Shared<const PurchaseMonthlypackData>& pack);
  bool OnClickOwButton(int index);
  void AddOnSuccessPurchaseListener(Callback<> listener) { onSuccessPurchaseCbList.Add(std::move(listener)); }
  // Needs a callback that matches the one that was added.
  void RemoveOnSuccessPurchaseListener(const Callback<>& listener) { onSuccessPurchaseCbList.Remove(listener); }
  void Update() override;

 private:
  void SetupInfo(const PassButton& button, int offer);
  // A handle tests true while its routine is running.
  bool IsBusy() const { return setupSequence || ageAuthenticationSequence || monthlyPackSequence; }
  Routine SetupSequence();
  Routine AgeAuthenticationSequence();
  Routine MonthlyPackSequence();
  Routine Refuse(std::string message);

  std::optional<Window> window;
  Status requestStatus = Status::NONE;
  // Written by Update alone; a request equal to it starts nothing.
  Status currentStatus = Status::NONE;
  bool isActiveWindow = false;
  // The pass held when the shop was set up; it decides the first-time offers and the renewal
  // marks.
  Shared<const PurchaseMonthlypackData> nowPack;
  // By offer, pass ids 1 to 8.
  std::array<Shared<const PurchaseMonthlypackData>, kOffers> packs_;
  // Shares its index with packs_: a slot is null if its pass is missing or has no product.
  std::array<Shared<PurchaseProductOne>, kOffers> purchases_;
  // Set with buyPurchase just before BUY is requested, and read by MonthlyPackSequence without a
  // null test.
  Shared<const PurchaseMonthlypackData> buyPack;
  Shared<PurchaseProductOne> buyPurchase;
  Event<> onSuccessPurchaseCbList;
  RoutineHandle setupSequence, ageAuthenticationSequence, monthlyPackSequence;
};
