// The automatic formation window, registered as the party editor registers it and touched as a player touches it. With
// QUORREL_PICTURES set to a folder, the window is kept as a picture there.
#include <cstdlib>

#include "chara/party/recommend/recommended_candidates.h"
#include "chara/party/recommend/recommended_deck_window_ctrl.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/shell_test.h"

namespace {

using CharaDef::AttributeMask;
using testing::ElementsAre;
using Target = RecommendedDeckWindowCtrl::SortTarget;

// Toggle indexes as GetToggleIndex reports them: 0 for a toggle that is off, 1 for one that is on.
constexpr int kOff = 0;
constexpr int kOn = 1;
constexpr int kHelperSlot = -1;
// The id of the single photo in the offered party; 0 stands for a photo place with nothing in it.
constexpr std::int64_t kPlacedPhoto = 7;

// The attributes form two separate circles, and a mark arises only within one's own. Red against
// green is good and red against blue is bad, while red against red or pink gets nothing. Good and
// bad are independent: enemies of both green and blue set both.
TEST(RecommendedCandidates, AnAttributeIsMarkedGoodAgainstWhatItBeatsAndBadAgainstWhatBeatsIt) {
  using Marks = RecommendedCandidates::MatchMarks;
  const struct {
    AttributeMask attribute;
    int enemies;
    Marks marks;
  } cases[] = {
      {AttributeMask::RED, 0, {}},
      {AttributeMask::RED, ToInt(AttributeMask::GREEN), {.good = true}},
      {AttributeMask::RED, ToInt(AttributeMask::BLUE), {.bad = true}},
      {AttributeMask::RED, ToInt(AttributeMask::GREEN) | ToInt(AttributeMask::BLUE), {.good = true, .bad = true}},
      {AttributeMask::RED, ToInt(AttributeMask::RED) | ToInt(AttributeMask::PINK), {}},
      {AttributeMask::PINK, ToInt(AttributeMask::LIME), {.good = true}},
      {AttributeMask::AQUA, ToInt(AttributeMask::LIME), {.bad = true}},
  };
  for (const auto& c : cases) {
    // The whole pair of marks is compared, so a case that names only good also demands that bad is
    // unset.
    EXPECT_EQ(RecommendedCandidates::MarksAgainst(c.attribute, c.enemies), c.marks)
        << ToInt(c.attribute) << " against " << c.enemies;
  }
}

// Stands in for the party editor: it offers a party through one callback and collects the window's
// answers through another. Tests touch the window and then look at three things: the toggles, the
// saved choices and the answers in decided.
class RecommendedDeckWindowTest : public CharaWorld, public Tracked {
 protected:
  RecommendedDeckWindowTest() {
    BuildTables();
    InstallShell();
    // The larger target is set only when pictures are wanted. The member pictures_ has its value
    // already, since member initialisers run before the constructor's body.
    if (pictures_) gfx::Display::Get().SetTarget({1280, 720});
    // The hero is the one blue character; her group mate and the partner's second form count as the same characters.
    for (const auto& [id, level] : {std::pair{kPartner, 10}, {kHero, 10}, {kPartnerVariant, 30}, {kHeroGroupMate, 5}}) {
      // The levels fix the order by strength: the second form at 30 leads, the hero and the
      // partner follow at 10, and the group mate at 5 comes last.
      Own({.chara_id = id, .level = level});
    }
    // The party has five slots with a list of four photo places for the first. Only the partner is
    // placed, and photo 7 lies in the first place of that slot.
    offered = Target{.charaList = ValuesOf(Charas().GetUserCharaMap()),
                     .deckCharaList = {kPartner, 0, 0, 0, kHelperSlot},
                     .deckPhotoList = {{kPlacedPhoto, 0, 0, 0}, {}, {}, {}, {}}};
    Node& bar =
        Resources::Instantiate("SelCmn/GUI/Prefab/SortFilterBtnsAll",
                               SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Editor"));
    autoButton_ = bar.At<CguiButtonCtrl>("Btn_Sort"_path);
    // The window opens from the button given here and asks for the party through the callback,
    // which returns a copy of offered as it is at that moment. A test can therefore change or
    // reset offered after registering. A quest of -1 means no enemies.
    Window().Register(
        {.filterButton = autoButton_,
         .funcGetTargetBaseList = {this, [this] { return offered; }},
         .funcDisideTarget = {this, [this](const std::optional<Target>& result) { decided.push_back(result); }},
         .questOneId = {this, [] { return -1; }}});
    RunFrames();
  }

  static RecommendedDeckWindowCtrl& Window() { return CanvasManager::HdlOpenWindowRecommendedDeck(); }
  static CguiOpenWindowCtrl& Frame() { return Window().GetNode().Require<CguiOpenWindowCtrl>(); }
  static Node& Contents() { return Window().GetNode().At("Base/Window/Contents"_path); }
  static CguiToggleButtonCtrl& Toggle(std::string_view path) {
    return Contents().At<CguiToggleButtonCtrl>(EnginePath(path));
  }
  static const std::string& TextAt(Node& root, std::string_view path) {
    return root.At<ui::Label>(EnginePath(path)).Text();
  }
  static const std::string& Message() { return CanvasManager::HdlOpenWindowBasic().m_MassageText->Text(); }
  // The choices as the window keeps them. A tap on a toggle changes them at once, before the
  // window is answered, and they outlast its closing.
  static const RecommendedDeck::RegisterSaveData& Saved() { return Window().registerSaveData(); }

  void Tap(const Node& node) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(15);
  }
  // Opens the window by its registered button and waits until the opening has finished, since a
  // touch during the movement could miss its target.
  void Open() {
    Tap(autoButton_->GetNode());
    ASSERT_TRUE(RunUntil([] { return Frame().FinishedOpen(); }, 60));
  }
  // Taps one of the frame's own buttons by its path and waits for the close. It suits only answers
  // that close the window for good; when a message follows, the test taps by itself.
  void Answer(std::string_view button) {
    Tap(Frame().m_WindowRectTransform->At(EnginePath(button)));
    ASSERT_TRUE(RunUntil([] { return Frame().FinishedClose(); }, 60));
  }
  // Does nothing unless the environment variable is set. The extra frame draws the latest state
  // before the picture is taken.
  void Keep(const std::string& name) {
    if (!pictures_) return;
    RunFrames(1);
    gfx::Display::Get().SavePng(fmt::format("{}/{}.png", pictures_, name));
  }

