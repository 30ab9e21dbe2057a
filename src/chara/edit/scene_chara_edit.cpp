#include "chara/edit/scene_chara_edit.h"

#include "chara/edit/chara_edit_flow.h"
#include "chara/edit/chara_edit_guides.h"
#include "chara/edit/chara_edit_refresh.h"
#include "chara/edit/chara_edit_top.h"
#include "data/item/item_static_base.h"

using namespace chara_edit;

// The top menu comes first: the screens live under its panel, and go before it.
struct SceneCharaEdit::Parts {
  explicit Parts(CharaEditState& state) : refresh(top), flow(state, top), guides(state, top, flow) {}

  CharaEditTop top;
  CharaEditRefresh refresh;
  CharaEditFlow flow;
  CharaEditGuides guides;
};

SceneCharaEdit::SceneCharaEdit() = default;
SceneCharaEdit::~SceneCharaEdit() = default;

bool SceneCharaEdit::IsStoryPhoto(const ItemStaticBase* isb) {
  return isb && isb->GetId() >= 7001 && isb->GetId() <= 8000;
}

const SceneCharaEdit::GUI& SceneCharaEdit::Gui() const { return parts_->top.Gui(); }

void SceneCharaEdit::CreateParts() {
  Parts& p = MakeParts<Parts>(state_);
  parts_ = &p;
  // The top menu is up before the flow brings a screen in, the guide that the record names begins once it stands, and
  // the refresh asks last.
  AddToWalk(ScenePhase::kVisit, {p.top, p.flow, p.guides, p.refresh});
  AddToWalk(ScenePhase::kFrame, {p.flow});
  // The screens let go before the figure and the panel go.
  AddToWalk(ScenePhase::kLeave, {p.flow, p.top, p.guides, p.refresh});
}

void SceneCharaEdit::OnEnter(const Shared<SceneArgs>& args) { state_.sceneArgs = args.As<Args>(); }

Shared<SceneArgs> SceneCharaEdit::CurrentSceneArgs() const {
  auto args = MakeShared<SceneCharaEditArgs>();
  args->requestMode = state_.currentMode;
  return args;
}
