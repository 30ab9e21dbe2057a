/*
 * Copies the nodes that a short-lived View binds into lasting members, then hides the frame and
 * the badge; the methods drive those nodes.
 */
#include "ui/icons/icon_cell.h"

#include "engine/ui/graphic.h"

IconCell::IconCell(Node& cell, Node& holder) {
  const View view(cell);
  baseObj = cell;
  iconBase = holder;
  currentFrame = view.currentFrame;
  currentInner = view.currentInner;
  count = view.count;
  textCount = view.textCount;
  iconBase->GetOrAdd<ui::HitArea>();
  currentFrame->SetActive(false);
  count->SetActive(false);
}

void IconCell::DispCount(bool flag, const std::optional<std::string>& str) const {
  if (!count) return;
  // The text changes even when the flag hides the badge.
  if (str) textCount->SetText(*str);
  count->SetActive(flag);
}

void IconCell::SetScale(Vec3 scaleCurrent, Vec3 scaleCount) const {
  currentInner->SetLocalScale(scaleCurrent);
  count->SetLocalScale(scaleCount);
}
