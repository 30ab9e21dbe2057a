/*
 * Draws one accessory parameter on a row that has two alternative bases, a plain and a coloured
 * one. Setup asks DamageKindId for a colour id, and whether there is one decides which base is
 * shown.
 */
#include "ui/windows/accessory/accessory_param_row.h"

namespace AccessoryParamRow {

using AccessoryUtil::ParamType;

std::string_view DamageKindId(ParamType type) {
  switch (type) {
    case ParamType::Beat:
      return "Beat";
    case ParamType::Action:
      return "Action";
    case ParamType::Try:
      return "Try";
    default:
      return {};
  }
}

void Setup(const AccessoryParamRowView& row, const AccessoryUtil::ParamPackData::BaseParam& entry,
           std::string_view prefix) {
  // All parts are hidden first, so a row that is set up again cannot keep the base of its former
  // parameter.
  row.baseObj->SetActive(false);
  row.Base_Nomal->SetActive(false);
  row.Base_Dmage->GetNode().SetActive(false);
  if (entry.type == ParamType::None) return;
  row.baseObj->SetActive(true);
  row.Txt_Num->SetText(std::string(prefix) + AccessoryUtil::ParamValueText(entry.type, entry.value));
  const std::string_view kind = DamageKindId(entry.type);
  if (kind.empty()) {
    row.Base_Nomal->SetActive(true);
    row.Base_Nomal_Txt_01->SetText(entry.name);
    return;
  }
  row.Base_Dmage->GetNode().SetActive(true);
  row.Base_Dmage_Txt_01->SetText(entry.name);
  // One id picks both the text's gradient and the base's colour, so each kind must be registered
  // in both controls.
  row.Base_Dmage_Gradient->SetGameObjectById(std::string(kind));
  row.Base_Dmage->GetImage().SetColor(row.Base_Dmage_Color->GetGameObjectById(std::string(kind)));
}

}  // namespace AccessoryParamRow
