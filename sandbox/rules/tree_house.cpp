#include "sandbox/rules/tree_house.h"

#include <map>

#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

using PublicType = int;
constexpr PublicType kFollowersOnly = 1;
constexpr PublicType kPublic = 2;
constexpr int kConfigId = 1;

bool Follows(const std::vector<Follow>& follows, int follower, int followed) {
  return FindWhere(follows, [=](const Follow& f) { return f.follower == follower && f.followed == followed; });
}

// Drops what the weekly counts no longer need; of the received stamps not yet looked at, the latest that the window
// of received stamps shows stay (the count of them is kept apart).
void Prune(Call& call, TreeHouseState& room, std::int64_t now) {
  const std::int64_t oldest = StartOfDay(now) - kStampDaysKept * kMillisecondsPerDay;
  std::erase_if(room.sent, [=](const RoomStamp& s) { return s.time < oldest; });
  const std::size_t shown = std::min(std::size_t(std::max<std::int64_t>(0, room.unread_stamps)),
                                     std::size_t(std::max(0, RoomConfig(call).stampLogDispNum)));
  const std::size_t read = room.received.size() - std::min(room.received.size(), shown);
  std::vector<RoomStamp> kept;
  for (std::size_t i = 0; i < room.received.size(); ++i) {
    if (i >= read || room.received[i].time >= oldest) kept.push_back(room.received[i]);
  }
  room.received = std::move(kept);
}

void Remember(std::vector<RoomVisit>& visits, int friendId, std::int64_t time) {
  RoomVisit* known = FindWhere(visits, [=](const RoomVisit& v) { return v.friend_id == friendId; });
  if (!known) known = &visits.emplace_back(RoomVisit{.friend_id = friendId});
  known->time = time;
}

// The visitors whom a room keeps: as many of the latest as its owner's passing list shows, the only list in which
// they stand.
std::size_t KeptVisitors(Call& call) { return static_cast<std::size_t>(std::max(0, RoomConfig(call).passingDispNum)); }

void RememberVisitor(Call& call, TreeHouseState& room, int friendId, std::int64_t time) {
  Remember(room.visitors, friendId, time);
  const std::size_t kept = KeptVisitors(call);
  if (room.visitors.size() <= kept) return;
  SortByDescending(room.visitors, &RoomVisit::time);
  room.visitors.resize(kept);
}

}  // namespace

RoomFollow FollowBetween(Call& call, int me, int other) {
  const std::vector<Follow> follows = call.server.accounts.FollowsOf(me);
  const bool following = Follows(follows, me, other);
  const bool followed = Follows(follows, other, me);
  if (following && followed) return RoomFollow::kMutual;
  if (following) return RoomFollow::kFollowing;
  return followed ? RoomFollow::kFollowed : RoomFollow::kNone;
}

bool MayVisit(const Account& owner, RoomFollow visitorToOwner) {
  const int type = PublicInfoOf(owner).public_type;
  const bool follows = visitorToOwner == RoomFollow::kFollowing || visitorToOwner == RoomFollow::kMutual;
  return type == kPublic || (type == kFollowersOnly && follows);
}

const MstMasterRoomConfigData& RoomConfig(Call& call) {
  return call.server.master.At(&MstMasterRoomConfigData::id, kConfigId);
}

std::int64_t StampPoints(const MstMasterRoomConfigData& config, RoomFollow ownerToSender) {
  switch (ownerToSender) {
    case RoomFollow::kFollowing:
      return config.stampPointRateFollow;
    case RoomFollow::kFollowed:
      return config.stampPointRateFollower;
    case RoomFollow::kMutual:
      return config.stampPointRateFollowFollower;
    case RoomFollow::kNone:
      break;
  }
  return config.stampPointRate;
}

MasterRoomPublicInfo PublicInfoOf(const Account& owner) {
  MasterRoomPublicInfo info = owner.tree_house.public_info;
  if (info.room_name.empty()) info.room_name = owner.holdings.player.player_name + "的樹屋";
  return info;
}

std::int64_t StampSentToday(const Account& sender, int ownerFriendId, std::int64_t now) {
  const std::int64_t today = StartOfDay(now);
  for (const RoomStamp& stamp : sender.tree_house.sent) {
    if (stamp.friend_id == ownerFriendId && stamp.time >= today) return stamp.time;
  }
  return 0;
}

