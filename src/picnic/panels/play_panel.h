// PlayPanel: which owned play items are laid out. A tap on a play slot opens the panel on it; the tabs show the play
// items of one category; a tap on a list icon makes it the slot's pending choice, a long press on its reward shows what
// the play gives (PlayRewardWindow). OK asks once and sends the whole list; a new stage item restarts the stage
// rotation on it, and new plays suggest the next play.
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "picnic/panels/list_icons.h"
#include "picnic/scene/picnic_state.h"
#include "picnic/scene/picnic_views.h"

class CguiButtonCtrl;
class CguiToggleButtonCtrl;
class IconItemCtrl;
class Node;
class RandomSource;
namespace ORVFW::uGUI {
class ReuseScroll;
}

namespace picnic {

class PicnicScreens;

// The play reward window: the play item, the time between its rewards and what its reward may give.
class PlayRewardWindow : public Tracked {
 public:
  explicit PlayRewardWindow(PicnicState& state, PicnicScreens& screens);

  // Opens the window on an owned play item.
  void Open(const Shared<const PlayPackData>& play);
  void SetupPlayItem();
  void OnClickPlayItemYaji(CguiButtonCtrl& pbc);

 private:
  PicnicState& state_;
  PicnicScreens& screens_;
  Ref<CguiButtonCtrl> winPlayLeft, winPlayRight;
  std::vector<Ref<IconItemCtrl>> winPlayItem;
  Shared<const PlayPackData> winPlayData;
};

class PlayPanel : public Tracked {
 public:
  static constexpr const char* kIconPath = "ScenePicnic/GUI/Prefab/Icon_Play_Picnic";

  PlayPanel(PicnicState& state, PicnicScreens& screens, Callback<bool()> busy);
  ~PlayPanel();

  // The entry, once the stage is built: the first tab and the list icons.
  void Build();
  void Clear();

  void OnClickPicnicPlay(Node& slot);
  bool OnClickPicnicPlaySel(CguiToggleButtonCtrl& pbc, int toggleIndex);
  void OnClickPicnicPlayList(int id);
  void OnClickPicnicPlayItem(int id);
  void OnClickPicnicPlayOk();
  bool OnClickPicnicPlayDecide(int idx);

  // The slots as the last answer has them: after a refused change.
  void RestoreFromServer();

  // A confirmed change has been sent.
  Callback<> onSent;

  // For tests: where the suggested play is drawn from.
  void SetRandom(RandomSource& random) { random_ = &random; }

 private:
  struct ListIcon {
    int id = 0;
    Ref<Node> node;
    PlayListIconView view;
    Ref<Node> disable = view.Disable;
  };

  void SetupPicnicPlay(int index, Node& go);
  Shared<const PlayPackData> Owned(int id) const;
  void SetCategory(int category);
  // "Bace/Disable" of every list icon: on exactly for the pending choice of some slot.
  void RefreshDisable();

  PicnicState& state_;
  PicnicScreens& screens_;
  Callback<bool()> busy_;
  RandomSource* random_;
  PlayRewardWindow reward_;
  std::vector<Ref<CguiToggleButtonCtrl>> playBtn;
  Ref<ORVFW::uGUI::ReuseScroll> playScroll;
  ListIcons<ListIcon> picnicPlay;
  RowViews<PlayRowView> rows_;
  std::vector<Shared<const PlayPackData>> dispPlayPackList;
  int playCategory = 0;
};

// The reward row of a play type for a pass tier, or none.
const ItemInput* RewardOf(const PlayTypeData& type, int monthlyType);

}  // namespace picnic
