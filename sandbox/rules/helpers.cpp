#include "sandbox/rules/helpers.h"

#include <array>
#include <string>

#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_quest.h"
#include "sandbox/rules/calendar.h"
#include "sandbox/rules/tree_house_world.h"

namespace sandbox {
namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;
constexpr int kSets = 7;
constexpr int kPockets = 4;
constexpr int kFollowedPoints = 10;
// Players who follow someone of the pool and have no account here: a follow list gives only those it can show.
constexpr int kFirstAbsentFollower = 29'000'000;
constexpr int kOtherPoints = 5;
constexpr int kBondPhoto = 5001;

// One player of the pool: the character of each set (all, then red, green, blue, pink, lime, aqua) and its photos.
struct PoolPlayer {
  const char* name;
  const char* comment;
  int rank;
  // How long before the pool was made the player last came.
  int minutesAway;
  std::array<int, kSets> charas;
  std::array<std::array<int, kPockets>, kSets> photos;
  // The pockets that the characters have opened.
  int pocketSteps;
  // Lends her characters to others; one who does not is met only in the tree house.
  bool lends = true;
};

// 松果 lends 小楓's bond photo on 小楓 herself and on 沙沙, where it does not count.
const std::array<PoolPlayer, 8> kPool{{
    {"小溪",
     "今天也去河邊散步。",
     48,
     12,
     {8, 8, 9, 10, 5, 29, 14},
     {{{2008, 2005, 2002, 0},
       {2008, 2005, 0, 0},
       {2001, 2004, 0, 0},
       {2003, 2006, 0, 0},
       {2009, 0, 0, 0},
       {2008, 2010, 2007, 0},
       {2010, 2006, 0, 0}}},
     4},
    {"松果",
     "收集了一百顆松果！",
     35,
     190,
     {1, 12, 3, 4, 6, 7, 2},
     {{{kBondPhoto, 2004, 2001, 0},
       {kBondPhoto, 2002, 0, 0},
       {2002, 0, 0, 0},
       {2003, 0, 0, 0},
       {2001, 0, 0, 0},
       {2004, 2007, 0, 0},
       {2006, 0, 0, 0}}},
     4},
    {"晚霞",
     "傍晚的燈塔最漂亮。",
     62,
     1500,
     {222, 21, 222, 223, 197, 11, 322},
     {{{2009, 2008, 2010, 2005},
       {2005, 2008, 0, 0},
       {2009, 2008, 2010, 2005},
       {2010, 2003, 0, 0},
       {2009, 2004, 0, 0},
       {2002, 0, 0, 0},
       {2010, 2006, 2003, 0}}},
     4},
    {"海鷗",
     "請多指教！",
     27,
     30,
     {22, 1, 15, 22, 13, 17, 16},
     {{{2007, 2003, 0, 0},
       {2002, 0, 0, 0},
       {2001, 0, 0, 0},
       {2007, 2003, 0, 0},
       {0, 0, 0, 0},
       {2006, 0, 0, 0},
       {2003, 0, 0, 0}}},
     2},
    {"白露",
     "雪鈴的粉絲。",
     41,
     2900,
     {2, 8, 9, 10, 5, 29, 2},
     {{{2010, 2006, 2003, 0},
       {2005, 0, 0, 0},
       {2004, 2001, 0, 0},
       {2003, 0, 0, 0},
       {2009, 2001, 0, 0},
       {2002, 2005, 0, 0},
       {2010, 2006, 2003, 0}}},
     4},
    {"星砂",
     "一起去看流星雨吧。",
     55,
     300,
     {14, 21, 3, 223, 6, 7, 14},
     {{{2008, 2010, 2006, 2003},
       {2005, 2002, 0, 0},
       {2004, 0, 0, 0},
       {2003, 2006, 0, 0},
       {2009, 2001, 0, 0},
       {2007, 0, 0, 0},
       {2008, 2010, 2006, 2003}}},
     4},
    {"小森",
     "樹屋裡的盆栽越來越多了。",
     38,
     75,
     {9, 12, 9, 4, 5, 29, 2},
     {{{2004, 2001, 0, 0},
       {2002, 0, 0, 0},
       {2004, 2001, 0, 0},
       {2003, 0, 0, 0},
       {2009, 0, 0, 0},
       {2007, 0, 0, 0},
       {2006, 0, 0, 0}}},
     3,
     false},
    {"月牙",
     "晚上的樹屋最安靜。",
     44,
     600,
     {10, 21, 3, 10, 197, 17, 16},
     {{{2010, 2003, 0, 0},
       {2005, 0, 0, 0},
       {2004, 0, 0, 0},
       {2010, 2003, 0, 0},
       {2009, 0, 0, 0},
       {2006, 0, 0, 0},
       {2003, 0, 0, 0}}},
     3,
     false},
}};

// The helpers that quests name for themselves, by the id of their person: the character that each lends.
struct QuestHelper {
  int friendId;
  int charaId;
  int attribute;
  int level;
};
constexpr std::array kQuestHelpers{QuestHelper{1001, 22, 3, 15}, QuestHelper{1004, 1, 1, 12}};

std::string PoolAccountId(int index) { return "helper-pool-" + std::to_string(index + 1); }

int LevelOf(const PoolPlayer& player, int set) { return std::max(10, std::min(60, player.rank) - 2 * set); }

Account MakePoolAccount(Call& call, int index) {
  const PoolPlayer& player = kPool.at(index);
  Account account;
  account.identity.account_id = PoolAccountId(index);
  const std::int64_t lastLogin = call.now - player.minutesAway * kMillisecondsPerMinute;
  account.identity.login_times = {lastLogin};
  PlayerInfo& info = account.holdings.player;
  info.player_name = player.name;
  info.player_rank = player.rank;
  info.friend_id = kFirstPoolFriendId + index;
  info.last_login_time = lastLogin;
  info.comment = player.comment;
  for (int set = 0; set < kSets; ++set) {
    const int charaId = player.charas.at(set);
    if (!FindWhere(account.holdings.charas, [=](const Chara& c) { return c.chara_id == charaId; })) {
      const MstCharaData* chara = call.server.master.Find(&MstCharaData::id, charaId);
      const RankAndLevel grown = PoolRankOf(
          chara ? call.server.master.All(&MstCharaRankData::rankId, chara->rankId) : std::vector<MstCharaRankData>{},
          LevelOf(player, set));
      const int level = grown.level;
      account.holdings.charas.push_back({.chara_id = charaId,
                                         .level = level,
                                         .rank = grown.rank,
                                         .kizuna_level = 1 + level / 10,
                                         .promote_num = level / 15,
                                         .arts_level = 1 + level / 30,
                                         .photo_frame_step = player.pocketSteps});
    }
    if (!player.lends) continue;
    MyHelper loan{.chara_id = charaId};
    std::array<std::int64_t*, kPockets> pockets{&loan.photo_id00, &loan.photo_id01, &loan.photo_id02, &loan.photo_id03};
    for (int k = 0; k < kPockets; ++k) {
      const int item = player.photos.at(set).at(k);
      if (item == 0) continue;
      Photo& photo = account.holdings.photos.emplace_back(
          Photo{.photo_id = ++account.holdings.last_serial, .item_id = item, .level = 1 + player.rank / 3});
      *pockets.at(k) = photo.photo_id;
    }
    account.party.loans.push_back(loan);
  }
  account.tree_house = PoolRoom(index, account, call.now);
  return account;
}

bool Follows(const std::vector<Follow>& follows, int follower, int followed) {
  return FindWhere(follows, [=](const Follow& f) { return f.follower == follower && f.followed == followed; }) !=
         nullptr;
}

const Follow* FollowOf(const std::vector<Follow>& follows, int follower, int followed) {
  return FindWhere(follows, [=](const Follow& f) { return f.follower == follower && f.followed == followed; });
}

Chara LentChara(const Account& lender, const MyHelper& loan) {
  const Chara* owned = FindWhere(lender.holdings.charas, [&](const Chara& c) { return c.chara_id == loan.chara_id; });
  Chara lent = owned ? *owned : Chara{.chara_id = loan.chara_id, .level = 1};
  lent.photo_list.clear();
  for (const std::int64_t id : {loan.photo_id00, loan.photo_id01, loan.photo_id02, loan.photo_id03}) {
    const Photo* photo =
        id == 0 ? nullptr : FindWhere(lender.holdings.photos, [=](const Photo& p) { return p.photo_id == id; });
    lent.photo_list.push_back(photo ? *photo : Photo{});
  }
  return lent;
}

Shared<Helper> HelperOf(Call& call, const Account& lender, const std::vector<Follow>& follows, int me) {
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
  helper->add_point = FriendPointsOf(call, id);
  for (const MyHelper& loan : lender.party.loans) helper->help_charas.push_back(LentChara(lender, loan));
  if (!helper->help_charas.empty()) helper->favorite_chara = helper->help_charas.front();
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
  for (int set = 0; set < kSets; ++set) {
    helper->help_charas.push_back(set == 0 || set == person.attribute ? lent : Chara{});
  }
  helper->favorite_chara = lent;
  return helper;
}

}  // namespace

