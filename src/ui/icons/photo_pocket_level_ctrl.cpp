/*
 * Counts the photo pocket steps a character has opened, writes the number on the badge and colours
 * it by whether the maximum is reached.
 */
#include "ui/icons/photo_pocket_level_ctrl.h"

#include "data/chara/chara_pack_data.h"
#include "data/data_manager.h"
#include "ui/icons/icon_parts.h"

REGISTER_COMPONENT(PhotoPocketLevelCtrl);

const PhotoPocketLevelCtrl::GUI& PhotoPocketLevelCtrl::Gui() const {
  if (!gui_) gui_.emplace(GetNode());
  return *gui_;
}

void PhotoPocketLevelCtrl::Setup(const SetupParam& setupParam) const {
  const CharaPackData& chara = *setupParam.charaPackData;
  const int steps = chara.dynamicData->PhotoFrameTotalStep();
  const auto table = ValueOr(DataManager::DmServerMst().StaticCharaPpDataMap, chara.staticData->baseData.ppId);
  // Without a table record the badge stays "Normal". With a PpStepMax of 20, 19 steps are "Normal"
  // while 20 or more are "Max".
  const bool isMax = table && steps >= table->PpStepMax;
  const GUI& gui = Gui();
  gui.Num->SetText(std::to_string(steps));
  gui.Num->GetLabel().SetColor(gui.NumColors->GetGameObjectById(isMax ? "Max" : "Normal"));
}

void PhotoPocketLevelCtrl::SetupMask(bool isEnable, Color maskColor) const {
  // White is passed when the mask is off, so an earlier mask colour does not stay on the image.
  IconParts::Tint(isEnable ? maskColor : Color::White(), GetNode().Get<CguiImageCtrl>());
}
