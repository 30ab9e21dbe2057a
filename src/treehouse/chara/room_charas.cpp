/*
 * Runs the characters of the player's own room and of a visited one: makes their models, seats
 * them on furniture, picks motions and voices, and fades them in and out. Each frame CtrlAction
 * settles the groups first, then CtrlChara looks up each character's seat in them and steps her
 * model, so the order of the two matters. SetRooms supplies the furniture; until then both rooms
 * count as empty. Leaving takes two steps: OnDisableScene marks the characters as removed, and
 * OnDisableSceneWait is polled until they have faded and the shared effects can be unloaded. Apart
 * from the characters, the Effect methods keep one screen effect for each game piece.
 */
#include "treehouse/chara/room_charas.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/accessory/owned_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "net/protocol/assets.h"
#include "render/camera/color_effects.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/field_figure.h"
#include "render/effects/effect_manager.h"
#include "render/layers/game_layers.h"
#include "treehouse/chara/action_groups.h"
#include "treehouse/chara/action_kinds.h"
#include "treehouse/chara/chara_props.h"
#include "treehouse/chara/game_props.h"
#include "treehouse/chara/room_voices.h"

namespace treehouse {

namespace {

using namespace motions;

// A whole fade takes a quarter of a second.
constexpr float kFadeSpeed = 4;
// Above this opacity a change of motion is blended; at or below it PlayChoice passes -1 instead of
// a blend time.
constexpr float kShown = 0.1F;
constexpr float kShadowSize = 0.6F;
constexpr float kLeastSpeed = 0.975F;
constexpr float kMostSpeed = 1.025F;
constexpr float kCrossFade = 0.2F;
constexpr float kPartsCrossFade = 0.1F;
constexpr float kVoiceDistance = 30;
// Keeps voiceTime below zero after a voice even if its length is 0, because PlayChoice reads a
// negative value as a voice just played.
constexpr float kVoiceGap = 0.01F;

// What the characters hold, throw and show, loaded for each stay so that no action waits for them.
constexpr std::array<std::string_view, 27> kStayEffects{"Ef_info_picnic_speak",
                                                        "Ef_stage_surface_game_emotion",
                                                        "Ef_info_treehouse_sleep",
                                                        "Ef_info_home_happy",
                                                        "Ef_info_home_stroke",
                                                        "Ef_info_home_supprise",
                                                        "Ef_info_cup_a",
                                                        "Ef_info_colored_pencils_a",
                                                        "Ef_info_treehouse_easteregg",
                                                        "Ef_info_treehoue_teapot",
                                                        "Ef_info_treehouse_throwing",
                                                        "Ef_info_treehouse_throwing_newyear",
                                                        "Ef_info_treehouse_ball",
                                                        "Ef_info_treehouse_basketball",
                                                        "Ef_info_treehoue_wateringcan",
                                                        "Ef_info_treehoue_wateringcan_christmas",
                                                        "Ef_info_treehoue_wateringcan_tinplate",
                                                        "Ef_info_treehoue_drumstick",
                                                        "Ef_info_treehoue_spoon",
                                                        "Ef_info_treehoue_jpteapot",
                                                        "Ef_info_treehoue_marker_a",
                                                        "Ef_info_treehoue_marker_b",
                                                        "Ef_info_treehoue_marker_newyear_a",
                                                        "Ef_info_treehoue_marker_newyear_b",
                                                        "Ef_info_treehoue_onpu",
                                                        "Ef_info_treehoue_kitchenware_a",
                                                        "Ef_info_cup_b"};

// These pieces show their characters whenever the room may, whatever the piece's own opacity.
constexpr std::array kAlwaysShown{1004, 1005, 2004, 2005, 2028};

// Answers the group logic's questions about a character from her model. It has no state of its
// own, so the callers below make a new one for each call.
class RoomGroupSide final : public GroupSide {
 public:
  bool Ready(const CharaCtrl& cc) const override { return cc.chara && cc.hdl && cc.hdl->IsFinishInitialize(); }
  bool Special(const CharaCtrl& cc, int actionId) const override { return cc.IsSpecial(actionId); }
  float Alpha(const CharaCtrl& cc) const override { return cc.hdl ? cc.hdl->GetAlpha() : 0; }
  // The qualified name reaches the free function; a plain StickInit would call this method again
  // without end.
  void StickInit(FurnitureCtrl& piece) override { treehouse::StickInit(piece); }
};

// The pointer is borrowed from the list and is good only while the list keeps the piece; null when
// no piece has the number.
FurnitureCtrl* PieceOf(FurnitureList& list, int no) {
  const auto found = std::ranges::find_if(list, [no](const Shared<FurnitureCtrl>& piece) { return piece->no == no; });
  return found == list.end() ? nullptr : found->Get();
}

// The group that holds the character, its piece and her seat on it; no seat while the piece has none for her place.
struct Seat {
  ActionCtrl* group = nullptr;
  FurnitureCtrl* piece = nullptr;
  // When this is set, group and piece are set too; CtrlShown relies on it and dereferences both
  // after testing the point alone.
  Ref<Node> point;
};

// A character's place in her group's list is also the index of her seat: in a group holding 12 and
// 7, number 7 takes action->at(1). The first group that holds her wins. The group may come back
// without a point, when its piece is gone or has too few seats.
Seat SeatOf(int no, ActionList& groups, FurnitureList& pieces) {
  for (ActionCtrl& candidate : groups) {
    const auto at = std::ranges::find(candidate.chara, no);
    if (at == candidate.chara.end()) continue;
    Seat seat{&candidate, PieceOf(pieces, candidate.furniture)};
    const auto position = static_cast<std::size_t>(at - candidate.chara.begin());
    const FurnitureCtrl* piece = seat.piece;
    if (piece && piece->action && position < piece->action->size()) seat.point = piece->action->at(position);
    return seat;
  }
  return {};
}

}  // namespace

// What every character of a room shares in one frame.
struct RoomCharas::Frame {
  // The largest change of opacity in this frame; 1 completes a fade at once.
  float fade = 1;
  // The ceiling for a character's opacity, either 0 or 1.
  float permission = 1;
  float dt = 0;
  bool other = false;
};

RoomCharas::RoomCharas(TreeHouseState& state, Node& field, Node& charaBase, gfx::Camera& camera)
    : state_(state), field_(field), charaBase_(charaBase), camera_(camera) {}

// Keeps addresses, so both lists and the caller's pointer variable must outlive this object. As
// moving is a reference to a pointer, later changes of the caller's variable are seen here without
// another call.
void RoomCharas::SetRooms(FurnitureList& own, FurnitureList& other, FurnitureCtrl* const& moving) {
  own_ = &own;
  other_ = &other;
  moving_ = &moving;
}

// Before SetRooms the callers share one static empty list, which spares them a null test; nothing
// should be added to it.
FurnitureList& RoomCharas::Furniture(bool other) {
  static FurnitureList none;
  FurnitureList* list = other ? other_ : own_;
  return list ? *list : none;
}

void RoomCharas::OnEnableScene() {
  haveCharaPackList.clear();
  for (const auto& [id, pack] : DataManager::DmChara().GetUserCharaMap()) haveCharaPackList.push_back(pack);
  placed_ = false;
  for (const std::string_view name : kStayEffects)
    EffectManager::ReqLoadEffect(std::string(name), AssetManager::OWNER::TreeHouseStage);
}

// Polled until it returns true. CtrlChara has to run in each poll, since it is what creates the
// models and activates those that have come; IsLoaded alone would wait for ever.
bool RoomCharas::OnEnableSceneWait() {
  // The stay, asked before, is ready once the room's characters have come.
  if (!placed_) {
    SetChara(false);
    placed_ = true;
  }
  CtrlChara(false);
  return IsLoaded(false);
}

void RoomCharas::OnStartSceneFadeWait() {
  CtrlAction(false);
  CtrlChara(false);
}

bool RoomCharas::Update() {
  for (const bool other : {false, true}) {
    CtrlAction(other);
    CtrlChara(other);
  }
  return true;
}

void RoomCharas::OnDisableScene() {
  RemoveAll(false);
  RemoveAll(true);
}

// Polled after OnDisableScene. Each call moves the fades on by one step, and the groups, packs and
// effects are released only when both character lists are empty. The names unloaded are the ones
// that OnEnableScene asked for, so the two loops must stay matched.
bool RoomCharas::OnDisableSceneWait() {
  CtrlChara(false);
  CtrlChara(true);
  if (!charaList.empty() || !otherChara.empty()) return false;
  actionList.clear();
  otherAction.clear();
  haveCharaPackList.clear();
  for (const std::string_view name : kStayEffects)
    EffectManager::UnloadEffect(std::string(name), AssetManager::OWNER::TreeHouseStage);
  return true;
}

// Only marks the characters; CtrlChara fades them and drops the entries later. The visited room's
// groups go at once, while the player's own stay until OnDisableSceneWait.
void RoomCharas::RemoveAll(bool other) {
  for (const Shared<CharaCtrl>& cc : Charas(other)) cc->no = -1;
  if (other) otherAction.clear();
}

// An empty room counts as loaded, and so does a model that has come but is still hidden.
bool RoomCharas::IsLoaded(bool other) {
  return std::ranges::none_of(Charas(other), [](const Shared<CharaCtrl>& cc) {
    return cc->modelState() == CharaCtrl::ModelState::NONE || cc->modelState() == CharaCtrl::ModelState::LOADING;
  });
}

// Appends to the room's list without clearing it, so a second call would add the same characters
// again. Own characters share the packs collected by OnEnableScene; those of a visited room get
// new packs built from the visit's data.
void RoomCharas::SetChara(bool other) {
  DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  const std::vector<TreeHousePutCharaData>* placed = &house.PutCharaDataList;
  if (other) {
    if (!house.SocialVisitUserData) return;
    placed = &house.SocialVisitUserData->PutCharaDataList;
  }
  for (const TreeHousePutCharaData& entry : *placed) {
    // An id below 1 is a place with nobody in it.
    if (entry.charaId < 1) continue;
    Shared<CharaPackData> pack;
    if (other) {
      pack = CharaPackData::MakeInitial(entry.charaId);
      pack->dynamicData->equipClothesId = entry.clothId;
      if (entry.accessoryId != 0) {
        ORVFW::HttpRequest::Protocol::Accessory record;
        record.item_id = entry.accessoryId;
        pack->dynamicData->accessory = MakeShared<OwnedAccessory>(record);
      }
      // The effect is turned on only for an accessory whose data was found; CreateModel passes on
      // no accessory without this flag.
      pack->dynamicData->dispAccessoryEffect =
          pack->dynamicData->accessory && pack->dynamicData->accessory->AccessoryData;
    } else {
      const auto owned = std::ranges::find_if(haveCharaPackList,
                                              [&](const Shared<CharaPackData>& p) { return p->id == entry.charaId; });
      // A placed character whom the player's packs do not include is left out.
      if (owned == haveCharaPackList.end()) continue;
      pack = *owned;
    }
    Charas(other).push_back(MakeShared<CharaCtrl>(entry.indexId, pack));
  }
}

// The span looks into the group's own list, so it must not be kept across a change of the groups.
// Empty when no group uses the piece.
std::span<const int> RoomCharas::CharasOn(bool other, int no) const {
  const ActionList& groups = other ? otherAction : actionList;
  const auto found = std::ranges::find(groups, no, &ActionCtrl::furniture);
  if (found == groups.end()) return {};
  return found->chara;
}

bool RoomCharas::WaitsForSeat(bool other) {
  return treehouse::WaitsForSeat(Charas(other), Actions(other), RoomGroupSide());
}

void RoomCharas::CtrlAction(bool other) {
  RoomGroupSide side;
  // A piece can be in the player's hand only in the own room, so the visited room is given none.
  const FurnitureCtrl* moving = !other && moving_ ? *moving_ : nullptr;
  treehouse::CtrlAction({Furniture(other), Charas(other), Actions(other), moving}, side, *random_);
}

bool RoomCharas::RoomDark() const {
  const Ref<BrightnessContrastGamma> camBCG = camera_->GetNode().Get<BrightnessContrastGamma>();
  return camBCG && camBCG->IsEnabled();
}

bool RoomCharas::MainCameraActive() const { return camera_->GetNode().IsActive(); }

// Steps each character by her model's state: NONE creates the model, LOADING waits, HIDDEN
// activates it, and SHOWN runs the full control. Each pass handles one state, so a model activated
// now is controlled from a later frame on.
void RoomCharas::CtrlChara(bool other) {
  Frame frame;
  frame.dt = TimeManager::DeltaTime();
  // At 60 frames a second the step is about 0.067, some 15 frames for a whole fade. In a dark room
  // one frame is enough.
  frame.fade = RoomDark() ? 1 : kFadeSpeed * frame.dt;
  const bool moving = moving_ && *moving_;
  // Own characters fade out while a piece is being moved; those of a visited room are not
  // affected.
  frame.permission = other || !(moving || state_.isMove == EditMove::kMove) ? 1 : 0;
  frame.other = other;
  CharaList& list = Charas(other);
  for (const Shared<CharaCtrl>& cc : list) {
    // Tested before the model's state, as a removed character may have no model yet or one that is
    // still loading.
    if (cc->Removed()) {
      CtrlRemoved(*cc, frame.fade);
      continue;
    }
    switch (cc->modelState()) {
      case CharaCtrl::ModelState::NONE:
        CreateModel(*cc, other);
        break;
      case CharaCtrl::ModelState::HIDDEN:
        cc->hdl->SetModelActive(true);
        break;
      case CharaCtrl::ModelState::LOADING:
        break;
      case CharaCtrl::ModelState::SHOWN:
        CtrlShown(*cc, other, frame);
        break;
    }
  }
  // Done after the loop, which would break if its list shrank under it. An entry stays until
  // CtrlRemoved has let go of the model.
  std::erase_if(list, [](const Shared<CharaCtrl>& cc) { return cc->Removed() && !cc->hdl; });
}

void RoomCharas::CtrlRemoved(CharaCtrl& cc, float fade) {
  ClearHeld(cc);
  ClearThrown(cc);
  if (!cc.hdl) return;
  const float alpha = cc.hdl->GetAlpha() - fade;
  if (alpha > 0) {
    cc.hdl->SetAlpha(alpha);
    return;
  }
  // The voice was tied to this model's mouth node, so it is detached before the node is destroyed
  // and while the sheet's name can still be read from the model.
  if (!cc.hdl->loadVoiceCueSheetName.empty()) SoundManager::SetPosition(cc.hdl->loadVoiceCueSheetName, nullptr, 0);
  cc.hdl->GetNode().Destroy();
  cc.hdl = nullptr;
  cc.chara = nullptr;
}

// For a visited room the user's option can turn clothes off, which gives clothes 0 and no
// accessory; own characters ignore the option.
void RoomCharas::CreateModel(CharaCtrl& cc, bool other) {
  const bool clothesShown = !other || DataManager::DmUserInfo().optionData->ViewClothesAffect;
  const int clothes = clothesShown ? cc.chara->equipClothImageId() : 0;
  Shared<OwnedAccessory> accessory =
      cc.chara->dynamicData->dispAccessoryEffect && clothesShown ? cc.chara->dynamicData->accessory : nullptr;
  // The name joins the room's letter, the place number and the character's id: own character 12 at
  // place 3 becomes "M3-12".
  Node& node =
      Node::Create((other ? "O" : "M") + std::to_string(cc.no) + "-" + std::to_string(cc.chara->id), charaBase_);
  CharaModelHandle& model = node.Add<CharaModelHandle>();
  model.Initialize(cc.chara->id, true, false, clothes, clothes >= 1 && cc.chara->equipLongSkirt(), true, false,
                   std::move(accessory));
  FieldFigure::SetUp(model, false, kShadowSize);
  model.PlayAnimation(MYR_STAND_BY, false, 1, 0, 0);
  cc.hdl = model;
}

// Starts the chosen motion if it differs from the one playing, and otherwise runs the voice timer.
// It only proposes voices; CtrlShown decides whether one is heard. A negative voiceTime means that
// a voice was just played, with its length in the value, and a value from zero up is the wait that
// is left.
void RoomCharas::PlayChoice(CharaCtrl& cc, const MotionChoice& choice, const Playing& playing, VoiceList& voices) {
  CharaModelHandle& model = *cc.hdl;
  if (choice.mot != model.GetCurrentAnimation()) {
    float motionSpeed = playing.speed;
    if (ActionCtrl* group = playing.group) {
      // The first member to start a motion while the group's speed is negative sets it, and the
      // others reuse it, so the loops of one group keep the same pace.
      if (group->motSpd < 0) group->motSpd = playing.speed;
      motionSpeed = group->motSpd;
    }
    const bool shown = playing.startAlpha > kShown;
    // Only loops use the varied speed; a motion that plays once runs at 1.
    model.PlayAnimation(choice.mot, choice.loop, choice.loop ? motionSpeed : 1, shown ? kCrossFade : -1,
                        shown ? kPartsCrossFade : -1);
    if (const VoiceList* reaction = ReactionVoicesOf(choice.mot)) voices = *reaction;
  } else if (cc.voiceTime < 0) {
    cc.voiceTime = NextVoiceWait(choice.mot, cc.voiceTime, *random_);
  } else {
    cc.voiceTime -= playing.dt;
    if (cc.voiceTime < 0) {
      // Sets the retry wait before it is known whether the voice will play. If CtrlShown stays
      // silent, this wait remains; if it plays one, it overwrites the value.
      cc.voiceTime = RetryVoiceWait(*random_);
      voices = WithoutRepeat(PeriodicVoicesOf(choice.mot), cc.voice);
    }
  }
}

// One frame of a visible character: find the seat, work out the target opacity, let the action
// kinds choose a motion, move props to match, play the choice, then fade and speak. The props come
// after the choice because they depend on the motion chosen.
void RoomCharas::CtrlShown(CharaCtrl& cc, bool other, const Frame& frame) {
  CharaModelHandle& model = *cc.hdl;
  const float startAlpha = model.GetAlpha();
  // Starts as the current motion, so if no kind replaces it, PlayChoice sees no change and goes on
  // to the voice timer.
  MotionChoice choice{model.GetCurrentAnimation(), model.IsLoopAnimation()};
  const float speed = random_->Range(kLeastSpeed, kMostSpeed);
  VoiceList voices;

  const auto [group, piece, point] = SeatOf(cc.no, Actions(other), Furniture(other));

  float target = 0;
  // Without a seat the target stays 0 and she fades out where she is. Resetting act and idx makes
  // her next seat count as a new one.
  if (!point) {
    cc.act = 0;
    cc.idx = -1;
    cc.spe = cc.tlk = false;
    ClearThrown(cc);
  } else {
    const int act = piece->data->dat->charaActionId();
    const bool alwaysShown = std::ranges::find(kAlwaysShown, act) != kAlwaysShown.end();
    // A negative piece opacity hides her outright. Otherwise she is as visible as the piece, up to
    // the permission: piece 0.4 with permission 1 gives 0.4, and permission 0 gives 0.
    target = piece->alpha < 0 ? 0 : alwaysShown ? frame.permission : std::min(frame.permission, piece->alpha);
    const std::string& name = point->Name();
    // The role is the last letter of the seat's name, so a name ending in "b" gives role 1; an
    // empty name gives 0.
    const int role = name.empty() ? 0 : name.back() - 'a';
    // A new action or role draws new per-seat values and drops what belonged to the old one. This
    // must come before the kinds run, as they are handed cc with these values.
    if (cc.act != act || cc.idx != role) {
      cc.itvl = DrawInterval(*random_);
      cc.act = act;
      cc.idx = role;
      cc.spe = cc.IsSpecial(act);
      cc.tlk = random_->Range(0, 2) == 1;
      ClearThrown(cc);
      ClearHeld(cc);
    }
    Node& node = model.GetNode();
    // Copied each frame, so she stays on her seat when the piece moves or turns.
    node.SetPosition(point->Position());
    node.SetRotation(point->Rotation());

    const KindFrame kind{choice.mot, model.IsPlaying(), frame.dt, random_};
    CtrlCharaActionLoop(cc, choice, kind);
    CtrlCharaActionSynchro(cc, choice, *group, kind);
    CtrlCharaActionAlone(cc, choice, *group, kind);
    CtrlCharaActionSequence(cc, choice, *group, kind);
    CtrlCharaAction1006(cc, choice, *group, kind);
    CtrlCharaAction2006(cc, choice, *group, kind);
    if (cc.act == 1006 || cc.act == 2006) {
      // The game's stick follows her left hand while she plays, and stands upright otherwise.
      const int stick = cc.act == 2006 ? 0 : cc.idx;
      const Ref<Node> wrist = model.GetNodeTransform("j_wrist_l");
      // The hand is followed only once the chosen motion is the one already playing and she is
      // meant to be fully visible.
      if (IsStickMotion(choice.mot, cc.act) && choice.mot == kind.current && target >= 1 && wrist) {
        StickCtrl(*piece, stick, node.InverseTransformPoint(wrist->Position()));
      } else {
        // A negative number asks for the upright pose: stick 0 is sent as -1 and stick 1 as -2, so
        // that stick 0 can be told apart too.
        StickCtrl(*piece, -1 - stick, Vec3(0));
      }
    }
    CtrlCharaActionWanage(cc, choice, *group, kind);
    CtrlCharaActionBall(cc, choice, *group, kind);
    const PropFrame props{*field_, model, *piece, *group, point, target, frame.dt, MainCameraActive(), *random_};
    CtrlThrowItems(cc, choice.mot, props, voices);
    CtrlCharaAction1023(cc.act, choice.mot, *piece, model);
    CtrlCharaEffect(cc, choice.mot, props);
  }

  PlayChoice(cc, choice, {.group = group, .speed = speed, .startAlpha = startAlpha, .dt = frame.dt}, voices);

  // The clamp limits the step in both directions: from 0.5 towards 1 with fade 0.067 it gives
  // 0.567, and a target nearer than one step is met exactly.
  const float alpha = startAlpha + std::clamp(target - startAlpha, -frame.fade, frame.fade);
  model.SetAlpha(alpha);
  // Held items do not fade with her, so they are dropped while she is translucent, including any
  // that CtrlCharaEffect has just made. A voice proposed in such a frame is skipped as well.
  if (alpha < 1) {
    ClearHeld(cc);
  } else if (!voices.empty() && state_.gyroCam) {
    cc.voice = random_->Pick(voices);
    const std::string& sheet = model.loadVoiceCueSheetName;
    SoundManager::SetPosition(sheet, model.GetNodeTransform("j_mouth"), kVoiceDistance);
    SoundManager::PlayVoice(sheet, cc.voice);
    // Stores the length as a negative number for PlayChoice: a voice of 1.5 seconds gives -1.51.
    cc.voiceTime = -kVoiceGap - SoundManager::GetVoiceLength(sheet, cc.voice);
  }
  model.DispAccessory(0, MainCameraActive(), false);
}

// Requests the five effects of a game piece's screen and does nothing for other pieces. EffectTerm
// unloads the same five, so each call needs its counterpart.
void RoomCharas::EffectInit(FurnitureCtrl& piece) {
  if (const ScreenEffects* screen = ScreenOf(piece.data->dat->charaActionId())) {
    for (const std::string_view name :
         {screen->start, screen->loop, screen->ending, screen->endingSecond, screen->idle})
      EffectManager::ReqLoadEffect(std::string(name), AssetManager::OWNER::TreeHouseStage);
  }
}

bool RoomCharas::EffectCheck(const FurnitureCtrl& piece) const {
  const ScreenEffects* screen = ScreenOf(piece.data->dat->charaActionId());
  // A piece without a screen has nothing to wait for.
  if (!screen) return true;
  return std::ranges::all_of(
      std::array{screen->start, screen->loop, screen->ending, screen->endingSecond, screen->idle},
      [](std::string_view name) { return EffectManager::IsLoadFinishEffect(std::string(name)); });
}

void RoomCharas::EffectTerm(FurnitureCtrl& piece) {
  // The shown effect goes before its assets are unloaded. The entry is keyed by the piece's
  // address, so it has to be erased before the piece dies, or a later piece at that address would
  // inherit it.
  if (const auto found = screens_.find(&piece); found != screens_.end()) {
    DropEffect(found->second);
    screens_.erase(found);
  }
  if (const ScreenEffects* screen = ScreenOf(piece.data->dat->charaActionId())) {
    for (const std::string_view name :
         {screen->start, screen->loop, screen->ending, screen->endingSecond, screen->idle})
      EffectManager::UnloadEffect(std::string(name), AssetManager::OWNER::TreeHouseStage);
  }
}

void RoomCharas::StickInit(FurnitureCtrl& piece) { treehouse::StickInit(piece); }

// Brings the effect on a game piece's screen in line with what its group's round asks for, once
// the piece has its model. A piece without a group passes null to WishOf.
void RoomCharas::Effect(FurnitureCtrl& piece, bool other) {
  const int act = piece.data->dat->charaActionId();
  const ScreenEffects* screen = ScreenOf(act);
  if (!screen || !piece.mdl) return;
  const ActionList& groups = Actions(other);
  const auto found = std::ranges::find(groups, piece.no, &ActionCtrl::furniture);
  const ActionCtrl* group = found == groups.end() ? nullptr : &*found;
  // Creates an empty entry on the first call; the reference lets the steps below replace the
  // effect in place.
  Shared<EffectData>& shown = screens_[&piece];
  const ScreenWish wish = WishOf(*screen, act == 1006, group, shown ? std::string_view(shown->EffectName) : "");
  std::string_view wanted = wish.wanted;
  if (shown) {
    // An effect that need not stay is dropped at once and its successor starts in the same frame.
    // One that must stay is left alone until its animation ends, and then the follow-up is wanted.
    if (!wish.keep) {
      DropEffect(shown);
    } else if (shown->IsFinishByAnimation()) {
      DropEffect(shown);
      wanted = wish.afterwards;
    }
  }
  const int stageLayer = GameLayer::kFieldStage;
  if (!shown) {
    shown = EffectManager::InstantiateEffect(std::string(wanted), piece.mdl, stageLayer);
    // If no effect could be made, the entry stays empty and the next call tries again.
    if (shown) shown->PlayEffect();
  }
  if (shown && shown->effectObject) {
    // While the piece is translucent its effect is drawn on the effect layer, and it returns to
    // the stage layer at full opacity. The layer is compared first so that the whole tree is not
    // walked each frame.
    const int layer = piece.alpha < 1 ? GameLayer::kFieldEffect : stageLayer;
    if (shown->effectObject->Layer() != layer) shown->effectObject->SetLayerRecursively(layer);
  }
}

}  // namespace treehouse
