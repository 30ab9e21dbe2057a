// How AuthPlayer builds what a production needs, and releases it.
#include "assets/asset_manager.h"
#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/base/waits.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/resources.h"
#include "render/camera/distortion_effects.h"
#include "render/camera/multiple_gaussian_bloom.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/production/auth_config_param.h"
#include "render/production/auth_params.h"
#include "render/production/auth_player.h"
#include "render/production/effect_event_handler.h"
#include "render/production/motion_event_handler.h"

namespace {

constexpr auto kOwner = AssetManager::OWNER::AuthPlayer;
constexpr int kCharasWithOptions = 2;
constexpr int kOptionsOfChara = 4;

std::string DerivedName(const std::string& authName, std::string_view before, std::string_view after) {
  if (!authName.starts_with(AuthPlayer::AUTH_NAME_PREFIX)) return {};
  // "AT@AT_ART_CH_0001_" with "prd_se_" before it gives "prd_se_at_art_ch_0001_".
  return fmt::format("{}{}{}", before, ToLower(authName.substr(AuthPlayer::AUTH_NAME_PREFIX.size())), after);
}

// 0, which no character has, when that part of the name is no number.
int NumberIn(const std::string& name, int part) {
  const auto parts = SplitViews(name, "_");
  // Parts count from 0, so part 1 of "a_2_b" is 2. A name with too few parts also gives 0.
  return HasIndex(parts, part) ? ParseInt(parts[part]).value_or(0) : 0;
}

Shared<AuthCamera> CreateCamera(Node& player, bool isMain) {
  return MakeShared<AuthCamera>(Resources::Instantiate("Framework/AuthCamera", player).Require<gfx::Camera>(), isMain);
}

}  // namespace

AuthPlayer& AuthPlayer::InstantiateAuthPlayer(Ref<Node> parent, bool viewer) {
  auto& player = Resources::Instantiate("Framework/AuthPlayer", std::move(parent)).Require<AuthPlayer>();
  player.viewer = viewer;
  return player;
}

std::string AuthPlayer::GetSoundName(const std::string& authName) { return DerivedName(authName, "prd_se_", ""); }

std::string AuthPlayer::GetOptionEffectName(const std::string& authName, int charaPosition) {
  return DerivedName(authName, "Ef_option_", charaPosition == 0 ? "opt" : "opts");
}

void AuthPlayer::InitializeByParam(AuthRequest request) {
  if (auth_) return;
  // These flags may still hold the previous production's state, and IsFinished would report its
  // end for the new one.
  isFinishInitialize_ = isPlayed_ = isActFinishProcess_ = pause_ = camouflage_ = false;
  time_ = -1;
  StartBeforeUpdate(load_, Load(std::move(request)));
}

void AuthPlayer::Initialize(std::string authName, std::vector<CharaModelParam> charaParams, Ref<StagePresetCtrl> stage,
                            bool isMaxArts, bool isQuick) {
  InitializeByParam({.authName = std::move(authName),
                     .charaParams = std::move(charaParams),
                     .stage = std::move(stage),
                     .isMaxArts = isMaxArts,
                     .isQuick = isQuick});
}

void AuthPlayer::InitializeByModels(std::string authName, const std::vector<Ref<CharaModelHandle>>& models,
                                    Ref<StagePresetCtrl> stage) {
  // A missing model becomes default parameters instead of being dropped, so the later models keep
  // their places in the cast.
  const auto paramOf = [](const auto& model) { return model ? model->initializeParam : CharaModelParam(); };
  Initialize(std::move(authName), Select(models, paramOf), std::move(stage));
}

void AuthPlayer::InitializeGacha(std::optional<AuthRequest> request) {
  isFinishDestroy_ = camouflage_ = false;
  // Without a request no load starts, and the flags that InitializeByParam resets stay as they
  // were.
  if (request) InitializeByParam(std::move(*request));
}

