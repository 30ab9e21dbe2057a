// Wearing, locking, growing and selling accessories against the sample world's kinds.
#include "net/protocol/accessory.h"

#include "data/item/item_def.h"
#include "net/protocol/chara.h"
#include "sandbox/rules/accessories.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using ItemDef::ITEM_ID_T_COIN;

// ★2 clover (limit 10, sold for 800), ★3 scarf, and the materials: ★2 wax (1 level), ★3 powder (2 levels).
constexpr int kClover = 110001;
constexpr int kScarf = 110003;
constexpr int kWax = 110901;
constexpr int kPowder = 110903;
constexpr int kRumi = 1;
constexpr int kKaede = 3;

// Starts each test from a registered account whose accessories are exactly the eight granted here.
// The checks read the stored account, where a worn accessory appears twice: in the holdings' list
// and as a copy inside its wearer.
class AccessoryEndpointTest : public SandboxTest {
 protected:
  AccessoryEndpointTest() {
    Register();
    Apply([](Call& call) {
      // Whatever registration gave is dropped first, so that the counts and indices in `ids`
      // depend on the grants below alone.
      call.GetHoldings().accessories.clear();
      for (const int kind : {kClover, kClover, kScarf, kScarf, kScarf, kWax, kPowder, kPowder}) Grant(call, kind);
      Grant(call, kKaede);
    });
    // Groups the instance ids by kind in the order of the holdings, so ids[kScarf][2] is the third
    // scarf held.
    for (const Accessory& held : Stored().holdings.accessories) ids[held.item_id].push_back(held.accessory_id);
    coins = CountOf(Stored().holdings, ITEM_ID_T_COIN);
  }

  // Gives a blank accessory when the id is not held, so a check for accessory_id 0 shows that it
  // was used up or sold.
  Accessory Held(std::int64_t id) const {
    const auto& all = Stored().holdings.accessories;
    const auto* found = FindWhere(all, [&](const Accessory& held) { return held.accessory_id == id; });
    return found ? *found : Accessory{};
  }
  // Reads the wearer's own copy, not the holdings' list; 0 stands for nothing worn and also for a
  // friend who is not held.
  std::int64_t Worn(int charaId) const {
    const auto& charas = Stored().holdings.charas;
    const Chara* chara = FindWhere(charas, [&](const Chara& each) { return each.chara_id == charaId; });
    return chara && chara->accessory ? chara->accessory->accessory_id : 0;
  }
  void Equip(int charaId, std::int64_t id) {
    Send<CharaAccessoryEquipDescriptor>({.equip_accessory_list = {{charaId, id}}});
  }
  bool EquipRefused(std::vector<EquipAccessory> list) {
    return IsRefused<CharaAccessoryEquipDescriptor>({.equip_accessory_list = std::move(list)});
  }
  void Lock(std::int64_t id) { Send<AccessoryStatusDescriptor>({.lock_accessory_id_list = {id}}); }
  // Writes the level straight into the account, without a growth request. The tests call it before
  // Equip, while no wearer holds a copy yet.
  void SetLevel(std::int64_t id, int level) {
    Apply([=](Call& call) { OwnedAccessory(call, id).level = level; });
  }

  std::map<int, std::vector<std::int64_t>> ids;
  // The balance before the test acts, against which a growth or a sale is measured.
  int coins = 0;
};

TEST_F(AccessoryEndpointTest, TheFirstWearerBecomesTheOwnerAndNobodyElseMayWearIt) {
  const std::int64_t clover = ids[kClover][0];
  Equip(kRumi, clover);
  EXPECT_EQ(Held(clover).owner_id, kRumi);
  EXPECT_EQ(Worn(kRumi), clover);

  // A list is taken or refused as a whole: in the fourth, the scarf would pass alone, but the
  // unknown 404 sinks it, and the owner check after the loop shows that nothing was kept.
  const std::vector<std::vector<EquipAccessory>> refusals = {
      {{kKaede, clover}},                    // Bound to 露米.
      {{kKaede, ids[kWax][0]}},              // A material.
      {{kKaede, 999999}},                    // Not held.
      {{kKaede, ids[kScarf][0]}, {404, 0}},  // A friend not met: the scarf stays ownerless too.
      {},
  };
  for (const auto& list : refusals) EXPECT_TRUE(EquipRefused(list)) << list.size();
  EXPECT_EQ(Held(ids[kScarf][0]).owner_id, 0);
  EXPECT_EQ(Worn(kKaede), 0);

  Equip(kRumi, 0);
  EXPECT_EQ(Worn(kRumi), 0);
  EXPECT_EQ(Held(clover).owner_id, kRumi);  // Taken off, still hers.
  Equip(kRumi, clover);
  EXPECT_EQ(Worn(kRumi), clover);
}

