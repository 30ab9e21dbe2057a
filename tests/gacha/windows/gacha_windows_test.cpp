// The gacha's rate, box and step-up windows in the shell, filled from scripted rate answers and worked by taps: what
// each page shows, the arrows along a chain, closing, a failed request, and a window destroyed under the shell.
#include "engine/scene/engine_path.h"
#include "tests/gacha/windows/gacha_window_world.h"
#include "tests/support/ui/games_shell.h"
#include "ui/item_windows/item_preset_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using testing::ElementsAre;
using GachaWindowsTest = GachaWindowWorld;
// The expected values come from Answer and from the gacha's ten-pull, which guarantees a friend
// and a rarity of 4 and has a ceiling of 100.
TEST_F(GachaWindowsTest, TheRateTabShowsATableForEachKindAndTheNote) {
  ASSERT_NO_FATAL_FAILURE(OpenRates(kGacha));
  EXPECT_EQ(Rates().CurrentTab(), Tab::TabRate);
  EXPECT_TRUE(Page(Tab::TabRate).IsActive());
  EXPECT_FALSE(Page(Tab::TabFriends).IsActive());

  Node& frame = Content(Tab::TabRate).At("RatioTable"_path);
  EXPECT_THAT(Texts(frame, "Title"), ElementsAre("獲得機率"));
  const std::vector<Ref<Node>> tables = Tables(frame);
  ASSERT_EQ(tables.size(), 2U) << "photos and furniture have no rates";
  // One caption for each table, in stars for characters and in letters for items; both say 4 or SR
  // because the ten-pull guarantees rarity 4, not 3.
  EXPECT_THAT(Texts(frame, "Txt02"), ElementsAre("☆4以上確定時", "SR以上確定時"));
  // The characters' lines, highest rarity first: ordinary, rarity 4 guaranteed, friend guaranteed, ceiling.
  Node& chara = *tables.at(0);
  EXPECT_EQ(chara.At<CguiTextCtrl>("Base/TitleBase/Txt"_path).Text(), "朋友");
  EXPECT_THAT(Texts(chara.At("Base/NumAll01"_path), "Num01"), ElementsAre("3%"));
  struct Cell {
    const char* path;
    const char* text;
  };
  // NumAll01 to NumAll04 are the columns and Num01 to Num03 the lines within them. NumAll02/Num02
  // is therefore rarity 3 with rarity 4 guaranteed, a rate of 0 and so a dash. The third line has
  // no rarity in the answer and holds dashes throughout.
  for (const Cell& cell :
       {Cell{"Base/NumAll01/Num02", "47%"}, Cell{"Base/NumAll02/Num01", "100%"}, Cell{"Base/NumAll02/Num02", "-"},
        Cell{"Base/NumAll03/Num02", "100%"}, Cell{"Base/NumAll04/Num01", "100%"}, Cell{"Base/NumAll01/Num03", "-"},
        Cell{"Base/NumAll04/Num03", "-"}}) {
    EXPECT_EQ(chara.At<CguiTextCtrl>(EnginePath(cell.path)).Text(), cell.text) << cell.path;
  }
  EXPECT_TRUE(chara.At("Base/NumAll03"_path).IsActive()) << "a friend is guaranteed";
  EXPECT_TRUE(chara.At("Base/NumAll04"_path).IsActive()) << "the gacha has a ceiling";
  // Characters have their rarities as icons, while the items' table below turns the icons off.
  EXPECT_TRUE(chara.At("Base/IconAll"_path).IsActive());
  EXPECT_FALSE(chara.At("Base/Rarity_All"_path).IsActive());
  Node& items = *tables.at(1);
  EXPECT_EQ(items.At<CguiTextCtrl>("Base/TitleBase/Txt"_path).Text(), "道具");
  EXPECT_FALSE(items.At("Base/IconAll"_path).IsActive());
  // The answer lists rarity 2 before 4, but the first line is the higher rarity with its 0.5%.
  EXPECT_EQ(items.At<CguiTextCtrl>("Base/NumAll01/Num01"_path).Text(), "0.5%");

  // The note is the last Txt in the frame, hence back(). It names the rarity by stars alone,
  // without the letters, and counts 10 - 2 = 8 ordinary draws.
  EXPECT_EQ(Texts(frame, "Txt").back(),
            "※抽取「10次」之中，除了「朋友確定」「★4以上確定」之外，剩餘的8次抽選會以通常的機率進行。\n"
            "※若連續100次抽選都沒有出現★4的朋友，第100次抽選會以★4朋友確定的機率進行\n期間限定。");
}

