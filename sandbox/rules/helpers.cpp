/*
 * Turns the rows of the pool's table into whole accounts, and accounts into the helper records
 * that a player borrows from. A row's index ties everything together: it gives both the friend id
 * and the account id, so reordering the table would match stored accounts with other rows.
 * `OpenPoolPlayer` and `ReadHelperPool` make an account where none is stored and otherwise take
 * the stored one, so a changed row does not reach an account that exists. `RentalHelpers` then
 * joins the quest's own helpers with the pool's lenders, reading the caller's follows once for all
 * of them.
 */
#include "sandbox/rules/helpers.h"

#include <array>
#include <string>

#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_quest.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/pvp.h"
#include "sandbox/rules/tree_house_world.h"
#include "sandbox/rules/versions.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;
constexpr int kFollowedPoints = 10;
// Players who follow someone of the pool and have no account here: a follow list gives only those it can show.
constexpr int kFirstAbsentFollower = 29'000'000;
constexpr int kOtherPoints = 5;
// An area's panel ids start at this multiple of its number, so areas keep apart while each has
// fewer panels than this.
constexpr int kPanelsOfArea = 1000;
constexpr int kDojoPartySize = 5;

// The helpers that quests name for themselves, by the id of their person: the character that each lends.
struct QuestHelper {
  int friendId;
  int charaId;
  // Also the place, besides the first, at which `QuestHelperOf` puts the character in the list.
  int attribute;
  int level;
};
constexpr std::array kQuestHelpers{QuestHelper{1001, 22, 3, 15}, QuestHelper{1004, 1, 1, 12}};

// The account ids count from 1 while the table counts from 0.
std::string PoolAccountId(int index) { return std::string(kPoolAccountPrefix) + std::to_string(index + 1); }

// Each later set is two levels weaker: a player of rank 70 has 60 in set 0 and 54 in set 3. Low
// ranks stop at level 5.
int LevelOf(const PoolPlayer& player, int set) { return std::max(5, std::min(60, player.rank) - 2 * set); }

// Gives the account the friend, grown for the set where she first comes, unless it has her.
void Befriend(Call& call, Account& account, const PoolPlayer& player, int charaId, int set) {
  // The first set that names her decides her level; later sets and the PvP party only reuse her.
  if (FindBy(account.holdings.charas, &Chara::chara_id, charaId)) return;
  const MstCharaData* chara = call.server.master.Find(&MstCharaData::id, charaId);
  // A character without a master row gets an empty rank table, for which `PoolRankOf` applies no
  // cap.
  const RankAndLevel grown = PoolRankOf(
      chara ? call.server.master.All(&MstCharaRankData::rankId, chara->rankId) : std::vector<MstCharaRankData>{},
      LevelOf(player, set));
  // The level after the rank's cap, from which the other grades follow: level 54 gives kizuna
  // level 6, promotion 3 and arts level 2.
  const int level = grown.level;
  account.holdings.charas.push_back({.chara_id = charaId,
                                     .level = level,
                                     .rank = grown.rank,
                                     .kizuna_level = 1 + level / 10,
                                     .promote_num = level / 15,
                                     .arts_level = 1 + level / 30,
                                     .photo_frame_step = player.pockets});
}

// New photos of those items, pocket by pocket; 0 for an empty pocket.
std::array<std::int64_t, kPoolPockets> AddPhotos(Account& account, const PoolPlayer& player, const PoolFriend& member) {
  std::array<std::int64_t, kPoolPockets> ids{};
  for (int k = 0; k < kPoolPockets; ++k) {
    const int item = member.photos.at(k);
    // An empty pocket keeps its 0, so the ids stay in the positions of the pockets.
    if (item == 0) continue;
    Photo& photo = account.holdings.photos.emplace_back(
        Photo{.photo_id = ++account.holdings.last_serial, .item_id = item, .level = 1 + player.rank / 3});
    ids.at(k) = photo.photo_id;
  }
  return ids;
}

