/*
 * Fills the room frame by frame and manages the characters' records, models and voice sheets from
 * Setup to TearDown. Update goes first and rebuilds the shared candidates, free places and ready
 * flag; the follow-ups of the three lanes then work on them in order: view character, residents,
 * walkers. SettleList strikes held places off the free list and removes records whose behaviour
 * has ended, and Arrivals comes last, giving out new places and letting characters in. A record's
 * behaviour is replaced by filling its ctrl.next, which Behaviours picks up.
 */
#include "home/chara/home_chara_ctrl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "engine/base/random.h"
#include "engine/base/together.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "home/chara/chara_lane.h"
#include "home/chara/chara_picking.h"
#include "home/furniture/home_furniture_ctrl.h"
#include "render/chara/chara_yaw.h"
#include "render/chara/field_figure.h"
#include "render/effects/effect_manager.h"

namespace {

constexpr auto kOwner = AssetManager::OWNER::HomeChara;
// At most this many characters share the room.
constexpr int kMostInRoom = 5;
// Seconds put on moveInterval when a walker or flyer is removed; nobody new enters until the
// countdown falls below 0.
constexpr float kAfterLeaving = 3;
// Seconds before a resident at furniture looks for another place.
constexpr float kStayLimit = 300;
constexpr float kShadowSize = 0.6F;
constexpr float kNoVoice = 0.1F;
constexpr float kFadeDistance = 0.3F;
constexpr float kCrowdLeast = 0.15F;
constexpr float kCrowdAngle = 45;

}  // namespace

void HomeCharaCtrl::Init(Node& stage, gfx::Camera& camera, HomeFurnitureCtrl& furniture) {
  fieldStage = stage;
  fieldCamera = camera;
  furnitureCtrl = furniture;
  FieldFigure::ShowOn(camera);
  // A source given earlier through SetRandom is kept.
  if (!random_) random_ = &GameRandom();
  // A repeated Init renews the references above but must not add the lanes and their follow-ups a
  // second time.
  if (viewLane) return;
  viewLane = GetNode().Add<CharaLane>();
  stayLane = GetNode().Add<CharaLane>();
  moveLane = GetNode().Add<CharaLane>();
  viewLane->SetFollowUp({this, &HomeCharaCtrl::AfterView});
  stayLane->SetFollowUp({this, &HomeCharaCtrl::AfterResidents});
  moveLane->SetFollowUp({this, &HomeCharaCtrl::AfterWalkers});
}

std::vector<Shared<CharaCtrl>> HomeCharaCtrl::Characters() const {
  std::vector<Shared<CharaCtrl>> all = stayChara;
  Append(all, moveChara);
  return all;
}

bool HomeCharaCtrl::IsFading() const {
  std::vector<Shared<CharaCtrl>> all = Characters();
  if (viewChara) all.push_back(viewChara);
  // A record whose model has not been made yet does not count as fading.
  return std::ranges::any_of(all, [](const Shared<CharaCtrl>& cc) { return cc->chara && cc->chara->GetAlpha() < 1; });
}

// Gives 0, which stands for no choice, when the list is empty.
int HomeCharaCtrl::Pick(const std::vector<int>& list) { return list.empty() ? 0 : random_->Pick(list); }

