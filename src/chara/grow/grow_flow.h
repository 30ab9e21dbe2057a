// What every growth flow of the growth screen shares: the touch mask and the request status from the send until the
// flow ends, the wait for the answer (a refusal refreshes the view and ends the flow before anything of a success is
// shown), the figure's motion, a one-shot effect and the colours of a text.
//
//   Charas().RequestActionCharaArtsUp(charaId, level);
//   const chara_grow::GrowRequestMask mask(host_);
//   if (!co_await chara_grow::GrowAnswered(&host_, charaId)) co_return;
#pragma once

#include <string>

#include "chara/grow/sel_chara_grow_tab.h"
#include "data/chara/chara_motion_define.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"

class CguiAECtrl;
class CguiTextCtrl;

namespace chara_grow {

class GrowRequestMask {
 public:
  explicit GrowRequestMask(SelCharaGrowHost& host);
  GrowRequestMask(const GrowRequestMask&) = delete;
  GrowRequestMask& operator=(const GrowRequestMask&) = delete;
  ~GrowRequestMask();
};

// True once the request is answered; a refusal, which the gate has told of, shows the friend as she is.
Task<bool> GrowAnswered(SelCharaGrowHost* host, int charaId);

// Her motion once, then her standby, looping.
Routine MotionThenStandBy(Ref<RenderTextureChara> figure, CharaMotionDefine::ActKey key);
// Shows the effect and plays it once from its start.
void PlayOnce(CguiAECtrl& ae);
// The colour of the text's colour table named `id`, when it has one.
void ShowColour(CguiTextCtrl& text, const std::string& id);

}  // namespace chara_grow
