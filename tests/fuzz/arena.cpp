// The answers of the PvP lobby, the training dojo and the rankings, as the screens get them: the data managers ask, a
// server on this machine answers with the input, their callbacks keep what they read among the sample tables, and the
// lobby's, dojo's and rankings' rules then sort and split it as the screens do. No answer may crash them, nor leave a
// request unfinished.
//
// Input: "<command>\n<body>", for instance "PvP\n{...}" or "TrainingPointRanking\n{...}"; every request that the
// command's sender makes is answered with the body.

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "core/time/time_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/training/data_manager_training.h"
#include "net/command.h"
#include "net/protocol/pvp.h"
#include "pvp/common/ranking_display.h"
#include "pvp/lobby/pvp_enemies.h"
#include "tests/fuzz/sample_client.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/net/client_setup.h"

namespace {

// The sample seasons: the ordinary PvP season, and the dojo's.
constexpr int kPvpSeason = 1;
constexpr int kTrainingSeason = 1;
constexpr int kDeckId = 1;
constexpr int kQuestOneId = 1;
// A request that has not ended by then has lost its way.
constexpr int kMostFrames = 600;

using Difficulty = PvpDynamicData::EnemyInfo::Difficulty;

DataManagerPvp& Pvp() { return DataManager::DmPvp(); }
DataManagerTraining& Training() { return DataManager::DmTraining(); }

// What each command's sender asks.
const std::map<std::string_view, void (*)(), std::less<>>& Senders() {
  static const std::map<std::string_view, void (*)(), std::less<>> senders = {
      {"PvP", [] { Pvp().RequestGetPvpInfo(false, 0); }},
      {"PvPOppUpdateList", [] { Pvp().RequestRefreshEnemyList(kPvpSeason); }},
      {"PvPChalRecovery", [] { Pvp().RequestRecoveryPvpStamina(kPvpSeason); }},
      {"PvPStart", [] { Pvp().RequestActionPvPStart(kPvpSeason, PvpDynamicData::EnemyInfo{}, 1); }},
      {"PvPEnd", [] { Pvp().RequestActionPvPEnd(true, 5, kPvpSeason, 1, Difficulty::NORMAL, 0, 3, 2, 900, 1200); }},
      {"PvPDeckSelect", [] { Pvp().RequestActionPvPDeckSelect(kPvpSeason, kDeckId); }},
      {"TrainingInfo", [] { Training().RequestGetTrainingInfo(); }},
      {"TrainingStart",
       [] { Training().RequestActionTrainingStart(kTrainingSeason, DayOfWeek::Monday, kQuestOneId, kDeckId); }},
      {"TrainingEnd",
       [] {
         Training().RequestActionTrainingEnd(kTrainingSeason, DayOfWeek::Monday,
                                             DataManagerQuest::BattleEndStatus::CLEAR, 12000, 6, 0, 3, 2, 900, 4);
       }},
      {"TrainingLimitRecovery", [] { Training().RequestActionRecoveryPlayNum(kTrainingSeason, DayOfWeek::Monday); }},
      {"TrainingMyScore", [] { Training().RequestGetTrainingMyScore(kTrainingSeason); }},
      {"TrainingRanking", [] { Training().RequestGetTrainingRanking(kTrainingSeason); }},
      {"TrainingPointRanking", [] { Training().RequestGetSeasonTrainingRanking(kTrainingSeason); }},
      {"PelkastatusRanking", [] { DataManager::DmGameStatus().RequestGetPelkaStatusRanking(); }},
  };
  return senders;
}

// The body that the server answers with, set for each input.
std::mutex bodyLock;
std::string body;

LocalServer::Answer Answer(const LocalServer::Request&) {
  const std::scoped_lock hold(bodyLock);
  return {.body = body};
}

fuzz::SampleClient* client = nullptr;
LocalServer* server = nullptr;

// The longest pause before a send that the target lets pass, a frame at a time. An answer's client_wait holds every
// later send of the client, of this input and of the next ones, until another answer changes it: the pause passes at
// once, so that it costs no frames, and an input never finds the client still waiting from an earlier one.
constexpr double kLongestPauseSeconds = 600;

double Pause() { return ORVFW::Http::Command::waitTime(); }

void RunFrameWithoutPause() {
  client->clock.AdvanceFrame();
  if (Pause() > 0 && Pause() <= kLongestPauseSeconds) {
    client->clock.Advance(TimeSpan::FromMilliseconds(static_cast<std::int64_t>(std::ceil(Pause() * 1000))));
  }
  client->world.RunFrame();
}

// What the lobby, the dojo and the rankings make of what was kept.
void ShowScreens() {
  if (const Shared<PvpPackData> pack = Pvp().GetPvpPackDataBySeasonID(kPvpSeason)) {
    if (pack->dynamicData) {
      pack->dynamicData->SortEnemyInfoList();
      const auto& enemies = pack->dynamicData->enemyInfoList;
      for (std::size_t at = 0; at < enemies.size(); ++at) {
        FuzzExpect(enemies[at] != nullptr, "the lobby holds an empty enemy");
        static_cast<void>(pvp::StrengthOf(*enemies[at], {}));
        if (pack->staticData) static_cast<void>(pvp::PointOddsOf(*pack->staticData, enemies[at]->difficulty));
      }
      static_cast<void>(pack->dynamicData->GetSelectorEffect());
      if (pack->staticData) static_cast<void>(pack->GetPvpRankInfo());
    }
  }
  static_cast<void>(Pvp().GetInformationPvpSpecialEffect(true));
  const auto endOf = [](int seasonId) { return Training().GetTrainingEndTime(seasonId); };
  for (int tab = 0; tab < 2; ++tab) {
    static_cast<void>(RankingDisplay::SeasonOfTab(tab, Training().GetSeasonTrainingRankingData(), kTrainingSeason,
                                                  endOf, RankingDisplay::SeasonEndStyle::kDojo));
  }
  if (const auto pack = Training().GetTrainingPackData(); pack && pack->staticData) {
    static_cast<void>(pack->GetRewardDataByScore(12000));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static fuzz::SampleClient sample;
  QuietClient();
  client = &sample;
  static LocalServer local(&Answer);
  server = &local;
  SetUpServerClient(local.Url());
  client->Build();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input(data, size);
  const auto sender = Senders().find(input.kind);
  if (sender == Senders().end()) return -1;
  {
    const std::scoped_lock hold(bodyLock);
    body = input.rest;
  }
  // What a callback throws, the command reports and goes on from.
  Guarded([&] { sender->second(); }, [&] { return std::string(input.kind); });
  int frame = 0;
  for (; frame < kMostFrames && DataManager::IsServerRequesting(); ++frame) RunFrameWithoutPause();
  // A refused answer holds the gate until the player answers its window; the next input starts afresh. A pause
  // longer than the target lets pass holds the client's sends for good, as the server asked.
  if (DataManager::Gate().IsLocked()) {
    DataManager::Gate().Reset();
  } else {
    FuzzExpect(frame < kMostFrames || !(Pause() <= kLongestPauseSeconds), "a request is not over");
  }
  Guarded([] { ShowScreens(); }, [] { return std::string("the screens"); });
  return 0;
}