void HomeCharaCtrl::Setup(const std::vector<HomeFurnitureMapping>& map, Shared<CharaPackData> view, bool night,
                          int stayFriendsId) {
  // The clocks in Update stand still until Arrivals finds the room ready and sets this again.
  isSetup_ = false;
  for (const std::string& icon : emotionIcon) EffectManager::ReqLoadEffect(icon, kOwner);
  EffectManager::ReqLoadEffect(strokeEffName, kOwner);
  isIcon = touchOut = strokeOk = false;
  touchId = contactId = 0;
  noOpeTim = 0;
  strokeAmount = strokeEff = -1;
  strokePos = Vec2(0);
  // Only the address is kept, so the caller's map must outlive the visit; Update reads it anew
  // each frame and so follows furniture edits.
  furnitureMap = &map;
  nightTime = night;
  // Must be set before NewRecord below, which looks up the owned character's costume through this
  // map.
  charaList = &DataManager::DmChara().GetUserCharaMap();
  contactList.clear();
  // Only contacts whose item the player owns for this character are kept; without dynamicData the
  // list stays empty.
  if (view && view->dynamicData) {
    const OrderedSet<int>& owned = view->dynamicData->haveContactItemIdList;
    for (const Contact& contact : DataManager::DmChara().GetContactByChara(view->id)) {
      if (owned.contains(contact->GetId())) contactList.push_back(contact);
    }
  }
  stayChara.clear();
  moveChara.clear();
  viewChara = nullptr;
  if (view) viewChara = NewRecord(view->id, CharaCtrl::Kind::kAtFurniture, 0);
  viewContact.clear();
  // Below 0 means no wait, so the first walkers need not sit out the pause that follows a
  // departure.
  moveInterval = -1;
  stayFriends = stayFriendsId;
  // Has to come before Update, which drops every place that has no entry in routes.rootData.
  routes = RoomRoutes::Read(*fieldStage, ValuesOf(DataManager::DmHome().GetHomePlacementStaticMap()));
  // The room's frame once, before any character has routines of her own.
  Update();
  AfterView();
  AfterResidents();
  AfterWalkers();
}

void HomeCharaCtrl::TearDown() {
  for (const Shared<CharaCtrl>& cc : Characters()) DestChara(*cc);
  if (viewChara) DestChara(*viewChara);
  stayChara.clear();
  moveChara.clear();
  // With this and furnitureMap null, Update yields empty candidates and free places, and IsOwned
  // answers false.
  charaList = nullptr;
  contactList.clear();
  viewContact.clear();
  routes = {};
  furnitureMap = nullptr;
  viewChara = nullptr;
  viewPos = nullptr;
  isSetup_ = isIcon = false;
  for (const std::string& icon : emotionIcon) EffectManager::UnloadEffect(icon, kOwner);
  EffectManager::UnloadEffect(strokeEffName, kOwner);
}

// Breaks the ownership loops between records and their coroutines. Unlike TearDown, it neither
// unloads sheets nor destroys model nodes.
void HomeCharaCtrl::OnDestroy() {
  std::vector<Shared<CharaCtrl>> all = Characters();
  if (viewChara) all.push_back(viewChara);
  for (const Shared<CharaCtrl>& cc : all) {
    cc->routines.Stop();
    // A behaviour or a voice's load that waits for her next frame holds her: it goes with her routines.
    cc->ctrl = {};
    for (CharaCtrl::VoiceSheet& sheet : cc->voiceSheet) sheet.loader = {};
  }
}

Shared<CharaCtrl> HomeCharaCtrl::NewRecord(int id, CharaCtrl::Kind typ, int place) const {
  auto cc = MakeShared<CharaCtrl>();
  cc->id = id;
  cc->typ = typ;
  cc->place = place;
  // For a character who is not owned, the record keeps its default costume fields.
  if (const Shared<CharaPackData> chara = OwnedChara(id)) {
    cc->dress = chara->equipClothImageId();
    cc->longSkirt = chara->equipLongSkirt();
    if (chara->dynamicData->dispAccessoryEffect) cc->accessory = chara->dynamicData->accessory;
  }
  return cc;
}

bool HomeCharaCtrl::IsLoaded(const CharaCtrl& cc) const { return cc.chara && cc.chara->IsFinishInitialize(); }

void HomeCharaCtrl::Forget(std::vector<int>& candidates, int id) const {
  for (const int same : DataManager::DmChara().GetSameCharaList(id, true)) std::erase(candidates, same);
  // Erased separately, so the id goes whether or not the list of same characters contains it.
  std::erase(candidates, id);
}

void HomeCharaCtrl::Start(CharaLane& lane, const Shared<CharaCtrl>& cc, Routine behaviour) {
  lane.StartBeforeUpdate(cc->routines, Together(DressUps(cc), Behaviours(cc, std::move(behaviour)), VoiceLoads(cc)));
}