RankAndLevel PoolRankOf(const std::vector<MstCharaRankData>& ranks, int level) {
  constexpr int kLevelsARank = 20;
  RankAndLevel grown{.rank = 1 + level / kLevelsARank, .level = level};
  const MstCharaRankData* top = nullptr;
  for (const MstCharaRankData& row : ranks) {
    if (top == nullptr || row.rank > top->rank) top = &row;
  }
  if (top == nullptr) return grown;
  grown.level = std::min(level, top->levelLimit);
  const auto capOf = [&](int rank) {
    const MstCharaRankData* row = FindWhere(ranks, [rank](const MstCharaRankData& r) { return r.rank == rank; });
    return row ? row->levelLimit : 0;
  };
  while (grown.rank < top->rank && capOf(grown.rank) < grown.level) ++grown.rank;
  grown.rank = std::min(grown.rank, top->rank);
  return grown;
}

std::vector<int> PoolFriendIds() {
  std::vector<int> ids;
  for (int index = 0; index < static_cast<int>(kPool.size()); ++index) ids.push_back(kFirstPoolFriendId + index);
  return ids;
}

std::vector<Account*> OpenHelperPool(Call& call) {
  std::vector<Account*> pool;
  for (int index = 0; index < static_cast<int>(kPool.size()); ++index) {
    Account* account = call.OpenOther(PoolAccountId(index));
    pool.push_back(account ? account : &call.OpenNewOther(MakePoolAccount(call, index)));
  }
  return pool;
}

