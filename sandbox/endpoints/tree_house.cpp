// The tree house: the room, its characters and saved layouts, visits and stamps, the public settings and the machine.
#include "sandbox/rules/tree_house.h"

#include <map>
#include <set>

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_shop.h"
#include "data/mst/mst_tree_house.h"
#include "engine/base/text.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/purchase_rules.h"
#include "sandbox/rules/tree_house_machine.h"
#include "sandbox/rules/versions.h"
#include "sandbox/rules/words.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

using Category = int;
// The kinds of which a room holds one at most: wallpaper, floor, ceiling light and ceiling decoration.
constexpr std::array<Category, 4> kOnePerRoom{7, 8, 9, 10};
// The highest slot id accepted, however many a pass would add; CheckMysetId tests it before it
// asks what is unlocked.
constexpr int kMysetSlots = 4;
constexpr int kLongestRoomName = 20;
constexpr int kLongestRoomComment = 50;
// Public types run from 0 to this one, both included.
constexpr int kLastPublicType = 2;
// A refused visit is answered with this code in a normal response, whereas a stamp refused for the
// same reason fails its call.
constexpr int kVisitRefused = 1;

// The layout as a whole: what it places is owned, as many times as it is placed; one piece of a one-per-room kind; a
// tune from an owned piece that has one.
void CheckLayout(Call& call, const std::vector<MasterRoomFurniture>& layout) {
  // Counts are kept per furniture id and the one-per-room kinds per category, so two different
  // wallpapers clash although their ids differ.
  std::map<int, int> placed;
  std::set<Category> single;
  int tunes = 0;
  for (const MasterRoomFurniture& entry : layout) {
    const auto* row = call.server.master.Find(&MstMasterRoomFurnitureData::id, entry.furniture_id);
    Require(row != nullptr, "沒有這件家具");
    // An entry with an index of 0 or less stands for the room's tune, not a placed piece. It skips
    // the counting below, so one owned copy may both stand in the room and give the tune.
    if (entry.index <= 0) {
      Require(!row->bgmFilepath.empty(), "這件家具沒有樂曲");
      Require(CountOf(call.GetHoldings(), entry.furniture_id) > 0, "未持有這首樂曲的家具");
      Require(++tunes == 1, "樂曲只能選一首");
      continue;
    }
    // The count goes up before the comparison: with two copies owned, the third entry makes it 3
    // <= 2 and the layout is refused.
    Require(++placed[entry.furniture_id] <= CountOf(call.GetHoldings(), entry.furniture_id), "家具的數量不足");
    if (Contains(kOnePerRoom, row->categoryMain)) {
      // The insert reports false when the category is already in the set, which is how a second
      // piece of that kind shows.
      Require(single.insert(row->categoryMain).second, "這種家具一個房間只能放一件");
    }
  }
}

// The extra saved layouts that the pass in force today gives.
int UnlockedMysets(Call& call) {
  const int pass = PassInForce(call.GetHoldings().player, call.now);
  // No pass means no lookup. That case, and a pass without a row, both leave the single basic
  // slot, while a row that adds 2 gives 1 + 2 = 3.
  const auto* row = pass ? call.server.master.Find(&MstPurchaseMonthlypackData::monthlyPackId, pass) : nullptr;
  return 1 + (row ? row->masterRoomAddMysetNum : 0);
}

// Returns the id it was given once both tests pass. Without a pass, id 1 is accepted, id 2 fails
// as still locked and id 5 fails as no slot at all.
int CheckMysetId(Call& call, int mysetId) {
  Require(mysetId >= 1 && mysetId <= kMysetSlots, "沒有這個配置欄位");
  Require(mysetId <= UnlockedMysets(call), "這個配置欄位尚未解放");
  return mysetId;
}

