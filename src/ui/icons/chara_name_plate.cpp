/*
 * Fills a name plate from a character's static data, and takes the rank for the stars from her
 * dynamic data where there is any.
 */
#include "ui/icons/chara_name_plate.h"

#include "data/chara/chara_pack_data.h"
#include "ui/icons/icon_chara_ctrl.h"

void CharaWindowCtrl::GUI::Name::Setup(const CharaPackData& cpd, bool maxDisp) const {
  baseObj->SetActive(true);
  if (!cpd.staticData) return;
  const CharaStaticBase& base = cpd.staticData->baseData;
  gui_.Icon_Atr->SetImageByName(IconCharaCtrl::Attribute2IconName(base.attribute));
  if (base.NickName.empty()) {
    gui_.Txt_Name->SetText(base.name);
  } else {
    gui_.Txt_Name->SetParams(base.NickName, cpd.staticData->GetName());
  }
  gui_.Txt_Kind->SetText(base.eponymName);
  gui_.Txt_Name_EG->SetText(base.nameEn);
  const int rank = maxDisp || !cpd.dynamicData ? base.rankLow : cpd.dynamicData->rank;
  // With rank 3 and rankHigh 5, stars 0 to 2 are full, 3 and 4 empty, and further ones hidden.
  for (int star = 0; star < Count(gui_.StarAll); ++star) {
    gui_.StarAll[star]->Replace(star < rank ? kStarFull : kStarEmpty);
    gui_.StarAll[star]->GetNode().SetActive(star < base.rankHigh);
  }
}
