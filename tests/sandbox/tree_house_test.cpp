/*
 * Sends tree-house requests to a sandbox server and checks both the answer and the account that
 * the server stores afterwards. A test begins as a registered veteran, and time moves when the
 * test advances the clock. Stored() reads the current player, while Other() opens another account
 * and commits it. That commit takes in the notes waiting beside the account, so a test that counts
 * notes has to count them before it calls Other(). Refusal tests also compare the stored state
 * with what it was before, because a refused request must change nothing.
 */
#include "net/protocol/tree_house.h"

#include <future>
#include <thread>

#include "net/protocol/helper.h"
#include "net/protocol/home.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/tree_house.h"
#include "sandbox/state/calendar.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using testing::ElementsAre;

constexpr int kBattery = 30790;
constexpr int kSmallFuel = 30791;   // 5 minutes
constexpr int kMiddleFuel = 30792;  // 15 minutes
constexpr int kBigFuel = 30793;     // 60 minutes
// One battery takes 28800 seconds, eight hours. The fuel tests subtract from this value when
// minutes carry over to the next battery.
constexpr int kCycleSeconds = 480 * 60;
constexpr int kSwing = 600003;
constexpr int kStool = 600001;
constexpr int kWallpaper = 600030;
constexpr int kOtherWallpaper = 600031;
constexpr int kOwnedTune = 600011;
constexpr int kUnownedTune = 600012;
// Must belong to no account: visits, stamps and searches use it for a player who does not exist.
constexpr int kUnknownFriend = 99'999'999;

// Asking for the received stamps also marks them as read, so a request built here changes the
// player's account as well as reading it.
MasterRoomGetDataRequest Everything() {
  return {.get_furniture_flg = 1,
          .get_chara_flg = 1,
          .get_receive_stamp_log_flg = 1,
          .get_myset_flg = 1,
          .get_follow_flg = 1,
          .get_passing_flg = 1,
          .get_ranking_flg = 1,
          .get_stamp_log_flg = 1,
          .get_public_info_flg = 1};
}

// The records compare as the client reads them.
template <class Record>
std::string Json(const Record& record) {
  // Comparing the text covers the serialised fields and the order of list elements without an
  // equality operator on the records, and a failed check prints both sides.
  return ToJson(record);
}

// Fixture that holds one current player and the shortcuts for acting on other players' rooms. The
// requests go out as whoever me stands for, so a helper that registers someone changes the sender
// unless it puts me back.
class TreeHouseTest : public SandboxTest {
 protected:
  TreeHouseTest() { Become(PlayerKind::Veteran); }

  // Registers a new player of the given kind on a restarted server and makes that player the
  // sender. Accounts made earlier can still be visited, but MyId() no longer names them, so a test
  // that needs the former player saves the id before it calls this.
  void Become(PlayerKind kind) {
    options.player = kind;
    Restart();
    Register();
  }
  int Pool(int index) const { return PoolFriendId(index); }
  int MyId() const { return Stored().holdings.player.friend_id; }
  // The friend id must belong to an account, since the lookup is unwrapped here; kUnknownFriend
  // must not be passed.
  std::string AccountIdOf(int friendId) const {
    return server->accounts.FindByFriendId(friendId).value().identity.account_id;
  }
  // Another player's account as the player's next call opens it, with the visits and stamps left beside it taken in.
  Account Other(int friendId) {
    // The copy is made before the commit, and the commit stores what opening the account took in.
    // Without it the notes would still wait beside the account, and checks that they are gone
    // would fail.
    Call call(*server);
    Account opened = *call.OpenOther(AccountIdOf(friendId));
    call.Commit();
    return opened;
  }
  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  MasterRoomVisitResponse Visit(int friendId) { return Send<MasterRoomVisitDescriptor>({.friend_id = friendId}); }
  // The stamp id defaults to 1 for tests where it matters who stamped and when, not which stamp it
  // was.
  MasterRoomSendStampResponse Stamp(int friendId, int stampId = 1) {
    return Send<MasterRoomSendStampDescriptor>({.friend_id = friendId, .stamp_id = stampId});
  }
  // Moves the clock and sends nothing, so what the elapsed time brought about shows up in the next
  // request.
  void Pass(TimeSpan span) { clock.Advance(span); }
  // Another player of the sandbox, whose public room the player may look into; the player sends on as before.
  int NewOwner() {
    // Register() replaces me, so the sender is saved first and put back last. MyId() has to be
    // read in between, while me is still the new owner. The owner gets the player kind that is
    // currently set in the options.
    const RegistAccountResponse mine = me;
    Register();
    const int owner = MyId();
    me = mine;
    return owner;
  }
  // The stamps that the player left in a room, as its owner holds them.
  int StampsFromMe(const TreeHouseState& room) {
    // Counts the stamps still kept in the received list. That list is trimmed for an owner who
    // stays away, so the result can be lower than the number sent.
    const int mine = MyId();
    return static_cast<int>(std::ranges::count(room.received, mine, &RoomStamp::friend_id));
  }
};

TEST_F(TreeHouseTest, OnlyWhatIsAskedForIsAnsweredAndTheMachineAlways) {
  const MasterRoomGetDataResponse furniture = Send<MasterRoomGetDataDescriptor>({.get_furniture_flg = 1});
  ASSERT_TRUE(furniture.furniture_list.has_value());
  EXPECT_EQ(Json(*furniture.furniture_list), Json(Stored().tree_house.furnitures));
  // Tests whether the sections are present, not how long they are: a section sent as an empty list
  // would fail here too. receive_stamp_list has no flag of its own; a later test gets it with
  // get_public_info_flg alone.
  EXPECT_FALSE(furniture.chara_list || furniture.receive_stamp_log_list || furniture.myset_list ||
               furniture.follow_list || furniture.passing_list || furniture.ranking_list || furniture.stamp_log_list ||
               furniture.public_info || furniture.receive_stamp_list);
  // A new veteran's machine has 600 of its 28800 seconds left. The machine tests further down
  // start from the same value.
  EXPECT_EQ(furniture.master_room_machine_nextsecond, 600) << "ten minutes short of a battery";

  const MasterRoomGetDataResponse all = Send<MasterRoomGetDataDescriptor>(Everything());
  EXPECT_TRUE(all.furniture_list && all.chara_list && all.receive_stamp_log_list && all.myset_list && all.follow_list &&
              all.passing_list && all.ranking_list && all.stamp_log_list && all.public_info && all.receive_stamp_list);
  EXPECT_EQ(all.public_info->room_name, "橡果之家");
  EXPECT_EQ(all.chara_list->size(), 3U);
  ASSERT_EQ(all.myset_list->size(), 1U);
  EXPECT_EQ(all.myset_list->front().myset_id, 1);
}