TEST_F(GachaWindowsTest, TheListTabsShowEachPrizeWithItsRatesAndHideTheEmptyOnes) {
  ASSERT_NO_FATAL_FAILURE(OpenRates(kGacha));
  EXPECT_TRUE(TabShown(Tab::TabFriends));
  EXPECT_TRUE(TabShown(Tab::TabItem));
  // The gacha does list a hammock and a photo; their tabs are hidden because the answer has no
  // rates for them.
  EXPECT_TRUE(TabShown(Tab::TabTreeHouseFurniture) == false);
  EXPECT_FALSE(TabShown(Tab::TabPhoto));
  EXPECT_TRUE(TabShown(Tab::TabOption)) << "a prize brings a bonus";
  // The page behind a hidden tab is still set up and has its text for an empty list switched on.
  EXPECT_TRUE(RatesGui().gachaDetailTabMap.at(ToInt(Tab::TabPhoto)).NoneText->GetNode().IsActive());
  EXPECT_FALSE(RatesGui().gachaDetailTabMap.at(ToInt(Tab::TabFriends)).NoneText->GetNode().IsActive());

  // The tap only changes which page is active. The friends' page is read further down without a
  // tap of its own, since all lists are filled when the window opens.
  Tap(RatesGui().TabGroup->Tabs().at(ToInt(Tab::TabItem))->GetNode());
  EXPECT_EQ(Rates().CurrentTab(), Tab::TabItem);
  EXPECT_TRUE(Page(Tab::TabItem).IsActive());
  EXPECT_FALSE(Page(Tab::TabRate).IsActive());

  Node& items = Content(Tab::TabItem);
  EXPECT_THAT(Texts(items, "Title"), ElementsAre("獲得機率"));
  // The answer gives the acorn first, so the order here comes from the window's sorting.
  EXPECT_THAT(Texts(items, "Name"), ElementsAre("金橡果×1", "橡果×5")) << "rarity 4 first, each with its count";
  EXPECT_THAT(Texts(items, "Num01"), ElementsAre("0.5%", "49.5%"));
  EXPECT_THAT(Texts(items, "Txt02"), ElementsAre("SR以上確定時", "SR以上確定時"));
  EXPECT_THAT(Texts(items, "Txt_Rarity"), ElementsAre("SR", "SR", "UC", "UC")) << "a heading and a row each";

  Node& friends = Content(Tab::TabFriends);
  // Featured prizes have a heading and a list of their own ahead of the others, which makes the
  // partner row 0 and the hero row 1.
  EXPECT_THAT(Texts(friends, "Title"), ElementsAre("PICK UP對象朋友", "獲得機率"));
  const std::vector<Ref<Node>> rows = Rows(friends);
  ASSERT_EQ(rows.size(), 2U);
  // The marks come from the gacha's item rows, not from the answer: the partner is limited, the
  // hero is new.
  EXPECT_TRUE(rows.at(0)->At("Base/Mark_Limited"_path).IsActive());
  EXPECT_FALSE(rows.at(0)->At("Base/Mark_New"_path).IsActive());
  EXPECT_TRUE(rows.at(1)->At("Base/Mark_New"_path).IsActive());
  EXPECT_FALSE(rows.at(1)->At("Base/Disable"_path).IsActive()) << "only a box dims what is drawn out";
  EXPECT_TRUE(rows.at(1)->At("Base/Num03"_path).IsActive()) << "the friend-guaranteed rate";
  EXPECT_EQ(rows.at(1)->At<CguiTextCtrl>("Base/Num01"_path).Text(), "46.25%");
  EXPECT_FALSE(rows.at(1)->At("Base/Num_BoxItem"_path).IsActive());
}

