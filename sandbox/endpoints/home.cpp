// The home check, the room's furniture, and the links behind the home's banners.
#include "data/mst/mst_home.h"
#include "sandbox/rules/daily_gifts.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"
#include "sandbox/rules/new_player.h"
#include "sandbox/rules/present_box.h"
#include "sandbox/rules/tree_house_machine.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

// The furniture categories whose places may stay empty: ornaments, carpets and windows.
constexpr std::array kOptionalCategories{3, 8, 9};

void OnHomeCheck(Call& call, const HomeCheckRequest& request, HomeCheckResponse& response) {
  Account& account = call.GetAccount();
  LearnTotalStatus(call, request.pelkastatus);

  // During the tutorial last_visit is left as it is, so the first check after the tutorial can
  // still count as the first visit of that day.
  const bool isInTutorial = account.holdings.player.tutorial_step != kLastTutorialStep;
  // The comparison is strict: a visit at 23:00 yesterday lies before the start of today and opens
  // the bonuses, one at the very start of today does not.
  if (!isInTutorial && account.home.last_visit < StartOfDay(call.now)) {
    // Noted with the grants, so any further check on the same day takes the other branch and only
    // reports the draws left.
    account.home.last_visit = call.now;
    response.bonuses = GrantLoginBonuses(call);
    response.roulette_data = SpinRoulette(call);
    CountForMissions(call, MissionGoal::kLoginDay);
  } else {
    response.roulette_data = RouletteDrawsLeft(call);
  }
  MeasureMissions(call);
  // Ended presents go before the count, and the count comes after the login bonuses, so the number
  // shown matches the box as this call leaves it.
  DropEndedPresents(call);
  response.assets.present_num = Count(account.presents);
  response.master_room_stamp_flg = account.tree_house.unread_stamps > 0 ? 1 : 0;
  response.master_room_machine_nextsecond = MachineNextSecond(call, account);
}
SERVE(HomeCheck);

// Refuses a piece that does not belong in its place. The place decides the category, and the piece
// must be of that category and held by the player.
void CheckFits(Call& call, const Furniture& wanted) {
  MasterData& master = call.server.master;
  const int category = master.At(&MstHomePlacementData::positionId, wanted.placement_id).enableFurnitureCategory;
  // Furniture id 0 asks for an empty place. It returns here because 0 names no piece to look up
  // below.
  if (wanted.furniture_id == 0) return Require(Contains(kOptionalCategories, category), "這個位置不能空著");
  Require(master.At(&MstHomeFurnitureData::id, wanted.furniture_id).category == category, "這件家具不能放在這裡");
  Require(CountOf(call.GetHoldings(), wanted.furniture_id) > 0, "未持有此家具");
}

void OnFurnitureChange(Call& call, const FurnitureChangeRequest& request, FurnitureChangeResponse& response) {
  std::vector<Furniture>& room = call.GetAccount().home.furnitures;
  bool hasChanged = false;
  for (const Furniture& wanted : request.furnitures) {
    CheckFits(call, wanted);
    // Looked up anew for each piece, since adding a place to the vector can move the others and
    // leave an older pointer dangling.
    Furniture* place = FindWhere(room, [&](const Furniture& held) { return held.placement_id == wanted.placement_id; });
    if (!place) place = &room.emplace_back(Furniture{.placement_id = wanted.placement_id});
    // The exchange stores the new piece and yields the old one. Going from 5 to 7 counts as a
    // change, 5 to 5 does not, and a change found earlier in the loop stays noted.
    hasChanged |= std::exchange(place->furniture_id, wanted.furniture_id) != wanted.furniture_id;
  }
  // One request counts once, however many places it changes, and sending the same room again
  // counts nothing.
  if (hasChanged) CountForMissions(call, MissionGoal::kFurnitureChange);
  response.placement_result = 1;
}
SERVE(FurnitureChange);

void OnFriendInvite(Call& call, const FriendInviteRequest&, FriendInviteResponse& response) {
  response.invite_url = call.server.rootUrl + "web/invite";
}
SERVE(FriendInvite);

void OnCollaboURL(Call& call, const CollaboURLRequest&, CollaboURLResponse& response) {
  response.collabo_url = call.server.rootUrl + "web/collabo";
}
SERVE(CollaboURL);

}  // namespace
}  // namespace sandbox
