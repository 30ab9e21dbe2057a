// What the party's photos bring on a special season's event, as its panel sums them up: their bonuses on the items that
// the event's first quest drops, and the extra draws that are for that quest; nothing without the event.
#include <gmock/gmock.h>

#include "data/mst/mst_event.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_photo.h"
#include "data/mst/mst_quest.h"
#include "pvp/lobby/pvp_special_panel.h"
#include "tests/support/data/data_test.h"

namespace {

using Bonus = DataManagerPhoto::CalcPhotoBonusResult;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEvent = 8;
constexpr int kChapterless = 9;
constexpr int kFirstQuest = 900101;
constexpr int kLaterQuest = 900102;
constexpr int kGold = 2101;   // Raises gold, which the first quest drops.
constexpr int kWood = 2102;   // Raises wood, which only a later quest drops.
constexpr int kDraws = 2103;  // Extra draws on the first quest.
constexpr int kLaterDraws = 2104;
constexpr int kGoldItem = 90001;
constexpr int kWoodItem = 90003;

class EventPhotoEffectsTest : public DataTest {
 protected:
  EventPhotoEffectsTest() {
    AddRows<MstEventData>({{.eventId = kEvent, .eventChapterId = 9001, .endDatetime = TimeInDays(5)},
                           {.eventId = kChapterless, .eventChapterId = 9009, .endDatetime = TimeInDays(5)}});
    AddRows<MstQuestChapterData>({{.chapterId = 9001}});
    AddRows<MstQuestMapData>({{90011, 9001}, {90012, 9001}});
    AddRows<MstQuestQuestgroupData>({{900111, 90011}, {900121, 90012}});
    AddRows<MstQuestQuestoneData>({{.questOneId = kFirstQuest, .questGroupId = 900111},
                                   {.questOneId = kLaterQuest, .questGroupId = 900111},
                                   {.questOneId = 900201, .questGroupId = 900121}});
    // Gold drops on the first quest, wood on the later one.
    AddRows<MstQuestQuestdropItemData>(
        {{4, kFirstQuest, TimeInDays(-1), TimeInDays(1), 51}, {4, kLaterQuest, TimeInDays(-1), TimeInDays(1), 52}});
    AddRows<MstQuestDrawItemData>({{51, kGoldItem, 1, 100}, {52, kWoodItem, 1, 100}});
    AddRows<MstPhotoRarityData>({{3, "", 3, 20, 30, 40, 50}});
    AddRows<MstPhotoData>({{.id = kGold, .rarity = 3, .type = 1},
                           {.id = kWood, .rarity = 3, .type = 1},
                           {.id = kDraws, .rarity = 3, .type = 2},
                           {.id = kLaterDraws, .rarity = 3, .type = 2}});
    AddRows<MstItemBonusData>({{1, kGoldItem, kGold, 10, TimeInDays(-1), TimeInDays(1)},
                               {2, kWoodItem, kWood, 5, TimeInDays(-1), TimeInDays(1)}});
    AddRows<ORVFW::Mst::MstQuestPhotoDropItemData>({{.category = 4,
                                                     .targetId = kFirstQuest,
                                                     .photoId = kDraws,
                                                     .startDatetime = TimeInDays(-1),
                                                     .endDatetime = TimeInDays(1)},
                                                    {.category = 4,
                                                     .targetId = kLaterQuest,
                                                     .photoId = kLaterDraws,
                                                     .startDatetime = TimeInDays(-1),
                                                     .endDatetime = TimeInDays(1)}});
    BuildTables();
  }

  static Shared<PhotoPackData> Photo(int card) { return PhotoPackData::MakeMaximum(card, false, false); }
};

TEST_F(EventPhotoEffectsTest, ThePhotosCountOnTheEventsFirstQuestAlone) {
  const DataManagerPhoto::PhotoList party{Photo(kGold), Photo(kWood), Photo(kDraws), Photo(kLaterDraws)};
  const struct {
    int eventId;
    std::vector<int> bonusItems;
    std::vector<int> drawCards;
  } cases[] = {
      // Wood and the later quest's draws are another quest's.
      {kEvent, {kGoldItem}, {kDraws}},
      // Without the event, or without its chapter, there is no quest to count them on.
      {0, {}, {}},
      {kChapterless, {}, {}},
  };
  for (const auto& [eventId, bonusItems, drawCards] : cases) {
    const pvp::EventPhotoEffects effects = pvp::EventPhotoEffectsOf(party, eventId);
    EXPECT_EQ(Select(effects.bonus, &Bonus::targetItemId), bonusItems) << eventId;
    EXPECT_EQ(Select(effects.drops, [](const auto& photo) { return photo->dynamicData.photoId; }), drawCards)
        << eventId;
  }
}

}  // namespace