TEST_F(TreeHouseTest, ReceivedStampsAreListedLatestFirstAndReadingClearsThem) {
  // Has to come before the first read of the log, which clears the unread stamps and with them
  // this flag.
  EXPECT_EQ(Send<HomeCheckDescriptor>().master_room_stamp_flg, 1);
  const MasterRoomGetDataResponse first = Send<MasterRoomGetDataDescriptor>({.get_receive_stamp_log_flg = 1});
  EXPECT_EQ(first.receive_stamp_num, 25) << "more than the log lists";
  ASSERT_EQ(first.receive_stamp_log_list->size(), 20U);
  // Compares neighbours, starting at 1 so that i - 1 stays in range. Equal times are allowed.
  for (std::size_t i = 1; i < first.receive_stamp_log_list->size(); ++i) {
    EXPECT_GE(first.receive_stamp_log_list->at(i - 1).receive_time, first.receive_stamp_log_list->at(i).receive_time);
  }
  const MasterRoomReceiveStamplog& latest = first.receive_stamp_log_list->front();
  EXPECT_FALSE(latest.user_name.empty());
  EXPECT_GT(latest.stamp_point, 0);
  EXPECT_GE(latest.receive_time, StartOfDay(server->Now()));

  // The log lists unread stamps, so a second read with nothing new in between counts 0 and lists
  // none, although the first counted 25.
  const MasterRoomGetDataResponse again = Send<MasterRoomGetDataDescriptor>({.get_receive_stamp_log_flg = 1});
  EXPECT_EQ(again.receive_stamp_num, 0);
  EXPECT_TRUE(again.receive_stamp_log_list->empty());
  EXPECT_EQ(Send<HomeCheckDescriptor>().master_room_stamp_flg, 0);
}

// The arguments are the index, the piece and its x position; the remaining fields stay 0. In the
// layouts below, index 0 carries the room's tune and the other indexes carry placed pieces.
MasterRoomFurniture Piece(int index, int id, int x = 0) { return {index, id, x, 0, 0, 0, 0}; }

TEST_F(TreeHouseTest, ALayoutIsStoredWholeInItsOrder) {
  // The indexes run 2, 1, 3, 4, 0 on purpose: a server that sorted the pieces would return a
  // different list and fail the comparison.
  const std::vector<MasterRoomFurniture> layout{Piece(2, kSwing, 1500), Piece(1, kStool), Piece(3, kStool, -900),
                                                Piece(4, kWallpaper), Piece(0, kOwnedTune)};
  Send<MasterRoomSetFurnitureDescriptor>({.furniture_list = layout});
  EXPECT_EQ(Json(Stored().tree_house.furnitures), Json(layout));
  EXPECT_EQ(Json(*Send<MasterRoomGetDataDescriptor>({.get_furniture_flg = 1}).furniture_list), Json(layout));
  Send<MasterRoomSetFurnitureDescriptor>({.furniture_list = {}});
  EXPECT_TRUE(Stored().tree_house.furnitures.empty()) << "an empty room is a room";
}

TEST_F(TreeHouseTest, ALayoutBeyondWhatIsOwnedIsRefusedWhole) {
  const std::vector<MasterRoomFurniture> before = Stored().tree_house.furnitures;
  const int stools = Held(kStool);
  std::vector<MasterRoomFurniture> tooManyStools;
  // The bound is inclusive, which makes one stool more than is held. With two stools held it
  // builds three, at x 0, 500 and 1000.
  for (int i = 0; i <= stools; ++i) tooManyStools.push_back(Piece(i + 1, kStool, 500 * i));
  const struct {
    const char* why;
    std::vector<MasterRoomFurniture> layout;
  } kRefused[]{
      {"more stools than owned", tooManyStools},
      {"a piece not owned", {Piece(1, kUnownedTune)}},
      {"no such piece", {Piece(1, 123)}},
      {"two wallpapers", {Piece(1, kWallpaper), Piece(2, kOtherWallpaper)}},
      {"a tune not owned", {Piece(1, kStool), Piece(0, kUnownedTune)}},
      {"a tune from a piece without one", {Piece(0, kStool)}},
      {"two tunes", {Piece(0, kOwnedTune), Piece(0, kOwnedTune)}},
  };
  // The earlier layout is read once, before the loop, because no case may alter it. The case of a
  // stool with a tune not owned shows that the valid stool is not stored by itself either.
  for (const auto& [why, layout] : kRefused) {
    EXPECT_TRUE(IsRefused<MasterRoomSetFurnitureDescriptor>({.furniture_list = layout})) << why;
    EXPECT_EQ(Json(Stored().tree_house.furnitures), Json(before)) << why;
  }
  // Dropping the last stool leaves exactly the number held, so the limit is tested from both
  // sides: one more is refused, the full count is accepted.
  tooManyStools.pop_back();
  Send<MasterRoomSetFurnitureDescriptor>({.furniture_list = tooManyStools});
  EXPECT_EQ(Stored().tree_house.furnitures.size(), std::size_t(stools)) << "every stool owned";
}

