// TreeHousePapers: the room shell's default wall, floor and attic papers, each shown while no paper piece of its
// category is placed, loaded in the variant of the time of day, and let go once a placed paper shows in its stead.
#pragma once

#include "core/scene/scene_part.h"
#include "treehouse/scene/tree_house_state.h"

namespace treehouse {

class TreeHouseStage;
class TreeHouseView;

class TreeHousePapers final : public ScenePart {
 public:
  TreeHousePapers(TreeHouseState& state, Node& field, TreeHouseView& view, TreeHouseStage& stage);

  void OnEnableScene() override { state_.paperList.reset(); }
  // The first frame makes the three papers; the room counts as loading while an enabled one has no model.
  bool OnEnableSceneWait() override;
  void OnStartSceneFadeWait() override { CtrlPaper(); }
  bool Update() override {
    CtrlPaper();
    return true;
  }
  // While the leave takes the pieces away, a default paper comes back for each paper piece that goes; once the stage
  // has gone, the papers go too.
  bool OnDisableSceneWait() override {
    CtrlPaper();
    return true;
  }
  bool Gone() const { return !state_.paperList || state_.paperList->empty(); }

  // One frame of every paper.
  void CtrlPaper();

 private:
  void Release(PaperCtrl& paper);

  TreeHouseState& state_;
  Ref<Node> field_;
  TreeHouseView& view_;
  TreeHouseStage& stage_;
};

}  // namespace treehouse