// Builds the production over several frames. DestroyProcessing can stop it at a wait, so what has
// to be released is kept in members on the way, not in locals. isFinishInitialize_ comes last,
// because callers take it as leave to call PlayAuth.
Routine AuthPlayer::Load(AuthRequest request) {
  const std::string path = AssetManager::PREFIX_PATH_AUTH + request.authName;
  co_await AssetManager::Load(path, kOwner);
  auth_ = AssetManager::InstantiateAssetData(path, GetNode());
  if (!auth_) {
    AssetManager::ReportMissing(path);
    // Loading counts as finished although auth_ is null, so that nobody waits forever; PlayAuth
    // then marks the production as over.
    isFinishInitialize_ = true;
    co_return;
  }
  // authName() reads the node's name back, and the names of the option effects and of the image
  // effect asset are built from it.
  auth_->SetName(request.authName);
  rig_ = NamedNodes(*auth_);
  // Noted before PlayAuth can write the production's own render settings; PlayFinishProcess and
  // DestroyProcessing write it back.
  backupRenderSetting_ = gfx::Atmosphere::Current();
  const Ref<AuthConfigParam> config = auth_->Require<AuthConfigParam>();
  CreateCast(request, config->TargetModels());
  // Without disableStageDisp the configured frame is ignored and -1 is passed in its place.
  stage_ = {request.stage, config->disableStageDisp ? config->disableStageFrame : -1};
  auth_->Require<EffectEventHandler>().authPlayer = this;
  AuthCameraObj = CreateCamera(GetNode(), true);
  AuthCameraObjSub = CreateCamera(GetNode(), false);
  PrepareClip(request);

  // The models have to be complete here: PoseCast plays motions on them, and AddOptionEffects asks
  // them for their nodes.
  co_await Until([this] {
    return std::ranges::all_of(charaList,
                               [](const auto& chara) { return chara->charaModelHandle->IsFinishInitialize(); });
  });
  PoseCast(request.IsArts());
  AddOptionEffects();
  // This must run before LoadPostEffects, which hands on the node cache filled here, and before
  // HandOverFaces, which needs the characters' locators.
  ScanNodes(request.isMaxArts);
  co_await LoadPostEffects();
  if (const auto lights = auth_->Get<AuthLightParam>()) co_await stage_.LoadLights(lights->authLight, auth_);
  if (!config->disableAuthFaceMotion) HandOverFaces();
  // AddOptionEffects and ScanNodes have filled the list by now, so one loop loads both kinds, one
  // effect after the other.
  for (const Shared<AuthEffectData>& effect : effectList_) co_await effect->Load();
  if (const std::string sheet = GetSoundName(request.authName); !sheet.empty()) {
    co_await SoundManager::LoadCueSheetWithDownload(sheet);
    // The name is noted after the wait, so DestroyProcessing unloads a sheet only once its loading
    // has ended.
    soundSheet_ = sheet;
  }
  isFinishInitialize_ = true;
}

void AuthPlayer::CreateCast(const AuthRequest& request, const std::vector<std::string>& targets) {
  // A cast given in the request is used as it stands, and the loop below then makes no one.
  // DestroyProcessing destroys the characters in either case.
  charaList = OrEmpty(request.charaList);
  for (int i = 0; !request.charaList && i < Count(targets); ++i) {
    const auto chara =
        MakeShared<AuthCharaData>(i + 1, request.ModelFor(i, targets[i]), viewer && request.isModelShadow, GetNode());
    chara->charaModelHandle->SetAuthPlayer({this, &AuthPlayer::GetTime});
    charaList.push_back(chara);
  }
  motions_ = auth_->Require<MotionEventHandler>();
  motions_->charaModelList = charaList;
}

// The authored clip is shared by every load, so the events are filtered in a copy.
void AuthPlayer::PrepareClip(const AuthRequest& request) {
  anim_ = auth_->GetInChildren<ExAnimator>();
  // The default state is emptied in the same step as its clip is fetched, so the authored clip is
  // no longer the animator's default beside the filtered copy.
  const Shared<anim::Clip> clip = anim_->State(std::exchange(anim_->defaultState, {})).GetClip();
  anim_->AddState(CUSTOM_CLIP_NAME, MakeShared<anim::Clip>(anim::ClipData{clip->Length(), clip->Loops(), clip->Tracks(),
                                                                          request.FilterEvents(clip->Events())}));
  anim_->ExStop(true);
  anim_->EventReached.Add(this, &AuthPlayer::OnClipEvent);
}