Shared<Helper> HelperRecordOf(Call& call, const Account& lender) {
  const int me = call.GetHoldings().player.friend_id;
  return HelperOf(call, lender, call.server.accounts.FollowsOf(me), me);
}

std::vector<Shared<Helper>> RentalHelpers(Call& call, int questId) {
  const int me = call.GetHoldings().player.friend_id;
  std::vector<Shared<Helper>> helpers;
  if (const MstQuestQuestoneData* quest = call.server.master.Find(&MstQuestQuestoneData::questOneId, questId)) {
    for (const int person : {quest->dummyHelperId01, quest->dummyHelperId02, quest->dummyHelperId03}) {
      const QuestHelper* known = FindWhere(kQuestHelpers, [=](const QuestHelper& h) { return h.friendId == person; });
      if (known) helpers.push_back(QuestHelperOf(call, *known));
    }
  }
  OpenHelperPool(call);
  const std::vector<Follow> follows = call.server.accounts.FollowsOf(me);
  for (int index = 0; index < static_cast<int>(kPool.size()); ++index) {
    const Account* lender = call.OpenOther(PoolAccountId(index));
    if (lender && lender->holdings.player.friend_id != me && !lender->party.loans.empty()) {
      helpers.push_back(HelperOf(call, *lender, follows, me));
    }
  }
  return helpers;
}

int FriendPointsOf(Call& call, int helperFriendId) {
  const int me = call.GetHoldings().player.friend_id;
  return Follows(call.server.accounts.FollowsOf(me), me, helperFriendId) ? kFollowedPoints : kOtherPoints;
}

void FollowAsVeteran(Call& call) {
  const int me = call.GetHoldings().player.friend_id;
  const std::vector<int> pool = PoolFriendIds();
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
    store.PutFollow({.follower = kFirstAbsentFollower + k, .followed = pool.at(4), .since = call.now});
  }
}

}  // namespace sandbox
