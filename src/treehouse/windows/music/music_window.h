// MusicWindow: the room's tune. It builds the music window's lineup at each entry (three tunes to a row of the list),
// plays the layout's tune, lets the player choose an owned tune or hear a locked one for ten seconds, and keeps the
// user flag that leaves the choice out of the layout in step with the window's tick.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "treehouse/scene/flow_part.h"
#include "treehouse/scene/tree_house_state.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CguiButtonCtrl;
class CguiOpenWindowCtrl;
namespace ORVFW::uGUI {
class ReuseScroll;
}

namespace treehouse {

class TreeHouseScreens;

// The music window: the list, the tick that keeps the choice in the layout.
struct WIN_MUSIC : View<WIN_MUSIC> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "Window_Music"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  Ref<ORVFW::uGUI::ReuseScroll> scroll = Bind<ORVFW::uGUI::ReuseScroll>("Base/Window/List/ScrollView");
  Ref<CguiButtonCtrl> btnChk = Bind<CguiButtonCtrl>("Base/Window/Btn_CheckBox");
  Ref<Node> imgChk = Bind("Base/Window/Btn_CheckBox/BaseImage/Img_Check");
};

// A tune's button in the list: its title, the lock with what unlocks it, and the marks of the tune playing and of the
// one heard on trial.
struct TuneButtonView : View<TuneButtonView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/TreeHouse_BGM_Btn_BGMSelect", ""}};
  using View::View;
  Ref<CguiTextCtrl> Txt_BGMTitle = Bind<CguiTextCtrl>("Base/Txt_BGMTitle");
  Ref<Node> Disable = Bind("Base/Disable");
  Ref<CguiTextCtrl> Txt_Clear = Bind<CguiTextCtrl>("Base/Disable/Txt_Clear");
  Ref<Node> Playing = Bind("Base/Playing");
  Ref<Node> TestPlaying = Bind("Base/TestPlaying");
};

class MusicWindow final : public FlowPart {
 public:
  // Seconds that a locked tune is heard before the room's tune comes back.
  static constexpr float kPreviewSeconds = 10;
  static constexpr int kFadeMilliseconds = 500;

  MusicWindow(TreeHouseState& state, TreeHouseScreens& screens);

  void OnEnableScene() override;
  // Builds the lineup once the entry's answer is in, and plays the stored layout's tune.
  bool OnEnableSceneWait() override;
  // The music flag and the end of a preview, in the frame's order after the room.
  bool Update() override;
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;

  // Plays the tune of that piece (the room's own for 0, a locked id or a piece without one), marks it and gives the id.
  int ChangeBgm(int id);
  Routine MusicOpen();

  const std::vector<int>& Lineup() const { return bgmList; }
  // The lineup's rows, named by their entries.
  const std::vector<TuneButtonView>& Rows() const { return bgmLineup; }

 private:
  void BuildLineup();
  void UpdateBgmLineup(int index, Node& item);
  void OnClickMusic();
  void OnClickBgmLineup(Ref<Node> row);
  void MarkRows(const std::string& playing, const Node* trial) const;
  // Sends the tick's choice, once what is on its way has been answered: in the frame that asks, when nothing is.
  Routine StoreTuneChoice();

  TreeHouseState& state_;
  TreeHouseScreens& screens_;
  WIN_MUSIC winMusic;
  // The row template, waiting under the hidden node; each tune's row is a copy.
  Ref<Node> bgmPanel;
  std::vector<int> bgmList;
  std::vector<TuneButtonView> bgmLineup;
  // Seconds left of a preview; -1 while none is heard.
  float testBgm = -1;
  // What the user flag holds as last sent: the tune is stored with the layout.
  bool storesTune_ = true;
  bool built_ = false;
  RoutineHandle storing_;
  // Last, so that its routine is the first to go; the leave ends it.
  RoutineHost storingHost_;
};

}  // namespace treehouse
