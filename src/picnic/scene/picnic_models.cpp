/*
 * Makes a slot's character model as a hidden node under the field, and takes it down again so that
 * the record reads as empty.
 */
#include "picnic/scene/picnic_models.h"

#include <string>

#include "data/chara/chara_pack_data.h"
#include "picnic/scene/picnic_records.h"
#include "render/chara/chara_model_handle.h"

namespace picnic {

namespace {

constexpr float kShadowSize = 0.6F;

}  // namespace

Ref<CharaModelHandle> MakeChara(Node& field, const CharaPackData& cpd) {
  auto& model = Node::Create("Chara" + std::to_string(cpd.id), field).Add<CharaModelHandle>();
  model.Initialize(cpd, true, false, false);
  model.SetLayer(charaLayer);
  model.SetModelActive(false);
  model.SetWeaponActive(false);
  model.PlayAnimation(CharaMotionDefine::ActKey::H_HOM_WAIT0, true, 1, 0, 0);
  model.shadowSize = kShadowSize;
  model.DispAccessory(0, true, false);
  return model;
}

void DropModel(CharaCtrl& cc) {
  if (cc.hdl) cc.hdl->GetNode().Destroy();
  cc.hdl = nullptr;
  // IsPlaced compares this with bf: with both at 5 the record counts as placed, and -1 ends that
  // at once, although bf keeps its 5.
  cc.hid = -1;
  cc.pos = {};
}

}  // namespace picnic
