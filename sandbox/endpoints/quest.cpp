// Quest progress, the quests that are only a story, and what becomes of a battle that was interrupted.
#include "data/mst/mst_quest.h"
#include "sandbox/rules/quests.h"

namespace sandbox {
namespace {

constexpr int kGiveUp = 0;
constexpr int kOtherBattleError = 1;
constexpr int kEndTypeClear = 1;
constexpr int kEveryMission = 0b111;
constexpr int kBeforeStory = 1;
constexpr int kAfterStory = 2;
// The story archive's replay of a quest's story.
constexpr int kReplay = 0;
constexpr int kLeastHash = 1;
constexpr int kHashesEnd = 1'000'000'000;

// Battles start in a later version of the server; until then only a story may be played as a quest.
const MstQuestQuestoneData& StoryOnlyQuest(Call& call, int questId) {
  const MstQuestQuestoneData* row = call.server.master.Find(&MstQuestQuestoneData::questOneId, questId);
  Require(row != nullptr, "沒有這個關卡");
  Require(row->storyOnly != 0, "這個關卡的戰鬥尚未開放");
  return *row;
}

void OnQuest(Call& call, const QuestRequest&, QuestResponse& response) {
  UpdateQuests(call);
  response.quests = call.GetAccount().quest.progress;
}
SERVE(Quest);

void OnQuestStart(Call& call, const QuestStartRequest& request, QuestStartResponse& response) {
  StoryOnlyQuest(call, request.quest_id);
  UpdateQuests(call);
  Require(FindProgress(call, request.quest_id) != nullptr, "關卡尚未開放");
  QuestState& state = call.GetAccount().quest;
  state.started_story = request.quest_id;
  state.started_story_hash = response.hash_id = call.server.random.Range(kLeastHash, kHashesEnd);
  response.start_time = call.now;
}
SERVE(QuestStart);

// Only the end of the story last started counts, and only once: its rewards can never come twice.
void OnQuestEnd(Call& call, const QuestEndRequest& request, QuestEndResponse& response) {
  StoryOnlyQuest(call, request.quest_id);
  QuestState& state = call.GetAccount().quest;
  Require(request.end_type == kEndTypeClear, "故事關卡只能通關");
  Require(state.started_story_hash != 0 && request.hash_id == state.started_story_hash &&
              request.quest_id == state.started_story,
          "關卡尚未開始");
  state.started_story = 0;
  state.started_story_hash = 0;
  response.item_presentbox = RecordClear(call, request.quest_id, request.eval & kEveryMission);
  response.result_quest = kEndTypeClear;
  response.quests = call.GetAccount().quest.progress;
}
SERVE(QuestEnd);

// Told for the record only; nothing changes. The story archive's replays tell of theirs as of neither story.
void OnStorySkip(Call& call, const StorySkipRequest& request, StorySkipResponse&) {
  Require(call.server.master.Find(&MstQuestQuestoneData::questOneId, request.quest_id) != nullptr, "沒有這個關卡");
  Require(request.story_type == kBeforeStory || request.story_type == kAfterStory || request.story_type == kReplay,
          "故事種類不正確");
}
SERVE(StorySkip);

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