// Builds the account in dependent steps: the sets bring the characters and photos, the dojo's deck
// reuses those photos, and `PoolRoom` is handed the account once all of that is in place.
Account MakePoolAccount(Call& call, int index, const PoolPlayer& player) {
  Account account;
  account.identity.account_id = PoolAccountId(index);
  const std::int64_t lastLogin = call.now - player.minutes_away * kMillisecondsPerMinute;
  account.identity.login_times = {lastLogin};
  PlayerInfo& info = account.holdings.player;
  info.player_name = player.name;
  info.player_rank = player.rank;
  info.friend_id = PoolFriendId(index);
  info.last_login_time = lastLogin;
  info.comment = player.comment;
  info.favorite_chara_id = player.favourite;
  std::array<std::array<std::int64_t, kPoolPockets>, kPoolSets> setPhotos{};
  for (int set = 0; set < kPoolSets; ++set) {
    const PoolFriend& member = player.sets.at(set);
    Befriend(call, account, player, member.chara_id, set);
    // Each set gets photos of its own, even for a character who already came with an earlier set,
    // so loans share no photo.
    const std::array<std::int64_t, kPoolPockets>& photos = setPhotos.at(set) = AddPhotos(account, player, member);
    // One who does not lend still owns the characters and photos, but without loans
    // `RentalHelpers` leaves the player out.
    if (player.lends) {
      account.party.loans.push_back({.chara_id = member.chara_id,
                                     .photo_id00 = photos.at(0),
                                     .photo_id01 = photos.at(1),
                                     .photo_id02 = photos.at(2),
                                     .photo_id03 = photos.at(3)});
    }
  }
  // The dojo's party: the first five of the sets, as the first set of each has her.
  Decks& dojo = account.party.decks.emplace_back(Decks{.deck_id = kPoolDojoDeckId});
  std::vector<int> setCharas;
  for (const PoolFriend& member : player.sets) setCharas.push_back(member.chara_id);
  // `PartyMembers` returns ids taken from `setCharas`, so the search below finds a set for each of
  // them.
  for (const int charaId : PartyMembers(call.server.master, setCharas, kDojoPartySize)) {
    const std::array<std::int64_t, kPoolPockets>& photos =
        setPhotos.at(IndexWhere(setCharas, [=](int id) { return id == charaId; }));
    // The deck is counted before the new place joins it, so the places run from 1.
    dojo.deck.push_back({.deck_idx = Count(dojo.deck) + 1,
                         .chara_id = charaId,
                         .photo_id1 = photos.at(0),
                         .photo_id2 = photos.at(1),
                         .photo_id3 = photos.at(2),
                         .photo_id4 = photos.at(3)});
  }
  // Adding a deck can move the ones before it, so `dojo` must be filled by now and not used again.
  Decks& pvp = account.party.decks.emplace_back(Decks{.deck_id = kPvpDeckId});
  for (const PoolFriend& member : player.pvp) {
    // As set 0, so a friend new to the account comes at the player's full level.
    Befriend(call, account, player, member.chara_id, 0);
    const std::array<std::int64_t, kPoolPockets> photos = AddPhotos(account, player, member);
    pvp.deck.push_back({.deck_idx = Count(pvp.deck) + 1,
                        .chara_id = member.chara_id,
                        .photo_id1 = photos.at(0),
                        .photo_id2 = photos.at(1),
                        .photo_id3 = photos.at(2),
                        .photo_id4 = photos.at(3)});
  }
  for (int area = 1; area <= kBoardAreas; ++area) {
    for (int panel = 1; panel <= player.board.at(area - 1); ++panel) {
      // Panel 3 of area 2 has the id 2003; the table gives how many panels an area has open,
      // counted from its first.
      account.party.board_panels.push_back(kPanelsOfArea * area + panel);
    }
  }
  if (player.room) account.tree_house = PoolRoom(*player.room, index, account, call.now);
  return account;
}