namespace {

// The stamp as its owner receives it, as the sender leaves it now.
RoomStamp StampFor(Call& call, const Account& sender, const Account& owner, int stampId, std::int64_t time) {
  const RoomFollow status = FollowBetween(call, owner.holdings.player.friend_id, sender.holdings.player.friend_id);
  return {sender.holdings.player.friend_id, stampId, time, StampPoints(RoomConfig(call), status), int(status)};
}

void Receive(Call& call, TreeHouseState& room, const RoomStamp& stamp, std::int64_t now) {
  room.received.push_back(stamp);
  ++room.unread_stamps;
  MasterRoomStampPoint* total =
      FindWhere(room.totals, [&](const MasterRoomStampPoint& p) { return p.stamp_id == stamp.stamp_id; });
  if (!total) total = &room.totals.emplace_back(MasterRoomStampPoint{.stamp_id = stamp.stamp_id});
  total->total_point += stamp.point;
  Prune(call, room, now);
}

void RecordSent(Call& call, Account& sender, const Account& owner, const RoomStamp& stamp) {
  const int ownerId = owner.holdings.player.friend_id;
  const RoomFollow seen = FollowBetween(call, stamp.friend_id, ownerId);
  sender.tree_house.sent.push_back({ownerId, stamp.stamp_id, stamp.time, stamp.point, static_cast<int>(seen)});
  Prune(call, sender.tree_house, stamp.time);
}

// What a visit or a stamp leaves in the owner's room, kept beside the owner's account until a call opens it, so that
// neither waits for the owner's own calls: a visit when it names no stamp. A stamp is left once a day by each sender,
// and adds its points to the sum of its day, which the others' lists count in place of the stamps; a visit takes the
// place of the visitor's visit before it, and the room keeps the latest visits that it shows.
constexpr std::string_view kRoomNote = "tree_house";
constexpr std::string_view kVisitNote = "tree_house_visit";
struct RoomNote {
  RoomStamp stamp;
  RECORD(stamp);
};

void TakeRoomNote(Call& call, Account& owner, std::string_view document) {
  const RoomStamp stamp = FromJson<RoomNote>(document).stamp;
  if (stamp.stamp_id == 0) {
    RememberVisitor(call, owner.tree_house, stamp.friend_id, stamp.time);
  } else {
    Receive(call, owner.tree_house, stamp, call.now);
  }
}
[[maybe_unused]] const bool kTakesRoomNotes = AddNoteReader(kRoomNote, &TakeRoomNote);
[[maybe_unused]] const bool kTakesVisitNotes = AddNoteReader(kVisitNote, &TakeRoomNote);

void LeaveRoomNote(Call& call, const Account& owner, const RoomStamp& stamp) {
  const bool isVisit = stamp.stamp_id == 0;
  call.LeaveNote(owner.identity.account_id, isVisit ? kVisitNote : kRoomNote, ToJson(RoomNote{stamp}),
                 isVisit ? NoteKeeping{.key = std::to_string(stamp.friend_id), .most = KeptVisitors(call)}
                         : NoteKeeping{.sum = NoteSum{.mark = StartOfDay(stamp.time), .amount = stamp.point}});
}

// The pool's players look at their rooms at once: what they have received is never waited for as unread.
void ReceiveInThePool(Call& call, Account& owner, const RoomStamp& stamp) {
  Receive(call, owner.tree_house, stamp, call.now);
  owner.tree_house.unread_stamps = 0;
  Prune(call, owner.tree_house, call.now);
}

}  // namespace

void SendStamp(Call& call, Account& sender, const Account& owner, int stampId) {
  const RoomStamp stamp = StampFor(call, sender, owner, stampId, call.now);
  // No call of the pool's ever takes a note in: its room, which none of its own calls holds, takes the stamp now.
  if (IsPoolAccountId(owner.identity.account_id)) {
    ReceiveInThePool(call, *OpenPoolPlayer(call, owner.holdings.player.friend_id), stamp);
  } else {
    LeaveRoomNote(call, owner, stamp);
  }
  RecordSent(call, sender, owner, stamp);
}

void ReceiveStamp(Call& call, const Account& sender, Account& owner, int stampId, std::int64_t time) {
  const RoomStamp stamp = StampFor(call, sender, owner, stampId, time);
  if (IsPoolAccountId(owner.identity.account_id)) {
    ReceiveInThePool(call, owner, stamp);
  } else {
    Receive(call, owner.tree_house, stamp, time);
  }
}

void RecordStampSent(Call& call, Account& sender, const Account& owner, int stampId, std::int64_t time) {
  RecordSent(call, sender, owner, StampFor(call, sender, owner, stampId, time));
}

