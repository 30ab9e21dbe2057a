// What the growth screen's tab holders share: their windows' making, the player's counts, the hold a flow keeps while
// its request is out and its result shows (the touch mask from the send, mission notices held back), a clip played
// once, and the figure's last motion.
#pragma once

#include <string>
#include <string_view>

#include "chara/grow/sel_chara_grow_tab.h"
#include "data/chara/chara_motion_define.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "ui/missions/notice_hold.h"

class CguiAECtrl;
class CguiTextCtrl;
class RenderTextureChara;

namespace chara_grow {

// How many of an item the player owns, and her coins.
int Owned(int itemId);
int Gold();

// A holder's window template, made on the shell's SYSTEM canvas and kept under `parent`.
Node& MakeTabWindows(std::string_view path, Node& parent);
// The same on the system panel just below the common touch mask: the mask covers them while a flow runs, and the
// shared windows (messages, received items) open above them.
Node& MakeTabWindowsBelowMask(std::string_view path);

// Made just before the send: the flow is ReqServer and the screen takes no touch, so that no other flow can start
// until this one ends. Dropped with the flow, it lets the touch and the notices go again.
class GrowRequestHold {
 public:
  // `notices` is the flow's hold on the mission notices, if it keeps them back; it goes with this one.
  explicit GrowRequestHold(SelCharaGrowHost& host, MissionNoticeHold notices = {});
  ~GrowRequestHold();
  GrowRequestHold(const GrowRequestHold&) = delete;
  GrowRequestHold& operator=(const GrowRequestHold&) = delete;

  // For a window that waits for the player's answer: the mask goes, the notices stay held.
  void ReleaseMask();

 private:
  MissionNoticeHold notices_;
  bool masked_ = true;
};

// Rewinds the clip and shows it playing once.
void PlayOnce(CguiAECtrl& ae);
// One motion, then her standby.
Routine FinalMotion(Ref<RenderTextureChara> figure, CharaMotionDefine::ActKey key);

// Awaits the answer to the flow's request. A refusal, which the gate has told of, ends the flow: the view shows the
// friend as she is and nothing of a success is shown.
//   if (!co_await GrowAnswered(&host_, charaId)) co_return;
Task<bool> GrowAnswered(SelCharaGrowHost* host, int charaId);
// The colour of the text's colour table named `id`, when it has one.
void ShowColour(CguiTextCtrl& text, const std::string& id);

}  // namespace chara_grow