TEST_F(AccessoryEndpointTest, AGrowthTakesCopiesAndMaterialsOfTheRarityUpToTheLimitForNothing) {
  const std::int64_t base = ids[kScarf][0];
  const std::int64_t copy = ids[kScarf][1];
  const std::int64_t locked = ids[kScarf][2];
  Lock(locked);
  // A level above 1 shows that a copy adds its whole level, and wearing it shows that a worn copy
  // may still be used.
  SetLevel(copy, 3);
  Equip(kKaede, copy);
  const std::vector<std::vector<std::int64_t>> refusals = {
      {ids[kWax][0]},     // ★2 under a ★3.
      {locked},           // Locked.
      {base},             // Itself.
      {copy, copy},       // Twice.
      {ids[kClover][0]},  // Another kind that is worn, not a material.
      {},
  };
  for (const auto& materials : refusals) {
    EXPECT_TRUE(IsRefused<AccessoryGrowDescriptor>({.accessory_id = base, .materials = materials})) << materials.size();
  }
  EXPECT_TRUE(IsRefused<AccessoryGrowDescriptor>({.accessory_id = ids[kWax][0], .materials = {ids[kPowder][0]}}));

  Send<AccessoryGrowDescriptor>({.accessory_id = base, .materials = {copy, ids[kPowder][0]}});
  EXPECT_EQ(Held(base).level, 1 + 3 + 2);
  EXPECT_EQ(Held(copy).accessory_id, 0);  // Used up, and taken off 小楓 in the same answer.
  EXPECT_EQ(Worn(kKaede), 0);
  EXPECT_EQ(CountOf(Stored().holdings, ITEM_ID_T_COIN), coins);
}

TEST_F(AccessoryEndpointTest, NoMaterialIsSpentPastTheLevelLimit) {
  const std::int64_t base = ids[kScarf][0];
  SetLevel(base, 8);
  // The first powder reaches 10: the second would be wasted.
  EXPECT_TRUE(
      IsRefused<AccessoryGrowDescriptor>({.accessory_id = base, .materials = {ids[kPowder][0], ids[kPowder][1]}}));
  EXPECT_EQ(Held(ids[kPowder][1]).item_id, kPowder);

  // Worn before it grows, so that the level is checked in both places: 8 + 2 = 10 in the holdings
  // and in the wearer's copy.
  Equip(kKaede, base);
  Send<AccessoryGrowDescriptor>({.accessory_id = base, .materials = {ids[kPowder][0]}});
  EXPECT_EQ(Held(base).level, 10);
  const auto& charas = Stored().holdings.charas;
  EXPECT_EQ(FindWhere(charas, [](const Chara& c) { return c.chara_id == kKaede; })->accessory->level, 10);
  // At 10 there is no room for another level, so a single powder is refused too.
  EXPECT_TRUE(IsRefused<AccessoryGrowDescriptor>({.accessory_id = base, .materials = {ids[kPowder][1]}}));
}

TEST_F(AccessoryEndpointTest, ASaleRefusesLockedAndWornOnesAndPaysByRarity) {
  const std::int64_t worn = ids[kClover][0];
  const std::int64_t bound = ids[kScarf][0];
  Equip(kRumi, worn);
  Equip(kKaede, bound);
  Equip(kKaede, 0);  // Bound to her, no longer worn.
  Lock(ids[kClover][1]);
  // Worn, locked, named twice, a sellable scarf beside a locked clover, and nothing at all. The
  // scarf must survive the mixed list.
  for (const std::vector<std::int64_t>& list : std::vector<std::vector<std::int64_t>>{
           {worn}, {ids[kClover][1]}, {bound, bound}, {bound, ids[kClover][1]}, {}}) {
    EXPECT_TRUE(IsRefused<AccessorySellDescriptor>({.accessory_idList = list})) << list.size();
  }
  EXPECT_EQ(Held(bound).item_id, kScarf);

  Send<AccessorySellDescriptor>({.accessory_idList = {bound, ids[kWax][0]}});
  EXPECT_EQ(Held(bound).accessory_id, 0);
  // 1800 for the scarf and 800 for the wax, 2600 in all; having an owner does not stop a sale once
  // the scarf is off.
  EXPECT_EQ(CountOf(Stored().holdings, ITEM_ID_T_COIN), coins + 1800 + 800);
}

TEST_F(AccessoryEndpointTest, ALockReachesTheWearersCopy) {
  const std::int64_t clover = ids[kClover][0];
  Equip(kRumi, clover);
  // The lock is set after the clover is put on, so the copy that the wearer already has must be
  // updated as well.
  Lock(clover);
  EXPECT_EQ(Held(clover).lock_flg, 1);
  const auto& charas = Stored().holdings.charas;
  EXPECT_EQ(FindWhere(charas, [](const Chara& c) { return c.chara_id == kRumi; })->accessory->lock_flg, 1);
  Send<AccessoryStatusDescriptor>({.lock_clear_accessory_id_list = {clover}});
  EXPECT_EQ(Held(clover).lock_flg, 0);
  EXPECT_TRUE(IsRefused<AccessoryStatusDescriptor>({.lock_accessory_id_list = {999999}}));
}

}  // namespace
}  // namespace sandbox
