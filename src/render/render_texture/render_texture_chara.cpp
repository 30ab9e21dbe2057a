// The widget's life and its set-up.
#include "render/render_texture/render_texture_chara.h"

#include "core/screen/safe_area_scaler.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "engine/templates/resources.h"
#include "engine/ui/raw_image.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/face_pack_data.h"
#include "render/render_texture/cgui_render_texture_chara_ctrl.h"
#include "render/render_texture/chara_reactions.h"

REGISTER_COMPONENT(RenderTextureChara);

namespace {

using CharaActType = CharaReactions::CharaActType;

constexpr float kUsualHeight = 1.8F;

// Gives the usual height when the data manager is not up, when the id is not a character's, or
// when the character has no static data, so that the colliders always get a size.
float HeightOf(int charaId) {
  if (!DataManager::Instance() || ItemDef::Id2Kind(charaId) != ItemDef::Kind::CHARA) return kUsualHeight;
  const auto chara = DataManager::DmChara().GetCharaStaticData(charaId);
  return chara ? chara->baseData.height : kUsualHeight;
}

// A character of the player's own always wears its costume. For any other, also one without
// dynamic data, the option decides, and options that are not there count as no.
bool ShowsCostume(const CharaPackData& cpd) {
  if (cpd.dynamicData && cpd.dynamicData->OwnerType == CharaDynamicData::CharaOwnerType::User) return true;
  const auto& options = DataManager::DmUserInfo().optionData;
  return options && options->ViewClothesAffect;
}

}  // namespace

RenderTextureChara& RenderTextureChara::Create(Ref<Node> parent) {
  return Resources::Instantiate(kTemplatePath, std::move(parent)).Require<RenderTextureChara>();
}

RenderTextureChara::RenderTextureChara() : reactions_(std::make_unique<CharaReactions>(*this)) {}

// Defined here because the header only declares the types that the unique_ptr members own.
RenderTextureChara::~RenderTextureChara() = default;

// On first use, since a widget below a hidden node is set up before it is created.
CharaStudio& RenderTextureChara::Studio() {
  // The studio and charaMH_ come into being together, so code that may run first must call
  // Studio() before it uses charaMH_.
  if (!studio_) {
    studio_ = std::make_unique<CharaStudio>(GetNode());
    charaMH_ = studio_->chara->GetOrAdd<CharaModelHandle>();
  }
  return *studio_;
}

void RenderTextureChara::OnCreate() { Studio().MoveOutOfUi(); }

// Fields of a CguiRenderTextureCharaCtrl on the parent replace the widget's own. They are only
// stored here; OnValidate applies them, at the latest when the next model has loaded.
void RenderTextureChara::OnStart() {
  SetupRenderTexture(width, height);
  const Ref<Node> parent = GetNode().Parent();
  if (const auto anchor = parent ? parent->Get<CguiRenderTextureCharaCtrl>() : nullptr) {
    postion = anchor->param.postion;
    rotation = anchor->param.rotation;
    fieldOfView = anchor->param.fieldOfView;
  }
}

void RenderTextureChara::OnEnable() {
  // Camera and character no longer hang below the widget, so its own activity does not reach them
  // and they are switched by hand.
  Studio().SetActive(true);
  if (!isSetupInternal_) return;
  if (reactions_->IsOn()) {
    reactions_->SetupLeaveAloneReaction(CharaActType::SCENE_IN);
  } else {
    // Goes back to the motion that the last Setup asked for, not to one that SetAnimation played
    // since.
    SetAnimation(resetMotion_, true);
  }
}

void RenderTextureChara::OnDisable() {
  Studio().SetActive(false);
  // The widget may be hidden while its model still loads, and then there is no motion to reset.
  // Only a greeting is silenced; other voices play on.
  if (charaMH_ && charaMH_->IsFinishInitialize()) {
    charaMH_->PlayAnimation(ActKey::SCENARIO_STAND_BY, true);
    if (reactions_->IsGreetingAloud()) StopVoice();
  }
  reactions_->Suspend();
  ORVFW::Touch::Manager::UnRegisterTap({this, &RenderTextureChara::OnTap});
  // Listeners do not outlive hiding: whoever shows the widget again must call
  // AddOnTouchCharaModelListener once more.
  TouchedFaceCb_ = TouchedBodyCb_ = nullptr;
}

void RenderTextureChara::OnDestroy() {
  // The set-up stops first, since it would otherwise go on with a studio that is gone. The eye
  // effect goes before the studio because it hangs on the character.
  std::exchange(setupInternal_, {}).Stop();
  isSetupInternal_ = false;
  DestroyEyeEffect();
  studio_.reset();
}

