// The sample world's pool of other players: its table, and the accounts made from it.
#include "sandbox/rules/pool.h"

#include <set>

#include "data/mst/mst_chara.h"
#include "data/mst/mst_pelka_board.h"
#include "data/mst/mst_photo.h"
#include "data/mst/mst_tree_house.h"
#include "net/protocol/training.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/pvp.h"
#include "sandbox/rules/ranking.h"
#include "sandbox/rules/training.h"
#include "sandbox/rules/tree_house_world.h"
#include "sandbox/rules/versions.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// What a party may not hold: a friend twice, or two versions of one; empty when it holds neither.
std::string FaultOf(MasterData& master, const std::vector<int>& party) {
  // Compares each pair once, with j below i, so the earlier member comes first in the message. One
  // predicate serves both rules, which means it must also hold for two equal ids; otherwise a
  // plain repeat would go unnoticed here.
  for (std::size_t i = 0; i < party.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (AreVersionsOfOneCharacter(master, party.at(i), party.at(j))) {
        return fmt::format("{} and {}", party.at(j), party.at(i));
      }
    }
  }
  return "";
}

std::vector<int> Charas(const std::vector<Deck>& slots) {
  std::vector<int> ids;
  for (const Deck& slot : slots) ids.push_back(slot.chara_id);
  return ids;
}

// Takes the table from the content folder in the test's options and the master data from the
// running server, so an id in the one can be looked up in the other.
class PoolTest : public SandboxTest {
 protected:
  const std::vector<PoolPlayer>& Table() const { return PoolPlayers(options.contentFolder); }
  MasterData& Master() { return server->master; }
};

TEST_F(PoolTest, TheTableNamesFriendsPhotosAndPanelsOfTheSampleWorld) {
  std::set<std::string> names;
  for (const PoolPlayer& player : Table()) {
    SCOPED_TRACE(player.name);
    EXPECT_TRUE(names.insert(player.name).second) << "named once";
    EXPECT_FALSE(player.comment.empty());
    EXPECT_GE(player.rank, 1);
    EXPECT_GE(player.pockets, 1);
    EXPECT_LE(player.pockets, kPoolPockets);
    std::set<int> held;
    // The index of a set doubles as an attribute number: set 3 must hold a friend whose attribute
    // is 3. Set 0 is exempt and may hold a friend of whichever attribute.
    for (int set = 0; set < kPoolSets; ++set) {
      const MstCharaData* chara = Master().Find(&MstCharaData::id, player.sets.at(set).chara_id);
      // An assertion that ends the test, because the lines below read through the pointer.
      ASSERT_NE(chara, nullptr) << "set " << set;
      if (set > 0) EXPECT_EQ(chara->attribute, set) << "a set lends a friend of its attribute";
      held.insert(chara->id);
    }
    // The held ids come from the sets alone, so a favourite who appears just in the PvP party does
    // not pass.
    EXPECT_TRUE(held.contains(player.favourite)) << "the favourite is one of theirs";
    // Sets and PvP party are joined here so that one loop checks the photos of both.
    std::vector<PoolFriend> members(player.sets.begin(), player.sets.end());
    members.insert(members.end(), player.pvp.begin(), player.pvp.end());
    for (const PoolFriend& member : members) {
      for (const int photo : member.photos) {
        // A photo of 0 marks an empty slot and is not looked up.
        if (photo != 0) EXPECT_NE(Master().Find(&MstPhotoData::id, photo), nullptr) << "photo " << photo;
      }
    }
    for (int area = 1; area <= kBoardAreas; ++area) {
      const int open = player.board.at(area - 1);
      // Areas count from 1 while the board array counts from 0. The stored number is the panel's
      // number within its area, so 12 in area 3 looks for panel 3012; 0 means nothing is open
      // there and has no panel to find.
      if (open > 0) EXPECT_NE(Master().Find(&MstPelkaboardPanelData::id, 1000 * area + open), nullptr) << area;
    }
  }
}

TEST_F(PoolTest, EachRoomOfThePoolIsFurnishedAsItsOwnerChose) {
  // Layouts are compared as ordered lists of furniture ids. Positions and angles play no part, so
  // two rooms with the same pieces in the same order clash even if the pieces stand elsewhere.
  std::set<std::vector<int>> layouts;
  for (const PoolPlayer& player : Table()) {
    if (!player.room) continue;
    SCOPED_TRACE(player.name);
    const TreeHouseState room = PoolRoom(*player.room, 0, Account{}, 0);
    std::vector<int> ids;
    for (const MasterRoomFurniture& piece : room.furnitures) {
      EXPECT_NE(Master().Find(&MstMasterRoomFurnitureData::id, piece.furniture_id), nullptr) << piece.furniture_id;
      ids.push_back(piece.furniture_id);
    }
    std::vector<int> listed;
    for (const PoolRoomPiece& piece : player.room->pieces) listed.push_back(piece.id);
    // Equal lists mean that building the room neither drops, adds nor reorders pieces.
    EXPECT_EQ(ids, listed) << "the pieces as the table lists them";
    EXPECT_TRUE(layouts.insert(ids).second) << "no two rooms alike";
  }
  // Players without a room are skipped above, so this keeps the test from passing on a table with
  // hardly a room in it.
  EXPECT_GE(layouts.size(), 2U);
}

