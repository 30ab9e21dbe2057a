/*
 * Makes a character icon for each party row under its IconPlace and destroys them again;
 * CreateIcons only appends, so DestroyIcons must run between two calls.
 */
#include "battle/result/result_gui.h"

#include "engine/templates/template.h"
#include "ui/shell/canvas_manager.h"

namespace battle::result {

void GUIChara::CreateIcons() {
  for (const CharaRowView& row : rows) {
    CharaIcon.push_back(CanvasManager::RefResource().Icon_Chara->Instantiate(*row.IconPlace).Require<IconCharaCtrl>());
  }
}

void GUIChara::DestroyIcons() {
  for (const Ref<IconCharaCtrl>& icon : CharaIcon) {
    if (icon) icon->GetNode().Destroy();
  }
  CharaIcon.clear();
}

}  // namespace battle::result