// Each character waits unseen in its first pose, until its first motion event shows it.
void AuthPlayer::PoseCast(bool isArts) {
  for (const Shared<AuthCharaData>& chara : charaList) {
    chara->charaModelHandle->mouthFollowObj = AuthCameraObj->Trans();
    if (isArts) chara->charaModelHandle->SetScaleOne();
  }
  std::set<int> posed;
  // These are the filtered events, so a motion that the request has dropped does not pose a
  // character.
  for (const anim::ClipEvent& event : anim_->State(CUSTOM_CLIP_NAME).GetClip()->Events()) {
    if (event.name != AuthEvent::kMotion) continue;
    const auto motion = MotionEventHandler::AnimeEventParse(event);
    // An index outside the cast is passed over, and insert reports false for one seen before. With
    // events for 0, 1 and 0 again, the third is skipped and the first pose of 0 stays.
    if (!HasIndex(charaList, motion.charaIndex) || !posed.insert(motion.charaIndex).second) continue;
    AuthCharaData& chara = *charaList[motion.charaIndex];
    chara.start = motion.start;
    chara.charaModelHandle->SetModelActive(true);
    // The model is active but faded out, so the next line can pose it without its being seen.
    chara.charaModelHandle->FadeOut(0);
    chara.charaModelHandle->PlayAnimationByAuth(motion.motion, motion.start, 0, false);
  }
}

void AuthPlayer::AddOptionEffects() {
  for (int position = 0; position < std::min(Count(charaList), kCharasWithOptions); ++position) {
    for (int digit = 1; digit <= kOptionsOfChara; ++digit) {
      // For "AT@AT_ART_CH_0001_" and digit 3 the first character gets
      // "Ef_option_at_art_ch_0001_opt3" and the second "Ef_option_at_art_ch_0001_opts3". Both hang
      // on a node called "opt3", each in her own model.
      const std::string name = GetOptionEffectName(authName(), position) + std::to_string(digit);
      if (!EffectManager::IsExsistEffect(name)) continue;
      const Ref<Node> locator = charaList[position]->charaModelHandle->GetNodeTransform(fmt::format("opt{}", digit));
      effectList_.push_back(MakeShared<AuthEffectData>(name, locator, name, GetNode(), true));
    }
  }
}

// Sorts the production's active nodes by the beginning of their names: locators go to their
// characters, effect nodes become entries of effectList_, and the names are cached for FollowRig
// and the image effects.
void AuthPlayer::ScanNodes(bool isMaxArts) {
  charaCount_ = 0;
  for (const Ref<Node>& node : auth_->Subtree(Search::kActive)) {
    const std::string& name = node->Name();
    if (name.starts_with(AuthCharaData::AUTH_CHARA_PREFIX)) {
      // Counted before the cast is asked, so GetCharaCount tells how many locators there are, even
      // where the cast has fewer characters.
      ++charaCount_;
      const Shared<AuthCharaData> chara = GetCharaData(NumberIn(name, 1));
      if (!chara) continue;
      chara->AuthObj.push_back(node);
    } else if (name.starts_with(AuthEffectParam::EF_PREFIX)) {
      const std::string effect = AuthEffectParam(name).effectName;
      effectList_.push_back(MakeShared<AuthEffectData>(effect, node, name, GetNode()));
      if (isMaxArts && HasMaxEffect(effect)) {
        // The stronger twin shares the node of its base effect and is found by its own name, as in
        // "Ef_auth_pow_buff_max".
        effectList_.push_back(MakeShared<AuthEffectData>(effect + "_max", node, name + "_max", GetNode()));
      }
    } else if (name.starts_with(AuthCharaData::AUTH_BLENDSHAPE_PREFIX) && !GetCharaData(NumberIn(name, 2))) {
      continue;
    }
    transCacheList_.emplace(name, node);
  }
}