namespace {

// Within the seven days before today.
bool IsOfTheWeek(std::int64_t time, std::int64_t now) {
  const std::int64_t today = StartOfDay(now);
  return time < today && time >= today - 7 * kMillisecondsPerDay;
}

}  // namespace

std::vector<MasterRoomStampPoint> StampPointsOf(const TreeHouseState& room, std::int64_t now) {
  const std::int64_t today = StartOfDay(now);
  std::map<int, MasterRoomStampPoint> points;
  for (const MasterRoomStampPoint& total : room.totals) points[total.stamp_id] = total;
  for (const RoomStamp& stamp : room.received) {
    MasterRoomStampPoint& point = points[stamp.stamp_id];
    point.stamp_id = stamp.stamp_id;
    if (stamp.time >= today) {
      point.daily_point += stamp.point;
    } else if (IsOfTheWeek(stamp.time, now)) {
      point.weekly_point += stamp.point;
    }
  }
  std::vector<MasterRoomStampPoint> list;
  for (const auto& [id, point] : points) list.push_back(point);
  return list;
}

std::int64_t WeeklyPoints(const TreeHouseState& room, std::int64_t now) {
  std::int64_t sum = 0;
  for (const MasterRoomStampPoint& point : StampPointsOf(room, now)) sum += point.weekly_point;
  return sum;
}

void RecordVisit(Call& call, Account& visitor, const Account& owner) {
  Remember(visitor.tree_house.visited, owner.holdings.player.friend_id, call.now);
  // The pool's players are never in the caller's place: who looked into their rooms is seen nowhere.
  if (IsPoolAccountId(owner.identity.account_id)) return;
  LeaveRoomNote(call, owner, {.friend_id = visitor.holdings.player.friend_id, .time = call.now});
}

std::int64_t WeeklyPointsOf(Call& call, const Account& owner) {
  std::int64_t points = WeeklyPoints(owner.tree_house, call.now);
  // A room of the pool has taken its stamps in (a store of an older sandbox may keep visits to it beside it, which its
  // next stamp takes in).
  if (IsPoolAccountId(owner.identity.account_id)) return points;
  // The stamps that wait, by the sums of their days; those of an older sandbox, which left them without, one by one.
  // A visit counts no points.
  const AccountStore::NoteSums pending = call.server.accounts.SumsFor(owner.identity.account_id, kRoomNote);
  for (const auto& [day, sum] : pending.by_mark) {
    if (IsOfTheWeek(day, call.now)) points += sum;
  }
  for (const AccountStore::Note& note : pending.unsummed) {
    const RoomStamp stamp = FromJson<RoomNote>(note.document).stamp;
    if (stamp.stamp_id != 0 && IsOfTheWeek(stamp.time, call.now)) points += stamp.point;
  }
  return points;
}

MasterRoomFollow RowOf(Call& call, const Account& me, const Account& owner) {
  const int myId = me.holdings.player.friend_id;
  const int ownerId = owner.holdings.player.friend_id;
  const RoomFollow status = FollowBetween(call, myId, ownerId);
  MasterRoomFollow row{.friend_id = ownerId,
                       .name = owner.holdings.player.player_name,
                       .user_rank = owner.holdings.player.player_rank,
                       .public_info = PublicInfoOf(owner),
                       .send_stamp_time = StampSentToday(me, ownerId, call.now),
                       .update_time = owner.tree_house.update_time,
                       .visit_flg = MayVisit(owner, status) ? 1 : 0,
                       .follow_status = static_cast<int>(status)};
  if (const RoomVisit* visit =
          FindWhere(me.tree_house.visited, [=](const RoomVisit& v) { return v.friend_id == ownerId; })) {
    row.last_visit_time = visit->time;
  }
  // The face of the room: the owner's favourite, else the room's first character, else the first that the owner lends.
  int favourite = owner.holdings.player.favorite_chara_id;
  if (favourite == 0 && !owner.tree_house.charas.empty()) favourite = owner.tree_house.charas.front().chara_id;
  if (favourite == 0 && !owner.party.loans.empty()) favourite = owner.party.loans.front().chara_id;
  if (const Chara* chara = FindBy(owner.holdings.charas, &Chara::chara_id, favourite)) {
    row.favorite_chara_id = chara->chara_id;
    row.favorite_chara_face_id = chara->select_faceicon_id;
  }
  return row;
}

}  // namespace sandbox