TEST_F(TreeHouseTest, CharactersAreOwnedOnceEachAndVisitsSeeTheOwnersClothes) {
  // The account is kept in a local because FindBy gives a pointer into it; the clothes list is
  // then returned as a copy. The character must be owned, as the pointer is followed without a
  // check.
  const auto clothesOf = [&](int charaId) {
    const Account account = Stored();
    return FindBy(account.holdings.charas, &Chara::chara_id, charaId)->clothes_list;
  };
  const int notHers = clothesOf(3).front();
  // Guards the case below: if character 1 owned these clothes too, wearing them would be allowed
  // and the refusal would prove nothing.
  ASSERT_FALSE(Contains(clothesOf(1), notHers));
  // A row gives the place, the character, the clothes and the accessory, with 0 for nothing
  // chosen. Characters 4 and 404 have different ids but share a group, so a check for repeated ids
  // alone would let the pair through.
  const struct {
    const char* why;
    std::vector<MasterRoomChara> charas;
  } kRefused[]{
      {"a friend still to meet", {{1, 2, 0, 0}}},
      {"one friend twice", {{1, 1, 0, 0}, {2, 1, 0, 0}}},
      {"two versions of one friend, by the character groups", {{1, 4, 0, 0}, {2, 404, 0, 0}}},
      {"clothes she does not have", {{1, 1, notHers, 0}}},
      {"an accessory not owned", {{1, 1, 0, 987654}}},
  };
  const std::vector<MasterRoomChara> before = Stored().tree_house.charas;
  for (const auto& [why, charas] : kRefused) {
    EXPECT_TRUE(IsRefused<MasterRoomSetCharaDescriptor>({.chara_list = charas})) << why;
    EXPECT_EQ(Json(Stored().tree_house.charas), Json(before)) << why;
  }
  // 404 is accepted when 4 is not in the room with it, which shows that the refusal above was for
  // the pair and not for the character.
  Send<MasterRoomSetCharaDescriptor>({.chara_list = {{1, 404, 0, 0}, {2, 1, 0, 0}}});
  EXPECT_THAT(Select(Stored().tree_house.charas, &MasterRoomChara::chara_id), ElementsAre(404, 1));
  Send<MasterRoomSetCharaDescriptor>({.chara_list = {{1, 3, 0, 0}, {2, 1, 0, 0}}});
  EXPECT_THAT(Select(Stored().tree_house.charas, &MasterRoomChara::chara_id), ElementsAre(3, 1));

  // A visitor sees the owner's friends in what they wear now, which the owner never sent.
  const int owner = MyId();
  // The room was stored with clothes 0 for character 3, and she puts these on afterwards. A visit
  // answered from the stored room alone would show 0 instead of what she wears now.
  const int worn = clothesOf(3).back();
  Apply([=](Call& call) { OwnedChara(call, 3).equip_clothes_id = worn; });
  Become(PlayerKind::Starter);
  const MasterRoomVisitResponse seen = Visit(owner);
  ASSERT_EQ(seen.error_type, 0);
  ASSERT_EQ(seen.chara_list.size(), 2U);
  EXPECT_EQ(seen.chara_list.at(0).chara_id, 3);
  EXPECT_EQ(seen.chara_list.at(0).cloth_id, worn);
}

TEST_F(TreeHouseTest, SavedLayoutsAreCopiesInUnlockedSlotsAndLoadingOneMakesItTheRoom) {
  const std::vector<MasterRoomFurniture> saved = Stored().tree_house.furnitures;
  // Slot 1 comes filled and slot 3 is filled here, which leaves slot 2 open but empty for the
  // refused load below.
  const MasterRoomSaveMysetResponse answer = Send<MasterRoomSaveMysetDescriptor>({.myset_id = 3});
  EXPECT_EQ(answer.myset_name, "橡果之家");
  EXPECT_EQ(answer.update_time, server->Now());
  EXPECT_TRUE(IsRefused<MasterRoomSaveMysetDescriptor>({.myset_id = 4})) << "the pass opens two more slots, not three";
  EXPECT_TRUE(IsRefused<MasterRoomSaveMysetDescriptor>({.myset_id = 0}));
  EXPECT_TRUE(IsRefused<MasterRoomLoadMysetDescriptor>({.myset_id = 2})) << "an empty slot";

  // The furniture and the public info both change after the save. If the slot shared data with the
  // room, or if loading brought back just one of the two, the checks after the load would fail.
  Send<MasterRoomSetFurnitureDescriptor>({.furniture_list = {Piece(1, kStool)}});
  Send<MasterRoomPublicSettingDescriptor>({.public_info = {"新的家", "", 2}});
  const MasterRoomLoadMysetResponse loaded = Send<MasterRoomLoadMysetDescriptor>({.myset_id = 3});
  EXPECT_EQ(loaded.room_name, "橡果之家");
  EXPECT_EQ(Json(loaded.furniture_list), Json(saved));
  EXPECT_EQ(Json(Stored().tree_house.furnitures), Json(saved)) << "the next leave keeps it";
  EXPECT_EQ(Stored().tree_house.public_info.room_name, "橡果之家");
  // Held by value on purpose: the list belongs to a temporary answer that ends with this
  // statement, and a reference to it would dangle.
  const auto slots = *Send<MasterRoomGetDataDescriptor>({.get_myset_flg = 1}).myset_list;
  EXPECT_THAT(Select(slots, &MasterRoomMyset::myset_id), ElementsAre(1, 3));

  Become(PlayerKind::Starter);
  Send<MasterRoomSaveMysetDescriptor>({.myset_id = 1});
  EXPECT_TRUE(IsRefused<MasterRoomSaveMysetDescriptor>({.myset_id = 2})) << "no pass, one slot";
}

