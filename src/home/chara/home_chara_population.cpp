// Who comes into the room, and where each stands: the resident or the group, the walkers and the flyer, and the
// points of a place.
#include <algorithm>

#include "assets/asset_manager.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "engine/base/random.h"
#include "home/chara/home_chara_ctrl.h"
#include "home/furniture/home_furniture_ctrl.h"
#include "render/chara/chara_yaw.h"
#include "render/stage/named_nodes.h"

namespace {

// Before walkers and flyer come in on their own, this many stand at once.
constexpr int kFirstPopulation = 3;
// Copied into moveInterval only when a mover comes in on her own; one who is placed at once leaves
// that interval as it was.
constexpr float kEntryInterval = 1;
// A resident goes to bed in so many of 100 draws when she is awake at the wrong time of day.
constexpr int kBedChance = 60;
// Two points no farther apart than this count as one, since a direction taken between them would
// be meaningless.
constexpr float kNearSamePlace = 0.1F;

}  // namespace

// Chooses one resident and how she stays, then starts her routine on stayLane and records her in
// stayChara. Both happen last, so an early return leaves no resident behind. Only a group goes on
// to draw further candidates.
void HomeCharaCtrl::SetupResident(std::vector<int>& candidates, std::vector<int>& free) {
  stayTime = 0;
  int id = Contains(candidates, stayFriends) ? stayFriends : Pick(candidates);
  int bed = 0;
  // With several beds the last one visited is kept; with none, bed stays 0.
  for (const auto& [place, category] : routes.categoryData) {
    if (category == HomeFurnitureStatic::Category::BED) bed = place;
  }
  CharaCtrl::Kind typ = CharaCtrl::Kind::kAtSpot;
  // The meaning of place depends on typ: a furniture key at furniture, an index into stayData at a
  // spot, and an index into doubleData in a group, whose first member takes 0.
  int place = 0;
  const Shared<CharaStaticData> info = DataManager::DmChara().GetCharaStaticData(id);
  if (id > 0 && info && info->baseData.isNightTypeByHome() != nightTime && Contains(free, bed) &&
      random_->Range(0, 100) < kBedChance) {
    typ = CharaCtrl::Kind::kAtFurniture;
    place = bed;
  } else {
    // Draws 0 to 2 choose free furniture, or a spot when none is free; 3 to 7 choose a spot; 8 and
    // 9 choose a group. A group needs two candidates, so a draw of 8 with a single one gives a
    // spot.
    const int r = random_->Range(0, 10);
    const auto spot = [&] { return random_->Range(0, Count(routes.stayData)); };
    if (r < 3) {
      if (!free.empty()) {
        typ = CharaCtrl::Kind::kAtFurniture;
        place = Pick(free);
      } else {
        place = spot();
      }
    } else if (r < 8 || Count(candidates) < 2) {
      place = spot();
    } else {
      typ = CharaCtrl::Kind::kInGroup;
    }
  }
  // A room without spots to stay at has only its furniture.
  if (typ == CharaCtrl::Kind::kAtSpot && routes.stayData.empty()) id = 0;
  if (typ == CharaCtrl::Kind::kInGroup && routes.doubleData.empty()) id = 0;
  if (id <= 0) return;
  Shared<CharaCtrl> cc = NewRecord(id, typ, place);
  // The skirt is known only once the record exists, so this test follows NewRecord. The record is
  // dropped before it is started or listed.
  if (typ == CharaCtrl::Kind::kAtSpot && cc->longSkirt && routes.stayData.at(place)->Name().ends_with("_sit")) return;
  Start(*stayLane, cc, StayChara(cc));
  stayChara.push_back(cc);
  if (typ != CharaCtrl::Kind::kInGroup) return;
  // Index 0 belongs to the resident already added. Forgetting the newest member before each draw
  // keeps anyone from appearing twice, and the group stays smaller when candidates run out: three
  // positions and two candidates fill only 0 and 1.
  for (int i = 1; i < Count(routes.doubleData); ++i) {
    Forget(candidates, stayChara.back()->id);
    if (candidates.empty()) break;
    Shared<CharaCtrl> friendOf = NewRecord(Pick(candidates), CharaCtrl::Kind::kInGroup, i);
    Start(*stayLane, friendOf, StayChara(friendOf));
    stayChara.push_back(friendOf);
  }
}

