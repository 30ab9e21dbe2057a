/*
 * Builds a character's record and reports how far her model has come and whether an action has a
 * special variant for her.
 */
#include "treehouse/chara/chara_ctrl.h"

#include "data/data_manager.h"
#include "data/tree_house/data_manager_tree_house.h"

namespace treehouse {

CharaCtrl::CharaCtrl(int no, Shared<CharaPackData> chara)
    : no(no),
      chara(chara),
      noHand(chara && chara->equipPlayMotion() == CharaClothStatic::PlayMotionType::HandsNotUse) {}

CharaCtrl::ModelState CharaCtrl::modelState() const {
  // The handle's state is asked for only once it exists, and its visibility only after
  // initialization has finished.
  if (!hdl) return ModelState::NONE;
  if (!hdl->IsFinishInitialize()) return ModelState::LOADING;
  return hdl->IsModelActive() ? ModelState::SHOWN : ModelState::HIDDEN;
}

bool CharaCtrl::IsSpecial(int actionId) const {
  if (!chara) return false;
  return DataManager::DmTreeHouse().IsSpecialActionByChara(actionId, chara->id, chara->dynamicData->equipClothesId);
}

}  // namespace treehouse