void RenderTextureChara::Update() {
  Studio().FitToScreen();
  if (isSetupInternal_) reactions_->StepInterruptions();
  if (isSetupInternal_ && currentFinishCallback_ && !charaMH_->IsPlaying()) {
    // The callback leaves the member before it runs, so it runs once, and a new one that it sets
    // through SetAnimation is not wiped out afterwards.
    std::exchange(currentFinishCallback_, nullptr)();
  }
}

void RenderTextureChara::Setup(int charaId, int layer, ActKey actKey, int equipClothImageId, bool equipLongSkirt,
                               bool loop, FinishCallback cb, bool enableTouch, Ref<FacePackData> fpd, float startMotion,
                               Callback<> setupAfterCb, bool forceUpdate, bool forceSetupCollision,
                               bool isDisableVoice) {
  // Layer and finish callback are taken over even when nothing else changes and the call returns
  // early below.
  Studio().UseLayer(layer);
  charaMH_->SetLayer(GetChara().Layer());
  currentFinishCallback_ = std::move(cb);

  const bool changesModel = forceUpdate || charaId != charaId_ || equipClothImageId != clothImageId_;
  // currentMotion_ also follows SetAnimation. After Setup with motion A and SetAnimation with B, a
  // Setup with A therefore counts as a change and plays A again.
  const bool changesMotion = changesModel || actKey != currentMotion_;
  const bool changesFace = fpd && (changesModel || fpd->id != facePackDataId_);
  if (!changesMotion && !changesFace) return;
  if (changesModel) {
    charaId_ = charaId;
    clothImageId_ = equipClothImageId;
    longSkirt_ = equipLongSkirt;
    // A new model has lost the old face, so the same pack must count as a change next time.
    facePackDataId_.clear();
    // Drops motion and face still owed to the former model. The new motion is noted right below,
    // as a change of model is always a change of motion.
    outstanding_ = {.model = true};
  }
  if (changesMotion) {
    currentMotion_ = resetMotion_ = actKey;
    outstanding_.motion = true;
  }
  if (changesFace) {
    facePackDataId_ = fpd->id;
    outstanding_.face = fpd;
  }

  // Until the new set-up ends, methods that check isSetupInternal_ do nothing. A StopAnimation
  // from now on is remembered and holds the new motion at its start.
  FinishedSetup = isSetupInternal_ = animationStopped_ = false;
  ShowPicture(false);
  // Takes the place of a set-up still under way, whose undone work stays in outstanding_. If a
  // second Setup changes only the motion while the model loads, outstanding_.model is still true
  // and the model is loaded all the same.
  SetBeforeUpdate(setupInternal_, SetupInternal({.loop = loop,
                                                 .enableTouch = enableTouch,
                                                 .needsColliders = enableTouch || forceSetupCollision,
                                                 .isDisableVoice = isDisableVoice,
                                                 .startMotion = startMotion,
                                                 .setupAfterCb = std::move(setupAfterCb)}));
}

void RenderTextureChara::Setup(const CharaPackData& cpd, int layer, ActKey actKey, bool loop, FinishCallback cb,
                               bool enableTouch, Ref<FacePackData> fpd, float startMotion, Callback<> setupAfterCb,
                               bool forceUpdate) {
  const bool dressed = ShowsCostume(cpd);
  // Without the costume the image id is 0 and the long skirt is off, whatever the pack says.
  Setup(cpd.id, layer, actKey, dressed ? cpd.equipClothImageId() : 0, dressed && cpd.equipLongSkirt(), loop,
        std::move(cb), enableTouch, std::move(fpd), startMotion, std::move(setupAfterCb), forceUpdate);
}

void RenderTextureChara::SetupFace(int charaId, int layer, ActKey actKey, Ref<FacePackData> fpd, int equipClothImageId,
                                   bool equipLongSkirt, bool loop, FinishCallback cb, bool enableTouch) {
  Setup(charaId, layer, actKey, equipClothImageId, equipLongSkirt, loop, std::move(cb), enableTouch, std::move(fpd));
}

void RenderTextureChara::SetupEnableTouch(int charaId, int layer, bool isShop) {
  reactions_->isShop = isShop;
  // INVALID will do as the motion, because with touch enabled StartMotion hands over to the
  // reactions and does not play it.
  Setup(charaId, layer, ActKey::INVALID, 0, false, true, nullptr, true);
}

Routine RenderTextureChara::SetupInternal(SetupRequest request) {
  // Setup has already hidden the picture, so character 0 leaves it empty and FinishedSetup stays
  // false.
  if (charaId_ == 0) co_return;
  DestroyEyeEffect();
  if (outstanding_.model) co_await LoadModel(request.isDisableVoice);
  // For a height of 1.8 the neck is at 1.2 and the radius 0.3: the head reaches from 1.2 to 1.8,
  // the body from 0 to 1.2. A repeated call resizes the same two capsules.
  if (request.needsColliders) Studio().AddColliders(HeightOf(charaId_));
  // Even a set-up with nothing to load ends a frame later.
  co_await NextFrame();

  ShowPicture(true);
  // Must come before the face, since SetFacePack ignores calls until this flag is set.
  FinishedSetup = isSetupInternal_ = true;
  // Emptied before the work starts, so that a Setup called from setupAfterCb notes its own work in
  // a clean record.
  const Outstanding work = std::exchange(outstanding_, {});
  if (work.motion) StartMotion(request);
  SetFacePack(work.face);
  request.setupAfterCb();
}

