/*
 * Fills the item balloon from the icon it is opened for, places it on the side away from that icon
 * and blurs the screen until Close.
 */
#include "ui/item_windows/item_detail_ctrl.h"

#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/render/camera.h"
#include "engine/ui/hit_test.h"
#include "render/camera/distortion_effects.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(ItemDetailCtrl);

namespace {

// The system layer's camera draws after every screen, and before the balloon's.
void BlurScreen(bool blurred) {
  // The blur is added to the camera on first use and afterwards just switched on or off.
  SceneManager::Instance()
      ->GetCanvasCamera(SceneManager::CanvasType::SYSTEM)
      .GetNode()
      .GetOrAdd<Blur>()
      .SetEnabled(blurred);
}

}  // namespace

ItemDetailCtrl& CanvasManager::HdlItemDetailCtrl() {
  return Windows().Get(WindowId::ItemDetail, &ItemDetailCtrl::Init);
}

void ItemDetailCtrl::Init() {
  gui_.emplace(GetNode());
  GetNode().SetActive(false);
}

void ItemDetailCtrl::Open(const IconItemCtrl& ctrl, bool viewItem) {
  const Shared<ItemStaticBase>& item = ctrl.itemStaticBase;
  // An icon without an item opens nothing and leaves the screen unblurred.
  if (!item) return;
  GetNode().SetActive(true);
  BlurScreen(true);
  // An icon centred at x 300 on a balloon root centred at 640 is on the left, so the balloon goes
  // right. Equal centres put it left.
  const bool iconIsLeft = ui::ScreenRect(ctrl.GetNode()).Center().x < ui::ScreenRect(GetNode()).Center().x;
  gui_->Window->SetParent(*(iconIsLeft ? gui_->Null_Right : gui_->Null_Left));

  gui_->Icon_Item->Setup(item);
  gui_->Txt_Name->SetText(item->GetName());
  gui_->Txt_Info->SetText(item->GetInfo());
  gui_->OwnInfo->SetActive(viewItem);
  gui_->Num->SetText(AmountText(DataManager::DmItem().GetUserItemData(item->GetId()).num));
}

void ItemDetailCtrl::Close() const {
  // The blur sits on the system camera, so hiding this node would not remove it.
  BlurScreen(false);
  GetNode().SetActive(false);
}
