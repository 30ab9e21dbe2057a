// Mission lists and their rewards.
#include "sandbox/rules/missions.h"
#include "sandbox/rules/prizes.h"

namespace sandbox {
namespace {

// Handed over with each reward, as the label of the prize.
constexpr const char* kMissionLabel = "任務獎勵";

void OnMissionList(Call& call, const MissionListRequest& request, MissionListResponse& response) {
  for (const MissionRule& rule : OpenMissions(call)) {
    // Open missions of a type the client did not ask for are passed over.
    if (!Contains(request.mission_types, static_cast<int>(rule.type))) continue;
    response.missions.push_back(ProgressOf(call.GetAccount(), rule));
  }
}
SERVE(MissionList);

// Special missions have a command of their own, whose answer shows what was drawn.
std::vector<GachaResult> Claim(Call& call, const std::vector<AcceptMission>& claims, bool special) {
  std::vector<GachaResult> prizes;
  for (const AcceptMission& claim : claims) {
    const MissionRule rule = ClaimMission(call, claim);
    // Works in both directions: the special command refuses an ordinary mission, and the ordinary
    // command refuses a special one.
    Require((rule.type == MissionType::kSpecial) == special, "任務種類不正確");
    // What would pass its holding limit waits in the present box.
    if (auto prize = GrantPrizeOrKeep(call, rule.rewardItemId, rule.rewardItemNum, kMissionLabel)) {
      // Only a reward that comes back with a result is listed, so the list can be shorter than the
      // claims.
      prizes.push_back(std::move(*prize));
    }
  }
  // Measured once, after the last reward, so that missions are judged by the holdings that all the
  // rewards together have left.
  MeasureMissions(call);
  return prizes;
}

void OnMissionBonusAccept(Call& call, const MissionBonusAcceptRequest& request, MissionBonusAcceptResponse& response) {
  // The drawn prizes are dropped, as this answer reports only the number of presents.
  Claim(call, OrEmpty(request.accept_mission_list), false);
  // Counted after the claims, since a reward over its limit has just gone into the box.
  response.assets.present_num = Count(call.GetAccount().presents);
  response.accept_result = 1;
}
SERVE(MissionBonusAccept);

void OnMissionBonusSpecialAccept(Call& call, const MissionBonusSpecialAcceptRequest& request,
                                 MissionBonusSpecialAcceptResponse& response) {
  // The same path as the ordinary claim, but here the prizes are part of the answer.
  response.gacha_result = Claim(call, OrEmpty(request.accept_mission_list), true);
  response.assets.present_num = Count(call.GetAccount().presents);
  response.accept_result = 1;
}
SERVE(MissionBonusSpecialAccept);

}  // namespace
}  // namespace sandbox