// Everyone whose room the caller may come across: the pool's rooms, whom the caller follows or is followed by, and whom
// the caller has met through a visit; never the caller.
std::vector<const Account*> KnownRooms(Call& call) {
  const int me = call.GetHoldings().player.friend_id;
  // A set, because the same player can turn up in several of the sources below. It also makes the
  // result run in ascending friend id, the order in which FollowList shows its rows.
  std::set<int> ids;
  for (const Account* other : ReadHelperPool(call)) {
    const int id = other->holdings.player.friend_id;
    // A tree house not opened yet is nowhere to be met.
    if (PoolPlayerOf(call, id)->room) ids.insert(id);
  }
  // Both ends of the follow go in without asking which one is the caller; the erase below takes
  // the caller out again, so it has to come after the inserts.
  for (const Follow& follow : call.server.accounts.FollowsOf(me)) ids.insert({follow.follower, follow.followed});
  for (const RoomVisit& visit : call.GetAccount().tree_house.visited) ids.insert(visit.friend_id);
  for (const RoomVisit& visit : call.GetAccount().tree_house.visitors) ids.insert(visit.friend_id);
  ids.erase(me);
  std::vector<const Account*> rooms;
  for (const int id : ids) {
    // An id whose account cannot be read is passed over, so the lists built from this result need
    // no null check.
    if (const Account* other = ReadByFriendId(call, id)) rooms.push_back(other);
  }
  return rooms;
}

// Another list's record of a room, from the follow list's.
template <class Record>
Record RecordOf(const MasterRoomFollow& row) {
  Record record;
  record.friend_id = row.friend_id;
  record.name = row.name;
  record.user_rank = row.user_rank;
  record.public_info = row.public_info;
  record.send_stamp_time = row.send_stamp_time;
  record.favorite_chara_id = row.favorite_chara_id;
  record.favorite_chara_face_id = row.favorite_chara_face_id;
  record.visit_flg = row.visit_flg;
  record.follow_status = row.follow_status;
  // The record types differ in which times they hold. A field that the type lacks is dropped at
  // compile time, which lets one template fill them all.
  if constexpr (requires { record.update_time; }) record.update_time = row.update_time;
  if constexpr (requires { record.last_visit_time; }) record.last_visit_time = row.last_visit_time;
  return record;
}

// True for the caller's own follow, one-sided or mutual. A player who only follows the caller does
// not count, and so can still appear in PassingList.
bool IsFollowing(const MasterRoomFollow& row) {
  return row.follow_status == int(RoomFollow::kFollowing) || row.follow_status == int(RoomFollow::kMutual);
}

std::vector<MasterRoomFollow> FollowList(Call& call, const std::vector<const Account*>& rooms) {
  std::vector<MasterRoomFollow> list;
  for (const Account* other : rooms) {
    const MasterRoomFollow row = RowOf(call, call.GetAccount(), *other);
    if (IsFollowing(row)) list.push_back(row);
  }
  // The minimum keeps the resize from growing a short list with blank rows.
  list.resize(std::min<std::size_t>(list.size(), RoomConfig(call).followDispNum));
  return list;
}

// Rooms met by chance: the ones the caller does not follow, whose owners came by lately first, then the rooms that
// changed last.
std::vector<MasterRoomPassing> PassingList(Call& call, const std::vector<const Account*>& rooms) {
  const MstMasterRoomConfigData& config = RoomConfig(call);
  const TreeHouseState& mine = call.GetAccount().tree_house;
  // Carries the two sort keys beside the record, since the time of the owner's visit is no part of
  // what is sent.
  struct Met {
    std::int64_t visited;
    std::int64_t updated;
    MasterRoomPassing record;
  };
  std::vector<Met> met;
  for (const Account* other : rooms) {
    const MasterRoomFollow row = RowOf(call, call.GetAccount(), *other);
    if (IsFollowing(row)) continue;
    const std::int64_t points = WeeklyPointsOf(call, *other);
    // A room exactly at the border stays in.
    if (points < config.passingBorderPoint) continue;
    const RoomVisit* came = FindBy(mine.visitors, &RoomVisit::friend_id, row.friend_id);
    MasterRoomPassing record = RecordOf<MasterRoomPassing>(row);
    record.stamp_point = points;
    // Owners who have not come by get 0 and so fall behind those with a visit time. The pair
    // compares the visit first: (500, 10) comes before (0, 900), and the update time decides only
    // between equal visits.
    met.push_back({came ? came->time : 0, row.update_time, record});
  }
  SortByDescending(met, [](const Met& one) { return std::pair(one.visited, one.updated); });
  std::vector<MasterRoomPassing> list;
  for (const Met& one : met) list.push_back(one.record);
  // Cut only after the sort, so that what falls off is the end of the order and not whichever
  // rooms were read last.
  list.resize(std::min<std::size_t>(list.size(), config.passingDispNum));
  return list;
}