// The rate within the ceiling shows for a gacha that has one, of a single pull too.
TEST_F(GachaWindowsTest, TheRateWithinTheCeilingShowsOnlyForAGachaWithACeiling) {
  // 0 means no ceiling, and 1 is the smallest value that counts as one, so the column must depend
  // on the limit being above 0 and not above 1.
  for (const auto& [ceiling, shown] : {std::pair{0, false}, {1, true}, {100, true}}) {
    SCOPED_TRACE(ceiling);
    // The limit is changed in the shared static data before the opening, since the rows are laid
    // out from it then.
    Gachas().GetGachaStaticData(kGacha)->highLimit = ceiling;
    ASSERT_NO_FATAL_FAILURE(OpenRates(kGacha));
    for (const Ref<Node>& row : Rows(Content(Tab::TabFriends))) {
      EXPECT_EQ(row->At("Base/Num04"_path).IsActive(), shown);
    }
    Tap(RatesGui().BtnClose->GetNode(), 30);
    // The window has to be shut before the next round. Otherwise OpenRates would find it still
    // ACTIVE and return at once, with the rows of the round before.
    ASSERT_EQ(Rates().GetSequence(), Sequence::INACTIVE);
  }
}

TEST_F(GachaWindowsTest, TheBonusTabListsThePrizesThatBringBonuses) {
  ASSERT_NO_FATAL_FAILURE(OpenRates(kGacha));
  Node& bonus = Content(Tab::TabOption);
  EXPECT_THAT(Texts(bonus, "Title"), ElementsAre("獲得特定道具的贈品"));
  // The other prizes have no bonus item in their rows and are left out, although the same answer
  // has rates for them.
  EXPECT_THAT(Texts(bonus, "Name"), ElementsAre("金橡果×1"));
  const std::vector<Ref<Node>> rows = Rows(bonus);
  ASSERT_EQ(rows.size(), 1U);
  // The gold acorn has one bonus item, so the first slot holds an icon and the second stays empty.
  EXPECT_TRUE(rows.at(0)->At("Base/Get_Item/Icon_Item01"_path).GetInChildren<IconItemCtrl>());
  EXPECT_FALSE(rows.at(0)->At("Base/Get_Item/Icon_Item02"_path).GetInChildren<IconItemCtrl>());
}

TEST_F(GachaWindowsTest, TheCloseButtonShutsTheWindowAndTellsTheScreenOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenRates(kGacha));
  Tap(RatesGui().BtnClose->GetNode(), 30);
  EXPECT_EQ(Rates().GetSequence(), Sequence::INACTIVE);
  EXPECT_FALSE(RatesGui().InBase->IsActive());
  EXPECT_EQ(closings, 1);
  // Called directly, because the button of a shut window can no longer be tapped. The frames after
  // it leave time for a late callback, which would raise the count to 2.
  Rates().Close();
  RunFrames(30);
  EXPECT_EQ(closings, 1) << "a shut window closes no more";
}

// Over the gacha's scene, with the game's own shells: a refused fetch of the rates is told by the game's error window,
// whose button enters the scene anew; the rates window stays shut, and the screen goes on as after a closing.
TEST_F(GachaWindowsTest, WithoutRatesTheWindowStaysShut) {
  ASSERT_NO_FATAL_FAILURE(Enter(SceneName::SceneGacha));
  UseTheGamesShells();
  // The refusal is set up before the request, as an answer would be.
  server.Refuse<GachaRateViewCmd>(ORVFW::Http::ActionTypeMask::REFRESH);
  Gachas().RequestActionRateView(kGacha);
  // The opening is started all the same, as the screen would do. It has to end by calling the
  // closing callback, or whoever waits for the window would wait forever.
  routines.Start(Rates().Open(Pack(kGacha), Unowned([this] { ++closings; })));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowServerError().FinishedOpen(); }))
      << "the data root tells the player";
  EXPECT_FALSE(RatesGui().InBase->IsActive());
  const std::vector<Ref<Node>> buttons = ServerErrorButtons();
  ASSERT_EQ(buttons.size(), 1U);
  Tap(*buttons.front());
  // Two waits are needed. The scene is SceneGacha before and after, so waiting only for the second
  // condition would succeed at once, before the change has begun.
  ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->IsSceneChange(); }));
  ASSERT_TRUE(RunUntil([] {
    return !SceneManager::Instance()->IsSceneChange() &&
           SceneManager::Instance()->CurrentSceneName() == SceneName::SceneGacha;
  }));
  // Some frames in the new scene, in which a window opened late or a second callback would show.
  RunFrames(30);
  EXPECT_EQ(Rates().GetSequence(), Sequence::INACTIVE);
  EXPECT_FALSE(RatesGui().InBase->IsActive());
  EXPECT_EQ(closings, 1) << "the screen goes on as after a closing";
  // The one request is the refused one from above.
  EXPECT_EQ(server.Requests<GachaRateViewCmd>().size(), 1U) << "the entry asks for no rates";
}

