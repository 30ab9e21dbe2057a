// The other players of the sandbox, who lend characters: a pool of accounts of its own, made from the sample world's
// table (rules/pool.h) and kept in the store with their follows, and the helpers that a quest names for itself.
#pragma once

#include <array>
#include <vector>

#include "data/mst/mst_chara.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/pool.h"

namespace sandbox {

// Friend ids below those of players, which begin at 100,000,000.
inline constexpr int kFirstPoolFriendId = 20'000'001;

// The party with which a pool player trains in the dojo, on every weekday.
inline constexpr int kPoolDojoDeckId = 201;

// The friend id of the pool's player `index`, in the table's order.
constexpr int PoolFriendId(int index) { return kFirstPoolFriendId + index; }

// The rank of a pool player's friend of `level`: one for each twenty levels, raised until the rank's level cap (of
// `ranks`, her rank table) holds the level, and the level within the top rank's cap.
struct RankAndLevel {
  int rank = 1;
  int level = 1;
};
RankAndLevel PoolRankOf(const std::vector<MstCharaRankData>& ranks, int level);

// The pool's table.
const std::vector<PoolPlayer>& PoolTable(Call& call);
// The friend ids of the pool, in its order.
std::vector<int> PoolFriendIds(Call& call);
// The table's row of a friend id of the pool; null for anyone else.
const PoolPlayer* PoolPlayerOf(Call& call, int friendId);

// Stores the pool's accounts that are not stored yet, within the call, and gives all of them, in the pool's order.
std::vector<Account*> OpenHelperPool(Call& call);
// The one account of the pool that the call changes, stored within the call if it is not yet; null for a friend id
// outside the pool.
Account* OpenPoolPlayer(Call& call, int friendId);
// The same, to read only: what is stored already is not stored again.
std::vector<const Account*> ReadHelperPool(Call& call);

// Another player's account by friend id (of the pool too), to read only, which the call neither holds nor stores
// again; null for none.
const Account* ReadByFriendId(Call& call, int friendId);

// Of `candidates` in their order, the first `most` friends that a party can hold together: each once, and one
// version of a character only.
std::vector<int> PartyMembers(MasterData& master, const std::vector<int>& candidates, int most);

// What the caller is offered for the quest: the quest's own helpers, then the pool, with the caller's follows; never
// the caller.
std::vector<Shared<Helper>> RentalHelpers(Call& call, int questId);

// The whole record of another player as a helper, with the caller's follows.
Shared<Helper> HelperRecordOf(Call& call, const Account& lender);

// A character of the account as she is lent or fights: with the photos of those unique ids (an empty photo for 0).
Chara WithPhotos(const Account& owner, int charaId, const std::array<std::int64_t, kPoolPockets>& photoIds);

// The friend points that borrowing this helper earns: more from a player whom the borrower follows.
int FriendPointsOf(Call& call, int helperFriendId);

// The veteran knows five of the pool: one follows back, two are followed, two follow; the fifth of the pool has a
// full follower list.
void FollowAsVeteran(Call& call);

}  // namespace sandbox
