/*
 * Fills the event box from sample events and checks its banner, coin blocks and shop label. Show()
 * can be called again on the same box, so each call has to set both coin blocks, hiding those that
 * the event has no coin for.
 */
#include "data/home/data_manager_home.h"
#include "quest/top/quest_top_views.h"
#include "tests/support/ui/icon_test.h"

namespace {

// The event box of the chapter select over the sample world's events, with their own banners and coin icons.
class LocationEventTest : public IconTest {
 protected:
  LocationEvent Make() { return LocationEvent(Resources::Instantiate(kQuestLocationEventTemplate, panel)); }
  // Returns a copy, so a test can change the coin list without touching the data manager's event.
  static EventData Event(int eventId) { return *DataManager::DmEvent().GetEventData(eventId); }
  static bool HasPicture(const CguiRawImageCtrl& picture) {
    // A picture under a hidden parent counts as missing, even if its texture is loaded.
    return picture.GetNode().IsActiveInHierarchy() && picture.GetRawImage().GetTexture() != nullptr;
  }
};

TEST_F(LocationEventTest, EachEventKindShowsItsBannerCoinsAndShopWords) {
  using ShopLabel = LocationEvent::ShopLabel;
  // The festival tells a story, the sky islands are a large map and the tower's shop is the event's gacha.
  const std::tuple<int, ShopLabel> cases[] = {{1, {"商店", 25}}, {6, {"商店", 25}}, {7, {"活動\n招待", 21}}};
  for (const auto& [eventId, label] : cases) {
    const LocationEvent box = Make();
    const EventData event = Event(eventId);
    // Has to stop the test on failure: front() below needs a coin, and the second block is
    // expected to be hidden only because there is exactly one.
    ASSERT_EQ(event.eventCoinIdList.size(), 1U) << eventId;
    box.Show(event);
    WaitForPictures();
    EXPECT_TRUE(box.baseObj->IsActive()) << eventId;
    EXPECT_TRUE(HasPicture(*box.Banner)) << eventId;
    ASSERT_EQ(box.itemOwnBases.size(), 2U);
    EXPECT_TRUE(box.itemOwnBases.at(0).baseObj->IsActive()) << eventId;
    EXPECT_EQ(box.itemOwnBases.at(0).Num_Own->Text(), std::to_string(Owned(event.eventCoinIdList.front())));
    EXPECT_TRUE(HasPicture(*box.itemOwnBases.at(0).Icon_Img)) << eventId;
    EXPECT_FALSE(box.itemOwnBases.at(1).baseObj->IsActive()) << eventId;
    EXPECT_EQ(box.Txt_ShopEvent->Text(), label.text) << eventId;
    EXPECT_EQ(box.Txt_ShopEvent->GetLabel().FontSize(), label.fontSize) << eventId;
  }
}

TEST_F(LocationEventTest, ACoinBlockShowsForEachOfTheEventsCoinsAndNoMore) {
  const LocationEvent box = Make();
  EventData event = Event(1);
  event.eventCoinIdList = {90001, 90002};
  box.Show(event);
  for (int slot = 0; slot < 2; ++slot) {
    EXPECT_TRUE(box.itemOwnBases.at(slot).baseObj->IsActive()) << slot;
    EXPECT_EQ(box.itemOwnBases.at(slot).Num_Own->Text(), std::to_string(Owned(event.eventCoinIdList.at(slot))));
  }
  // Goes from two coins to none on the same box, so blocks left showing from the first call would
  // be caught.
  event.eventCoinIdList.clear();
  box.Show(event);
  for (const LocationEvent::ItemOwnBase& block : box.itemOwnBases) EXPECT_FALSE(block.baseObj->IsActive());
}

}  // namespace