// A follow runs one way, so the order of the two ids matters: following back is a row of its own.
bool Follows(const std::vector<Follow>& follows, int follower, int followed) {
  return FindWhere(follows, [=](const Follow& f) { return f.follower == follower && f.followed == followed; }) !=
         nullptr;
}

// The result points into `follows` and lasts only as long as that list.
const Follow* FollowOf(const std::vector<Follow>& follows, int follower, int followed) {
  return FindWhere(follows, [=](const Follow& f) { return f.follower == follower && f.followed == followed; });
}

Chara LentChara(const Account& lender, const MyHelper& loan) {
  return WithPhotos(lender, loan.chara_id, {loan.photo_id00, loan.photo_id01, loan.photo_id02, loan.photo_id03});
}

// `follows` must hold the rows of `me` in both directions, since the record tells who follows whom
// each way.
Shared<Helper> HelperOf(const Account& lender, const std::vector<Follow>& follows, int me) {
  const int id = lender.holdings.player.friend_id;
  auto helper = MakeShared<Helper>();
  helper->friend_id = id;
  helper->user_name = lender.holdings.player.player_name;
  helper->level = lender.holdings.player.player_rank;
  helper->last_login_time = lender.holdings.player.last_login_time;
  helper->comment = lender.holdings.player.comment;
  if (const Follow* in = FollowOf(follows, id, me)) {
    helper->is_receive_follow = 1;
    helper->is_receive_follow_datetime = in->since;
  }
  if (const Follow* out = FollowOf(follows, me, id)) {
    helper->is_send_follw = 1;
    helper->is_send_follw_datetime = out->since;
  }
  // Only the borrower's own follow raises the points; being followed by the lender does not.
  helper->add_point = Follows(follows, me, id) ? kFollowedPoints : kOtherPoints;
  for (const MyHelper& loan : lender.party.loans) helper->help_charas.push_back(LentChara(lender, loan));
  // The favourite as she is lent, else as she is.
  const int favourite = lender.holdings.player.favorite_chara_id;
  // The lent copy comes first because it carries the photos of its loan.
  if (const Chara* lent = FindBy(helper->help_charas, &Chara::chara_id, favourite)) {
    helper->favorite_chara = *lent;
  } else if (const Chara* owned = FindBy(lender.holdings.charas, &Chara::chara_id, favourite)) {
    helper->favorite_chara = *owned;
  } else if (!helper->help_charas.empty()) {
    // A favourite who is neither lent nor owned gives way to the first loan; without loans the
    // record keeps an empty character.
    helper->favorite_chara = helper->help_charas.front();
  }
  return helper;
}

Shared<Helper> QuestHelperOf(Call& call, const QuestHelper& person) {
  auto helper = MakeShared<Helper>();
  helper->friend_id = person.friendId;
  const MstNpcData* npc = call.server.master.Find(&MstNpcData::id, person.friendId);
  helper->user_name = npc ? npc->name : std::string();
  helper->level = person.level;
  helper->last_login_time = call.now;
  helper->add_point = kOtherPoints;
  const Chara lent{
      .chara_id = person.charaId, .level = person.level, .rank = 1, .kizuna_level = 1, .photo_frame_step = 1};
  for (int set = 0; set < kPoolSets; ++set) {
    // The other places are filled with empty characters to keep the positions: attribute 3 puts
    // her at 0 and 3, with blanks between.
    helper->help_charas.push_back(set == 0 || set == person.attribute ? lent : Chara{});
  }
  helper->favorite_chara = lent;
  return helper;
}

}  // namespace

