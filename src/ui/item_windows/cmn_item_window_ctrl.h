// CmnItemWindowCtrl: sells some of an owned item for coins.
#pragma once

#include "data/item/item_data.h"
#include "engine/scene/node.h"

class CguiOpenWindowCtrl;

class CmnItemWindowCtrl : public Component {
 public:
  void Init();
  void OpenBuyInfoWindow(const ItemData& itemData);

  void Update() override { enumSellItem_.Step(); }

  // The item screen refreshes its list by this, once the report of a sale opens.
  Callback<> onSold;

 private:
  void SetupWindow(bool choosing) const;
  void UpdateSellInfo(int count);
  bool OnChoice(int index);
  Routine SellItemExecute();
  void OpenSellReportWindow(int sold) const;

  Ref<CguiOpenWindowCtrl> OpenWindowCtrl_;
  Ref<Node> BuyInfo_;
  Vec2 fullSize_;
  int IconItemId_ = 0;
  int inputNum_ = 0;
  Routine enumSellItem_;
};