// By the points of the last seven days, from the most; rooms of equal points share their rank.
std::vector<MasterRoomRanking> RankingList(Call& call, const std::vector<const Account*>& rooms) {
  const MstMasterRoomConfigData& config = RoomConfig(call);
  std::vector<MasterRoomRanking> list;
  for (const Account* other : rooms) {
    MasterRoomRanking record = RecordOf<MasterRoomRanking>(RowOf(call, call.GetAccount(), *other));
    record.stamp_point = WeeklyPointsOf(call, *other);
    // Rooms without points in the week get no rank at all, even when the list has space left.
    if (record.stamp_point > 0) list.push_back(record);
  }
  SortByDescending(list, &MasterRoomRanking::stamp_point);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Relies on the sort above, as it compares each room with its neighbour only. Points of 50, 50
    // and 30 give the ranks 1, 1 and 3: the rank after a tie skips the places that the tie used.
    list[i].rank = i > 0 && list[i].stamp_point == list[i - 1].stamp_point ? list[i - 1].rank : int(i) + 1;
  }
  // Goes by rank, so tied rooms stay or leave together: with a border of 2, the ranks 1, 1 and 3
  // keep the first two. The cut by number below can still split a tie.
  std::erase_if(list, [&](const MasterRoomRanking& r) { return r.rank > config.rankingBorderRank; });
  list.resize(std::min<std::size_t>(list.size(), config.rankingDispNum));
  return list;
}

// The stamps that the caller sent and received, the latest first.
std::vector<MasterRoomStampLog> StampLogList(Call& call) {
  const TreeHouseState& mine = call.GetAccount().tree_house;
  // Points into the caller's own lists instead of copying them, so those lists must not change
  // until the loop below is done. The flag is true for a stamp that the caller sent.
  std::vector<std::pair<const RoomStamp*, bool>> stamps;
  for (const RoomStamp& stamp : mine.sent) stamps.emplace_back(&stamp, true);
  for (const RoomStamp& stamp : mine.received) stamps.emplace_back(&stamp, false);
  SortByDescending(stamps, [](const auto& stamp) { return stamp.first->time; });
  std::vector<MasterRoomStampLog> list;
  for (const auto& [stamp, sent] : stamps) {
    // Counts the rows made, not the stamps looked at: a stamp whose other player cannot be read
    // takes up no place, and an older one fills it.
    if (list.size() >= std::size_t(RoomConfig(call).stampLogDispNum)) break;
    const Account* other = ReadByFriendId(call, stamp->friend_id);
    if (!other) continue;
    MasterRoomStampLog record = RecordOf<MasterRoomStampLog>(RowOf(call, call.GetAccount(), *other));
    record.stamp_id = stamp->stamp_id;
    record.time = stamp->time;
    record.send_flg = sent ? 1 : 0;
    list.push_back(record);
  }
  return list;
}

// The stamps received since the last look, the latest first, as many as the log shows; looking clears them.
std::vector<MasterRoomReceiveStamplog> ReadReceivedStamps(Call& call, std::int64_t& count) {
  TreeHouseState& mine = call.GetAccount().tree_house;
  // The count is the full number of unread stamps, even when fewer are listed. With 30 unread and
  // a log of 20, the client gets 30 as the number and 20 records.
  count = mine.unread_stamps;
  const std::size_t shown = std::min<std::size_t>(count, RoomConfig(call).stampLogDispNum);
  std::vector<MasterRoomReceiveStamplog> list;
  // Walks from the back, where the latest stamps stand.
  for (auto stamp = mine.received.rbegin(); stamp != mine.received.rend() && list.size() < shown; ++stamp) {
    const Account* sender = ReadByFriendId(call, stamp->friend_id);
    // A sender who cannot be read still gets a record, with an empty name and rank 0, whereas
    // StampLogList leaves such a stamp out.
    list.push_back({.stamp_id = stamp->stamp_id,
                    .user_name = sender ? sender->holdings.player.player_name : std::string(),
                    .user_rank = sender ? sender->holdings.player.player_rank : 0,
                    .receive_time = stamp->time,
                    .follow_status = stamp->follow_status,
                    .stamp_point = stamp->point});
  }
  // Clears the whole count, including stamps beyond the number shown; those are not listed as
  // unread again. The count for the answer has to be taken before this.
  call.GetAccount().tree_house.unread_stamps = 0;
  return list;
}