  std::optional<Target> offered;
  // One entry for each answer, in order. An empty entry means that the player cancelled.
  std::vector<std::optional<Target>> decided;
  Ref<CguiButtonCtrl> autoButton_;
  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

// Walks through the groups of toggles, which follow different rules: attributes can be combined,
// the status and photo type groups hold one choice, and the part switches go on and off.
TEST_F(RecommendedDeckWindowTest, TheChoicesShowAsTheyWereLeftAndChangeByTheirToggles) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Keep("auto-deck");
  EXPECT_FALSE(Contents().At("EnemyInfo"_path).IsActive());
  EXPECT_EQ(Toggle("AtrSelect/Btn00").GetToggleIndex(), kOn);
  EXPECT_EQ(Toggle("StatusSelect/Btn01").GetToggleIndex(), kOn);
  EXPECT_EQ(Toggle("TypeSelect/Btn00").GetToggleIndex(), kOn);
  EXPECT_EQ(TextAt(Contents(), "Category_Friends/Btn_Radio02/BaseImage/Txt"), "ON");

  // Attributes add up as bits, and Btn00 stands for no preference, a mask of 0. Choosing blue and
  // lime turns Btn00 off; taking blue away leaves lime; taking lime away empties the mask and
  // turns Btn00 on again.
  Tap(Toggle("AtrSelect/Btn03").GetNode());
  Tap(Toggle("AtrSelect/Btn05").GetNode());
  EXPECT_EQ(Saved().attrMask, ToInt(AttributeMask::BLUE) | ToInt(AttributeMask::LIME));
  EXPECT_EQ(Toggle("AtrSelect/Btn00").GetToggleIndex(), kOff);
  Tap(Toggle("AtrSelect/Btn03").GetNode());
  EXPECT_EQ(Saved().attrMask, ToInt(AttributeMask::LIME));
  EXPECT_EQ(Toggle("AtrSelect/Btn03").GetToggleIndex(), kOff);
  Tap(Toggle("AtrSelect/Btn05").GetNode());
  EXPECT_EQ(Saved().attrMask, 0);
  EXPECT_EQ(Toggle("AtrSelect/Btn00").GetToggleIndex(), kOn);
  Tap(Toggle("AtrSelect/Btn02").GetNode());
  // Btn00 can also be tapped itself, and then clears what was chosen.
  Tap(Toggle("AtrSelect/Btn00").GetNode());
  EXPECT_EQ(Saved().attrMask, 0);
  EXPECT_EQ(Toggle("AtrSelect/Btn02").GetToggleIndex(), kOff);

  Tap(Toggle("StatusSelect/Btn04").GetNode());
  // The second tap shows that a chosen status cannot be switched off, for one of the group has to
  // stay on.
  Tap(Toggle("StatusSelect/Btn04").GetNode());
  EXPECT_EQ(Saved().sortType, RecommendedDeck::SortType::DEF);
  EXPECT_EQ(Toggle("StatusSelect/Btn04").GetToggleIndex(), kOn);
  EXPECT_EQ(Toggle("StatusSelect/Btn01").GetToggleIndex(), kOff);
  // The photo types stand in the order both, PARAMETER, ABILITY: Btn02 is PARAMETER.
  Tap(Toggle("TypeSelect/Btn02").GetNode());
  EXPECT_EQ(Saved().photoType, PhotoDef::Type::PARAMETER);
  // The second status group is saved in a field of its own, apart from the first.
  Tap(Toggle("StatusSelect02/Btn02").GetNode());
  EXPECT_EQ(Saved().sort2Type, RecommendedDeck::SortType::HP);
  // Each part's switch tells its state in its own label, off and on again.
  for (const bool on : {false, true}) {
    Tap(Toggle("Category_Friends/Btn_Radio02").GetNode());
    EXPECT_EQ(Saved().isFriends, on);
    EXPECT_EQ(TextAt(Contents(), "Category_Friends/Btn_Radio02/BaseImage/Txt"), on ? "ON" : "OFF");
  }
  Tap(Toggle("Category_Photo/Btn_Radio02").GetNode());
  EXPECT_FALSE(Saved().isPhoto);
  EXPECT_EQ(TextAt(Contents(), "Category_Photo/Btn_Radio02/BaseImage/Txt"), "OFF");

