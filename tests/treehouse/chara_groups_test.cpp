#include <deque>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/treehouse/placement_fixture.h"
#include "treehouse/chara/action_groups.h"

namespace treehouse {
namespace {

class QueuedRandom final : public RandomSource {
 public:
  int Range(int least, int top) override {
    if (queued.empty()) return least;
    const int drawn = queued.front();
    queued.pop_front();
    EXPECT_TRUE(least <= drawn && drawn < top);
    return drawn;
  }
  float Range(float least, float /*most*/) override { return least; }
  std::deque<int> queued;
};

// The characters on paper: who is loaded, who has no hands, who plays a special variant, and how visible each is.
class PaperSide final : public GroupSide {
 public:
  bool Ready(const CharaCtrl& cc) const override { return !loading.contains(cc.no); }
  bool Special(const CharaCtrl& cc, int actionId) const override { return special.contains({cc.no, actionId}); }
  float Alpha(const CharaCtrl& cc) const override { return alpha.contains(cc.no) ? alpha.at(cc.no) : 1; }
  void StickInit(FurnitureCtrl& piece) override { ++sticksReset[piece.no]; }

  std::set<int> loading;
  std::set<std::pair<int, int>> special;
  std::map<int, float> alpha;
  std::map<int, int> sticksReset;
};

class CharaGroups : public PlacementTest {
 public:
  // A piece of the action with seats named by their letters, its model loaded.
  FurnitureCtrl& Seated(int no, int action, const std::string& letters) {
    MstMasterRoomFurnitureData row{.id = 600000 + no, .charaReactionId = action};
    row.categoryMain = ToInt(Category::LARGE_FURNITURE);
    auto kind =
        MakeShared<FurnitureData>(MakeShared<TreeHouseFurnitureStatic>(MakeShared<MstMasterRoomFurnitureData>(row)));
    FurnitureCtrl& piece = Put(kind, {static_cast<float>(no), 0, 0}, 0, no);
    piece.mdl = Node::Create("mdl", piece.obj);
    piece.action.emplace();
    for (const char letter : letters)
      piece.action->push_back(Node::Create(std::string("pos_chr_") + letter, piece.mdl));
    return piece;
  }
  void AddCharas(int count) {
    for (int slot = 1; slot <= count; ++slot) {
      charas.push_back(MakeShared<CharaCtrl>(slot, nullptr));
    }
  }
  CharaCtrl& Chara(int slot) { return *charas.at(slot - 1); }
  void Frame() { CtrlAction({room.furnitureList, charas, groups, room.furnitureMove}, side, random); }
  std::vector<int> Members(int no) const {
    const auto found = std::ranges::find(groups, no, &ActionCtrl::furniture);
    return found == groups.end() ? std::vector<int>{} : found->chara;
  }

