// The photo window's rules: its buttons for each photo and opening, the characteristic switch and the gauge.
#include "ui/windows/photo/photo_window_rules.h"

#include <gtest/gtest.h>

#include "data/mst/mst_photo.h"
#include "data/photo/photo_pack_data.h"

namespace {

using Owner = PhotoDynamicData::PhotoOwnerType;
using PhotoWindowRules::Buttons;
using PhotoWindowRules::Context;

// A fixed instant, passed to the rules as the present, keeps the results independent of the clock.
const DateTime kNow = DateTime::Of(2026, 6, 10, 12);

// A ★2 card: levels 30, 35, 40, 45 and 50 by rank.
Shared<PhotoPackData> Photo(int level, int levelRank, Owner owner = Owner::User) {
  // Each call builds new static data as well, so a case may change its photo without touching
  // another's.
  auto photo = MakeShared<PhotoPackData>();
  photo->staticData = MakeShared<PhotoStaticData>();
  PhotoStaticBase& base = photo->staticData->baseData;
  base.id = 2001;
  base.type = PhotoDef::Type::PARAMETER;
  // The QR start equals the present, so the ordinary photo sits on the boundary, where the button
  // already shows.
  base.qrDispStartTime = kNow;
  // Rank 0 uses levelLimit and rank n the n-th limit after it, so rank 4 ends at 50.
  photo->staticData->rarityData =
      MakeShared<const ORVFW::Mst::MstPhotoRarityData>(ORVFW::Mst::MstPhotoRarityData{.rarity = 2,
                                                                                      .levelLimit = 30,
                                                                                      .levelOverLimit00 = 35,
                                                                                      .levelOverLimit01 = 40,
                                                                                      .levelOverLimit02 = 45,
                                                                                      .levelOverLimit03 = 50});
  photo->dynamicData = {.OwnerType = owner, .dataId = 7, .level = level, .levelRank = levelRank, .photoId = 2001};
  return photo;
}

std::string Describe(const Buttons& b) {
  // The order of this tuple is also the order of the flags in the table below, and a failure
  // prints them in it.
  return testing::PrintToString(std::tuple(b.lock, b.qr, b.imageChange, b.arrows, b.grow, b.characteristic));
}

TEST(PhotoWindowRulesTest, EachOpeningShowsTheButtonsThatThePhotoAllows) {
  // Three photos in the list are enough for arrows; the cases with one or with a reopening lose
  // them.
  const Context owned{.owned = true, .listCount = 3};
  struct Case {
    const char* what;
    Shared<PhotoPackData> photo;
    Context context;
    Buttons shown;
  };
  // Both flags are set together: the picture button then appears at rank 4 and the characteristic
  // button below it.
  const auto withChange = [](Shared<PhotoPackData> photo) {
    photo->staticData->baseData.imageChangeFlg = true;
    photo->staticData->baseData.AbilityEffectChange = true;
    return photo;
  };
  const auto futureQr = [](Shared<PhotoPackData> photo) {
    // One second past the present is enough to hide the QR button, the other side of the boundary
    // that Photo sets.
    photo->staticData->baseData.qrDispStartTime = kNow + TimeSpan::FromSeconds(1);
    return photo;
  };
  const auto other = [](Shared<PhotoPackData> photo) {
    // Type OTHER loses the growth button even at level 1 of rank 0, where another type could still
    // grow.
    photo->staticData->baseData.type = PhotoDef::Type::OTHER;
    return photo;
  };
  // Growth ends only when level and rank are both at their top: 50 at rank 4 hides the button,
  // while 30 at rank 0 keeps it although the level is at its limit. In the album the arrows show
  // even for a list of one, and the owner type decides the QR button.
  for (const Case& c : {
           Case{"an own photo in a list", Photo(10, 0), owned, {true, true, false, true, true, false}},
           Case{
               "a list of one", Photo(10, 0), {.owned = true, .listCount = 1}, {true, true, false, false, true, false}},
           Case{"a reopening",
                Photo(10, 0),
                {.owned = true, .isOpenPrev = true, .listCount = 3},
                {true, true, false, false, true, false}},
           Case{"fully grown", Photo(50, 4), owned, {true, true, false, true, false, false}},
           Case{"top level of a lower rank", Photo(30, 0), owned, {true, true, false, true, true, false}},
           Case{"of type OTHER", other(Photo(1, 0)), owned, {true, true, false, true, false, false}},
           Case{"a QR start tomorrow", futureQr(Photo(10, 0)), owned, {true, false, false, true, true, false}},
           Case{"rank 4 with a change", withChange(Photo(45, 4)), owned, {true, true, true, true, true, false}},
           Case{"rank 3 with a change", withChange(Photo(45, 3)), owned, {true, true, false, true, true, true}},
           Case{"a helper's photo", Photo(10, 0, Owner::Helper), {.listCount = 3}, {}},
           Case{"a photo made for display", withChange(Photo(50, 4, Owner::Undefined)), {}, {}},
           Case{"the album, registered",
                Photo(30, 0),
                {.isPhotoAlbum = true, .listCount = 1},
                {false, true, false, true, false, false}},
           Case{"the album, not registered",
                Photo(30, 0, Owner::Undefined),
                {.isPhotoAlbum = true},
                {false, false, false, true, false, false}},
       }) {
    // Comparing the descriptions makes a failure list all six flags at once, next to the name of
    // the case.
    EXPECT_EQ(Describe(PhotoWindowRules::ButtonsFor(*c.photo, c.context, kNow)), Describe(c.shown)) << c.what;
  }
}

TEST(PhotoWindowRulesTest, TheCharacteristicSwitchAlternatesItsTexts) {
  // Even counts, 0 included, stand for the original characteristic and odd ones for the changed
  // one. The button names the state that the next tap leads to, and the title the state on show.
  for (const int count : {0, 2, 4}) {
    EXPECT_EQ(PhotoWindowRules::CharacteristicTextsFor(count).button, "變化後狀態");
    EXPECT_EQ(PhotoWindowRules::CharacteristicTextsFor(count).title, "特性");
    EXPECT_FALSE(PhotoWindowRules::ShowsChangedCharacteristic(count));
  }
  for (const int count : {1, 3}) {
    EXPECT_EQ(PhotoWindowRules::CharacteristicTextsFor(count).button, "回復變化前");
    EXPECT_EQ(PhotoWindowRules::CharacteristicTextsFor(count).title, "特性<color=#FF6E00> (變化後)</color>");
    EXPECT_TRUE(PhotoWindowRules::ShowsChangedCharacteristic(count));
  }
}

TEST(PhotoWindowRulesTest, TheGaugeIsFullAtTheLimitOrWithTheMaximumDisplay) {
  // Below the limit the fill is the share of the step: 25 of 100 gives 0.25.
  EXPECT_FLOAT_EQ(PhotoWindowRules::GaugeFill(10, 30, 25, 100, false), 0.25F);
  // The same numbers with the maximum display on give a full gauge, so the flag outweighs the
  // share.
  EXPECT_FLOAT_EQ(PhotoWindowRules::GaugeFill(10, 30, 25, 100, true), 1);
  // At level 30 of 30 the share would be 0 of 100, yet the gauge must be full: the limit is
  // decided before the share.
  EXPECT_FLOAT_EQ(PhotoWindowRules::GaugeFill(30, 30, 0, 100, false), 1);
  EXPECT_FLOAT_EQ(PhotoWindowRules::GaugeFill(1, 30, 0, 100, false), 0);
}

}  // namespace
