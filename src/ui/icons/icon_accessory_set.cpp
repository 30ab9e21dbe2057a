#include "ui/icons/icon_accessory_set.h"

#include "engine/templates/template.h"
#include "engine/ui/graphic.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/shell/canvas_manager.h"

IconAccessorySet::IconAccessorySet(Node& cell) {
  const View view(cell);
  baseObj = cell;
  iconBase = view.iconBase;
  currentFrame = view.currentFrame;
  currentInner = view.currentInner;
  count = view.count;
  textCount = view.textCount;
  iconAccessoryCtrl = CanvasManager::RefResource().Icon_Accessory->Instantiate(iconBase).Require<IconAccessoryCtrl>();
  // Touches that the icon's picture does not take fall to the cell.
  iconBase->GetOrAdd<ui::HitArea>();
  currentFrame->SetActive(false);
  count->SetActive(false);
}

void IconAccessorySet::DispCount(bool flag, const std::optional<std::string>& str) const {
  if (!count) return;
  if (str) textCount->SetText(*str);
  count->SetActive(flag);
}

void IconAccessorySet::SetScale(Vec3 scaleCurrent, Vec3 scaleCount) const {
  currentInner->SetLocalScale(scaleCurrent);
  count->SetLocalScale(scaleCount);
}