Routine RenderTextureChara::LoadModel(bool isDisableVoice) {
  // A change of costume must not cut the voice off.
  const std::string voice = charaMH_->loadVoiceCueSheetName;
  if (!voice.empty()) SoundManager::LoadCueSheet(voice);
  // Gives back the extra load on every way out, also when another set-up replaces this one in
  // mid-load. It uses a copy of the old name, as the handle may name another sheet by then.
  const ScopeGuard release([&voice] {
    if (!voice.empty()) SoundManager::UnloadCueSheet(voice);
  });

  auto param = CharaModelParam::CreaateByCharaId(charaId_, clothImageId_, longSkirt_, false);
  param.layer = GetChara().Layer();
  param.isDisableVoice = isDisableVoice;
  charaMH_->Initialize(std::move(param));
  co_await Until([this] { return charaMH_->IsFinishInitialize(); });
  // Cleared only now: a load that was broken off leaves it set, and the next set-up loads again.
  outstanding_.model = false;
  safeAreaScaler_ = GetNode().GetInParents<SafeAreaScaler>(Search::kAll);
  // Earlier calls had no effect, because OnValidate waits for a loaded model.
  OnValidate();
}

void RenderTextureChara::StartMotion(const SetupRequest& request) {
  // Stopped while it loaded: the motion waits at its start.
  const float speed = animationStopped_ ? 0 : 1;
  // Touch wins over a start time. A start above 0 needs the call that takes the motion by name,
  // the only one here that accepts a time.
  if (request.enableTouch) {
    reactions_->SetupLeaveAloneReaction(CharaActType::SCENE_IN);
  } else if (request.startMotion > 0) {
    charaMH_->PlayAnimationByAuth(EnumName(currentMotion_), request.startMotion, speed, request.loop);
  } else {
    charaMH_->PlayAnimation(currentMotion_, request.loop, speed);
  }
}

// A camera whose picture nobody sees is not worth its cost.
void RenderTextureChara::ShowPicture(bool shown) {
  // Switches the components, not the activity of their nodes, so a widget that is shown again
  // while it loads still has no picture.
  Studio().image->SetEnabled(shown);
  Studio().camera->SetEnabled(shown);
}

void RenderTextureChara::OnValidate() {
  if (!charaMH_ || !charaMH_->IsFinishInitialize()) return;
  Studio().image->GetNode().GetRect().SetAnchoredPosition(postion);
  Studio().camera->fieldOfView = fieldOfView;
  GetChara().SetLocalEuler(rotation);
}

void RenderTextureChara::SetCameraPosition(Vec3 position) { Studio().camera->GetNode().SetLocalPosition(position); }

void RenderTextureChara::SetupRenderTexture(int w, int h) {
  // Kept in the fields because OnStart sizes the picture from them, and would otherwise undo an
  // earlier call.
  width = w;
  height = h;
  Studio().Resize({w, h});
}

Node& RenderTextureChara::GetChara() { return *Studio().chara; }

void RenderTextureChara::AddOnTouchCharaModelListener(Callback<> touchedFaceCb, Callback<> touchedBodyCb) {
  ListenForTaps();
  // There is one pair of listeners: a new call replaces both.
  TouchedFaceCb_ = std::move(touchedFaceCb);
  TouchedBodyCb_ = std::move(touchedBodyCb);
}

void RenderTextureChara::ListenForTaps() {
  // Taken off first, so that repeated calls leave a single registration and a tap is not handled
  // twice.
  ORVFW::Touch::Manager::UnRegisterTap({this, &RenderTextureChara::OnTap});
  ORVFW::Touch::Manager::RegisterTap({this, &RenderTextureChara::OnTap});
}

void RenderTextureChara::OnTap(const ORVFW::Touch::Info& finger) {
  // The scaler is looked up when a model has loaded, so taps before that are dropped.
  if (!safeAreaScaler_ || !IsRunning()) return;
  const CharaStudio::Spot spot = Studio().SpotAt(finger.CurrentPosition);
  if (spot == CharaStudio::Spot::kNone) return;
  // Running reactions take the tap for themselves and the listeners do not hear of it.
  if (reactions_->IsOn()) return reactions_->React(spot);
  (spot == CharaStudio::Spot::kFace ? TouchedFaceCb_ : TouchedBodyCb_)();
}