TEST_F(TreeHouseTest, AVisitIsRefusedWhereTheOwnerLetsNobodyInAndRecordedOnBothSides) {
  // A visit that is turned away still gets an ordinary answer, with error_type 1. A stamp to such
  // a room is refused as a call instead, which is why the stamp test uses IsRefused.
  const struct {
    const char* room;
    int friendId;
    int errorType;
  } kCases[]{
      {"public, both follow", Pool(0), 0},
      {"private", Pool(1), 1},
      {"followers only, followed", Pool(2), 0},
      {"public, strangers", Pool(3), 0},
      {"followers only, not followed", Pool(4), 1},
      {"nobody", kUnknownFriend, 1},
      {"her own", MyId(), 1},
      {"no id", 0, 1},
  };
  for (const auto& [room, friendId, errorType] : kCases) {
    const MasterRoomVisitResponse visit = Visit(friendId);
    EXPECT_EQ(visit.error_type, errorType) << room;
    if (errorType != 0) {
      // Being turned away must reveal nothing of the room, neither its furniture nor its name.
      EXPECT_TRUE(visit.furniture_list.empty() && visit.room_name.empty()) << room;
      continue;
    }
    EXPECT_FALSE(visit.furniture_list.empty()) << room;
    EXPECT_FALSE(visit.chara_list.empty()) << room << " is inhabited";
    EXPECT_EQ(visit.user_name, Other(friendId).holdings.player.player_name) << room;
    EXPECT_FALSE(visit.room_name.empty()) << room;
    // Of the rooms that let the player in, Pool(3) is the one she does not follow.
    EXPECT_EQ(visit.follow_flg, friendId == Pool(3) ? 0 : 1) << room;
    EXPECT_EQ(visit.send_stamp_time, 0) << room;
    // The pool's players never look at who came: their side of a visit is kept nowhere.
    EXPECT_TRUE(server->accounts.NotesFor(AccountIdOf(friendId)).empty()) << room;
    EXPECT_TRUE(Other(friendId).tree_house.visitors.empty()) << room;
  }
  // The five visits that were turned away leave no entry, and the others are listed in the order
  // they were made.
  EXPECT_THAT(Select(Stored().tree_house.visited, &RoomVisit::friend_id), ElementsAre(Pool(0), Pool(2), Pool(3)));

  // Another player's room keeps the visit on her side too.
  const int owner = NewOwner();
  EXPECT_EQ(Visit(owner).error_type, 0);
  EXPECT_THAT(Select(Other(owner).tree_house.visitors, &RoomVisit::friend_id), ElementsAre(MyId()));
  EXPECT_THAT(Select(Stored().tree_house.visited, &RoomVisit::friend_id), testing::Contains(owner));
}

// The pool's rooms have their week of stamps from one another once: another veteran of the same day stores none of the
// pool again, and her sample stamps from the pool are hers alone.
TEST_F(TreeHouseTest, AnotherVeteranStoresNoneOfThePoolAgain) {
  // Writes the 30 pool accounts out as text, so that a change to any serialised field shows.
  // Account names count from 1 while the index counts from 0: index 29 reads the account that ends
  // in 30.
  const auto documents = [&] {
    std::vector<std::string> pool;
    for (int index = 0; index < 30; ++index) {
      pool.push_back(
          ToJson(server->accounts.Find(std::string(kPoolAccountPrefix) + std::to_string(index + 1)).value()));
    }
    return pool;
  };
  const std::vector<std::string> before = documents();
  const MasterRoomGetDataResponse first = Send<MasterRoomGetDataDescriptor>(Everything());
  // With the clock two hours on, stamps made anew for the pool would carry other times and show in
  // the comparison.
  Pass(TimeSpan::FromHours(2));
  Register();
  EXPECT_EQ(documents(), before);
  const MasterRoomGetDataResponse second = Send<MasterRoomGetDataDescriptor>(Everything());
  // Reduces a ranking to friend, points and rank, in list order, so that two players' views of it
  // can be compared directly.
  const auto places = [](const MasterRoomGetDataResponse& social) {
    std::vector<std::tuple<int, std::int64_t, int>> list;
    for (const MasterRoomRanking& room : *social.ranking_list)
      list.emplace_back(room.friend_id, room.stamp_point, room.rank);
    return list;
  };
  EXPECT_EQ(places(second), places(first)) << "the same week's places";
  EXPECT_EQ(Stored().tree_house.received.size(), 25U);
}

// An owner away keeps, of the stamps that she has not looked at, those of the weekly counts and the latest that her
// window of received stamps shows, and the count of all of them.
TEST_F(TreeHouseTest, AnOwnerAwayKeepsTheUnreadStampsThatHerWindowShows) {
  const int owner = NewOwner();
  const int unread = Other(owner).tree_house.unread_stamps;
  const int shown = server->master.At(&MstMasterRoomConfigData::id, 1).stampLogDispNum;
  // The test needs more unread stamps than the window shows, otherwise nothing would have to be
  // dropped.
  ASSERT_GT(unread, shown);
  // A stamp counts for the week up to seven days after its own day. After nine days the older
  // stamps are kept for the window alone, so the list must shrink to the window's size.
  Pass(TimeSpan::FromDays(9));
  EXPECT_EQ(Stamp(owner, 2).send_stamp_time, server->Now());
  const TreeHouseState room = Other(owner).tree_house;
  // The count goes on past what is kept. With 25 unread and a window of 20, one more stamp makes
  // 26 counted and 20 stored, the new one last.
  EXPECT_EQ(room.unread_stamps, unread + 1);
  EXPECT_EQ(room.received.size(), static_cast<std::size_t>(shown));
  EXPECT_EQ(room.received.back().friend_id, MyId());
}

// What one visitor leaves beside an owner is one visit, however often she comes, and the owner keeps the latest of her
// visitors, as many as her passing list shows; the lists of other players read none of the visits.
TEST_F(TreeHouseTest, AVisitorLeavesOneVisitAndAnOwnerKeepsTheLatestOfThem) {
  const int owner = NewOwner();
  const std::string ownerAccount = AccountIdOf(owner);
  for (int visit = 0; visit < 5; ++visit) {
    EXPECT_EQ(Visit(owner).error_type, 0);
    Pass(TimeSpan::FromMinutes(1));
  }
  // Read before Other() is called for this owner after the visits, since that would take the notes
  // in and leave none to count.
  const auto notes = server->accounts.NotesFor(ownerAccount);
  ASSERT_EQ(notes.size(), 1U) << "one visit of one visitor";
  EXPECT_THAT(notes.front().document, testing::HasSubstr(std::to_string(MyId())));
  const int shown = server->master.At(&MstMasterRoomConfigData::id, 1).passingDispNum;
  std::vector<int> visitors{MyId()};
  // With the first visitor this makes shown + 3 people; a window of 20 would see 23 and drop the
  // first three. The minute between visits gives each a time of its own, so it is clear which are
  // the latest. Register() is not undone here, so the sender changes with each turn.
  for (int other = 0; other < shown + 2; ++other) {
    Register();
    visitors.push_back(MyId());
    EXPECT_EQ(Visit(owner).error_type, 0);
    Pass(TimeSpan::FromMinutes(1));
  }
  EXPECT_EQ(server->accounts.NotesFor(ownerAccount).size(), static_cast<std::size_t>(shown))
      << "the latest visits that the owner shows";
  const TreeHouseState room = Other(owner).tree_house;
  EXPECT_THAT(Select(room.visitors, &RoomVisit::friend_id),
              testing::UnorderedElementsAreArray(std::vector(visitors.end() - shown, visitors.end())));
}

