// ChargeWindow: the charge machine, which makes a battery at the server's pace. Its window shows the battery, the time
// left as a clock and two gauges, and up to three fuels: a tap adds one, a long press opens a count window, and the
// window's right-hand button feeds the chosen fuels in, asking first when they reach past this battery.
#pragma once

#include <optional>
#include <vector>

#include "data/mst/mst_tree_house.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "net/protocol/assets.h"
#include "treehouse/scene/flow_part.h"
#include "treehouse/scene/tree_house_state.h"

class CguiButtonCtrl;
class CguiOpenWindowCtrl;
class CguiSlider;
class CguiTextCtrl;
class IconItemCtrl;
namespace ui {
class Image;
}

namespace treehouse {

class ReceivedStampsWindow;
class TreeHouseScreens;

// The battery that the machine makes, with the time left; both windows have one.
struct BATTERY_INFO : View<BATTERY_INFO> {
  using View::View;

  Ref<IconItemCtrl> icon = Bind<IconItemCtrl>("GetItem/Icon_Item");
  Ref<CguiTextCtrl> num = Bind<CguiTextCtrl>("GetItem/Txt_Window/Num_Txt");
  Ref<CguiTextCtrl> time = Bind<CguiTextCtrl>("Num_Time");
  Ref<ui::Image> gage = Bind<ui::Image>("StaminaGage/Gage");
  Ref<ui::Image> gageUp = Bind<ui::Image>("StaminaGage/Gage_Up");
};

// A fuel with its chosen count: a slot of the charge window, or the fuel of the count window.
struct FUEL_ICON : View<FUEL_ICON> {
  using View::View;

  Ref<IconItemCtrl> icon = Bind<IconItemCtrl>("Icon_Item");
  Ref<CguiTextCtrl> own = Bind<CguiTextCtrl>("Num_Own");
  Ref<Node> count = Bind("Count");
  Ref<CguiTextCtrl> countNum = Bind<CguiTextCtrl>("Count/Num_Count");
};

struct FUEL_SLOT : View<FUEL_SLOT> {
  using View::View;

  Ref<CguiTextCtrl> title = Bind<CguiTextCtrl>("Titlebase/Title");
  FUEL_ICON iconSet = BindView<FUEL_ICON>("ItemIconSet");
};

struct WIN_CHARGE : View<WIN_CHARGE> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "Window_Charge"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  BATTERY_INFO batteryGet = BindView<BATTERY_INFO>("Base/Window/Info_GetItem");
  std::vector<FUEL_SLOT> fuel = BindViews<FUEL_SLOT>("Base/Window/Fuel");
};

struct WIN_CHARGE_USE : View<WIN_CHARGE_USE> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "Window_Chage_ItemUse"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  FUEL_ICON fuelInfo = BindView<FUEL_ICON>("Base/Window/ItemIconSet");
  BATTERY_INFO batteryGet = BindView<BATTERY_INFO>("Base/Window/Info_GetItem");
  Ref<CguiSlider> slider = Bind<CguiSlider>("Base/Window/SliderBar");
  Ref<CguiButtonCtrl> btnPlus = Bind<CguiButtonCtrl>("Base/Window/Btn_Plus");
  Ref<CguiButtonCtrl> btnMinus = Bind<CguiButtonCtrl>("Base/Window/Btn_Minus");
};

class ChargeWindow final : public FlowPart {
 public:
  // The received-stamps window tells of the batteries that the machine made.
  ChargeWindow(TreeHouseState& state, TreeHouseScreens& screens, ReceivedStampsWindow& stamps);

  void OnEnableScene() override;
  // While the window panel shows: the clock, the gauges and the right-hand button of both windows.
  bool Update() override;

  Routine ChargeOpen();
  int ChosenCount(int fuelItemId) const;

 private:
  bool DecideCharge(int index);
  Routine UseFuel();
  void OnClickFuel(std::size_t slot);
  void OnLongClickFuel(std::size_t slot);
  Routine FuelOpen(std::size_t slot);
  void OnClickCharge(CguiButtonCtrl& button);
  static void DispChargeNum(const FUEL_ICON& node, int num);
  void ShowBattery(const BATTERY_INFO& view) const;
  bool TakesFuelTaps() const;
  Protocol::UseItem* EntryOf(std::size_t slot);

  TreeHouseState& state_;
  TreeHouseScreens& screens_;
  ReceivedStampsWindow& stamps_;
  WIN_CHARGE winCharge;
  WIN_CHARGE_USE winChargeUse;
  MstMasterRoomMachineData batteryData;
  MstRows<MstMasterRoomFuelData> fuelData;
  int batteryTim = 0;
  // One entry for each shown slot, in slot order.
  std::vector<Protocol::UseItem> chargeFuel;
  // The entry that a tap or the count window changes: its item id.
  std::optional<int> chargeItm;
  int chargeTim = 0;
  // The count window's answer: -1 back out, 1 keep, 0 none yet.
  int decision_ = 0;
  std::optional<bool> yes_;
};

}  // namespace treehouse