// Each flag of the request fills its own part of the response, and parts not asked for stay as
// they were. The machine is started first because its remaining seconds are answered whatever the
// flags say.
void OnMasterRoomGetData(Call& call, const MasterRoomGetDataRequest& request, MasterRoomGetDataResponse& response) {
  StartMachine(call);
  const TreeHouseState& room = call.GetAccount().tree_house;
  if (request.get_furniture_flg) response.furniture_list = room.furnitures;
  if (request.get_chara_flg) response.chara_list = room.charas;
  if (request.get_myset_flg) {
    // Creates the list even when no slot has been saved, so the client gets an empty list and not
    // a missing one.
    response.myset_list.emplace();
    for (const SavedLayout& slot : room.mysets)
      response.myset_list->push_back({slot.myset_id, slot.name, slot.update_time});
  }
  if (request.get_public_info_flg) {
    response.public_info = MakeShared<MasterRoomPublicInfo>(PublicInfoOf(call.GetAccount()));
    response.receive_stamp_list = StampPointsOf(room, call.now);
  }
  if (request.get_stamp_log_flg) response.stamp_log_list = StampLogList(call);
  if (request.get_follow_flg || request.get_passing_flg || request.get_ranking_flg) {
    // Gathered once for the three lists, and only when at least one of them is wanted, since it
    // goes through the pool, the follows and the visits.
    const std::vector<const Account*> rooms = KnownRooms(call);
    if (request.get_follow_flg) response.follow_list = FollowList(call, rooms);
    if (request.get_passing_flg) response.passing_list = PassingList(call, rooms);
    if (request.get_ranking_flg) response.ranking_list = RankingList(call, rooms);
  }
  if (request.get_receive_stamp_log_flg) {
    // This request changes state: reading the stamps marks them as seen, and it also sets the
    // number in the response.
    response.receive_stamp_log_list = ReadReceivedStamps(call, response.receive_stamp_num);
  }
  response.master_room_machine_nextsecond = MachineNextSecond(call, call.GetAccount());
}
SERVE(MasterRoomGetData);

void OnMasterRoomSetFurniture(Call& call, const MasterRoomSetFurnitureRequest& request,
                              MasterRoomSetFurnitureResponse&) {
  // Checked before anything is stored, so a refused layout leaves the room as it was. The new list
  // replaces the old one whole, and an empty list passes and clears the room.
  CheckLayout(call, request.furniture_list);
  TreeHouseState& room = call.GetAccount().tree_house;
  room.furnitures = request.furniture_list;
  room.update_time = call.now;
}
SERVE(MasterRoomSetFurniture);

// Each character once, and one version of her at most, in clothes and with an accessory that she has.
void OnMasterRoomSetChara(Call& call, const MasterRoomSetCharaRequest& request, MasterRoomSetCharaResponse&) {
  std::vector<int> seen;
  for (const MasterRoomChara& placed : request.chara_list) {
    // An entry with id 0 names no character, so there is nothing to check; it stays in the stored
    // list all the same.
    if (placed.chara_id == 0) continue;
    const Chara& chara = OwnedChara(call, placed.chara_id);
    // Compared with the characters accepted so far, so this must come before the id joins them.
    Require(!IsAVersionOfAny(call.server.master, placed.chara_id, seen), "同一位朋友只能放一位");
    seen.push_back(placed.chara_id);
    // A cloth id of 0 passes because it leaves the choice open: OnMasterRoomVisit fills in what
    // the character wears at that time.
    Require(placed.cloth_id == 0 || placed.cloth_id == chara.equip_clothes_id ||
                Contains(chara.clothes_list, placed.cloth_id),
            "未持有這套服裝");
    // Called for its ownership check alone; what it returns is not used.
    if (placed.accessory_id != 0) OwnedAccessory(call, placed.accessory_id);
  }
  TreeHouseState& room = call.GetAccount().tree_house;
  // Stored as sent, zeros included. Writing today's clothes in here would stop visitors from
  // seeing a later change of dress.
  room.charas = request.chara_list;
  room.update_time = call.now;
}
SERVE(MasterRoomSetChara);

