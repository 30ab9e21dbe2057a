// The tree house among players: how two players stand, who may look into whose room, what a stamp earns, and what a
// room shows of itself in the other players' lists.
#pragma once

#include <vector>

#include "data/mst/mst_tree_house.h"
#include "sandbox/frame/call.h"

namespace sandbox {

// The stamps that a visitor can leave, 1 to this.
inline constexpr int kStampKinds = 8;
// Stamps, sent and received, are kept for the weekly counts this long.
inline constexpr int kStampDaysKept = 8;

// How one player stands to another, as the first sees it (the values of `follow_status`).
enum class RoomFollow { kNone = 1, kFollowing = 2, kFollowed = 3, kMutual = 4 };

RoomFollow FollowBetween(Call& call, int me, int other);

// The room's owner lets the visitor in: a public room, or a followers' room of an owner whom the visitor follows.
bool MayVisit(const Account& owner, RoomFollow visitorToOwner);

const MstMasterRoomConfigData& RoomConfig(Call& call);
// The points that a stamp earns its owner, by how the owner stands to the sender.
std::int64_t StampPoints(const MstMasterRoomConfigData& config, RoomFollow ownerToSender);

// The room's public settings; a room never named bears its owner's name.
MasterRoomPublicInfo PublicInfoOf(const Account& owner);

// The time of the stamp that `sender` left today in the room of `ownerFriendId`, or 0.
std::int64_t StampSentToday(const Account& sender, int ownerFriendId, std::int64_t now);

// Records a stamp on both sides, now, without opening the owner: the sender's sent list, and the owner's log, unread
// count and points, kept beside the owner's account and taken in by the next call that opens it; a room of the pool,
// whose calls never come, takes it in at once.
void SendStamp(Call& call, Account& sender, const Account& owner, int stampId);
// One side of a stamp alone, as the sample world lays it: what the owner receives (the pool's, looked at at once), and
// what the sender keeps of it.
void ReceiveStamp(Call& call, const Account& sender, Account& owner, int stampId, std::int64_t time);
void RecordStampSent(Call& call, Account& sender, const Account& owner, int stampId, std::int64_t time);

// Each stamp's points: since the room began, in the seven days before today, and today.
std::vector<MasterRoomStampPoint> StampPointsOf(const TreeHouseState& room, std::int64_t now);
// Points received in the seven days before today, of every stamp.
std::int64_t WeeklyPoints(const TreeHouseState& room, std::int64_t now);

// Records that `visitor` looked into `owner`'s room now, on both sides, without opening the owner: the owner's side is
// kept beside the owner's account, and taken in by the next call that opens it.
void RecordVisit(Call& call, Account& visitor, const Account& owner);
// The owner's points of the last seven days, with the stamps not yet taken in.
std::int64_t WeeklyPointsOf(Call& call, const Account& owner);

// What a room's row in the social lists shows of the owner, as `me` sees it: the follow list's record, which holds
// what the other lists' records have in common.
MasterRoomFollow RowOf(Call& call, const Account& me, const Account& owner);

}  // namespace sandbox
