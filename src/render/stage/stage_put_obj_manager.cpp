/*
 * Instantiates the listed templates under its own node and remembers the copies, so that they can
 * be removed together.
 */
#include "render/stage/stage_put_obj_manager.h"

#include "render/layers/game_layers.h"

REGISTER_COMPONENT(StagePutObjManager);

void StagePutObjManager::Data2Scene() {
  DestoryPutObj();
  for (const PutInfo& info : putInfoList) {
    // An entry without a template is skipped, so indices in putObjList need not match those in
    // putInfoList.
    if (!info.putPrefab) continue;
    Node& node = info.putPrefab->Instantiate(GetNode());
    node.SetLocalPosition(info.localPosition);
    node.SetLocalScale(info.localScale);
    node.SetLocalRotation(info.localRotation);
    node.SetLayerRecursively(GameLayer::kFieldStage);
    node.SetName(info.objName);
    putObjList.emplace_back(node);
  }
}

void StagePutObjManager::DestoryPutObj() {
  for (const Ref<Node>& node : std::exchange(putObjList, {})) {
    // A copy may have gone before this.
    if (node) node->Destroy();
  }
}
