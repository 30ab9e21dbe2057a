// PicnicEnergy: the picnic's energy and its food: the display of the energy and of every slot's timer, the energy
// window with its food slots, the purchase window with its report, the refills with their confirmation, the
// buy-and-refill setting, and the refills' sending, batched two seconds at a time.
#pragma once

#include <vector>

#include "core/scene/scene_part.h"
#include "data/item/item_data.h"
#include "data/picnic/picnic_static.h"
#include "data/shop/shop_data.h"
#include "engine/base/routine.h"
#include "picnic/scene/picnic_state.h"

class CguiButtonCtrl;

namespace picnic {

class PicnicScreens;
struct FoodSlotView;

class PicnicEnergy final : public ScenePart {
 public:
  static constexpr int kCoinItemId = 30101;
  // Refills chosen within this many seconds travel in one request.
  static constexpr float kChargeQuiet = 2;

  PicnicEnergy(PicnicState& state, PicnicScreens& screens);

  void OnEnableScene() override;
  // After the stage: the food slots, the energy and the food counts.
  bool OnEnableSceneWait() override;
  // Step 2 and 3 of the frame: the energy display, then the end of a purchase.
  bool Update() override;
  // Step 5: the refills' sending.
  bool SendRefills();
  void OnDisableScene() override;

  // The seconds drained since the last answer; sets energy and energyBase.
  int CalcEnegy();
  void DispEnergy();
  void DispFood();
  void OpenStaminaCharge();
  // Whether a handler may act now (the busy test of the energy and food handlers).
  bool IsBusy() const;

  // The panels close as their OK buttons do before the energy window opens.
  Callback<> closePanels;

 private:
  struct Food {
    FoodData food;
    Shared<ShopData::ItemOne> goods;
  };

  void BuildFoodList();
  int Available(const Food& food) const;
  const FoodSlotView& FoodSlot(int k) const;
  void OnClickStamina();
  void OnClickFoodSel(CguiButtonCtrl& button);
  void DispBuy();
  void OnClickFoodBuyCount(int step);
  bool OnClickFoodBuy(int index);
  Routine Purchase(int goodsId, int num, bool refill);
  void OnClickStaminaCharge(CguiButtonCtrl& button);
  bool OnClickStaminaChargeOk(int index);
  void OnClickStaminaBuyCharge();
  bool OnClickStaminaBuyChargeOk(int index);
  void ReopenStaminaCharge();
  void ShowSlotTimers(int drained, const std::string& bonus, int frames);

  PicnicState& state_;
  PicnicScreens& screens_;
  std::vector<Food> shopData;
  bool built_ = false;
  ItemData foodBuyItem, foodBuyCoin;
  int foodBuyAdd = 1, foodBuyPrc = 1, foodBuyNum = 0, foodBuyMax = 0;
  // The food's icon in the purchase window.
  Ref<Node> buyIcon_;
};

// The index of a numbered slot from its node's name ("Food03" is 3).
int SlotNumberOf(const Node& node);

}  // namespace picnic
