// The getters of the shared windows that have no class of their own.
#include "core/animation/ex_animator.h"
#include "core/prj_util.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

using Window = CguiOpenWindowCtrl;
using enum Window::WINDOW_TYPE;

// Adds a listener, so it should run once for a window: a second run would stack another one on the
// same field.
void SetUpPartyName(const Window& window) {
  ui::InputField& field = *window.m_UserInfoContent->GetInChildren<ui::InputField>(Search::kAll);
  // The name is corrected when editing ends, not while the player types, and the corrected text
  // replaces what was entered. The listener lives in the field that it captures by reference, so
  // the reference lasts as long as the listener does.
  field.onEndEdit.Add(&field, [&field](const std::string& text) { field.SetText(PrjUtil::ModifiedPartyName(text)); });
  field.SetText("");
  // The labels below the field are set one by one as well, so that none keeps the text it had in
  // the template.
  for (const Ref<ui::Label>& label : field.GetNode().GetAllInChildren<ui::Label>(Search::kAll)) label->SetText("");
}

}  // namespace

// These five differ only in the type handed to CreateOpenWindow. Its result is dereferenced at
// once, so it has to return a window for each of these types.
Window& CanvasManager::HdlOpenWindowBasic() { return *CreateOpenWindow(BASIC); }
Window& CanvasManager::HdlOpenWindowNoStone() { return *CreateOpenWindow(NO_STONE); }
Window& CanvasManager::HdlOpenWindowUseItem() { return *CreateOpenWindow(USE_ITEM); }
Window& CanvasManager::HdlOpenWindowFollow() { return *CreateOpenWindow(FOLLOW); }
Window& CanvasManager::HdlOpenWindowItemInfo() { return *CreateOpenWindow(ITEM_INFO); }

// From here on the window is looked up by its id and handed out as the common window class; a new
// window of this kind needs an id and a getter like these.
Window& CanvasManager::HdlOpenWindowServerError() { return Windows().Get<Window>(WindowId::ServerError); }
Window& CanvasManager::HdlSellItemInfoWindowCtrl() { return Windows().Get<Window>(WindowId::SellItemInfo); }
Window& CanvasManager::HdlSetItemDetailWindowCtrl() { return Windows().Get<Window>(WindowId::SetItemDetail); }
Window& CanvasManager::HdlOpenWindowBonusPhotoInfo() { return Windows().Get<Window>(WindowId::BonusPhotoInfo); }
Window& CanvasManager::HdlOpenWindowTrainingEnemyInfo() { return Windows().Get<Window>(WindowId::TrainingEnemyInfo); }
Window& CanvasManager::HdlOpenWindowUserSkill() { return Windows().Get<Window>(WindowId::UserSkill); }
Window& CanvasManager::HdlOpenWindowPartyCaution() { return Windows().Get<Window>(WindowId::PartyCaution); }
Window& CanvasManager::HdlOpenWindowOrderCard() { return Windows().Get<Window>(WindowId::OrderCard); }
Window& CanvasManager::HdlMonthlyConfirmWindowCtrl() { return Windows().Get<Window>(WindowId::MonthlyConfirm); }
// The only getter here that passes a set-up function, because this window has an input field to
// prepare.
Window& CanvasManager::HdlOpenWindowPartyName() { return Windows().Get<Window>(WindowId::PartyName, SetUpPartyName); }

// This getter and the next return the bare node, so the caller has to fetch whatever component it
// needs from it.
Node& CanvasManager::HdlServerConnectObj() { return Windows().GetNode(WindowId::ServerConnect); }
Node& CanvasManager::HdlQuestWindowCtrl() { return Windows().GetNode(WindowId::Quest); }
