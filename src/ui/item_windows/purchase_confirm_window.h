// PurchaseConfirmWindow: the terms of a purchase under their legal title: what is bought, its cost, when it is
// delivered, for how long it is provided, and that it cannot be cancelled. Its fixed texts are Japanese.
#pragma once

#include <string>

#include "data/purchase/purchase_product.h"
#include "data/shop/shop_data.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class PurchaseConfirmWindow : public Component {
 public:
  static constexpr char TEMP_IMMEDIATE_DELIVERY[] =
      "お支払い後直ちに提供 (通信状況により数分程度の遅延が生じることがあります)";
  static constexpr char TEMP_NO_CANCEL[] = "商品の性質上、申込みの撤回、キャンセル、解除等はできません。";
  static constexpr char TEMP_WINDOW_TITLE[] = "特定商取引法第12条の6に関する事項";
  static constexpr char TEMP_NA[] = "該当ありません。";

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {
        {"SceneShop/GUI/Prefab/GUI_PurchaseConfirm_Window", "Window_PurchaseConfirm"}};
    using View::View;

    Ref<Node> baseObj = Bind("Base");
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> Text_Service = Bind<CguiTextCtrl>("Base/Window/LayoutGroup/Service/Text");
    Ref<CguiTextCtrl> Text_Cost = Bind<CguiTextCtrl>("Base/Window/LayoutGroup/Cost/Text");
    Ref<CguiTextCtrl> Text_EffectiveDate = Bind<CguiTextCtrl>("Base/Window/LayoutGroup/EffectiveDate/Text");
    Ref<CguiTextCtrl> Text_ProvidePeriod = Bind<CguiTextCtrl>("Base/Window/LayoutGroup/ProvidePeriod/Text");
    Ref<CguiTextCtrl> Text_IsCancelable = Bind<CguiTextCtrl>("Base/Window/LayoutGroup/isCancelable/Text");
    Ref<CguiTextCtrl> Text_PaymentTiming = Bind<CguiTextCtrl>("Base/Window/LayoutGroup/PaymentTiming/Text");
  };

  // The texts of a goods entry of an item shop, and of a paid product.
  struct Terms {
    std::string serviceName;
    std::string costName;
    int costAmount = 0;
    std::string providePeriod;
    std::string effectiveDate;
  };
  static Terms TermsOf(const ShopData::ItemOne& itemOne, DateTime now);
  static Terms TermsOf(const PurchaseProductOne& productOne, DateTime now);
  static std::string CostText(const std::string& costName, int costAmount);

  void Initialize(const ShopData::ItemOne& itemOne);
  void Initialize(const PurchaseProductOne& productOne);
  void Initialize(const std::string& serviceName, const std::string& costName, int costAmount,
                  const std::string& providePeriod, const std::string& effectiveDate, bool isCancelable);
  void OpenWindow(Callback<> openEndCb = nullptr);
  void Open() { OpenWindow(); }
  // Only the close button closes it.
  static bool OnClickOwButton(int index) { return index == CguiOpenWindowCtrl::CLOSE_BUTTON_INDEX; }

 private:
  std::optional<GUI> gui_;
};
