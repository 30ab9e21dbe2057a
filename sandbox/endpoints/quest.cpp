// Quest progress, and what becomes of a battle that was interrupted.
#include "sandbox/rules/quests.h"

namespace sandbox {
namespace {

constexpr int kGiveUp = 0;
constexpr int kOtherBattleError = 1;

void OnQuest(Call& call, const QuestRequest&, QuestResponse& response) {
  UpdateQuests(call);
  response.quests = call.GetAccount().quest.progress;
}
SERVE(Quest);

void OnQuestReStartCheck(Call& call, const QuestReStartCheckRequest& request, QuestReStartCheckResponse& response) {
  const std::int64_t running = call.GetAccount().quest.running_battle;
  response.questing = running != 0;
  if (running != 0 && request.hash_id != running) response.error_type = kOtherBattleError;
}
SERVE(QuestReStartCheck);

void OnQuestReStart(Call& call, const QuestReStartRequest& request, QuestReStartResponse&) {
  std::int64_t& running = call.GetAccount().quest.running_battle;
  Require(request.restart_type == kGiveUp || running != 0, "沒有進行中的戰鬥");
  if (request.restart_type == kGiveUp) running = 0;
}
SERVE(QuestReStart);

}  // namespace
}  // namespace sandbox