Routine HomeCharaCtrl::DressUps(Shared<CharaCtrl> cc) {
  // From her next frame on: she has just been dressed as her owner has her.
  for (;;) {
    co_await NextFrame();
    // TakeDress notes the new costume as it returns true, so one change leads to one DressUp. A
    // costume changed again while DressUp runs is caught by the next pass.
    if (!TakeDress(*cc)) continue;
    cc->dressup = true;
    co_await DressUp(cc);
    cc->dressup = false;
  }
}

Routine HomeCharaCtrl::Behaviours(Shared<CharaCtrl> cc, Routine behaviour) {
  for (;;) {
    // The room's next one drops this one before its next step.
    cc->ctrl.running = true;
    // Filling ctrl.next makes the condition false and ends the current behaviour early. If the
    // behaviour ends by itself with nothing queued, running turns false and SettleList may remove
    // the record.
    co_await TogetherWhile({this, [cc] { return !cc->ctrl.next; }}, std::move(behaviour));
    cc->ctrl.running = false;
    co_await Until([cc] { return static_cast<bool>(cc->ctrl.next); });
    behaviour = std::move(cc->ctrl.next);
  }
}

Routine HomeCharaCtrl::VoiceLoads(Shared<CharaCtrl> cc) {
  // A sheet asked for as she comes in loads from her next frame on; one asked for in a later frame of her behaviour, in
  // that frame.
  co_await NextFrame();
  co_await Until([cc] { return !cc->voiceSheet.empty(); });
  std::vector<Routine> loads;
  // One load for each sheet present at this moment; a sheet added to the record later would not be
  // picked up here.
  for (std::size_t index = 0; index < cc->voiceSheet.size(); ++index) loads.push_back(VoiceLoad(cc, index));
  co_await Together(std::move(loads));
}

Routine HomeCharaCtrl::VoiceLoad(Shared<CharaCtrl> cc, std::size_t index) {
  // Reached by index, so the sheet list must not shrink while a load is pending; DestChara
  // therefore stops the routines before it clears the list.
  co_await std::move(cc->voiceSheet.at(index).loader);
  cc->voiceSheet.at(index).loaded = true;
}

void HomeCharaCtrl::Update() {
  const float dt = TimeManager::DeltaTime();
  if (isSetup_) {
    noOpeTim += dt;
    moveInterval -= dt;
    stayTime += dt;
  }
  isIcon =
      std::ranges::all_of(emotionIcon, [](const std::string& icon) { return EffectManager::IsLoadFinishEffect(icon); });
  // Starts from all owned characters each frame; Arrivals then strikes out those in the room
  // through Forget.
  candidates = charaList ? KeysOf(*charaList) : std::vector<int>{};
  freePlaces.clear();
  for (const HomeFurnitureMapping& entry : furnitureMap ? *furnitureMap : std::vector<HomeFurnitureMapping>{}) {
    if (entry.furnitureId != HomeFurnitureMapping::NONE_FURNITURE_ID && routes.rootData.contains(entry.placementId))
      freePlaces.push_back(entry.placementId);
  }
  // Assumed true at the start of the frame, then lowered by Arrivals when a character it waits for
  // is still loading.
  ready = true;
}

void HomeCharaCtrl::AfterView() {
  if (viewChara && viewChara->chara) SetAlpha(*viewChara->chara);
  CheckCrowding();
}

void HomeCharaCtrl::AfterResidents() { SettleList(stayChara, false); }

void HomeCharaCtrl::AfterWalkers() {
  SettleList(moveChara, true);
  Arrivals();
}