// Starts from one rank for each twenty levels and climbs to the first rank whose cap holds the
// level. With caps of 50 at rank 3 and 60 at a top rank 4, level 54 starts at 3 and ends at 4.
RankAndLevel PoolRankOf(const std::vector<MstCharaRankData>& ranks, int level) {
  constexpr int kLevelsARank = 20;
  RankAndLevel grown{.rank = 1 + level / kLevelsARank, .level = level};
  const MstCharaRankData* top = nullptr;
  for (const MstCharaRankData& row : ranks) {
    if (top == nullptr || row.rank > top->rank) top = &row;
  }
  if (top == nullptr) return grown;
  // Cut to the top rank's cap first, so that the climb can end at a rank that holds the level.
  grown.level = std::min(level, top->levelLimit);
  const auto capOf = [&](int rank) {
    const MstCharaRankData* row = FindWhere(ranks, [rank](const MstCharaRankData& r) { return r.rank == rank; });
    // A rank missing from the table counts as holding nothing, so the climb passes over it.
    return row ? row->levelLimit : 0;
  };
  while (grown.rank < top->rank && capOf(grown.rank) < grown.level) ++grown.rank;
  // The starting rank came from the uncut level and may lie above the top: level 90 starts at 5
  // even where the ranks end at 4.
  grown.rank = std::min(grown.rank, top->rank);
  return grown;
}

const std::vector<PoolPlayer>& PoolTable(Call& call) { return PoolPlayers(call.server.options.contentFolder); }

std::vector<int> PoolFriendIds(Call& call) {
  std::vector<int> ids;
  for (int index = 0; index < Count(PoolTable(call)); ++index) ids.push_back(PoolFriendId(index));
  return ids;
}

const PoolPlayer* PoolPlayerOf(Call& call, int friendId) {
  const std::vector<PoolPlayer>& table = PoolTable(call);
  const int index = friendId - kFirstPoolFriendId;
  return index >= 0 && index < Count(table) ? &table.at(index) : nullptr;
}

// Makes at most this one account, where `OpenHelperPool` goes through the whole table.
Account* OpenPoolPlayer(Call& call, int friendId) {
  const PoolPlayer* player = PoolPlayerOf(call, friendId);
  if (!player) return nullptr;
  const int index = friendId - kFirstPoolFriendId;
  Account* account = call.OpenOther(PoolAccountId(index));
  return account ? account : &call.OpenNewOther(MakePoolAccount(call, index, *player));
}

std::vector<Account*> OpenHelperPool(Call& call) {
  std::vector<Account*> pool;
  for (const int friendId : PoolFriendIds(call)) pool.push_back(OpenPoolPlayer(call, friendId));
  return pool;
}

std::vector<const Account*> ReadHelperPool(Call& call) {
  const std::vector<PoolPlayer>& table = PoolTable(call);
  std::vector<const Account*> pool;
  for (int index = 0; index < Count(table); ++index) {
    const Account* account = call.ReadOther(PoolAccountId(index));
    // Reading can still create: a player not stored yet is made here, so that the list matches the
    // table in length and order.
    pool.push_back(account ? account : &call.OpenNewOther(MakePoolAccount(call, index, table.at(index))));
  }
  return pool;
}

const Account* ReadByFriendId(Call& call, int friendId) {
  if (friendId <= 0) return nullptr;
  if (call.GetHoldings().player.friend_id == friendId) return &call.GetAccount();
  // Goes through the pool first because a pool player may not be stored yet, and the reading makes
  // her.
  if (PoolPlayerOf(call, friendId)) {
    for (const Account* other : ReadHelperPool(call)) {
      if (other->holdings.player.friend_id == friendId) return other;
    }
  }
  const std::optional<Account> found = call.server.accounts.FindByFriendId(friendId);
  // `found` is a local copy that ends with this function, so the pointer has to come from the
  // call.
  return found ? call.ReadOther(found->identity.account_id) : nullptr;
}

std::vector<int> PartyMembers(MasterData& master, const std::vector<int>& candidates, int most) {
  std::vector<int> members;
  for (const int charaId : candidates) {
    if (Count(members) >= most) break;
    // Each candidate is held against those already taken, so the earlier of two versions wins; ids
    // of 0 or less are empty places.
    if (charaId > 0 && !IsAVersionOfAny(master, charaId, members)) members.push_back(charaId);
  }
  return members;
}