TEST_F(GachaWindowsTest, TheArrowsStepAlongTheChain) {
  ASSERT_NO_FATAL_FAILURE(OpenRates(kFirstStep));
  EXPECT_EQ(RatesGui().StepNum->Text(), "STEP<size=32>1</size>");
  EXPECT_TRUE(RatesGui().StepNum->GetNode().IsActive());
  // The first step has nothing before it and a step after it, so just the right arrow shows.
  EXPECT_FALSE(RatesGui().LeftArrow->GetNode().IsActive());
  EXPECT_TRUE(RatesGui().RightArrow->GetNode().IsActive());
  // Ten draws and a limit of 2 come from the pull type of the first step.
  EXPECT_THAT(Texts(Content(Tab::TabOption), "Title"), ElementsAre("進行10次轉蛋的贈品（轉到2次）"));

  // The second step's rates have not been fetched, so the arrow sends a request and needs an
  // answer waiting for it.
  server.Answer<GachaRateViewCmd>(Answer());
  Tap(RatesGui().RightArrow->GetNode(), 30);
  ASSERT_TRUE(Answered());
  // Three things must move together with the arrow: the gacha asked for, the one the window holds
  // and the number in its label.
  EXPECT_EQ(server.Requests<GachaRateViewCmd>().back().gacha_id, kSecondStep);
  EXPECT_EQ(RatesGui().SelectGachaStaticData->gachaId, kSecondStep);
  EXPECT_EQ(RatesGui().StepNum->Text(), "STEP<size=32>2</size>");
  EXPECT_TRUE(RatesGui().LeftArrow->GetNode().IsActive());
  // The answer is the same as for the first step. The tab goes because the second step has neither
  // a pull type with a bonus nor a prize that brings one.
  EXPECT_FALSE(TabShown(Tab::TabOption)) << "the second step brings no bonus";

  // No answer is set up this time: the rates of the first step are kept, and the count of requests
  // stays at the two made so far.
  Tap(RatesGui().LeftArrow->GetNode(), 30);
  EXPECT_EQ(RatesGui().SelectGachaStaticData->gachaId, kFirstStep) << "its rates were fetched before";
  EXPECT_EQ(server.Requests<GachaRateViewCmd>().size(), 2U);
}

TEST_F(GachaWindowsTest, ADestroyedWindowIsMadeAnew) {
  ASSERT_NO_FATAL_FAILURE(OpenRates(kGacha));
  // Destroys the node at once, while the window is open. From here on the window must be asked for
  // again through Rates(), and the new one starts out INACTIVE, with no trace of the opening
  // before.
  Rates().GetNode().DestroyNow();
  RunFrames();
  EXPECT_EQ(Rates().GetSequence(), Sequence::INACTIVE);
  ASSERT_NO_FATAL_FAILURE(OpenRates(kGacha));
  EXPECT_TRUE(RatesGui().InBase->IsActive());
}