TEST_F(TreeHouseTest, AStampEarnsByHowTheOwnerStandsToTheSenderOncePerRoomADay) {
  // The points fit one for the stamp and one more for each direction of following: 1 between
  // strangers, 2 when one follows the other, 3 when both do.
  const struct {
    const char* owner;
    int friendId;
    std::int64_t points;
  } kCases[]{
      {"a stranger", Pool(3), 1},
      {"one who follows back", Pool(0), 3},
      {"one whom she follows", Pool(2), 2},
      {"one who follows her", Pool(7), 2},
  };
  for (const auto& [owner, friendId, points] : kCases) {
    EXPECT_EQ(Stamp(friendId, 4).send_stamp_time, server->Now()) << owner;
    // A room of the pool takes the stamp in at once, and its owner has looked at it.
    EXPECT_TRUE(server->accounts.NotesFor(AccountIdOf(friendId)).empty()) << owner;
    const TreeHouseState after = Other(friendId).tree_house;
    EXPECT_EQ(after.unread_stamps, 0) << owner;
    ASSERT_FALSE(after.received.empty());
    EXPECT_EQ(after.received.back().friend_id, MyId()) << owner;
    EXPECT_EQ(after.received.back().point, points) << owner;
    EXPECT_EQ(Stored().tree_house.sent.back().friend_id, friendId) << owner;
    // The second stamp has another id, 5 after 4, so the daily limit holds for the room and not
    // for the single stamp.
    EXPECT_TRUE(IsRefused<MasterRoomSendStampDescriptor>({.friend_id = friendId, .stamp_id = 5}))
        << owner << " again today";
    EXPECT_EQ(Visit(friendId).send_stamp_time, server->Now()) << owner;
  }
  const auto points = *Send<MasterRoomGetDataDescriptor>({.get_public_info_flg = 1}).receive_stamp_list;
  EXPECT_FALSE(points.empty());

  // Pool(5) has had no stamp from this player yet, so its two refusals come from the stamp ids 0
  // and 9 and not from the daily limit. The count after the loop confirms that neither was stored.
  const struct {
    const char* why;
    int friendId;
    int stampId;
  } kRefused[]{{"her own room", MyId(), 1},    {"nobody", kUnknownFriend, 1},
               {"a private room", Pool(1), 1}, {"a closed followers' room", Pool(4), 1},
               {"no stamp 0", Pool(5), 0},     {"no stamp 9", Pool(5), 9}};
  for (const auto& [why, friendId, stampId] : kRefused) {
    EXPECT_TRUE(IsRefused<MasterRoomSendStampDescriptor>({.friend_id = friendId, .stamp_id = stampId})) << why;
  }
  EXPECT_EQ(StampsFromMe(Other(Pool(5)).tree_house), 0);

  Pass(TimeSpan::FromDays(1));
  Stamp(Pool(3), 5);
  EXPECT_EQ(StampsFromMe(Other(Pool(3)).tree_house), 2) << "a new day, a new stamp";

  // Another player's room keeps the stamp beside it, unread, until her next call.
  const int other = NewOwner();
  // Opening the room first fixes the number of unread stamps to compare with and leaves no older
  // note to be counted later.
  const int unread = Other(other).tree_house.unread_stamps;
  EXPECT_EQ(Stamp(other, 4).send_stamp_time, server->Now());
  EXPECT_EQ(server->accounts.NotesFor(AccountIdOf(other)).size(), 1U);
  const TreeHouseState room = Other(other).tree_house;
  EXPECT_EQ(room.unread_stamps, unread + 1);
  EXPECT_EQ(StampsFromMe(room), 1);
}

// A visit and a stamp read the owner's account and leave the owner's side of them beside it: both are answered while a
// call of the owner's holds the account, which stores it as it opened it, and the owner's next call takes them in once.
TEST_F(TreeHouseTest, AVisitAndAStampWaitForNoneOfTheOwnersCalls) {
  const int ownerId = NewOwner();
  const std::string owner = AccountIdOf(ownerId);
  const int unread = Other(ownerId).tree_house.unread_stamps;
  std::promise<void> held;
  std::promise<void> release;
  // Plays the owner's slow call: it opens the account, reports that through held, and commits only
  // once release is set. The main thread must wait for held before it sends anything, or the visit
  // and the stamp might run before the account is open.
  std::thread slow([&] {
    Call call(*server);
    call.OpenOther(owner);
    held.set_value();
    release.get_future().wait();
    call.Commit();
  });
  held.get_future().wait();
  // The visit and the stamp may run in either order, since the order in which the pair's arguments
  // are evaluated is not fixed. The checks below hold for both orders.
  auto answers = std::async(std::launch::async, [&] { return std::pair(Visit(ownerId), Stamp(ownerId, 3)); });
  // The time limit turns a visit or stamp that blocks into a failed test instead of one that
  // hangs.
  const bool isAnswered = answers.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // The release and the join must come before the assertion. A failed ASSERT leaves the function
  // at once, and destroying a thread that has not been joined ends the program.
  release.set_value();
  slow.join();
  ASSERT_TRUE(isAnswered) << "the visit or the stamp waited for the owner's call";
  const auto [visit, stamp] = answers.get();
  EXPECT_EQ(visit.error_type, 0);
  EXPECT_EQ(stamp.send_stamp_time, server->Now());
  EXPECT_EQ(Stored().tree_house.sent.back().friend_id, ownerId);

  // The slow call stored the account as it had opened it, so both notes still wait here. Other()
  // on the next line is what takes them in.
  EXPECT_EQ(server->accounts.NotesFor(owner).size(), 2U);
  const TreeHouseState room = Other(ownerId).tree_house;
  EXPECT_TRUE(server->accounts.NotesFor(owner).empty()) << "taken in as the owner's account was stored";
  EXPECT_EQ(room.unread_stamps, unread + 1);
  EXPECT_EQ(room.received.back().friend_id, MyId());
  EXPECT_EQ(room.received.back().stamp_id, 3);
  EXPECT_THAT(Select(room.visitors, &RoomVisit::friend_id), testing::Contains(MyId()));
  // Opening the account a second time would count the stamp twice if the notes were applied again.
  EXPECT_EQ(Other(ownerId).tree_house.unread_stamps, unread + 1) << "once";
}

