/*
 * Moves an icon under a new parent, then resets anchors, pivot and offset to centre it there.
 */
#include "picnic/panels/list_icons.h"

namespace picnic {

void PlaceInRow(Node& icon, Node& place) {
  icon.SetParent(place);
  RectTransform& rect = icon.GetRect();
  rect.SetAnchors(Vec2(0.5F), Vec2(0.5F));
  rect.SetPivot(Vec2(0.5F));
  rect.SetAnchoredPosition(Vec2(0));
}

}  // namespace picnic