void OnMasterRoomSaveMyset(Call& call, const MasterRoomSaveMysetRequest& request,
                           MasterRoomSaveMysetResponse& response) {
  const int id = CheckMysetId(call, request.myset_id);
  Account& account = call.GetAccount();
  std::vector<SavedLayout>& slots = account.tree_house.mysets;
  SavedLayout* slot = FindBy(slots, &SavedLayout::myset_id, id);
  // A first save to this id adds the slot, and a later one overwrites it in place.
  if (!slot) slot = &slots.emplace_back(SavedLayout{.myset_id = id});
  // The request brings no name: the slot takes the name that the room has now.
  slot->name = PublicInfoOf(account).room_name;
  slot->update_time = call.now;
  slot->furniture_list = account.tree_house.furnitures;
  // Sorting moves the slots, so the pointer above may now show another one: saving 2 into slots 1
  // and 3 puts it at the end, where 3 stands after the sort. That is why the slot is looked up
  // again by its id.
  std::ranges::sort(slots, {}, &SavedLayout::myset_id);
  const SavedLayout& saved = *FindBy(slots, &SavedLayout::myset_id, id);
  response.myset_name = saved.name;
  response.update_time = saved.update_time;
}
SERVE(MasterRoomSaveMyset);

// The slot becomes the room, under the slot's name.
void OnMasterRoomLoadMyset(Call& call, const MasterRoomLoadMysetRequest& request,
                           MasterRoomLoadMysetResponse& response) {
  const int id = CheckMysetId(call, request.myset_id);
  Account& account = call.GetAccount();
  const SavedLayout* slot = FindBy(account.tree_house.mysets, &SavedLayout::myset_id, id);
  Require(slot != nullptr, "這個配置欄位沒有資料");
  // Tested again although it was saved from a checked room, because the layout is measured against
  // what the player holds now.
  CheckLayout(call, slot->furniture_list);
  TreeHouseState& room = account.tree_house;
  // Takes the present settings whole before the name is replaced, so the comment and the public
  // type survive the load. The characters are not touched either.
  room.public_info = PublicInfoOf(account);
  room.public_info.room_name = slot->name;
  room.furnitures = slot->furniture_list;
  room.update_time = call.now;
  response.room_name = slot->name;
  response.furniture_list = slot->furniture_list;
}
SERVE(MasterRoomLoadMyset);

void OnMasterRoomVisit(Call& call, const MasterRoomVisitRequest& request, MasterRoomVisitResponse& response) {
  Account& me = call.GetAccount();
  const int myId = me.holdings.player.friend_id;
  // The owner's account is read, not opened: a visit waits for none of the owner's calls.
  const Account* owner = request.friend_id == myId ? nullptr : ReadByFriendId(call, request.friend_id);
  // The caller's own id, an unknown player and a room closed to the caller all get the same
  // answer. Returning here leaves the rest of the response empty and records no visit.
  if (!owner || !MayVisit(*owner, FollowBetween(call, myId, request.friend_id))) {
    response.error_type = kVisitRefused;
    return;
  }
  const TreeHouseState& room = owner->tree_house;
  response.furniture_list = room.furnitures;
  // The owner's characters as they are dressed now.
  for (MasterRoomChara placed : room.charas) {
    // A placed character that the owner's holdings lack is sent as she was stored.
    if (const Chara* chara = FindBy(owner->holdings.charas, &Chara::chara_id, placed.chara_id)) {
      // Only zeros are filled in; clothes or an accessory chosen for the room win over what she
      // wears elsewhere. The loop works on a copy, so the owner's account stays unchanged.
      if (placed.cloth_id == 0) placed.cloth_id = chara->equip_clothes_id;
      if (placed.accessory_id == 0 && chara->accessory) placed.accessory_id = int(chara->accessory->accessory_id);
    }
    response.chara_list.push_back(placed);
  }
  const MasterRoomPublicInfo info = PublicInfoOf(*owner);
  response.room_name = info.room_name;
  response.room_comment = info.comment;
  response.user_name = owner->holdings.player.player_name;
  response.send_stamp_time = StampSentToday(me, request.friend_id, call.now);
  response.follow_flg = IsFollowing(RowOf(call, me, *owner)) ? 1 : 0;
  // Reached only by a visit that was let in.
  RecordVisit(call, me, *owner);
}
SERVE(MasterRoomVisit);