// A note left while the owner's call takes in those before it waits for the owner's next call.
TEST_F(TreeHouseTest, ANoteLeftWhileTheOwnerTakesInOthersWaitsForTheNextCall) {
  const int ownerId = NewOwner();
  const std::string owner = AccountIdOf(ownerId);
  const int unread = Other(ownerId).tree_house.unread_stamps;
  // Leaves the note that the thread takes in. The assertion stands before the thread starts, so a
  // failure here leaves no thread unjoined.
  ASSERT_EQ(Visit(ownerId).error_type, 0);
  std::promise<void> taken;
  std::promise<void> release;
  std::thread taking([&] {
    Call call(*server);
    call.OpenOther(owner);
    taken.set_value();
    release.get_future().wait();
    call.Commit();
  });
  taken.get_future().wait();
  // Sent while the owner's call is open, after it has taken in the visit. Were the commit to clear
  // all the notes beside the account instead of those it took in, this stamp would be lost. A
  // failed EXPECT goes on to the release and the join, which an ASSERT would skip.
  EXPECT_EQ(Stamp(ownerId, 6).send_stamp_time, server->Now());
  release.set_value();
  taking.join();
  ASSERT_EQ(server->accounts.NotesFor(owner).size(), 1U) << "the stamp's";
  const TreeHouseState room = Other(ownerId).tree_house;
  EXPECT_EQ(room.unread_stamps, unread + 1);
  EXPECT_EQ(room.received.back().stamp_id, 6);
  EXPECT_TRUE(server->accounts.NotesFor(owner).empty());
}

TEST_F(TreeHouseTest, AStampSentAgainAfterALostAnswerIsLeftOnce) {
  // Composed once and delivered twice, because the repeat has to be the same message. A newly
  // composed stamp would be a second one for the same room that day and would be refused.
  const Message message = Compose<MasterRoomSendStampDescriptor>({.friend_id = Pool(5), .stamp_id = 2});
  const auto first = Deliver<MasterRoomSendStampResponse>(message);
  Pass(TimeSpan::FromMinutes(1));
  // After a restart the server has to recognise the repeat from what it stored. The minute that
  // passed shows that the retry returns the first answer's time and not a new one.
  Restart();
  const auto retry = Deliver<MasterRoomSendStampResponse>(message);
  EXPECT_FALSE(retry.IsError());
  EXPECT_EQ(retry.send_stamp_time, first.send_stamp_time);
  EXPECT_EQ(StampsFromMe(Other(Pool(5)).tree_house), 1);
  EXPECT_EQ(Stored().tree_house.sent.size(), 2U) << "the sample one and this one";
}

TEST_F(TreeHouseTest, RoomNamesAndCommentsAreTakenOnlyWhenFit) {
  // Name and comment are judged separately, so one can be stored while the other is turned down. A
  // name may have 20 characters but not 21, and may not be blank, whereas a comment may be empty.
  // Markup and wording that poses as official or as staff are turned down in both.
  const struct {
    std::string name;
    std::string comment;
    int nameTaken;
    int commentTaken;
  } kCases[]{
      {"森林裡的家", "歡迎光臨", 1, 1},
      {"", "留言", 0, 1},
      {"   ", "", 0, 1},
      {"一二三四五六七八九十一二三四五六七八九十", "", 1, 1},
      {"一二三四五六七八九十一二三四五六七八九十一", "", 0, 1},
      {"<b>家</b>", "<color=red>嗨</color>", 0, 0},
      {"官方的樹屋", "我是客服", 0, 0},
  };
  for (const auto& [name, comment, nameTaken, commentTaken] : kCases) {
    // Read again for each case, since the case before may have stored a new name or comment, and a
    // text that is turned down must leave that one in place.
    const MasterRoomPublicInfo before = *Send<MasterRoomGetDataDescriptor>({.get_public_info_flg = 1}).public_info;
    const MasterRoomPublicSettingResponse answer =
        Send<MasterRoomPublicSettingDescriptor>({.public_info = {name, comment, 1}});
    EXPECT_EQ(answer.result_room_name, nameTaken) << name;
    EXPECT_EQ(answer.result_comment, commentTaken) << comment;
    const MasterRoomPublicInfo& now = Stored().tree_house.public_info;
    EXPECT_EQ(now.room_name, nameTaken ? name : before.room_name) << name;
    EXPECT_EQ(now.comment, commentTaken ? comment : before.comment) << comment;
    // The setting is stored even when both texts are turned down. An unknown setting, such as the
    // 3 below, refuses the whole call.
    EXPECT_EQ(now.public_type, 1);
  }
  EXPECT_TRUE(IsRefused<MasterRoomPublicSettingDescriptor>({.public_info = {"家", "", 3}}));
}

TEST_F(TreeHouseTest, TheMachineChargesBatteriesThatWaitUntilCollected) {
  EXPECT_EQ(Send<HomeCheckDescriptor>().master_room_machine_nextsecond, 600);
  const int batteries = Held(kBattery);
  EXPECT_EQ(Send<MasterRoomGetMachineDataDescriptor>().master_room_machine_nextsecond, 600);
  EXPECT_EQ(Held(kBattery), batteries) << "nothing done yet";

  // The ten minutes finish the first battery, and two days are 172800 seconds, six more cycles of
  // 28800. Seven would be done if the machine did not stop at three.
  Pass(TimeSpan::FromMinutes(10) + TimeSpan::FromDays(2));
  EXPECT_EQ(Send<HomeCheckDescriptor>().master_room_machine_nextsecond, 0) << "a battery waits";
  // The home check above reports the battery without handing it over; this call collects, and the
  // next battery starts with a full cycle.
  EXPECT_EQ(Send<MasterRoomGetMachineDataDescriptor>().master_room_machine_nextsecond, kCycleSeconds);
  EXPECT_EQ(Held(kBattery), batteries + 3) << "a full machine stops at three";

  Become(PlayerKind::Starter);
  EXPECT_EQ(Send<HomeCheckDescriptor>().master_room_machine_nextsecond, -1) << "never looked into the room";
  // The first look into the room starts the machine. No flag is set in the request, yet the answer
  // still gives the machine's time.
  EXPECT_EQ(Send<MasterRoomGetDataDescriptor>().master_room_machine_nextsecond, kCycleSeconds);
}