void HomeCharaCtrl::Arrivals() {
  std::vector<int>& free = freePlaces;
  for (const Shared<CharaCtrl>& cc : stayChara) {
    if (!IsLoaded(*cc)) ready = false;
    Forget(candidates, cc->id);
    if (cc->typ != CharaCtrl::Kind::kAtFurniture) continue;
    // A negative place is one that SettleList found no longer free. The time limit moves only a
    // resident who neither sleeps nor sits. For example, -4 asks ChangePlace for a successor to
    // place 4.
    if (cc->place < 0 || (stayTime > kStayLimit && !cc->slp && !cc->sit)) {
      const int next = ChangePlace(std::abs(cc->place), free);
      if (next > 0) {
        cc->place = next;
      } else if (cc->place < 0) {
        // Nothing was found for the lost place. Setting 0 keeps the search from being repeated
        // every frame.
        cc->place = 0;
      }
      // The clock is shared by all residents, so after this reset those later in the list no
      // longer exceed the limit in this pass.
      stayTime = 0;
    }
  }
  bool hasFlyer = false;
  for (const Shared<CharaCtrl>& cc : moveChara) {
    // Unlike residents, movers hold the room back only when direct is set and their model exists
    // but has not finished loading.
    if (cc->direct && cc->chara && !cc->chara->IsFinishInitialize()) ready = false;
    Forget(candidates, cc->id);
    if (cc->typ == CharaCtrl::Kind::kWalker && cc->place < 0) {
      const int next = random_->Range(0, 2) != 0 ? ChangePlace(-cc->place, free) : 0;
      if (next > 0) {
        cc->place = next;
        // Queued rather than started: Behaviours drops her present behaviour and goes on with this
        // walk.
        cc->ctrl.next = MoveChara(cc);
      } else {
        cc->place = 0;
      }
    }
    if (cc->typ == CharaCtrl::Kind::kFlyer) hasFlyer = true;
  }

  if (viewChara) {
    if (!viewChara->chara) Start(*viewLane, viewChara, ViewChara(viewChara));
    if (ready && IsLoaded(*viewChara)) isSetup_ = true;
    // In the view mode no residents or walkers are ever let in.
    return;
  }
  if (!furnitureCtrl->isSetup()) return;
  if (stayChara.empty()) {
    SetupResident(candidates, free);
    // Newly made residents may still be loading, and ready was worked out before they came, so the
    // room waits at least one more frame to count as set up.
    if (!stayChara.empty()) return;
  } else if (Count(moveChara) < kMostInRoom - Count(stayChara) && moveInterval < 0) {
    EnterWalker(candidates, free, hasFlyer, ready);
  }
  if (ready) isSetup_ = true;
}

void HomeCharaCtrl::CheckCrowding() {
  std::vector<Shared<CharaCtrl>> walking;
  for (const Shared<CharaCtrl>& cc : stayChara) {
    // Only records with colli below 0 are measured. They are collected before any value is
    // written, so characters due in the same frame all see each other.
    if (cc->typ == CharaCtrl::Kind::kAtFurniture && !cc->slp && !cc->sit && cc->chara && cc->colli < 0)
      walking.push_back(cc);
  }
  for (const Shared<CharaCtrl>& cc : moveChara) {
    if (cc->typ == CharaCtrl::Kind::kWalker && cc->chara && cc->colli < 0) walking.push_back(cc);
  }
  for (const Shared<CharaCtrl>& cc : walking) {
    cc->colli = 1;
    Node& node = cc->chara->GetNode();
    const float yaw = CharaYaw::Of(node);
    for (const Shared<CharaCtrl>& other : walking) {
      if (other == cc) continue;
      const Vec3 there = other->chara->GetNode().Position();
      const float m = glm::distance(CharaYaw::Flat(node.Position()), CharaYaw::Flat(there)) * 0.5F;
      // Skips pairs 0.3 or less apart and anyone no nearer than the closest found so far. As colli
      // starts at 1, only characters less than 2 units away matter.
      if (m <= kCrowdLeast || m >= cc->colli) continue;
      const float toward = CharaYaw::Facing(node.Position(), there);
      // The angle that counts as ahead widens as the other comes closer: at a distance of 1, m is
      // 0.5 and the limit 22.5 degrees; at 0.4, m is 0.2 and the limit 36 degrees.
      if (std::abs(CharaYaw::Delta(yaw, toward)) < (1 - m) * kCrowdAngle) cc->colli = m;
    }
    CharaYaw::Set(node, yaw);
  }
}

