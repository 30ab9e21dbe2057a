/*
 * Steps each default paper every frame through loading, showing and release, according to the
 * placed pieces and the stage. A paper's path and model hold its progress: neither means idle, a
 * path alone means loading, and both mean the model stands in the room. Other parts request a
 * reload by setting chgmdl, which CtrlPaper answers by releasing the model and loading it again in
 * a later frame.
 */
#include "treehouse/stage/tree_house_papers.h"

#include <algorithm>

#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "render/stage/stage_model.h"
#include "treehouse/furniture/ctrl_furniture.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/stage/tree_house_view.h"

namespace treehouse {

namespace {

using Category = TreeHouseFurnitureStatic::Category;
constexpr auto kOwner = AssetManager::OWNER::TreeHouseStage;
// A paper asks for a fiftieth of the weight for unused assets, where the stage asks for a tenth.
constexpr int kPaperWeightDivisor = 50;

// A placed paper piece of the category, in the own room first.
const FurnitureCtrl* PlacedPaper(const TreeHouseState& state, Category category) {
  for (const FurnitureList* list : {&state.room.furnitureList, &state.otherFurniture}) {
    for (const Shared<FurnitureCtrl>& piece : *list) {
      // Only numbers from 1 up count as placed. A piece still being tried out does not disable the
      // default, which CtrlPaper hides by alpha instead.
      if (piece->no >= 1 && piece->category() == category) return piece.Get();
    }
  }
  return nullptr;
}

}  // namespace

TreeHousePapers::TreeHousePapers(TreeHouseState& state, Node& field, TreeHouseView& view, TreeHouseStage& stage)
    : state_(state), field_(field), view_(view), stage_(stage) {}

bool TreeHousePapers::OnEnableSceneWait() {
  // OnEnableScene resets the list, so this runs once per stay. A list that is not there yet
  // differs from one emptied at the leave, though Gone accepts both.
  if (!state_.paperList) {
    state_.paperList = std::vector<PaperCtrl>{
        {.cat = Category::WALL_PAPER, .mdlnam = "captainroom_obj_ceiling_wall_000000_a_mdl"},
        {.cat = Category::FLOOR_PAPER, .mdlnam = "captainroom_obj_ceiling_floor_000000_a_mdl"},
        {.cat = Category::CEIL_DECO, .mdlnam = "captainroom_obj_ceiling_attic_000000_a_mdl"},
    };
    return true;
  }
  CtrlPaper();
  return true;
}

void TreeHousePapers::CtrlPaper() {
  if (!state_.paperList) return;
  // A stage that is still loading counts as well, so the papers are kept while one stage replaces
  // another.
  const bool staged = stage_.stageCtrl || stage_.IsLoading();
  const FurnitureCtrl* moved = state_.room.furnitureMove;
  for (PaperCtrl& paper : *state_.paperList) {
    bool release = true;
    if (staged) {
      const FurnitureCtrl* placed = PlacedPaper(state_, paper.cat);
      paper.enable = placed == nullptr;
      // The default stays until the placed paper has its model and is not waiting for a reload;
      // otherwise the surface would be bare in between. Without a stage, release keeps its initial
      // true.
      release = !paper.enable && placed->mdl && !placed->chgmdl;
    } else {
      paper.enable = false;
    }
    if (!paper.mdl) {
      if (paper.path.empty()) {
        // Only an enabled paper starts a load, but a load once begun is carried through below even
        // if a piece is placed meanwhile.
        if (!paper.enable) continue;
        std::string name = paper.mdlnam;
        // At night the floor, for example, becomes captainroom_obj_ceiling_floor_000000_b_mdl. The
        // name is chosen anew at each load, which is how a reload gets the other variant.
        if (state_.IsNight()) name = Replace(name, "_a_mdl", "_b_mdl");
        paper.path = CtrlFurniture::furniturePath + name;
        AssetManager::LoadAssetData(paper.path, kOwner);
        continue;
      }
      if (!AssetManager::IsLoadFinishAssetData(paper.path)) continue;
      paper.mdl = StageModel::Instantiate(paper.path, field_);
      paper.mdl->SetLayerRecursively(view_.stageLocator->Layer());
      paper.mdl->SetActive(true);
      paper.mesh = paper.mdl->GetAllInChildren<gfx::MeshRenderer>(Search::kAll);
      AssetManager::AddLoadList(paper.path, kOwner);
      CtrlFurniture::SetRendererAlpha(paper.mesh, 1, view_.stageLocator->Layer());
    }
    if (paper.enable) {
      // The default hides while a new paper of its kind is tried in the room.
      const bool tried = moved && moved->category() == paper.cat && moved->mdl;
      // Hidden by alpha only, so the default can return at once, without a load, when the trial
      // ends.
      CtrlFurniture::SetRendererAlpha(paper.mesh, tried ? 0 : 1, view_.stageLocator->Layer());
      if (paper.chgmdl) Release(paper);
    } else if (release) {
      Release(paper);
    }
  }
  // Without a stage no paper is enabled, so each entry goes once it has no model, and the emptied
  // list makes Gone true.
  if (!staged) std::erase_if(*state_.paperList, [](const PaperCtrl& paper) { return !paper.enable && !paper.mdl; });
}

void TreeHousePapers::Release(PaperCtrl& paper) {
  paper.mesh.clear();
  if (paper.mdl) paper.mdl->Destroy();
  paper.mdl = nullptr;
  // The empty path marks the paper idle again, which lets CtrlPaper start a new load if it is
  // still enabled.
  paper.path.clear();
  paper.chgmdl = false;
  PrjUtil::ReleaseMemory(PrjUtil::UnloadUnused / kPaperWeightDivisor);
}

}  // namespace treehouse
