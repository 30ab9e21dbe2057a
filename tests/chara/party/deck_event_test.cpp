// The event whose bonuses a party's icons show: the one of the quest's chapter, over the sample world's three events.
#include "chara/party/sel_chara_deck_ctrl.h"
#include "tests/support/ui/icon_test.h"

namespace {

class DeckEventTest : public IconTest {};

TEST_F(DeckEventTest, TheEventOfAQuestIsTheOneOfItsChapter) {
  struct Case {
    int questOneId;
    bool onlyGrowth;
    int eventId;
  };
  // 風鈴祭 (1) holds chapter 5001 and 星燈夜 (2) chapter 5002; a quest of the main story belongs to no event; only the
  // wild release 森林解放 (3) is a growth event, and 風鈴祭's quests are none of its.
  const Case cases[] = {
      {50010101, false, 1}, {50020101, false, 2}, {10010101, false, 0}, {50010101, true, 0}, {99999999, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SelCharaDeckCtrl::GetEventId(c.questOneId, c.onlyGrowth), c.eventId)
        << c.questOneId << (c.onlyGrowth ? " growth only" : "");
  }
}

}  // namespace
