/*
 * Builds and removes the nodes of one production character: a numbered holder under the player,
 * and in it a node that carries the model handle.
 */
#include "render/production/auth_chara_data.h"

#include "engine/scene/node.h"
#include "render/chara/chara_model_handle.h"

AuthCharaData::AuthCharaData(int index, const std::string& modelName, bool isModelShadow, Node& player)
    : Index(index), Parent(Node::Create(fmt::format("Chara_{}_A", index), player)) {
  charaModelHandle = Node::Create("AUTH_CHARA_DATA", Parent).Add<CharaModelHandle>();
  charaModelHandle->Initialize(CharaModelParam(modelName, false, false, isModelShadow, GameLayer::kAuthMain));
  charaModelHandle->SetModelActive(false);
}

void AuthCharaData::Destory() {
  // The handle sits on a child of Parent, so it is cleaned up before the holder goes. The checks
  // let a default-made object pass.
  if (charaModelHandle) charaModelHandle->DestoryInternal();
  if (Parent) Parent->Destroy();
}
