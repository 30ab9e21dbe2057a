#include "ui/item_windows/cmn_release_condition_window_ctrl.h"

#include "engine/base/collections.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_text_ctrl.h"

REGISTER_COMPONENT(CmnReleaseConditionWindowCtrl);

CmnReleaseConditionWindowCtrl& CanvasManager::HdlCmnReleaseConditionWindowCtrl() {
  return Windows().Get<CmnReleaseConditionWindowCtrl>(WindowId::ReleaseCondition, &CmnReleaseConditionWindowCtrl::Init);
}

void CmnReleaseConditionWindowCtrl::Open(const std::string& title, const std::vector<SetupParam>& setupParam) const {
  GetNode().SetActive(true);
  for (int index = 0; const Ref<Node>& row : GetNode().At("Base/Window/Grid").Children()) {
    row->SetActive(HasIndex(setupParam, index));
    if (!row->IsActive()) continue;
    const SetupParam& condition = setupParam[index++];
    row->At<CguiTextCtrl>("Txt_LockInfo").SetText(condition.text);
    row->At("Mark_Clear").SetActive(condition.enableClear);
  }
  Window().Setup(title, std::nullopt, PresetType::CLOSE, true);
  Window().Open();
}