TEST_F(TreeHouseTest, FuelsTakeTheirMinutesOffAndWhatIsLeftGoesToTheNextBattery) {
  const int batteries = Held(kBattery);
  const int small = Held(kSmallFuel);
  const MasterRoomAddFuelResponse one = Send<MasterRoomAddFuelDescriptor>({.use_items = {{kSmallFuel, 1}}});
  EXPECT_EQ(one.master_room_machine_nextsecond, 300);
  EXPECT_EQ(Held(kSmallFuel), small - 1);

  // 300 seconds are left and two fuels bring 1800. The first 300 finish the battery and the other
  // 1500 count towards the next, leaving 28800 - 1500 = 27300.
  const MasterRoomAddFuelResponse over = Send<MasterRoomAddFuelDescriptor>({.use_items = {{kMiddleFuel, 2}}});
  EXPECT_EQ(Held(kBattery), batteries + 1) << "given at once";
  EXPECT_EQ(over.master_room_machine_nextsecond, kCycleSeconds - 25 * 60) << "25 of the 30 minutes carry over";
  EXPECT_EQ(Held(kMiddleFuel), 0);

  // small was read before one fuel was used, so asking for that many is one more than is held now.
  // 33 big fuels are 118800 seconds, more than the 115200 of four whole cycles.
  const struct {
    const char* why;
    std::vector<UseItem> uses;
  } kRefused[]{
      {"none", {}},
      {"more than owned", {{kSmallFuel, small}}},
      {"not a fuel", {{kBattery, 1}}},
      {"no count", {{kSmallFuel, 0}}},
      {"more than three batteries' worth and the next", {{kBigFuel, 33}}},
  };
  EXPECT_TRUE(IsRefused<MasterRoomAddFuelDescriptor>({.use_items = {{kBigFuel, 1}}})) << "one not owned";
  // Granted after the check for a fuel not owned. With all 33 in hand, the case that uses 33 is
  // refused for the time it adds and not for a lack of items.
  Apply([](Call& call) { Grant(call, kBigFuel, 33); });
  for (const auto& [why, uses] : kRefused) {
    const int big = Held(kBigFuel);
    EXPECT_TRUE(IsRefused<MasterRoomAddFuelDescriptor>({.use_items = uses})) << why;
    EXPECT_EQ(Held(kBigFuel), big) << why << " charges nothing";
  }
  // 23 hours are 82800 seconds. 27300 finish the running battery, 28800 the one after, and the
  // remaining 26700 leave 2100 on the third. With the battery given earlier that makes three.
  Send<MasterRoomAddFuelDescriptor>({.use_items = {{kBigFuel, 23}}});
  EXPECT_EQ(Held(kBattery), batteries + 3) << "two more, and time left on the third";
}