TEST_F(GachaWindowsTest, ABoxsTabsDimWhatIsDrawnOutAndShowNoGuarantees) {
  ASSERT_NO_FATAL_FAILURE(OpenRates(kBox, BoxAnswer()));
  // The text is filled in even though its node is hidden: the number is 1 and no further gacha
  // follows.
  EXPECT_EQ(RatesGui().StepNum->Text(), "BOX<size=32>1</size>");
  EXPECT_FALSE(RatesGui().StepNum->GetNode().IsActive()) << "a box without a next one";
  Node& frame = Content(Tab::TabRate).At("RatioTable"_path);
  // A box has a layout of its own for the rates, without the columns for guarantees, so the search
  // for ordinary tables finds nothing.
  EXPECT_TRUE(Tables(frame).empty());
  EXPECT_THAT(Texts(frame, "Txt_Kind"), ElementsAre());
  // Below the title: the characters and photos, the furniture, the items and the note.
  const std::vector<Ref<Node>> parts = frame.At("Base"_path).Children();
  ASSERT_EQ(parts.size(), 5U);
  EXPECT_TRUE(parts.at(1)->IsActive());
  EXPECT_EQ(parts.at(1)->At<CguiTextCtrl>("Friends/NumAll01/Num01"_path).Text(), "-");
  EXPECT_EQ(parts.at(1)->At<CguiTextCtrl>("Friends/NumAll01/Num02"_path).Text(), "12.5%");
  EXPECT_EQ(parts.at(1)->At<CguiTextCtrl>("Photo/NumAll01/Num02"_path).Text(), "-");
  EXPECT_EQ(parts.at(2)->At<CguiTextCtrl>("Base/TitleBase/Txt"_path).Text(), "家具");
  EXPECT_FALSE(parts.at(2)->IsActive()) << "the box holds no furniture";
  EXPECT_FALSE(parts.at(2)->At("Base/Num05"_path).IsActive()) << "furniture has no rarity 1";
  EXPECT_EQ(parts.at(3)->At<CguiTextCtrl>("Base/TitleBase/Txt"_path).Text(), "道具");
  // The items' lines run from rarity 5 down to 1, which puts rarity 2 with its 87.5% on the
  // fourth.
  EXPECT_EQ(parts.at(3)->At<CguiTextCtrl>("Base/Num04"_path).Text(), "87.5%");
  EXPECT_EQ(parts.at(3)->At<CguiTextCtrl>("Base/Num01"_path).Text(), "-");
  EXPECT_EQ(parts.at(4)->At<CguiTextCtrl>("Txt"_path).Text(), "") << "a box guarantees nothing";

  const std::vector<Ref<Node>> rows = Rows(Content(Tab::TabFriends));
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_FALSE(rows.at(0)->At("Base/Disable"_path).IsActive());
  // The hero has no copy left and is dimmed; the partner in row 0 has one and is not. The same
  // remaining number of 0 leaves the row alone in an ordinary gacha.
  EXPECT_TRUE(rows.at(1)->At("Base/Disable"_path).IsActive());
  // The three columns hidden here are those for a guaranteed rarity, a guaranteed friend and the
  // ceiling.
  EXPECT_FALSE(rows.at(1)->At("Base/Num02"_path).IsActive());
  EXPECT_FALSE(rows.at(1)->At("Base/Num03"_path).IsActive());
  EXPECT_FALSE(rows.at(1)->At("Base/Num04"_path).IsActive());
}

TEST_F(GachaWindowsTest, TheBoxWindowListsWhatRemainsBeforeWhatIsDrawnOut) {
  GachaWindowBoxInfoCtrl& box = CanvasManager::HdlGachaWindowBoxInfoCtrl();
  // An ordinary gacha is turned away at once: no movement starts, and the empty callbacks are not
  // needed.
  box.Open(Gachas().GetGachaStaticData(kGacha), nullptr, nullptr);
  EXPECT_FALSE(box.IsMoving()) << "not a box";
  EXPECT_FALSE(box.IsWindowOpen());
  EXPECT_FALSE(box.Gui()->InBase->IsActiveInHierarchy()) << "nothing of it shows before it opens";

  // The rates are fetched first, since the counts of what remains come from that answer.
  Fetch(kBox, BoxAnswer());
  int opened = 0;
  box.Open(Gachas().GetGachaStaticData(kBox), Unowned([&opened] { ++opened; }), Unowned([this] { ++closings; }));
  // Two frames leave the window in the middle of its opening, where the tap on the close button
  // has to be ignored. Were it accepted, the window would be shut at the check below.
  RunFrames(2);
  Tap(box.Gui()->BtnClose->GetNode(), 1);
  ASSERT_TRUE(RunUntil([&box] { return !box.IsMoving(); }));
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(box.IsWindowOpen()) << "a tap while it opens does nothing";

  Node& content = *box.Gui()->ScrollContent;
  EXPECT_THAT(Texts(content, "Title"), ElementsAre("PICK UP", "提供一覧"));
  // Only the featured prize has a full row with a name. The others are shown as plain entries,
  // read below through their counts.
  const std::vector<Ref<Node>> featured = Rows(content);
  ASSERT_EQ(featured.size(), 1U);
  // What remains comes from the answer and the total from stackNum in the box's rows: the partner
  // has 1 of 1.
  EXPECT_EQ(featured.at(0)->At<CguiTextCtrl>("Base/Num_BoxItem"_path).Text(), "1 / 1");
  EXPECT_FALSE(featured.at(0)->At("Base/Num01"_path).IsActive());
  // Characters are listed before items, so the hero with 0 of 2 would come first if being drawn
  // out did not move it behind the acorn.
  EXPECT_THAT(Texts(content, "Num_Percent"), ElementsAre("3 / 20", "0 / 2"))
      << "the drawn-out character after the item still in the box";

  Tap(box.Gui()->BtnClose->GetNode(), 30);
  EXPECT_FALSE(box.IsWindowOpen());
  // The tap made during the opening did not count; only this one called back.
  EXPECT_EQ(closings, 1);
}

