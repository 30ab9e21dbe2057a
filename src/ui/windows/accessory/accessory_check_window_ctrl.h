// AccessoryCheckWindowCtrl: the confirmations around accessories, one instance for each kind: the check before
// accessories are fed or sold (a small grid of them and a caution when some are grown or bound), the owner setting,
// asked before an ownerless accessory is first worn, with the window that celebrates the new owner, and the release,
// which costs one release item and shows the player's stock of it before and after.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/view.h"
#include "ui/scroll/row_cells.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CguiAECtrl;
class CguiOpenWindowCtrl;
class CguiRawImageCtrl;
class CharaPackData;
class IconAccessoryCtrl;
class IconCharaCtrl;
struct OwnedAccessory;
namespace ORVFW::uGUI {
class ReuseScroll;
}

class AccessoryCheckWindowCtrl : public Component {
 public:
  enum class Type { Invalid = 0, Release = 1, OwnerSetting = 2, Check = 3 };
  enum class CheckType { Invalid = 0, Growth = 1, Sale = 2 };
  using AccessoryList = std::vector<Shared<OwnedAccessory>>;

  // Icons in a row of the check's grid.
  static constexpr int SCROLL_ITEM_NUN_H = 5;

  struct CheckView : View<CheckView> {
    static constexpr ViewPlace kPlaces[] = {
        {"SceneAccessory/GUI/Prefab/GUI_AccessoryGrow_Window", "Window_AccessoryGrow"}};
    using View::View;

    Ref<CguiOpenWindowCtrl> ow = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> Massage_Caution = Bind<CguiTextCtrl>("Base/Window/Massage_Caution");
    Ref<ORVFW::uGUI::ReuseScroll> ScrollView =
        Bind<ORVFW::uGUI::ReuseScroll>("Base/Window/PhotoUseInfo/ScrollView_PhotoIconAll");
  };
  struct OwnerSettingView : View<OwnerSettingView> {
    static constexpr ViewPlace kPlaces[] = {
        {"SceneAccessory/GUI/Prefab/GUI_AccessorySet_Window", "Window_AccessorySet"}};
    using View::View;

    Ref<CguiOpenWindowCtrl> ow = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> Txt_Verification = Bind<CguiTextCtrl>("Base/Window/Txt_Verification");
    Ref<IconAccessoryCtrl> Icon_Accessory_Before =
        Bind<IconAccessoryCtrl>("Base/Window/Txt/Img_Yaji/Icon_Accessory_Before");
    Ref<IconAccessoryCtrl> Icon_Accessory_After =
        Bind<IconAccessoryCtrl>("Base/Window/Txt/Img_Yaji/Icon_Accessory_After");
  };
  struct OwnerSettingAfterView : View<OwnerSettingAfterView> {
    static constexpr ViewPlace kPlaces[] = {
        {"SceneAccessory/GUI/Prefab/GUI_AccessorySet_Window", "Window_AccessorySet_After"}};
    using View::View;

    Ref<CguiOpenWindowCtrl> ow = Bind<CguiOpenWindowCtrl>("");
    Ref<IconAccessoryCtrl> Icon_Accessory = Bind<IconAccessoryCtrl>("Base/Window/Icon_Accessory");
    Ref<IconCharaCtrl> Icon_Chara = Bind<IconCharaCtrl>("Base/Window/Icon_Chara");
    Ref<CguiAECtrl> AEImage_Back = Bind<CguiAECtrl>("Base/Window/AEImage_Back");
    Ref<CguiAECtrl> AEImage_Front = Bind<CguiAECtrl>("Base/Window/AEImage_Front");
  };

  struct ReleaseView : View<ReleaseView> {
    static constexpr ViewPlace kPlaces[] = {
        {"SceneAccessory/GUI/Prefab/GUI_AccessoryOpen_Window", "Window_AccessoryOpen"}};
    using View::View;

    Ref<CguiOpenWindowCtrl> ow = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiRawImageCtrl> Icon_Tex = Bind<CguiRawImageCtrl>("Base/Window/ItemInfo/Icon_Tex");
    Ref<CguiTextCtrl> Txt01 = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Txt01");
    Ref<CguiTextCtrl> Num_BeforeTxt = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Img_Yaji/Num_BeforeTxt");
    Ref<CguiTextCtrl> Num_AfterTxt = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Img_Yaji/Num_AfterTxt");
    Ref<CguiTextCtrl> Txt_Note = Bind<CguiTextCtrl>("Base/Window/Txt_Note");
  };

  // "消耗的道具包含已強化/已綁定的時尚飾品", or empty when none is grown past level 1 nor bound.
  static std::string CautionText(const AccessoryList& list);
  // Rows of the check's grid: an exact multiple of five adds none.
  static int CheckRows(int count) { return (count + SCROLL_ITEM_NUN_H - 1) / SCROLL_ITEM_NUN_H; }

  void Init(Type type);
  // Check kind: `cb` on OK.
  void OpenGrowth(const AccessoryList& list, Callback<> cb) { InternalCheck(CheckType::Growth, list, std::move(cb)); }
  void OpenSale(const AccessoryList& list, Callback<> cb) { InternalCheck(CheckType::Sale, list, std::move(cb)); }
  // OwnerSetting kind: `decideCb` on OK, `cancelCb` on cancel or close.
  void OpenOwnerSetting(const Shared<CharaPackData>& cpd, const Shared<OwnedAccessory>& accessory, Callback<> decideCb,
                        Callback<> cancelCb);
  // OwnerSetting kind: `cb` once the result window has closed.
  void OpenOwnerSettingAfter(const Shared<CharaPackData>& cpd, const Shared<OwnedAccessory>& accessory, Callback<> cb);
  // Release kind: `cb` on OK, which only a player who holds a release item can choose.
  void OpenRelease(Callback<> cb);

  Type Kind() const { return type_; }

 private:
  void Reset();
  void InternalCheck(CheckType type, const AccessoryList& list, Callback<> cb);
  void OnStartCheckRow(int row, Node& rowObject);
  void OnUpdateCheckRow(int row, Node& rowObject);
  Routine SetupOwnerSettingAfter(Shared<CharaPackData> cpd, Shared<OwnedAccessory> accessory);

  Type type_ = Type::Invalid;
  std::optional<CheckView> check_;
  std::optional<OwnerSettingView> ownerSetting_;
  std::optional<OwnerSettingAfterView> ownerSettingAfter_;
  std::optional<ReleaseView> release_;
  AccessoryList feedAccessoryList_;
  // The icons that each row of the list made as it started.
  RowCells<Ref<IconAccessoryCtrl>> checkIcons_;
  Callback<> onDecideCb_;
  Callback<> onCancelCb_;
  RoutineHandle ieSetupOwnerSettingAfter_;
  std::string loadedCueSheet_;
};