// A piece that the table places stands there, switched as it says; one without a place stands where the sample rooms
// seat it.
TEST(PoolTableTest, APlacedPieceStandsWhereTheTablePutsIt) {
  // The three pieces show the three ways to write one: an id with x, y, z and angle, a bare id,
  // and the placed form with a sixth number for the effect switch.
  const std::vector<PoolPlayer> read = ParsePool(
      "players:\n  - name: 甲\n    sets: [[1], [1], [3], [4], [5], [7], [2]]\n    pvp: [[1]]\n"
      "    room: {pieces: [[600005, -1250, 0, 2500, 30], 600005, [600015, 500, 0, -750, 150, 1]]}\n",
      "pool.yaml");
  ASSERT_TRUE(read.at(0).room.has_value());
  const TreeHouseState room = PoolRoom(*read.at(0).room, 0, Account{}, 0);
  ASSERT_EQ(room.furnitures.size(), 3U);
  const MasterRoomFurniture& placed = room.furnitures.at(0);
  // Piece indexes start at 1, and a placed piece without the sixth number has its effect off.
  EXPECT_EQ(std::tuple(placed.index, placed.furniture_id, placed.position_x, placed.position_y, placed.position_z,
                       placed.angle, placed.effect_flg),
            std::tuple(1, 600005, -1250, 0, 2500, 30, 0));
  const MasterRoomFurniture& seated = room.furnitures.at(1);
  // The second piece has the same furniture id as the first, so this also shows that a place given
  // to one piece does not carry over to the next of its kind.
  EXPECT_NE(std::pair(seated.position_x, seated.position_z), std::pair(-1250, 2500)) << "the sample rooms' seat";
  EXPECT_EQ(room.furnitures.at(2).effect_flg, 1);
}

// Follows the parties through three stages: as the table writes them, as the pool's accounts store
// them in their decks, and as the ranking sends them to a player.
TEST_F(PoolTest, NoPoolPartyHoldsAFriendTwiceOrTwoVersionsOfOne) {
  for (const PoolPlayer& player : Table()) {
    std::vector<int> party;
    for (const PoolFriend& member : player.pvp) party.push_back(member.chara_id);
    EXPECT_EQ(FaultOf(Master(), party), "") << player.name << "'s PvP party in the table";
  }
  Register();
  Apply([&](Call& call) {
    for (const Account* member : OpenHelperPool(call)) {
      const std::string& name = member->holdings.player.player_name;
      for (const Decks& deck : member->party.decks) {
        // An empty deck would pass the check for repeats, so emptiness is tested on its own.
        EXPECT_FALSE(deck.deck.empty()) << name << " deck " << deck.deck_id;
        EXPECT_EQ(FaultOf(Master(), Charas(deck.deck)), "") << name << " deck " << deck.deck_id;
      }
    }
  });
  // As the dojo's ranking shows them.
  const int season = Send<TrainingInfoDescriptor>().season_id;
  const TrainingRankingResponse ranked =
      Send<TrainingRankingDescriptor>({.season_id = season, .dayofweek = -1, .last_update_time = 0});
  // Without a line in the ranking the loop below would check nothing and still pass.
  ASSERT_FALSE(ranked.training_ranking.empty());
  for (const TrainingRanking& line : ranked.training_ranking) {
    ASSERT_TRUE(line.trainingscore.party) << line.user_name;
    std::vector<int> party;
    for (const Chara& chara : line.trainingscore.party->charaList) party.push_back(chara.chara_id);
    EXPECT_FALSE(party.empty()) << line.user_name;
    EXPECT_EQ(FaultOf(Master(), party), "") << line.user_name << "'s dojo party";
  }
}

