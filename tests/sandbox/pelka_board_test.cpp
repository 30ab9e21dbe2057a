#include "net/protocol/pelka_board.h"

#include "data/item/item_def.h"
#include "sandbox/rules/holdings.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using namespace ItemDef;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kStarPiece = 15001;
constexpr int kEraser = 15002;

// The sample board: in each area 1 leads to 2 and 3, 2 to 4 and 5, 3 to 6, 4 to 7, 5 to 8, 6 to 9, and 9 to the
// eraser panel 10. Panels 1 to 3 cost 2 star pieces and 1000 coins, 4 to 6 twice that, 7 to 9 three times; 10 costs
// 2000 coins and gives 2 erasers. A reset costs 10 stones or one eraser.
class PelkaBoardEndpointTest : public SandboxTest {
 protected:
  PelkaBoardEndpointTest() {
    Register();
    Apply([](Call& call) {
      call.GetHoldings() = {.player = call.GetHoldings().player};
      Grant(call, kStarPiece, 40);
      Grant(call, ITEM_ID_T_COIN, 30000);
      Grant(call, ITEM_ID_STONE_UNION, 10);
    });
  }

  int Held(int itemId) const { return CountOf(Stored().holdings, itemId); }
  std::vector<int> Opened() const { return Stored().party.board_panels; }

  void Open(std::initializer_list<int> panels) {
    for (const int panel : panels) Send<PelkaboardOpenDescriptor>({.panel_id = panel});
  }
};

TEST_F(PelkaBoardEndpointTest, APanelOpensAfterItsParentForItsCosts) {
  Open({1001, 1002});
  EXPECT_THAT(Opened(), ElementsAre(1001, 1002));
  EXPECT_EQ(Held(kStarPiece), 36);
  EXPECT_EQ(Held(ITEM_ID_T_COIN), 28000);

  const auto refusals = {
      1001,  // Open already.
      1006,  // Its parent 3 is dark.
      2002,  // The green area has nothing open yet.
      1099,  // No such panel.
  };
  for (const int panel : refusals) EXPECT_TRUE(IsRefused<PelkaboardOpenDescriptor>({.panel_id = panel})) << panel;
  EXPECT_THAT(Opened(), ElementsAre(1001, 1002));

  Apply([](Call& call) { Charge(call, kStarPiece, 33); });  // 3 left, and panel 4 costs 4.
  EXPECT_TRUE(IsRefused<PelkaboardOpenDescriptor>({.panel_id = 1004}));
  EXPECT_EQ(Held(kStarPiece), 3);
  EXPECT_EQ(Held(ITEM_ID_T_COIN), 28000);
}

TEST_F(PelkaBoardEndpointTest, AnItemPanelHandsOutItsItemOnce) {
  Open({3001, 3003, 3006, 3009, 3010});
  EXPECT_EQ(Held(kEraser), 2);
  EXPECT_EQ(Held(kStarPiece), 40 - 2 - 2 - 4 - 6);

  Send<PelkaboardResetDescriptor>({.area_id = 3, .use_stone_flg = 1});
  EXPECT_THAT(Opened(), ElementsAre(3010));
  EXPECT_EQ(Held(kEraser), 2);  // Kept, and not given again.
  EXPECT_EQ(Held(kStarPiece), 40);
  EXPECT_EQ(Held(ITEM_ID_T_COIN), 30000 - 2000);
  EXPECT_TRUE(IsRefused<PelkaboardOpenDescriptor>({.panel_id = 3010}));
}

TEST_F(PelkaBoardEndpointTest, AResetTakesStonesOrTheErasersAndGivesTheCostsBack) {
  Open({1001, 1003, 2001});
  const auto answer = Send<PelkaboardResetDescriptor>({.area_id = 1, .use_stone_flg = 1});
  EXPECT_THAT(answer.pelkaboard_panels, ElementsAre(2001));
  EXPECT_THAT(Opened(), ElementsAre(2001));
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), 0);
  EXPECT_EQ(Held(kStarPiece), 38);
  EXPECT_EQ(Held(ITEM_ID_T_COIN), 29000);

  // No stones left, and no eraser yet.
  EXPECT_TRUE(IsRefused<PelkaboardResetDescriptor>({.area_id = 2, .use_stone_flg = 1}));
  EXPECT_TRUE(IsRefused<PelkaboardResetDescriptor>({.area_id = 2, .use_stone_flg = 0}));
  Apply([](Call& call) { Grant(call, kEraser, 1); });
  Send<PelkaboardResetDescriptor>({.area_id = 2, .use_stone_flg = 0});
  EXPECT_THAT(Opened(), IsEmpty());
  EXPECT_EQ(Held(kEraser), 0);
  EXPECT_EQ(Held(kStarPiece), 40);

  Apply([](Call& call) { Grant(call, ITEM_ID_STONE_UNION, 10); });
  const auto refusals = {1, 4, 7};  // Nothing open in the first two; no seventh area.
  for (const int area : refusals) {
    EXPECT_TRUE(IsRefused<PelkaboardResetDescriptor>({.area_id = area, .use_stone_flg = 1})) << area;
  }
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), 10);
}

TEST_F(PelkaBoardEndpointTest, ARepeatedRequestIsAnsweredWithoutBeingAppliedAgain) {
  Open({1001, 1002});
  const Message reset = Compose<PelkaboardResetDescriptor>({.area_id = 1, .use_stone_flg = 1});
  const auto first = Deliver<PelkaboardResetResponse>(reset);
  const auto again = Deliver<PelkaboardResetResponse>(reset);
  EXPECT_FALSE(again.IsError());
  EXPECT_EQ(again.pelkaboard_panels, first.pelkaboard_panels);
  EXPECT_EQ(Held(ITEM_ID_STONE_UNION), 0);

  const Message open = Compose<PelkaboardOpenDescriptor>({.panel_id = 1001});
  Deliver(open);
  EXPECT_FALSE(Deliver(open).IsError());
  EXPECT_EQ(Held(kStarPiece), 38);
}

}  // namespace
}  // namespace sandbox