  CharaList charas;
  ActionList groups;
  PaperSide side;
  QueuedRandom random;
};

TEST_F(CharaGroups, FreeCharactersAreDrawnForFreePiecesTwoForSeveralSeats) {
  Seated(1, 1001, "ab");
  Seated(2, 2004, "a");
  AddCharas(3);
  // The sofa first (piece 0 of 2), then characters 2 and 1; then the bed takes the last.
  random.queued = {0, 1, 0};
  Frame();
  EXPECT_EQ(Members(1), (std::vector<int>{2, 1}));
  EXPECT_EQ(Members(2), std::vector<int>{3});
  EXPECT_EQ(side.sticksReset[1], 1);
  // Next frame nothing changes.
  Frame();
  EXPECT_EQ(groups.size(), 2U);
  EXPECT_EQ(side.sticksReset[1], 1);
}

TEST_F(CharaGroups, APairThatLosesAMemberDissolvesAndHerSeatGoesToTheEnd) {
  FurnitureCtrl& sofa = Seated(1, 1001, "ab");
  AddCharas(2);
  Frame();
  ASSERT_EQ(Members(1).size(), 2U);
  const Ref<Node> firstSeat = sofa.action->front();
  const int first = Members(1).front();
  Chara(first).no = -1;
  Frame();
  EXPECT_TRUE(groups.empty());
  EXPECT_EQ(sofa.action->back(), firstSeat);
}

// A pair that loses a member and takes a free character in her place starts its action from the beginning.
TEST_F(CharaGroups, APairJoinedByANewMemberStartsItsActionAgain) {
  Seated(1, 1001, "ab");
  AddCharas(3);
  Frame();
  ASSERT_EQ(Members(1).size(), 2U);
  ActionCtrl& played = groups.front();
  played.role.fill(RoleState::kPlaying);
  played.flag = Winner::kFirst;
  played.result = RoundResult::kRow;
  Chara(Members(1).front()).no = -1;
  Frame();
  ASSERT_EQ(Members(1).size(), 2U);
  EXPECT_EQ(std::ranges::count(Members(1), 3), 1);
  const ActionCtrl& group = groups.front();
  for (int role = 0; role < ActionCtrl::kRoles; ++role) EXPECT_EQ(group.Role(role), RoleState::kWaiting) << role;
  EXPECT_EQ(group.flag, Winner::kNone);
  EXPECT_EQ(group.result, RoundResult::kNone);
}

TEST_F(CharaGroups, ADrawerWithoutHandsOnTheFirstSeatSwapsWithHerPartner) {
  Seated(1, 1004, "ab");
  AddCharas(2);
  Chara(1).noHand = true;
  random.queued = {0, 0, 0};
  Frame();
  // Character 1 was drawn first, for seat "a": she moves behind.
  EXPECT_EQ(Members(1), (std::vector<int>{2, 1}));
  // Two without hands never share the drawing.
  Chara(2).noHand = true;
  groups.clear();
  Frame();
  EXPECT_TRUE(groups.empty());
}

TEST_F(CharaGroups, APieceTakenUpLetsItsGroupGoOnlyOnceTheyHaveFadedAndNobodySitsMeanwhile) {
  FurnitureCtrl& sofa = Seated(1, 1001, "ab");
  Seated(2, 1001, "ab");
  AddCharas(2);
  random.queued = {0};
  Frame();
  ASSERT_EQ(Members(1).size(), 2U);
  room.furnitureMove = &sofa;
  side.alpha = {{1, 0.5F}, {2, 0}};
  Frame();
  EXPECT_EQ(Members(1).size(), 2U);
  side.alpha = {{1, 0.01F}, {2, 0}};
  Frame();
  EXPECT_TRUE(groups.empty());
  room.furnitureMove = nullptr;
  Frame();
  EXPECT_EQ(groups.size(), 1U);
}

TEST_F(CharaGroups, ALoadingCharacterTakesNoPart) {
  Seated(1, 2004, "a");
  AddCharas(1);
  side.loading = {1};
  Frame();
  EXPECT_TRUE(groups.empty());
}

// Who waits for a seat after the groups have formed: a friend shows only on a piece with a seat for her, and one of
// several seats takes two.
TEST_F(CharaGroups, AFriendWithoutASeatWaitsForOneOnceLoaded) {
  const struct {
    std::string pieces;  // a letter a seat, one piece a word
    int friends;
    std::set<int> loading;
    bool waits;
  } cases[] = {
      {"", 0, {}, false},     // nobody placed
      {"", 1, {}, true},      // an empty room
      {"", 1, {1}, false},    // her model still loads
      {"ab", 1, {}, true},    // a sofa wants two
      {"ab", 2, {}, false},   // two on it
      {"a", 2, {}, true},     // one bed for two
      {"a a", 2, {}, false},  // a bed each
      {"a", 2, {2}, false},   // the second still loads
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.pieces << "\", " << c.friends << " friends");
    room.furnitureList.clear();
    charas.clear();
    groups.clear();
    int no = 0;
    std::istringstream words(c.pieces);
    for (std::string seats; words >> seats;) Seated(++no, seats.size() == 1 ? 2004 : 1001, seats);
    AddCharas(c.friends);
    side.loading = c.loading;
    random.queued = {};
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(WaitsForSeat(charas, groups, side), c.waits);
  }
  // A friend taken out of her slot waits for nothing.
  charas.clear();
  AddCharas(1);
  Chara(1).no = -1;
  EXPECT_FALSE(WaitsForSeat(charas, groups, side));
}

TEST(CharaCompatibility, EachActionRefusesByItsRule) {
  const bool handsFree = false;
  const bool handsTaken = true;
  const struct {
    int act;
    bool restricted;
    bool special;
    const bool* first;
    bool refused;
  } cases[] = {
      {1006, true, false, &handsFree, true},  {1006, true, false, &handsTaken, false},
      {1006, false, false, nullptr, false},   {1004, true, false, &handsTaken, true},
      {1004, true, false, &handsFree, false}, {2004, true, false, nullptr, true},
      {2006, false, false, nullptr, false},   {1019, true, false, nullptr, false},
      {1019, false, true, nullptr, true},     {1001, true, true, &handsTaken, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRefused(c.act, c.restricted, c.special, c.first), c.refused) << c.act;
}

}  // namespace
}  // namespace treehouse
