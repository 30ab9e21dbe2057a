#include <gmock/gmock.h>

#include "net/protocol/chara.h"
#include "net/protocol/home.h"
#include "net/protocol/mission.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr int kEveryType[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kTotalStatus = 150'000;

class VeteranMissionsTest : public SandboxTest {
 protected:
  void Become(PlayerKind kind) {
    options.player = kind;
    Restart();
    Register();
  }
  std::vector<int> Visit(int pelkastatus = kTotalStatus) {
    return Moved(Send<HomeCheckDescriptor>({.pelkastatus = pelkastatus}).assets);
  }
  Mission Listed(int id) {
    const auto list = Send<MissionListDescriptor>({.mission_types = {std::begin(kEveryType), std::end(kEveryType)}});
    return FirstWhere(list.missions, [id](const Mission& mission) { return mission.mission_id == id; });
  }
  static std::vector<int> Moved(const Assets& assets) {
    return Select(OrEmpty(assets.update_mission_list), &Mission::mission_id);
  }
};

// Her 29 days of logging in, two of them this week (Monday and Tuesday) and two in the special PvP event that opened
// on Monday; the quests that she has cleared, the friends whom she has trained and invited and took on a picnic; and
// her total, 150,000 here: what was done before today stands received, the rest as far as she has come. Her room holds
// what she started with, and she has bought nothing in the shop.
TEST_F(VeteranMissionsTest, HerMissionsStandAsALongTimePlayersAfterHerFirstVisit) {
  Become(PlayerKind::Veteran);
  Visit();
  struct Expected {
    int missionId;
    int status;
    int received;
  };
  const Expected cases[] = {
      {10001, 1, 0},             // today's visit
      {20001, 3, 0},             // this week's
      {30102, 12, 1},            // 12 days
      {30103, 27, 1},            // 27 days
      {30104, 30, 0},            // 48 days: 29 and today
      {40803, 3, 0},             // the special PvP event's three days, the third today
      {40001, 3, 0},             // the festival's, which is held since Monday too
      {60001, 1, 1},             // the first visit home
      {60002, 0, 0},             // a change of furniture
      {60004, 1, 1},             // a friend's level raised
      {60005, 1, 1},             // a friend invited
      {60006, 0, 0},             // a purchase
      {60007, 1, 1},             // a picnic
      {60008, 0, 0},             // the chapter's last quest, which she has yet to play
      {30401, 20'000, 1},        // her total
      {30402, 80'000, 1},        // and the next
      {30403, kTotalStatus, 0},  // on the way
      {30501, 10, 1},            // ten clears
  };
  for (const Expected& expected : cases) {
    const Mission mission = Listed(expected.missionId);
    EXPECT_EQ(mission.mission_status, expected.status) << expected.missionId;
    EXPECT_EQ(mission.accept_flg, expected.received) << expected.missionId;
  }
}

// A notice for each mission that her first visit moves, and none for what she had done before or for her total.
TEST_F(VeteranMissionsTest, HerFirstVisitTellsOnlyOfTodaysProgress) {
  Become(PlayerKind::Veteran);
  const std::vector<int> moved = Visit();
  for (const int told : {10001, 10024, 10051, 20001, 20005, 30104, 40001, 40803})
    EXPECT_THAT(moved, testing::Contains(told));
  for (const int quiet : {30101, 30102, 30103, 60001, 30401, 30402, 30403, 30404}) {
    EXPECT_THAT(moved, testing::Not(testing::Contains(quiet)));
  }
  EXPECT_THAT(Visit(), IsEmpty()) << "the same day";
  EXPECT_THAT(Visit(kTotalStatus + 1), UnorderedElementsAreArray({30403, 30404})) << "her total grew";
}

// The first total that a player's client reports is her standing, not progress: it is measured without news, and only
// the veteran has received what it clears.
TEST_F(VeteranMissionsTest, TheFirstReportedTotalIsMeasuredQuietly) {
  for (const auto& [kind, received] : {std::pair(PlayerKind::Starter, 0), std::pair(PlayerKind::Veteran, 1)}) {
    Become(kind);
    const auto first = Send<UpdateTotalPelkaStatusDescriptor>({.pelkastatus = 30'000});
    EXPECT_THAT(Moved(first.assets), testing::Not(testing::Contains(30401)));
    EXPECT_EQ(Listed(30401).mission_status, 20'000);
    EXPECT_EQ(Listed(30401).accept_flg, received);
    EXPECT_EQ(Listed(30402).mission_status, 30'000);
    const auto next = Send<UpdateTotalPelkaStatusDescriptor>({.pelkastatus = 31'000});
    EXPECT_THAT(Moved(next.assets), testing::Contains(30402));
  }
}

}  // namespace
}  // namespace sandbox
