/*
 * Checks the decisions behind the character scene without running a scene: the screen that an
 * entry record opens, whether that screen comes up at once, where the menu's return leads, the
 * menu bar's texts and the id range of story photos. The first three tests are tables of rows,
 * each fed to one function and labelled in its failure message. The records come from Args and
 * reach the functions as raw pointers, with null standing for an entry without a record.
 */
#include "chara/edit/chara_edit_modes.h"

#include <gmock/gmock.h>

#include "chara/edit/scene_chara_edit.h"
#include "data/item/item_static_base.h"

namespace {

using namespace chara_edit;
using enum CharaEditMode;
using GrowTutorial = Opening::GrowTutorial;
using Sequence = TutorialUtil::Sequence;

// Builds a record with its defaults and lets the row fill in just the fields that matter to it.
// The parameter is a plain function pointer, so a lambda with captures does not convert: ids have
// to be written inside the lambda.
Shared<SceneCharaEditArgs> Args(void (*fill)(SceneCharaEditArgs&)) {
  auto args = MakeShared<SceneCharaEditArgs>();
  fill(*args);
  return args;
}

// Several rows set two competing fields on purpose, to pin which one wins. A requested mode beats
// growCharaId, growCharaId beats detailCharaId, and detailCharaId beats growPhotoId: with 4 and 9
// set, the all-list opens and not photo growth. Reordering the checks in OpeningOf breaks these
// rows.
TEST(CharaEditModes, TheRecordDecidesTheOpeningInTheOrderOfItsFields) {
  const struct {
    const char* record;
    Shared<SceneCharaEditArgs> args;
    Mode mode;
    Tutorial tutorial;
    GrowTutorial growTutorial;
    bool reopensAccessory;
  } cases[] = {
      {"none", nullptr, TOP, Tutorial::kNone, GrowTutorial::kClear, false},
      {"empty", Args([](SceneCharaEditArgs&) {}), TOP, Tutorial::kNone, GrowTutorial::kKeep, false},
      // The guides come before a requested screen.
      {"growth guide", Args([](SceneCharaEditArgs& a) {
         // The one row that expects kSet. A missing record gives kClear, and the other records,
         // the party guide's included, leave the growth guide's state as it was.
         a.tutorialSequence = Sequence::CHARA_GROW;
         a.requestMode = DECK;
       }),
       TOP, Tutorial::kCharaGrow, GrowTutorial::kSet, false},
      {"party guide", Args([](SceneCharaEditArgs& a) {
         a.tutorialSequence = Sequence::PARTY_EDIT;
         a.growCharaId = 3;
       }),
       TOP, Tutorial::kPartyEdit, GrowTutorial::kKeep, false},
      {"another step", Args([](SceneCharaEditArgs& a) { a.tutorialSequence = Sequence::GACHA_PLAY; }), TOP,
       Tutorial::kNone, GrowTutorial::kKeep, false},
      {"requested", Args([](SceneCharaEditArgs& a) {
         a.requestMode = MASTER_SKILL_GROW;
         a.growCharaId = 3;
       }),
       MASTER_SKILL_GROW, Tutorial::kNone, GrowTutorial::kKeep, false},
      {"growth", Args([](SceneCharaEditArgs& a) {
         a.growCharaId = 3;
         a.detailCharaId = 4;
       }),
       CHARA_GROW, Tutorial::kNone, GrowTutorial::kKeep, false},
      {"overview", Args([](SceneCharaEditArgs& a) {
         a.detailCharaId = 4;
         a.growPhotoId = 9;
       }),
       CHARA_PHOTO_ALL, Tutorial::kNone, GrowTutorial::kKeep, false},
      {"photo detail", Args([](SceneCharaEditArgs& a) { a.detailPhotoId = 9; }), PHOTO_GROW, Tutorial::kNone,
       GrowTutorial::kKeep, false},
      {"accessory growth", Args([](SceneCharaEditArgs& a) {
         // Growth wins over the window here: the same two window fields reopen it in the next row,
         // where growAccessoryId is unset.
         a.growAccessoryId = 5;
         a.detailAccessoryId = 5;
         a.openDetailWindow = true;
       }),
       ACCESSORY_GROW, Tutorial::kNone, GrowTutorial::kKeep, false},
      {"accessory window", Args([](SceneCharaEditArgs& a) {
         // The window reopens over the top menu, so the mode stays TOP. It takes both fields: the
         // id without openDetailWindow, as in the last row, reopens nothing.
         a.detailAccessoryId = 5;
         a.openDetailWindow = true;
       }),
       TOP, Tutorial::kNone, GrowTutorial::kKeep, true},
      {"accessory, no window", Args([](SceneCharaEditArgs& a) { a.detailAccessoryId = 5; }), TOP, Tutorial::kNone,
       GrowTutorial::kKeep, false},
  };
  for (const auto& c : cases) {
    const Opening opening = OpeningOf(c.args.Get());
    EXPECT_EQ(opening.requestMode, c.mode) << c.record;
    // Derived from the mode, so a record that leads to a guide or to the accessory window still
    // counts as not having chosen a screen.
    EXPECT_EQ(opening.recordChose, c.mode != TOP) << c.record;
    EXPECT_EQ(opening.tutorial, c.tutorial) << c.record;
    EXPECT_EQ(opening.growTutorial, c.growTutorial) << c.record;
    EXPECT_EQ(opening.reopenAccessoryWindow, c.reopensAccessory) << c.record;
  }
}

// The answer depends on the pairing of mode and field, not on a record being there: growCharaId
// brings up CHARA_GROW and DECK at once, but not PHOTO_GROW or MASTER_SKILL_GROW. TOP and
// ACCESSORY_SELL need no record at all.
TEST(CharaEditModes, AScreenComesUpAtOnceOnlyForTheFieldsThatChoseIt) {
  // The table below holds raw pointers, so these named handles have to outlive the loop that reads
  // it.
  const auto growth = Args([](SceneCharaEditArgs& a) { a.growCharaId = 3; });
  const auto detail = Args([](SceneCharaEditArgs& a) { a.detailCharaId = 3; });
  const auto photo = Args([](SceneCharaEditArgs& a) { a.growPhotoId = 3; });
  const auto requested = Args([](SceneCharaEditArgs& a) { a.requestMode = PHOTO_SELL; });
  const auto empty = Args([](SceneCharaEditArgs&) {});
  const struct {
    Mode mode;
    const SceneCharaEditArgs* args;
    bool atOnce;
  } cases[] = {
      {TOP, nullptr, true},
      {ACCESSORY_SELL, nullptr, true},
      {DECK, nullptr, false},
      {DECK, empty.Get(), false},
      {DECK, growth.Get(), true},
      {DECK, detail.Get(), true},
      {DECK, photo.Get(), false},
      // A requested screen spares every later change of the visit the top menu's closing.
      {DECK, requested.Get(), true},
      {CHARA_GROW, growth.Get(), true},
      {CHARA_GROW, detail.Get(), false},
      {PHOTO_GROW, photo.Get(), true},
      {PHOTO_GROW, growth.Get(), false},
      {CHARA_PHOTO_ALL, detail.Get(), true},
      {PHOTO_SELL, growth.Get(), true},
      {MASTER_SKILL_GROW, growth.Get(), false},
      {MASTER_SKILL_GROW, requested.Get(), true},
      {ACCESSORY_GROW, photo.Get(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EntersAtOnce(c.mode, c.args), c.atOnce) << EnumName(c.mode) << (c.args ? "" : " without a record");
  }
}

// Leaving takes two things: a record with a return scene, and a screen and page that lead out.
// DECK, CHARA_PHOTO_ALL and ACCESSORY_SELL go back within the scene even with the shop record, and
// TOP leads home in spite of it.
TEST(CharaEditModes, TheMenuReturnLeavesForTheRecordsSceneOnlyFromItsPage) {
  const auto shop = Args([](SceneCharaEditArgs& a) {
    a.menuBackSceneName = SceneName::SceneShop;
    a.requestSubMode = PhotoGrowMode::PHOTO_SELECT;
    a.requestAccessoryGrowSubMode = AccessoryGrowMode::GROW;
  });
  // Asks for the same photo page as the shop record but names no return scene, which shows that
  // the page alone does not let the player out.
  const auto stay = Args([](SceneCharaEditArgs& a) { a.requestSubMode = PhotoGrowMode::PHOTO_SELECT; });
  // The pages of photo and accessory growth are separate enums that share one int parameter, hence
  // the conversions.
  const int select = ToInt(PhotoGrowMode::PHOTO_SELECT);
  const int growMain = ToInt(PhotoGrowMode::GROW_MAIN);
  const int grow = ToInt(AccessoryGrowMode::GROW);
  const struct {
    Mode mode;
    const SceneCharaEditArgs* args;
    int subMode;
    MenuReturn leads;
  } cases[] = {
      {TOP, shop.Get(), 0, MenuReturn::kHome},
      {INVALID, nullptr, 0, MenuReturn::kHome},
      {DECK, shop.Get(), 0, MenuReturn::kScreen},
      {CHARA_GROW, shop.Get(), 0, MenuReturn::kBackScene},
      {CHARA_GROW, stay.Get(), 0, MenuReturn::kScreen},
      {CHARA_GROW, nullptr, 0, MenuReturn::kScreen},
      {PHOTO_GROW, shop.Get(), select, MenuReturn::kBackScene},
      // The growth view steps back to the selection first.
      {PHOTO_GROW, shop.Get(), growMain, MenuReturn::kScreen},
      {PHOTO_GROW, stay.Get(), select, MenuReturn::kScreen},
      {CHARA_PHOTO_ALL, shop.Get(), 0, MenuReturn::kScreen},
      {PHOTO_SELL, shop.Get(), 0, MenuReturn::kBackScene},
      {MASTER_SKILL_GROW, shop.Get(), 0, MenuReturn::kBackScene},
      {MASTER_SKILL_GROW, stay.Get(), 0, MenuReturn::kScreen},
      {ACCESSORY_GROW, shop.Get(), grow, MenuReturn::kBackScene},
      {ACCESSORY_GROW, shop.Get(), ToInt(AccessoryGrowMode::SELECT), MenuReturn::kScreen},
      {ACCESSORY_SELL, shop.Get(), 0, MenuReturn::kScreen},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MenuReturnOf(c.mode, c.args, c.subMode), c.leads) << EnumName(c.mode) << " on page " << c.subMode;
  }
  // The name has to agree with the table above: the shop where the return leaves for the record's
  // scene, None where it stays or where there is no record.
  EXPECT_EQ(ReturnSceneNameOf(PHOTO_GROW, shop.Get(), select), SceneName::SceneShop);
  EXPECT_EQ(ReturnSceneNameOf(PHOTO_GROW, shop.Get(), growMain), SceneName::None);
  EXPECT_EQ(ReturnSceneNameOf(ACCESSORY_GROW, shop.Get(), grow), SceneName::SceneShop);
  EXPECT_EQ(ReturnSceneNameOf(PHOTO_GROW, nullptr, select), SceneName::None);
}

TEST(CharaEditModes, TheMenuBarNamesEachScreen) {
  EXPECT_EQ(MenuTitleOf(TOP).title, "朋友");
  EXPECT_EQ(MenuTitleOf(DECK).title, "隊伍");
  EXPECT_EQ(MenuTitleOf(PHOTO_GROW).subInfo, "請選擇要進行強化的相片");
  // The title ends in a no-break space, and the comparison is exact, so trimming the text fails
  // here.
  EXPECT_EQ(MenuTitleOf(CHARA_PHOTO_ALL).title, "朋友・相片・時尚飾品一覽\u00A0");
}

// The least item that IsStoryPhoto can be asked about: a photo whose id is the only thing that
// varies. The other overrides return neutral values to make the class concrete.
class Photo final : public ItemStaticBase {
 public:
  explicit Photo(int id) : id_(id) {}
  int GetId() const override { return id_; }
  ItemDef::Kind GetKind() const override { return ItemDef::Kind::PHOTO; }
  std::string GetName() const override { return ""; }
  std::string GetInfo() const override { return ""; }
  ItemDef::Rarity GetRarity() const override { return {}; }
  int GetStackMax() const override { return 1; }
  std::string GetIconName() const override { return ""; }
  int GetSalePrice() const override { return 0; }

 private:
  int id_;
};

// The range is 7001 to 8000 with both ends included, 8000 - 7001 + 1 = 1000 ids. The four ids sit
// on either side of each end, so a bound that is off by one fails.
TEST(CharaEditModes, StoryPhotosAreThoseOfOneThousandIds) {
  for (const auto& [id, story] : {std::pair{7000, false}, {7001, true}, {8000, true}, {8001, false}}) {
    const Photo photo(id);
    EXPECT_EQ(SceneCharaEdit::IsStoryPhoto(&photo), story) << id;
  }
  // A null item has to answer false and not be dereferenced.
  EXPECT_FALSE(SceneCharaEdit::IsStoryPhoto(nullptr));
}

}  // namespace