TEST_F(PoolTest, APoolStoredBeforeItsDojoPartiesTrainsWithTheFirstFiveThatItLends) {
  Register();
  Apply([&](Call& call) {
    // Removing the dojo decks puts the pool's accounts into the state of ones stored without them.
    // The runs are then read in a second call, which has to fall back on the loans.
    for (Account* member : OpenHelperPool(call))
      std::erase_if(member->party.decks, [](const Decks& deck) { return deck.deck_id == kPoolDojoDeckId; });
  });
  int trained = 0;
  Apply([&](Call& call) {
    for (const ranking::SeasonRuns& runs : ranking::RunsOfSeason(call, OpenTrainingSeason(call))) {
      // The season's runs also cover accounts outside the pool, such as the one registered above;
      // friend ids below the pool's first are passed over.
      if (runs.account->holdings.player.friend_id < kFirstPoolFriendId) continue;
      ++trained;
      std::vector<int> lent;
      for (const MyHelper& loan : runs.account->party.loans) lent.push_back(loan.chara_id);
      // The loans are gathered in their stored order, and that order decides who fits into the
      // five places. The same rule that drops repeats and second versions applies to them.
      const std::vector<int> expected = PartyMembers(call.server.master, lent, 5);
      for (const Protocol::TrainingScore& run : runs.best) {
        std::vector<int> party;
        for (const Chara& chara : run.party->charaList) party.push_back(chara.chara_id);
        EXPECT_EQ(party, expected) << runs.account->holdings.player.player_name;
      }
    }
  });
  // Counts the pool accounts seen, so that a season without them fails instead of passing
  // unchecked.
  EXPECT_GT(trained, 0);
}

TEST_F(PoolTest, ADojoPartyTakesOneVersionOfACharacterAndSkipsRepeats) {
  // Candidates are taken from the left until the party is full. In the first case the second 8 is
  // skipped, 9, 10, 5 and 29 fill the five places, and 14 is left over. A party may end up shorter
  // than its limit, as 404 and 8 do with three places, and the id 0 counts as nobody.
  const struct {
    std::vector<int> candidates;
    int most;
    std::vector<int> members;
  } cases[] = {
      // 小溪's sets: 虎珀 twice.
      {{8, 8, 9, 10, 5, 29, 14}, 5, {8, 9, 10, 5, 29}},
      // 波波 and her captain's version: the first stays.
      {{4, 8, 9, 404, 5, 7}, 5, {4, 8, 9, 5, 7}},
      {{404, 4, 8}, 3, {404, 8}},
      {{0, 8, 8}, 3, {8}},
  };
  for (const auto& [candidates, most, members] : cases) {
    EXPECT_EQ(PartyMembers(Master(), candidates, most), members) << testing::PrintToString(candidates);
  }
}

TEST(PoolTableTest, AFaultInTheTableNamesThePlayerAndTheField) {
  // The smallest table that reads: a name, seven sets and a PvP party. In a member's list the
  // first number is the friend and the rest are photos, so [1, 2001] is friend 1 with photo 2001.
  const std::string valid =
      "players:\n  - name: 甲\n    sets: [[1], [1], [3], [4], [5], [7], [2]]\n    pvp: [[1, 2001]]\n";
  const std::vector<PoolPlayer> read = ParsePool(valid, "pool.yaml");
  ASSERT_EQ(read.size(), 1U);
  EXPECT_EQ(read.at(0).favourite, 1) << "the first set's friend";
  EXPECT_EQ(read.at(0).pvp.at(0).photos.at(0), 2001);
  // A player who says nothing about lending does lend, and one without a room entry has no room
  // rather than an empty one.
  EXPECT_TRUE(read.at(0).lends);
  EXPECT_FALSE(read.at(0).room.has_value());
  // Several texts lack sets and a PvP party as well, yet the message must name the misspelt field,
  // the unreadable rank or the missing name, so these are reported ahead of what is absent.
  // Players are numbered from 1 in the messages.
  const struct {
    std::string text;
    std::string says;
  } faults[] = {
      {"players:\n  - name: 乙\n    sets: [[1]]\n    pvp: [[1]]\n", "player 1 (乙): sets holds"},
      {"players:\n  - name: 丙\n    rnak: 3\n", "no field is called rnak"},
      {"players:\n  - name: 丁\n    sets: [[1], [1], [3], [4], [5], [7], [2]]\n    pvp: [[1, 1, 2, 3, 4, 5]]\n",
       "up to 4 photos"},
      {"players:\n  - name: 戊\n    rank: high\n", "rank does not read as a number"},
      {"players:\n  - comment: 無名\n", "a player has a name"},
      {"players:\n  - name: 己\n    sets: [[1], [1], [3], [4], [5], [7], [2]]\n    pvp: [[1]]\n    room: {pieces: "
       "[600030, 42]}\n",
       "player 1 (己): the sample rooms have no place for the furniture 42"},
      {"players:\n  - name: 庚\n    sets: [[1], [1], [3], [4], [5], [7], [2]]\n    pvp: [[1]]\n    room: {pieces: "
       "[[600005, 1000, 0, 2000]]}\n",
       "player 1 (庚): a placed piece is [id, x, y, z, angle]"},
  };
  for (const auto& [text, says] : faults) {
    try {
      ParsePool(text, "pool.yaml");
      // Reached when the table was accepted, which is itself the failure.
      ADD_FAILURE() << "read: " << text;
    } catch (const Error& failure) {
      EXPECT_THAT(failure.what(), testing::HasSubstr(says));
    }
  }
}

}  // namespace
}  // namespace sandbox