  ASSERT_NO_FATAL_FAILURE(Answer("ButtonL"));
  ASSERT_EQ(decided.size(), 1U);
  // Cancelling still answers the editor, once and with an empty result.
  EXPECT_FALSE(decided[0]);

  // The choices survive the cancel: it withholds the party but does not undo the toggles.
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Toggle("TypeSelect/Btn02").GetToggleIndex(), kOn);
  EXPECT_EQ(Toggle("TypeSelect/Btn00").GetToggleIndex(), kOff);
  EXPECT_EQ(Toggle("StatusSelect02/Btn02").GetToggleIndex(), kOn);
  EXPECT_EQ(Toggle("Category_Photo/Btn_Radio02").GetToggleIndex(), kOff);
}

// Four characters are owned but only two can be placed together, because forms and group mates
// count as one. The remaining slots therefore stay 0 instead of taking a duplicate.
TEST_F(RecommendedDeckWindowTest, DecidingFillsEverySlotButTheHelpersWithOneOfEachCharacter) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Strongest first: the partner's second form, then the hero, whose group mate and the partner are the same
  // characters.
  ASSERT_NO_FATAL_FAILURE(Answer("ButtonR"));
  ASSERT_EQ(decided.size(), 1U);
  ASSERT_TRUE(decided[0]);
  EXPECT_THAT(decided[0]->deckCharaList, ElementsAre(kPartnerVariant, kHero, 0, 0, kHelperSlot));

  // The favoured blue hero comes first.
  ASSERT_NO_FATAL_FAILURE(Open());
  // The preference outweighs strength: the blue hero at level 10 now goes before the second form
  // at 30.
  Tap(Toggle("AtrSelect/Btn03").GetNode());
  Tap(Toggle("Category_Photo/Btn_Radio02").GetNode());
  ASSERT_NO_FATAL_FAILURE(Answer("ButtonR"));
  ASSERT_EQ(decided.size(), 2U);
  EXPECT_THAT(decided[1]->deckCharaList, ElementsAre(kHero, kPartnerVariant, 0, 0, kHelperSlot));
  // With photos off, the photos stay with their slots.
  EXPECT_THAT(decided[1]->deckPhotoList.at(0), ElementsAre(kPlacedPhoto, 0, 0, 0));
  // The editor's own copy is not touched.
  EXPECT_THAT(offered->deckCharaList, ElementsAre(kPartner, 0, 0, 0, kHelperSlot));
}

TEST_F(RecommendedDeckWindowTest, DecidingWithBothPartsOffSwitchesThemOnAndAsksAgain) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Tap(Toggle("Category_Friends/Btn_Radio02").GetNode());
  Tap(Toggle("Category_Photo/Btn_Radio02").GetNode());
  // Answer is not used here, since deciding leads to a message and then back to the same window.
  Tap(Frame().m_WindowRectTransform->At("ButtonR"_path));
  ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }, 60));
  EXPECT_EQ(Message(), "自動編成目前設定為OFF\n\n已將「朋友」與「相片」的一概編成設定為ON");
  Keep("auto-deck-off");
  Tap(*CanvasManager::HdlOpenWindowBasic().m_BtnCloseObj);
  // The limit is longer because the message has to close before the formation window opens again.
  ASSERT_TRUE(RunUntil([] { return Frame().FinishedOpen(); }, 90));
  // The editor hears nothing of the refused attempt, although both switches have already been
  // turned on in the saved choices.
  EXPECT_TRUE(decided.empty());
  EXPECT_TRUE(Saved().isFriends);
  EXPECT_TRUE(Saved().isPhoto);
  EXPECT_EQ(Toggle("Category_Friends/Btn_Radio02").GetToggleIndex(), kOn);
  EXPECT_EQ(TextAt(Contents(), "Category_Friends/Btn_Radio02/BaseImage/Txt"), "ON");
}

TEST_F(RecommendedDeckWindowTest, TheButtonOpensNothingWhileTheEditorWithholdsItsParty) {
  // An empty offer is how the editor refuses; the tap itself still reaches the button.
  offered.reset();
  Tap(autoButton_->GetNode());
  RunFrames(30);
  // The frames before this give a wrong opening time to begin, so an idle frame means that none
  // was started.
  EXPECT_TRUE(Frame().IsIdle());
  EXPECT_TRUE(decided.empty());
}

}  // namespace
