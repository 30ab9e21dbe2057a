/*
 * Joins a character's data to a loaded model and then runs its springs. JoinReferenceParam runs on
 * creation: it adds the motions to the animator, gathers the bones under "root" and gives them
 * springs and scales. The later calls work on the bone and spring lists it filled, and do nothing
 * while those are empty. The root has two resting places, the modelled one and the character's
 * own, and SetRootPos switches between them.
 */
#include "render/chara/chara_model_referencer.h"

#include "assets/asset_manager.h"
#include "core/animation/ex_animator.h"
#include "engine/base/collections.h"
#include "render/chara/osage.h"
#include "render/stage/named_nodes.h"

REGISTER_COMPONENT(CharaModelReferencer);

namespace {

// A model's root bone, which carries its animator when it has one.
Ref<Node> RootBoneOf(Node& model) { return NamedNodes(model).Named("root"); }

}  // namespace

Ref<CharaModelReferencer> AssetManager::GetDefaultMotionReferencer() {
  const Ref<Node> node = DefaultMotionNode();
  return node ? node->Get<CharaModelReferencer>() : nullptr;
}

ExAnimator& CharaModelReferencer::AnimatorOf(Node& model) {
  const Ref<Node> root = RootBoneOf(model);
  const Ref<ExAnimator> onRoot = root ? root->Get<ExAnimator>() : nullptr;
  return onRoot ? *onRoot : model.GetOrAdd<ExAnimator>();
}

void CharaModelReferencer::JoinReferenceAnimParam(ExAnimator& target, const CharaModelReferencer& assignData) {
  target.ExInit();
  for (const RefAnime& anime : assignData.prefabAnimeList) {
    // A name the target already has keeps its clip, so a character's own motion wins over one from
    // the joined set.
    if (anime.clip && !target.FindState(anime.name)) target.AddState(anime.name, anime.clip);
  }
}

Ref<CharaModelReferencer> CharaModelReferencer::Data() const {
  return refAnimationObj ? refAnimationObj->Get<CharaModelReferencer>() : nullptr;
}

const CharaModelReferencer::RefAnime* CharaModelReferencer::FindAnime(std::string_view name) const {
  return FindWhere(prefabAnimeList, [name](const RefAnime& anime) { return anime.name == name; });
}

void CharaModelReferencer::JoinReferenceParam() {
  const Ref<CharaModelReferencer> data = Data();
  // The data are tested first, so a call made without them does not use up the single join.
  // Joining twice would list the bones and springs twice.
  if (!data || std::exchange(isJoin_, true)) return;

  ExAnimator& animation = AnimatorOf(GetNode());
  animation.ExInit();
  for (const RefAnime& anime : data->prefabAnimeList) {
    if (anime.clip) animation.AddState(anime.name, anime.clip);
  }

  root_ = RootBoneOf(GetNode());
  if (!root_) return;
  MakeBoneList(*root_);
  basePos_ = rootPos_ = root_->LocalPosition();
  // Only the height is replaced, and only when the data scale bones; x and z stay as modelled.
  if (!data->scaleParamList.empty()) rootPos_.y = data->rootPosY;
  SetRootPos(false);
  for (const Ref<Node>& bone : boneList_) {
    setOsage(*bone, *data);
    setScale(*bone, *data);
  }
}

void CharaModelReferencer::MakeBoneList(Node& bone) {
  // A node with its own referencer is another model, such as an ear or tail hung on the body. It
  // looks after its own bones, so the walk stops there.
  if (bone.Peek<CharaModelReferencer>()) return;
  if (bone.Name().starts_with("j_") || bone.Name() == "root" || bone.Name() == "pelvis") boneList_.emplace_back(bone);
  for (Node* child : bone.RawChildren()) MakeBoneList(*child);
}

void CharaModelReferencer::setOsage(Node& bone, const CharaModelReferencer& data) {
  const auto* param = FindWhere(data.osageParamList, [&](const auto& row) { return row.boneName == bone.Name(); });
  // A bone gets a spring through a row in the data or through its name's prefix. With the prefix
  // alone it keeps the spring's existing settings; with neither, a spring already on it is
  // removed.
  if (!param && !bone.Name().starts_with(Osage::kBonePrefix)) {
    if (auto* stray = bone.Peek<Osage>()) stray->Destroy();
    return;
  }
  auto& spring = bone.GetOrAdd<Osage>();
  spring.Initialize();
  if (param) {
    spring.boneAxis = param->boneAxis;
    spring.stiffnessForce = param->stiffnessForce;
    spring.dragForce = param->dragForce;
    spring.springForce = param->springForce;
  }
  osageList_.emplace_back(spring);
}

void CharaModelReferencer::setScale(Node& bone, const CharaModelReferencer& data) {
  const auto* param = FindWhere(data.scaleParamList, [&](const auto& row) { return row.boneName == bone.Name(); });
  if (param) bone.SetLocalScale(param->boneScale);
}

void CharaModelReferencer::setScaleOne() {
  for (const Ref<Node>& bone : boneList_) bone->SetLocalScale(Vec3(1));
  // The character's height goes too, and later SetRootPos(false) calls keep the root at zero.
  // basePos_ is untouched, so a reset still returns to the modelled place.
  rootPos_ = Vec3(0);
  SetRootPos(false);
}

void CharaModelReferencer::SetRootPos(bool reset) {
  if (root_) root_->SetLocalPosition(reset ? basePos_ : rootPos_);
}

void CharaModelReferencer::UpdateOsage() {
  for (const Ref<Osage>& spring : osageList_) spring->UpdateOsage();
}

void CharaModelReferencer::LateUpdateOsage(const Ref<Node>& thighL, const Ref<Node>& thighR) {
  for (const Ref<Osage>& spring : osageList_) spring->LateUpdateOsage(thighL, thighR);
}

void CharaModelReferencer::ResetOsage() {
  for (const Ref<Osage>& spring : osageList_) spring->Reset();
}