void HomeCharaCtrl::SettleList(std::vector<Shared<CharaCtrl>>& list, bool isWalkers) {
  std::vector<int>& free = freePlaces;
  std::vector<Shared<CharaCtrl>> gone;
  for (const Shared<CharaCtrl>& cc : list) {
    if (!cc->ctrl) {
      // Removal waits until a costume change in progress is over.
      if (!cc->dressup) gone.push_back(cc);
    } else if (cc->HoldsPlace()) {
      // A resident asleep leaves her place to the walkers.
      const bool isFree = Contains(free, cc->place);
      // The minus sign marks the place as lost, because its furniture is gone or someone settled
      // earlier this frame holds it, while still telling Arrivals which place it was.
      if (!isFree && cc->place > 0) cc->place = -cc->place;
      // Struck off at once, so that later records and the walkers, settled after the residents,
      // find it taken. A walker's place is struck off even when its sign is negative.
      if (isWalkers || (isFree && !cc->slp)) std::erase(free, std::abs(cc->place));
    }
    if (cc->chara) SetAlpha(*cc->chara);
  }
  // Removal is done after the loop, since erasing from the list would upset the iteration above;
  // the copies in gone keep the records alive meanwhile.
  for (const Shared<CharaCtrl>& cc : gone) {
    DestChara(*cc);
    std::erase(list, cc);
    if (isWalkers && moveInterval < 0) moveInterval = kAfterLeaving;
  }
}

Ref<CharaModelHandle> HomeCharaCtrl::MakeChara(int id, int dress, bool longSkirt,
                                               const Shared<OwnedAccessory>& accessory) {
  auto& model = Node::Create("Chara" + std::to_string(id), GetNode()).Add<CharaModelHandle>();
  model.Initialize(id, true, false, dress, longSkirt, false, true, accessory);
  FieldFigure::SetUp(model, true, kShadowSize);
  model.PlayAnimation(ActKey::H_HOM_WAIT0, true, 1, 0, 0);
  model.DispAccessory(0, true, false);
  return model;
}

void HomeCharaCtrl::SetVoiceSheet(CharaCtrl& cc) {
  std::vector<int> ids{cc.id};
  const Shared<CharaStaticData> info = DataManager::DmChara().GetCharaStaticData(cc.id);
  if (info) {
    // Voices of the original character and of synonyms are added only if the player owns them; her
    // own sheet is in the list regardless.
    if (info->baseData.OriginalId != 0 && IsOwned(info->baseData.OriginalId)) ids.push_back(info->baseData.OriginalId);
    for (const int synonym : info->baseData.SynonymIdSet) {
      if (IsOwned(synonym)) ids.push_back(synonym);
    }
  }
  for (const int id : ids) {
    std::string sheet = SoundManager::CharaIdToSheet(id);
    cc.voiceSheet.push_back({sheet, SoundManager::LoadCueSheetWithDownload(sheet)});
  }
}

float HomeCharaCtrl::PlayVoice(CharaCtrl& cc, const std::string& type) {
  std::vector<std::string> loaded;
  for (const CharaCtrl::VoiceSheet& sheet : cc.voiceSheet) {
    if (sheet.loaded) loaded.push_back(sheet.sheet);
  }
  // Until some sheet has loaded there is no sound, and a short positive length is given instead of
  // 0.
  if (loaded.empty()) return kNoVoice;
  const std::string& sheet = random_->Pick(loaded);
  SoundManager::PlayVoiceByTypeName(sheet, type);
  // The length must come from the sheet that was picked, since the same type can differ in length
  // between sheets.
  return SoundManager::GetVoiceLengthByTypeName(sheet, type);
}