// The sets of a bonus list their items four to a row: one full row, a fifth item alone on the next, two full rows.
class GachaBonusSets : public GachaWindowsTest {
 protected:
  static constexpr int kFourSet = 200001;
  static constexpr int kFiveSet = 200002;
  static constexpr int kEightSet = 200003;
  // Follows the two acorns, 30101 and 30102, so the eight items from 30103 to 30110 share no id
  // with them.
  static constexpr int kFirstSetItem = 30103;

  GachaBonusSets() {
    std::vector<MstItemCommon> items;
    for (int k = 0; k < 8; ++k)
      items.push_back({.id = kFirstSetItem + k, .rarity = 1, .name = fmt::format("貝殼{}", k + 1)});
    AddRows<MstItemCommon>(items);
    // The counts are picked around the row length of four: exactly one row, one item over, and
    // exactly two rows.
    for (const auto& [id, count] : {std::pair{kFourSet, 4}, std::pair{kFiveSet, 5}, std::pair{kEightSet, 8}}) {
      MstItemPreset set{.id = id, .rarity = 3, .name = fmt::format("{}件組", count)};
      // The table has numbered fields where a loop needs an array, so these hold pointers to them.
      // They point into the set of this turn and are used only within it.
      int* ids[] = {&set.itemId00, &set.itemId01, &set.itemId02, &set.itemId03,
                    &set.itemId04, &set.itemId05, &set.itemId06, &set.itemId07};
      int* nums[] = {&set.itemNum00, &set.itemNum01, &set.itemNum02, &set.itemNum03,
                     &set.itemNum04, &set.itemNum05, &set.itemNum06, &set.itemNum07};
      // Item k gets the count k + 1. Fields from count upwards keep their defaults and are the
      // places without an item: the set of five leaves three of them.
      for (int k = 0; k < count; ++k) {
        *ids[k] = kFirstSetItem + k;
        *nums[k] = k + 1;
      }
      AddRows<MstItemPreset>({set});
    }
    // The first step's ten-pull brings the set of five with its acorns.
    std::vector<MstGachaTypeData> types = Select(mst.GetMst<MstGachaTypeData>(), [](const auto& row) { return *row; });
    // The base class's constructor has already run, so its rows are here to be changed. They are
    // copied out, edited and cached again as a whole table.
    for (MstGachaTypeData& type : types) {
      if (type.gachaId == kFirstStep) type.bonusItemPresetId = kFiveSet;
    }
    mst.cacheMst(MstTable(std::move(types)));
  }

