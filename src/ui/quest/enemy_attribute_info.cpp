/*
 * Switches attribute circles on or off from a bit mask, pairing circle i with entry i of the
 * attribute list, so the order of both must agree.
 */
#include "ui/quest/enemy_attribute_info.h"

#include "engine/ui/image.h"
#include "ui/effects/tweens.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace {

using enum CharaDef::AttributeMask;

}  // namespace

const std::array<CharaDef::AttributeMask, 6> EnemyAttributeInfo::attributeMaskList = {RED,  GREEN, BLUE,
                                                                                      PINK, LIME,  AQUA};

void EnemyAttributeInfo::Setup(bool flag) const {
  // The pulse leaves the circle wherever it stopped.
  baseObj->SetLocalScale(baseScl);
  Attr_Circle->SetEnabled(flag);
  Attr_CircleCtrl->SetEnabled(flag);
  Attr_Icon->SetColor(Attr_ColorCtrl->GetGameObjectById(flag ? "ACTIVE" : "NORMAL"));
}

void EnemyAttributeInfo::ShowMask(const std::vector<EnemyAttributeInfo>& circles, CharaDef::AttributeMask mask) {
  // Extra circles stay untouched. A mask of RED and BLUE lights circles 0 and 2 and resets the
  // others to "NORMAL".
  for (std::size_t i = 0; i < circles.size() && i < attributeMaskList.size(); ++i) {
    circles[i].Setup(HasAny(mask, attributeMaskList[i]));
  }
}