void HomeCharaCtrl::DestChara(CharaCtrl& cc) {
  for (const CharaCtrl::VoiceSheet& sheet : cc.voiceSheet) SoundManager::UnloadCueSheet(sheet.sheet);
  cc.routines.Stop();
  cc.voiceSheet.clear();
  // A queued behaviour holds the record, so it is dropped here to let the record be freed.
  cc.ctrl = {};
  cc.dressup = false;
  if (cc.chara) cc.chara->GetNode().Destroy();
  cc.chara = nullptr;
}

void HomeCharaCtrl::SetAlpha(CharaModelHandle& model) const {
  const Vec3 d = model.GetNode().Position() - fieldCamera->GetNode().Position();
  // Height is ignored and the ground distance stays squared. With a nearClip of 0.1, a squared
  // distance of 0.25 gives alpha 0.5, and 0.4 or more gives 1.
  model.SetAlpha(std::clamp((d.x * d.x + d.z * d.z - fieldCamera->nearClip) / kFadeDistance, 0.0F, 1.0F));
}

bool HomeCharaCtrl::TakeDress(CharaCtrl& cc) const {
  const Shared<CharaPackData> chara = OwnedChara(cc.id);
  // Only the costume id is compared, so a changed accessory alone is not taken up until the
  // costume changes too.
  if (!cc.chara || !chara || cc.dress == chara->equipClothImageId()) return false;
  cc.dress = chara->equipClothImageId();
  cc.longSkirt = chara->equipLongSkirt();
  cc.accessory = chara->dynamicData->dispAccessoryEffect ? chara->dynamicData->accessory : nullptr;
  return true;
}

int HomeCharaCtrl::OnTap(Vec2 tap, float dist, bool outchk) {
  std::vector<Shared<CharaCtrl>> touchable;
  const auto consider = [&](const Shared<CharaCtrl>& cc) {
    if (cc && IsOwned(cc->id) && IsLoaded(*cc) && cc->busy != CharaCtrl::Busy::kUntouchable) touchable.push_back(cc);
  };
  consider(viewChara);
  for (const Shared<CharaCtrl>& cc : Characters()) consider(cc);
  touchId = 0;
  for (const Shared<CharaCtrl>& cc : touchable) {
    const Vec3 hit = CharaPicking::CheckChara(*fieldCamera, *cc->chara, tap);
    // Each hit lowers dist, so the nearest character wins whatever the order: with hits at 6 and
    // then 4, the second replaces the first. On a tie the one considered first stays.
    if (hit.z >= 0 && hit.z < dist) {
      touchId = cc->busy != CharaCtrl::Busy::kIdle ? -cc->id : cc->id;
      dist = hit.z;
    }
  }
  touchOut = outchk && touchId == 0;
  return touchId;
}

CharaStat HomeCharaCtrl::GetCharaStat(int charaId) const {
  using enum CharaStat;
  const auto usable = [&](const CharaCtrl& cc) {
    return cc.chara && cc.busy != CharaCtrl::Busy::kUntouchable && CharaPicking::IsViewChara(*fieldCamera, *cc.chara);
  };
  for (const Shared<CharaCtrl>& cc : stayChara) {
    if (cc->id == charaId) return !usable(*cc) ? kUntouchable : cc->slp ? kAsleep : kStaying;
  }
  for (const Shared<CharaCtrl>& cc : moveChara) {
    if (cc->id == charaId) return usable(*cc) ? kMoving : kUntouchable;
  }
  // Also the answer for the view character, who is in neither list.
  return kUntouchable;
}

Vec2 HomeCharaCtrl::deltaPosition(Vec2 delta, Vec2 screen) {
  const float w = std::max(screen.x, screen.y);
  const float h = std::min(screen.x, screen.y);
  constexpr float kWide = 1.0F / 16;
  constexpr float kHigh = 1.0F / 9;
  // The side that limits a 16:9 picture sets the scale. At 2400 by 1080, 150 is not below 120, so
  // it is 720 / 1080 and a drag of 30 becomes 20; at 2048 by 1536 it is 1280 / 2048. Using the
  // longer side as width gives portrait screens the same scale.
  const float scale = w * kWide < h * kHigh ? 1280 / w : 720 / h;
  return delta * scale;
}