// Tries to bring in one walker or flyer. It may return without adding anyone, and it clears ready
// only when it has built a model here; it never sets it to true.
void HomeCharaCtrl::EnterWalker(std::vector<int>& candidates, std::vector<int>& free, bool hasFlyer, bool& ready) {
  const int id = Pick(candidates);
  const Shared<CharaStaticData> info = DataManager::DmChara().GetCharaStaticData(id);
  using enum CharaCtrl::Kind;
  CharaCtrl::Kind typ = kWalker;
  if (!hasFlyer && id > 0 && info && info->baseData.isFlyingTypeByHome())
    typ = random_->Range(0, 2) != 0 ? kFlyer : kWalker;
  if (typ == kFlyer && routes.flyData.empty()) typ = kWalker;
  // For a flyer 0 is a valid index into flyData, while for a walker 0 means that no furniture is
  // free. The check below therefore looks at place for walkers only.
  const int place = typ == kFlyer ? random_->Range(0, Count(routes.flyData)) : (free.empty() ? 0 : Pick(free));
  if (id == 0 || (typ == kWalker && place == 0)) return;
  Shared<CharaCtrl> cc = NewRecord(id, typ, place);
  cc->root = 0;
  // Either she comes in later through her own routine, or, while the room is first filled, a
  // walker's model is made now and put straight at her piece.
  if (ComesInOnHerOwn(isSetup_, stayChara, moveChara)) {
    moveInterval = kEntryInterval;
  } else if (typ == kWalker) {
    const std::string model = CharaModelParam::CreaateByCharaId(id, cc->dress, cc->longSkirt).bodyModelName;
    // Leaving here, before Start and the push, means that a walker whose model still has to be
    // downloaded takes no slot.
    if (AssetManager::IsNeedAssetDownload(AssetManager::PREFIX_PATH_CHARA_MODEL + model)) return;
    cc->chara = MakeChara(id, cc->dress, cc->longSkirt, cc->accessory);
    SetVoiceSheet(*cc);
    Vec3 cp;
    Vec3 tp;
    const float yaw = GetPlacePos(place, cp, tp);
    cc->chara->GetNode().SetLocalPosition(cp);
    CharaYaw::Set(cc->chara->GetNode(), yaw);
    ready = false;
  }
  Start(*moveLane, cc, typ == kWalker ? MoveChara(cc) : FlyChara(cc));
  moveChara.push_back(cc);
}

// Flyers don't count towards the first population. One resident with two walkers makes 3, so the
// next comes in on her own; one resident, one walker and a flyer make 2, so the next is placed at
// once.
bool HomeCharaCtrl::ComesInOnHerOwn(bool isSetup, const std::vector<Shared<CharaCtrl>>& residents,
                                    const std::vector<Shared<CharaCtrl>>& movers) {
  const auto walkers =
      std::ranges::count_if(movers, [](const Shared<CharaCtrl>& cc) { return cc->typ != CharaCtrl::Kind::kFlyer; });
  return isSetup || Count(residents) + walkers >= kFirstPopulation;
}

// Returns the yaw for a place and fills both cp and tp on every path. A positive place is
// furniture, a negative one is the start of route -place, and 0 or anything unresolved falls back
// to the field stage.
float HomeCharaCtrl::GetPlacePos(int place, Vec3& cp, Vec3& tp) const {
  if (place > 0) {
    Ref<Node> model = furnitureCtrl->GetFurnitureModel(place);
    if (!model) {
      if (const Shared<HomePlacementStatic> placement = DataManager::DmHome().GetHomePlacementStaticData(place))
        model = NamedNodes(*fieldStage).Named(placement->locatorName);
    }
    if (model) {
      Ref<Node> start;
      Ref<Node> direction;
      // If several children share an ending, the last one visited wins. A missing child is
      // replaced by the piece itself below.
      for (const Ref<Node>& child : model->Subtree()) {
        const std::string& name = child->Name();
        if (!name.starts_with("pos_obj_")) continue;
        if (name.ends_with("_start")) start = child;
        if (name.ends_with("_direction")) direction = child;
      }
      tp = CharaYaw::Flat((start ? start : model)->Position());
      cp = CharaYaw::Flat((direction ? direction : model)->Position());
      const Vec3 m = model->Position();
      // Without a start child tp equals the flattened position of the piece, the distance is 0,
      // and the node's own yaw is used instead of a computed direction.
      if (glm::distance(CharaYaw::Flat(m), tp) > kNearSamePlace) return CharaYaw::Facing(tp, m);
      return CharaYaw::Of(*(start ? start : model));
    }
  } else if (place < 0 && routes.rootData.contains(-place)) {
    const std::vector<Ref<Node>>& route = routes.rootData.at(-place);
    cp = tp = CharaYaw::Flat(route.front()->Position());
    // The second waypoint supplies the direction, so a route with one point, or two that coincide,
    // gets the default yaw.
    if (route.size() >= 2 && glm::distance(CharaYaw::Flat(route[1]->Position()), cp) > kNearSamePlace)
      return CharaYaw::Facing(route[1]->Position(), route[0]->Position());
    return CharaYaw::kAway;
  }
  cp = tp = CharaYaw::Flat(fieldStage->Position());
  return CharaYaw::kAway;
}

// Keeps the free places whose category may follow that of the current one and draws among them.
// The chosen place leaves the caller's list, so a later call with the same list can't hand it out
// again.
int HomeCharaCtrl::ChangePlace(int place, std::vector<int>& free) {
  const std::vector<HomeFurnitureStatic::Category>& next = RoomRoutes::ChangeCategory(routes.CategoryOf(place));
  const std::vector<int> fits = Where(free, [&](int p) { return Contains(next, routes.CategoryOf(p)); });
  const int chosen = Pick(fits);
  if (chosen > 0) std::erase(free, chosen);
  return chosen;
}
