// A friend's feed counts an experience item of her own attribute at its attribute experience and any other item at
// its plain experience, as the level-up command stores and reports it.
#include "data/item/item_def.h"
#include "net/protocol/chara.h"
#include "sandbox/rules/chara_grow.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kScout = 1;  // A red friend.

class FeedAttributeTest : public SandboxTest {
 protected:
  FeedAttributeTest() {
    Register();
    Apply([](Call& call) { Grant(call, ItemDef::ITEM_ID_T_COIN, 100'000); });
  }

  // Her at level 1 of ★6, far below her cap, with one of the item to feed.
  void Prepare(int itemId) {
    Apply([itemId](Call& call) {
      Chara& scout = OwnedChara(call, kScout);
      scout.rank = 6;
      scout.level = 1;
      scout.exp = 0;
      Grant(call, itemId, 1);
    });
  }
};

TEST_F(FeedAttributeTest, HerOwnAttributesItemCountsItsAttributeExperience) {
  const struct {
    int itemId;
    std::int64_t exp;
  } cases[] = {
      {13011, 600},  // The red dango: hers.
      {13012, 400},  // The blue one.
      {13001, 100},  // A bun, of no attribute.
  };
  for (const auto& c : cases) {
    Prepare(c.itemId);
    const auto answer =
        Send<CharaLevelUpDescriptor>({.chara_id = kScout, .use_items = {{.use_item_id = c.itemId, .use_item_num = 1}}});
    const auto success = static_cast<FeedSuccess>(answer.level_result.success_status);
    EXPECT_EQ(answer.level_result.exp, ScaledExp(c.exp, success)) << c.itemId;
    EXPECT_EQ(FirstWhere(Stored().holdings.charas, [](const Chara& chara) { return chara.chara_id == kScout; }).exp,
              answer.level_result.exp)
        << c.itemId;
  }
}

}  // namespace
}  // namespace sandbox