void OnMasterRoomSendStamp(Call& call, const MasterRoomSendStampRequest& request,
                           MasterRoomSendStampResponse& response) {
  Account& me = call.GetAccount();
  const int myId = me.holdings.player.friend_id;
  Require(request.friend_id != myId, "不能在自己的樹屋留下貼圖");
  // As a visit, it reads the owner's account and waits for none of the owner's calls.
  const Account* owner = ReadByFriendId(call, request.friend_id);
  Require(owner != nullptr, "找不到該玩家");
  Require(MayVisit(*owner, FollowBetween(call, myId, request.friend_id)), "無法拜訪這個樹屋");
  Require(request.stamp_id >= 1 && request.stamp_id <= kStampKinds, "沒有這個貼圖");
  // One stamp a day for each room: a result of 0 means that none has been sent today. It has to be
  // asked before SendStamp records the new one.
  Require(StampSentToday(me, request.friend_id, call.now) == 0, "今天已經在這個樹屋留下貼圖了");
  SendStamp(call, me, *owner, request.stamp_id);
  response.send_stamp_time = call.now;
}
SERVE(MasterRoomSendStamp);

// A name or comment that is refused leaves the one before; the type is taken as it comes.
void OnMasterRoomPublicSetting(Call& call, const MasterRoomPublicSettingRequest& request,
                               MasterRoomPublicSettingResponse& response) {
  const MasterRoomPublicInfo& wanted = request.public_info;
  // An unknown type fails the whole call before anything is stored, unlike a refused name or
  // comment, which costs only that field.
  Require(wanted.public_type >= 0 && wanted.public_type <= kLastPublicType, "沒有這種公開設定");
  Account& account = call.GetAccount();
  MasterRoomPublicInfo info = PublicInfoOf(account);
  // A name of nothing but spaces is refused. The comment below has no such test of its own.
  const bool nameTaken = !Trim(wanted.room_name).empty() && IsAcceptable(wanted.room_name, kLongestRoomName) &&
                         !IsReserved(wanted.room_name);
  const bool commentTaken = IsAcceptable(wanted.comment, kLongestRoomComment) && !IsReserved(wanted.comment);
  if (nameTaken) info.room_name = wanted.room_name;
  if (commentTaken) info.comment = wanted.comment;
  info.public_type = wanted.public_type;
  // Stores the merged settings, which started from the present ones, so a refused field keeps its
  // earlier text.
  account.tree_house.public_info = info;
  // These two flags tell the client which of its texts were taken; the settings sent back show
  // what is now in force.
  response.result_room_name = nameTaken ? 1 : 0;
  response.result_comment = commentTaken ? 1 : 0;
  response.public_info = info;
}
SERVE(MasterRoomPublicSetting);

void OnMasterRoomGetMachineData(Call& call, const MasterRoomGetMachineDataRequest&,
                                MasterRoomGetMachineDataResponse& response) {
  StartMachine(call);
  // Collected before the seconds are read, so the answer describes the machine after the
  // collection.
  CollectBatteries(call);
  response.master_room_machine_nextsecond = MachineNextSecond(call, call.GetAccount());
}
SERVE(MasterRoomGetMachineData);

void OnMasterRoomAddFuel(Call& call, const MasterRoomAddFuelRequest& request, MasterRoomAddFuelResponse& response) {
  // The fuel goes in first, so that the seconds answered already count it.
  Refuel(call, request.use_items);
  response.master_room_machine_nextsecond = MachineNextSecond(call, call.GetAccount());
}
SERVE(MasterRoomAddFuel);

}  // namespace
}  // namespace sandbox