  static ItemPresetWindowCtrl& Sets() { return CanvasManager::HdlItemPresetWindowCtrl(); }
  // Looked up by name at each call; the ending is the one the engine gives to a copy made from a
  // prefab. The window must exist by then, as the result is used without a check.
  static Node& SetWindow() {
    return *CanvasManager::SystemPanel().FindDescendant("GUI_Cmn_SetItemDetailWindow(Clone)"_path);
  }
  static void CloseSet() { SetWindow().Require<CguiOpenWindowCtrl>().ForceClose(); }
  // The names of the items shown, row by row.
  static std::vector<std::vector<std::string>> ShownRows() {
    std::vector<std::vector<std::string>> rows;
    Node& content = SetWindow().At("Base/Window/Base_SetInfo/InBase/ScrollView/Viewport/Content"_path);
    for (const Ref<Node>& row : content.Children()) {
      // Rows and cells that are switched off are passed over, so that cells left from a fuller set
      // do not count as shown.
      if (!row->IsActive()) continue;
      std::vector<std::string> names;
      for (const Ref<Node>& cell : row->Children()) {
        if (cell->IsActive()) names.push_back(cell->At<CguiTextCtrl>("BaseImage/Txt_BuyInfo01"_path).Text());
      }
      // A row that is on but shows no item is dropped, so the number of rows returned is the
      // number of rows with names.
      if (!names.empty()) rows.push_back(std::move(names));
    }
    return rows;
  }
};

TEST_F(GachaBonusSets, ASetListsItsItemsFourToARow) {
  ASSERT_NO_FATAL_FAILURE(OpenRates(kFirstStep));
  // The tab is opened first because the icon to be tapped lies on its page.
  Tap(RatesGui().TabGroup->Tabs().at(ToInt(Tab::TabOption))->GetNode());
  Node& set = *Content(Tab::TabOption).FindDescendant("itemSetBase"_path)->FindDescendant("TouchPanel"_path);
  Tap(set, 30);
  ASSERT_TRUE(Sets().IsOpen()) << "the bonus set's icon opens what it holds";
  // Five items make a full row of four and one more; the check is on whole rows, so an item lost
  // or repeated at the break would show.
  EXPECT_THAT(ShownRows(), ElementsAre(ElementsAre("貝殼1", "貝殼2", "貝殼3", "貝殼4"), ElementsAre("貝殼5")))
      << "the fifth item begins the second row";
  CloseSet();
  // The closing gets its frames before the next set is opened in the same window.
  RunFrames(30);

  // Counts that divide by four are the edge case: 4 must end in one row and 8 in two, with no
  // short or extra row after them.
  for (const auto& [id, rows] : {std::pair{kFourSet, 1}, std::pair{kEightSet, 2}}) {
    SCOPED_TRACE(id);
    // Opened directly by item here, without the gacha's window, as the sets of four and eight are
    // not the bonus of any pull.
    Sets().OpenByItem(ItemData(id, 0));
    RunFrames(30);
    const std::vector<std::vector<std::string>> shown = ShownRows();
    ASSERT_EQ(Count(shown), rows);
    EXPECT_THAT(shown.back(), testing::SizeIs(4)) << "a last row as full as the others";
    // The last name shows that the final row holds the right items and not just four of them:
    // number 4 for one row, number 8 for two.
    EXPECT_EQ(shown.back().back(), fmt::format("貝殼{}", rows * 4));
    CloseSet();
    RunFrames(30);
  }
}

TEST_F(GachaWindowsTest, TheStepWindowShowsTheBannerAndClosesOnce) {
  GachaWindowStepInfoCtrl& step = CanvasManager::HdlGachaWindowStepInfoCtrl();
  // The callback raises the same counter as the one of the real opening below, so the final count
  // of 1 also shows that this refused opening called nothing.
  step.Open(Gachas().GetGachaStaticData(kBox), nullptr, Unowned([this] { ++closings; }));
  RunFrames(10);
  EXPECT_FALSE(step.IsWindowOpen()) << "not a step-up gacha";

  step.Open(Gachas().GetGachaStaticData(kFirstStep), nullptr, Unowned([this] { ++closings; }));
  CguiOpenWindowCtrl& window = *step.Gui()->baseWindow;
  // The button is tapped only once the opening has finished.
  ASSERT_TRUE(RunUntil([&window] { return window.FinishedOpen(); }));
  EXPECT_EQ(window.m_TitleText->Text(), "STEP狀態");
  Tap(window.GetNode().At("Base/Window/ButtonC"_path), 30);
  EXPECT_TRUE(window.FinishedClose());
  EXPECT_EQ(closings, 1);
  // Calls the handler directly on the window that is already shut. The callback belongs to one
  // opening and is used up by its first close.
  step.OnClickCloseButton(0);
  EXPECT_EQ(closings, 1) << "a second close without an opening calls nothing";
}

}  // namespace