Routine AuthPlayer::LoadPostEffects() {
  const std::string path = AssetManager::PREFIX_PATH_AUTH_PARAM + authName() + "_posteffect";
  if (AssetManager::IsExsistAssetData(path)) {
    // Noted before the wait, unlike the sound sheet, so that DestroyProcessing releases the asset
    // even when it stops the load here.
    postEffectAssetName_ = path;
    co_await AssetManager::Load(path, kOwner);
  }
  postEffects_ = {RecordOf(AssetManager::GetAssetData<RecordAsset<AuthPostEffectParam>>(path)), transCacheList_};
  Node& camera = AuthCameraObj->Trans();
  postEffects_.RemoveUnused(camera, viewer);
  // An empty set of keys, and false even in tool mode: what the sub camera keeps does not depend
  // on the main camera's effects.
  AuthPostEffects().RemoveUnused(AuthCameraObjSub->Trans(), false);
  camera.Require<MultipleGaussianBloom>().camouflageEnable = true;
  // Asked after RemoveUnused, so the second camera is made only where a blur is left on the main
  // one. It stays off until UpdateCharaCamera finds that blur enabled.
  if (camera.Get<Blur>()) {
    charaCamera_ = Node::Create("CharaCamera", GetNode()).Add<gfx::Camera>();
    charaCamera_->GetNode().SetActive(false);
  }
}

// Where a production has several skeletons, the names of each end with a blank and a number of its own; her skeleton's
// root is the child of her locator named "root" with that ending.
void AuthPlayer::HandOverFaces() const {
  for (const Shared<AuthCharaData>& chara : charaList) {
    if (chara->AuthObj.empty()) continue;
    Node& locator = *chara->AuthObj.front();
    const Ref<Node> marked =
        FirstWhere(locator.Children(), [](const auto& child) { return HasText(child->Name(), " "); });
    // With a child "jaw 2" the ending is " 2", blank included, and the root is "root 2". With no
    // blank in the children's names it is plain "root".
    const std::string suffix = marked ? marked->Name().substr(marked->Name().find(' ')) : "";
    const std::string rootName = "root" + suffix;
    const Ref<Node> root =
        FirstWhere(locator.Children(), [&rootName](const auto& child) { return child->Name() == rootName; });
    chara->charaModelHandle->UpdateCharaObjByAuth(root, suffix);
  }
}

void AuthPlayer::DestroyProcessing() {
  // The load is stopped first, or it could go on building on what is released below.
  std::exchange(load_, {}).Stop();
  isFinishInitialize_ = false;
  // The members released below are filled after auth_ is set, so without it there is nothing to
  // release. This also makes a second call harmless, such as the one from OnDestroy.
  if (!auth_) return;
  // It still needs the cameras, the effects and the stage, so it must come before they are
  // released.
  PlayFinishProcess();
  if (!soundSheet_.empty()) SoundManager::UnloadCueSheet(std::exchange(soundSheet_, {}));
  std::exchange(stage_, {}).UnloadLights();
  // The member is emptied before the loop starts, so charaList no longer offers characters that
  // are being destroyed.
  for (const Shared<AuthCharaData>& chara : std::exchange(charaList, {})) chara->Destory();
  if (!postEffectAssetName_.empty()) AssetManager::UnloadAssetData(std::exchange(postEffectAssetName_, {}), kOwner);
  for (const Shared<AuthEffectData>& effect : std::exchange(effectList_, {})) effect->Destory();
  // PlayFinishProcess restores this only after a play; here it is also put back for a production
  // that was loaded but not played.
  gfx::Atmosphere::Current() = backupRenderSetting_;

  // The production's own components would otherwise run once more, on a cast that is gone.
  auth_->SetActive(false);
  std::exchange(auth_, nullptr)->Destroy();
  for (const auto& camera : {std::exchange(AuthCameraObj, nullptr), std::exchange(AuthCameraObjSub, nullptr)}) {
    // OnDestroy leads here too, and the cameras, being children of the player's node, may then be
    // gone already.
    if (camera && camera->cam) camera->Trans().Destroy();
  }
  if (const auto camera = std::exchange(charaCamera_, nullptr)) camera->GetNode().Destroy();
  // The animator belonged to the destroyed production. With null here, Update returns at once and
  // GetTime gives 0.
  anim_ = nullptr;
  postEffects_ = {};
  transCacheList_.clear();
}