// Works on a copy, so the owner's character keeps her own photo list. One whom the owner lacks
// comes at level 1.
Chara WithPhotos(const Account& owner, int charaId, const std::array<std::int64_t, kPoolPockets>& photoIds) {
  const Chara* owned = FindBy(owner.holdings.charas, &Chara::chara_id, charaId);
  Chara chara = owned ? *owned : Chara{.chara_id = charaId, .level = 1};
  chara.photo_list.clear();
  for (const std::int64_t id : photoIds) {
    const Photo* photo = id == 0 ? nullptr : FindBy(owner.holdings.photos, &Photo::photo_id, id);
    // A photo that is no longer owned leaves an empty one, so every pocket keeps its position.
    chara.photo_list.push_back(photo ? *photo : Photo{});
  }
  return chara;
}

Shared<Helper> HelperRecordOf(Call& call, const Account& lender) {
  const int me = call.GetHoldings().player.friend_id;
  return HelperOf(lender, call.server.accounts.FollowsOf(me), me);
}

std::vector<Shared<Helper>> RentalHelpers(Call& call, int questId) {
  const int me = call.GetHoldings().player.friend_id;
  std::vector<Shared<Helper>> helpers;
  if (const MstQuestQuestoneData* quest = call.server.master.Find(&MstQuestQuestoneData::questOneId, questId)) {
    for (const int person : {quest->dummyHelperId01, quest->dummyHelperId02, quest->dummyHelperId03}) {
      // An id that the quest leaves open or that `kQuestHelpers` does not know adds no helper.
      const QuestHelper* known = FindWhere(kQuestHelpers, [=](const QuestHelper& h) { return h.friendId == person; });
      if (known) helpers.push_back(QuestHelperOf(call, *known));
    }
  }
  const std::vector<Follow> follows = call.server.accounts.FollowsOf(me);
  for (const Account* lender : ReadHelperPool(call)) {
    if (lender->holdings.player.friend_id != me && !lender->party.loans.empty()) {
      helpers.push_back(HelperOf(*lender, follows, me));
    }
  }
  return helpers;
}

int FriendPointsOf(Call& call, int helperFriendId) {
  const int me = call.GetHoldings().player.friend_id;
  // Must make the same choice as `add_point` in `HelperOf`, or the points given would differ from
  // those shown.
  return Follows(call.server.accounts.FollowsOf(me), me, helperFriendId) ? kFollowedPoints : kOtherPoints;
}

void FollowAsVeteran(Call& call) {
  const int me = call.GetHoldings().player.friend_id;
  // The table needs at least eight players, because `pool.at(7)` throws on a shorter one.
  const std::vector<int> pool = PoolFriendIds(call);
  AccountStore& store = call.server.accounts;
  // The first of the pool and the veteran follow each other; the veteran follows the third and the seventh; the fifth
  // and the eighth follow her.
  store.PutFollow({.follower = me, .followed = pool.at(0), .since = call.now});
  store.PutFollow({.follower = pool.at(0), .followed = me, .since = call.now});
  store.PutFollow({.follower = me, .followed = pool.at(2), .since = call.now});
  store.PutFollow({.follower = pool.at(4), .followed = me, .since = call.now});
  store.PutFollow({.follower = me, .followed = pool.at(6), .since = call.now});
  store.PutFollow({.follower = pool.at(7), .followed = me, .since = call.now});
  // The fifth is followed by as many as may follow anyone, so that she cannot be followed back.
  const int limit = call.server.master.Rows<MstAppConfig>().at(0).followerLimit;
  for (int k = 0; k < limit; ++k) {
    // Each follower needs an id of its own to count as one more: a limit of 3 would use 29,000,000
    // to 29,000,002.
    store.PutFollow({.follower = kFirstAbsentFollower + k, .followed = pool.at(4), .since = call.now});
  }
}

}  // namespace sandbox
