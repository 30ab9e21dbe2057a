/*
 * Fills the window's fixed rows with the conditions it is given, hides the rows left over and
 * opens with a close button. The view is bound at the first Open, not by Init.
 */
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"

#include "engine/base/collections.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"

REGISTER_COMPONENT(CmnReleaseConditionWindowCtrl);

CmnReleaseConditionWindowCtrl& CanvasManager::HdlCmnReleaseConditionWindowCtrl() {
  return Windows().Get<CmnReleaseConditionWindowCtrl>(WindowId::ReleaseCondition, &CmnReleaseConditionWindowCtrl::Init);
}

const CmnReleaseConditionWindowCtrl::WindowView& CmnReleaseConditionWindowCtrl::Gui() const {
  if (!gui_) gui_.emplace(GetNode());
  return *gui_;
}

void CmnReleaseConditionWindowCtrl::Open(const std::string& title, const std::vector<SetupParam>& setupParam) const {
  GetNode().SetActive(true);
  for (int index = 0; const ConditionView& row : Gui().OpenInfo) {
    // The index moves on for filled rows alone. With two conditions, rows 0 and 1 are filled; the
    // index then stays at 2, which has no entry, so the remaining rows are hidden.
    row.root->SetActive(HasIndex(setupParam, index));
    if (!row.root->IsActive()) continue;
    const SetupParam& condition = setupParam[index++];
    row.Txt_LockInfo->SetText(condition.text);
    row.Mark_Clear->SetActive(condition.enableClear);
  }
  Window().Setup(title, std::nullopt, PresetType::CLOSE, true);
  Window().Open();
}