// A fuel adds its minutes and no more: the battery that it brings within reach waits for the last millisecond.
TEST_F(TreeHouseTest, ARefuelledBatteryComesWhenItsWholeTimeHasPassed) {
  const int batteries = Held(kBattery);
  EXPECT_EQ(Send<MasterRoomAddFuelDescriptor>({.use_items = {{kSmallFuel, 1}}}).master_room_machine_nextsecond, 300);
  Pass(TimeSpan::FromMilliseconds(299'999));
  // The remaining time is rounded up to whole seconds, so one millisecond reads as 1, and 0 is
  // kept for a battery that is ready.
  EXPECT_EQ(Send<HomeCheckDescriptor>().master_room_machine_nextsecond, 1) << "a millisecond short";
  Pass(TimeSpan::FromMilliseconds(1));
  EXPECT_EQ(Send<HomeCheckDescriptor>().master_room_machine_nextsecond, 0) << "a battery waits";
  EXPECT_EQ(Held(kBattery), batteries);
}

TEST_F(TreeHouseTest, ASearchFindsAnyOtherPlayerWhole) {
  const HelperSearchResponse found = Send<HelperSearchDescriptor>({.target_friend_id = Pool(2)});
  EXPECT_EQ(found.result_status, 1);
  ASSERT_TRUE(found.helper);
  EXPECT_EQ(found.helper->friend_id, Pool(2));
  EXPECT_EQ(found.helper->is_send_follw, 1);
  EXPECT_EQ(found.helper->help_charas.size(), 7U);
  // A search that finds nobody is an ordinary answer with status 0, and a search for oneself ends
  // the same way.
  EXPECT_EQ(Send<HelperSearchDescriptor>({.target_friend_id = kUnknownFriend}).result_status, 0);
  EXPECT_EQ(Send<HelperSearchDescriptor>({.target_friend_id = MyId()}).result_status, 0);

  const int veteran = MyId();
  Become(PlayerKind::Starter);
  // The veteran registered like any player and is not one of the pool, so the search has to reach
  // registered accounts too.
  const HelperSearchResponse player = Send<HelperSearchDescriptor>({.target_friend_id = veteran});
  EXPECT_EQ(player.result_status, 1);
  EXPECT_EQ(player.helper->user_name, Other(veteran).holdings.player.player_name);
}

TEST_F(TreeHouseTest, TheSocialListsShowTheSampleWorld) {
  const MasterRoomGetDataResponse social = Send<MasterRoomGetDataDescriptor>(Everything());
  ASSERT_FALSE(social.follow_list->empty());
  const MasterRoomFollow& first = social.follow_list->front();
  EXPECT_EQ(first.friend_id, Pool(0));
  EXPECT_EQ(first.public_info.public_type, 2);
  EXPECT_EQ(first.send_stamp_time, 0) << "unstamped";
  EXPECT_EQ(first.visit_flg, 1);
  EXPECT_EQ(first.follow_status, 4);
  EXPECT_THAT(Select(*social.follow_list, &MasterRoomFollow::friend_id), ElementsAre(Pool(0), Pool(2), Pool(6)));
  // The last in the list is Pool(6), whose room has the sample stamp that the player sent today.
  EXPECT_NE(social.follow_list->back().send_stamp_time, 0) << "stamped today";

  std::set<int> types;
  std::set<int> statuses;
  for (const MasterRoomPassing& met : *social.passing_list) {
    types.insert(met.public_info.public_type);
    statuses.insert(met.follow_status);
    // For the rooms met in passing, the visit flag depends on the public setting alone: type 2 may
    // be visited, types 0 and 1 may not.
    EXPECT_EQ(met.visit_flg, met.public_info.public_type == 2 ? 1 : 0) << met.name;
  }
  EXPECT_THAT(types, ElementsAre(0, 1, 2));
  EXPECT_THAT(statuses, ElementsAre(1, 3));
  // The rooms met are those that the pool keeps: its first eight; a tree house not opened yet is nowhere.
  std::set<int> rooms;
  for (const MasterRoomPassing& met : *social.passing_list) rooms.insert(met.friend_id);
  for (const MasterRoomFollow& followed : *social.follow_list) rooms.insert(followed.friend_id);
  // Takes the eight rooms that may appear out of the set. Whatever remains should not have been
  // listed, and a failure prints its id.
  for (int index = 0; index < 8; ++index) rooms.erase(Pool(index));
  EXPECT_THAT(rooms, testing::IsEmpty());

  for (std::size_t i = 1; i < social.ranking_list->size(); ++i) {
    EXPECT_GE(social.ranking_list->at(i - 1).stamp_point, social.ranking_list->at(i).stamp_point);
  }
  ASSERT_FALSE(social.stamp_log_list->empty());
  EXPECT_EQ(social.stamp_log_list->front().send_flg, 1) << "her own stamp of today is the latest";
  // The log mixes stamps sent and received, told apart by send_flg: a new veteran has sent just
  // one, so the rest of the 20 are stamps she received.
  EXPECT_EQ(social.stamp_log_list->size(), 20U);
}

TEST_F(TreeHouseTest, AStampCountsTodayThenForTheWeekAndAlwaysInTheTotal) {
  constexpr int kStampId = 7;
  // The owner is a starter so that her room holds no sample stamps; the sender's stamp is then the
  // one entry in the points.
  Become(PlayerKind::Starter);
  const int owner = MyId();
  Become(PlayerKind::Veteran);
  Stamp(owner, kStampId);
  // The after values add up from case to case: 0, 1, 7 and 8 days since the stamp. The weekly
  // count leaves out the stamp's own day and covers the seven days after it.
  const struct {
    const char* when;
    TimeSpan after;
    std::int64_t daily, weekly, total;
  } kCases[]{
      {"the same day", TimeSpan{}, 1, 0, 1},
      {"the next day", TimeSpan::FromDays(1), 0, 1, 1},
      {"seven days later", TimeSpan::FromDays(6), 0, 1, 1},
      {"eight days later", TimeSpan::FromDays(1), 0, 0, 1},
  };
  for (const auto& [when, after, daily, weekly, total] : kCases) {
    Pass(after);
    const std::vector<MasterRoomStampPoint> points = StampPointsOf(Other(owner).tree_house, server->Now());
    ASSERT_EQ(points.size(), 1U) << when;
    EXPECT_EQ(points.front().stamp_id, kStampId);
    EXPECT_EQ(points.front().daily_point, daily) << when;
    EXPECT_EQ(points.front().weekly_point, weekly) << when;
    EXPECT_EQ(points.front().total_point, total) << when;
  }
}

// The stamps that wait beside an owner away count in the others' lists for the week after their day, as the same stamps
// count once taken in: two today and one tomorrow, to an owner away and to one whose room takes them in each day.
TEST_F(TreeHouseTest, AnOwnerAwaysWaitingStampsCountForTheWeekAsTakenIn) {
  Become(PlayerKind::Starter);
  const int away = NewOwner();
  const int taking = NewOwner();
  const RegistAccountResponse player = me;
  const auto stampBoth = [&] {
    Stamp(away);
    Stamp(taking);
  };
  // A room takes one stamp a day from a player, so a second stamp on the same day needs another
  // sender. The first player is put back as the sender afterwards.
  const auto stampFromANewPlayer = [&] {
    Register();
    stampBoth();
    me = player;
  };
  stampBoth();
  stampFromANewPlayer();
  // Reads the account without opening it for a change and commits nothing, so the stamps go on
  // waiting. Calling Other() on this owner would take them in and spoil the comparison.
  const auto waiting = [&] {
    Call call(*server);
    return WeeklyPointsOf(call, *server->accounts.Read(AccountIdOf(away)));
  };
  // Stamps between strangers earn 1 point. Two from day 0 count on days 1 to 7, and the one sent
  // on day 1 counts on days 2 to 8. That gives 2 on day 1, 3 from day 2 to day 7, 1 on day 8 and 0
  // on day 9.
  const struct {
    const char* when;
    TimeSpan after;
    std::int64_t weekly;
    bool thenAStamp = false;
  } kCases[]{
      {"their day", TimeSpan{}, 0},
      {"the next day", TimeSpan::FromDays(1), 2, true},
      {"two days later", TimeSpan::FromDays(1), 3},
      {"seven days later", TimeSpan::FromDays(5), 3},
      {"eight days later", TimeSpan::FromDays(1), 1},
      {"nine days later", TimeSpan::FromDays(1), 0},
  };
  for (const auto& [when, after, weekly, thenAStamp] : kCases) {
    Pass(after);
    EXPECT_EQ(waiting(), weekly) << when;
    EXPECT_EQ(WeeklyPoints(Other(taking).tree_house, server->Now()), weekly) << when;
    // Sent after the day's checks, so the new stamp first shows in the next case's count.
    if (thenAStamp) stampFromANewPlayer();
  }
  EXPECT_EQ(server->accounts.NotesFor(AccountIdOf(away)).size(), 3U) << "all of them still waiting";
}

}  // namespace
}  // namespace sandbox
