// The command deck, the field gauges and the pop-ups on the battle's built-in templates: the life of an order card's
// objects (made, dealt, chosen, taken back, parked), the deck's opening and closing by its clip, the notice lanes, the
// damage numbers and their names, and the queue of pop-up lines.
#include <algorithm>
#include <cstdlib>
#include <map>

#include <gmock/gmock.h>

#include "battle/flow/battle_setup.h"
#include "battle/flow/command/command_view.h"
#include "battle/flow/deck_on_field.h"
#include "battle/rules/hits/landing.h"
#include "battle/rules/tactics/tactics.h"
#include "battle/view/deck/command_deck.h"
#include "battle/view/deck/deck_rules.h"
#include "battle/view/deck/deck_views.h"
#include "battle/view/deck/field_gauges.h"
#include "battle/view/deck/pop_ups.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/field_upkeep.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/status/status_display.h"
#include "data/data_manager.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "render/layers/game_layers.h"
#include "tests/support/battle/view/deck_stage.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using DispType = PopUpData::DispType;

using DeckTest = DeckStage;

// The first enemy of the first wave, with that much HP, in the wave's list.
Enemy& FirstEnemy(Battle& b, int hp) {
  Enemy& enemy = b.NewChara<Enemy>();
  enemy.type = CharaDef::Type::ENEMY;
  enemy.wave = enemy.number = 1;
  enemy.maxHp = enemy.nowHp = hp;
  b.emyWave.push_back(&enemy);
  return enemy;
}

TEST_F(DeckTest, TheDeckOpensWithTheCommandCameraSlidesItsSlotsInAndClosesAfterIt) {
  state.fighters.Of(Member(1, {{CharaDef::OrderCardType::BEAT, 10}})).iconNameInf =
      "Texture2D/Icon_Chara/Chara/icon_chara_0001";
  state.fighters.Of(Member(2, {{CharaDef::OrderCardType::TRY, 30}})).iconNameInf =
      "Texture2D/Icon_Chara/Chara/icon_chara_0002";
  EXPECT_EQ(deck.State(), DeckState::Closed);
  Frame();
  EXPECT_EQ(deck.State(), DeckState::Opening);
  EXPECT_TRUE(gui().deck.DeckAll->IsActive());
  const BackGUI& back = hud->backGui();
  // The first slot comes in after 0.29 s, the second 0.07 s later; until then a member's portrait fills its window,
  // and an empty slot shows none.
  EXPECT_FALSE(back.Chara[0].root->IsActive());
  const auto waiting = [this](int slot) { return gui().deck.Chara.at(slot).Card.Waiting->GetNode().IsActive(); };
  EXPECT_TRUE(waiting(0));
  EXPECT_TRUE(waiting(1));
  EXPECT_FALSE(waiting(2));
  while (!back.Chara[0].root->IsActive()) Frame();
  EXPECT_GT(gui().deck.DeckAllAE->playTime(), SlotEntryTime(0));
  EXPECT_LT(gui().deck.DeckAllAE->playTime(), SlotEntryTime(1) + 0.05F);
  EXPECT_FALSE(waiting(0));
  EXPECT_TRUE(waiting(1));
  while (!back.Chara[1].root->IsActive()) Frame();
  EXPECT_FALSE(waiting(1));
  // A party of two shows the empty slot's picture in the others and no camera there.
  while (deck.State() == DeckState::Opening) Frame();
  EXPECT_EQ(deck.State(), DeckState::Open);
  EXPECT_TRUE(deck.CharaCamera()[0]->IsActive());
  EXPECT_FALSE(deck.CharaCamera()[2]->IsActive());
  EXPECT_TRUE(back.Chara[2].Blank->IsActive());
  EXPECT_TRUE(gui().deck.Chara[2].Card.Cover->IsActive());
  EXPECT_FALSE(gui().deck.Chara[0].Card.Cover->IsActive());

  director.cameraType = CameraType::Battle;
  Frame();
  EXPECT_EQ(deck.State(), DeckState::Closing);
  EXPECT_FLOAT_EQ(gui().deck.DeckAllAE->playOutTime(), kDeckCloseOut);
  while (deck.State() == DeckState::Closing) Frame();
  EXPECT_EQ(deck.State(), DeckState::Closed);
  EXPECT_FALSE(gui().deck.DeckAll->IsActive());
  EXPECT_FALSE(deck.CharaCamera()[0]->IsActive());
}

// As the deck opens for a turn the rest of the command bar is readied with it: the turn banner with the extra actions
// that it brings (none in a training, no banner in a duel of tactics), the gauge and the card counter, the bar's
// counters and menu, while the last turn's chain counters and cut-ins go.
TEST_F(DeckTest, TheDeckOpeningReadiesTheBarAndClearsTheLastTurnsCountersAndCutIns) {
  struct Case {
    int pvpTraining;
    bool turnBanner;
    bool extraBanner;
  };
  for (const Case& c : {Case{0, true, true}, Case{1, true, false}, Case{-1, false, false}}) {
    SCOPED_TRACE(c.pvpTraining);
    hud->OnEnableScene();
    deck.HideDeck();
    if (b().player.empty()) Member(1, {});
    b().pvpTraining = c.pvpTraining;
    b().addAction = 2 * addActionUse;
    hud->chain().ChainCountAE->GetNode().SetActive(true);
    hud->cutIns().TryActPlasmAE->GetNode().SetActive(true);
    for (const Ref<Node>& cutIn : hud->cutIns().CutIns()) cutIn->SetActive(true);
    Frame();
    ASSERT_EQ(deck.State(), DeckState::Opening);
    EXPECT_EQ(hud->banners().AnimTurn->IsActive(), c.turnBanner);
    EXPECT_EQ(hud->banners().AnimTurnAct->IsActive(), c.extraBanner);
    if (c.extraBanner) EXPECT_EQ(hud->banners().AnimNumTurnAct->Text(), "2");
    EXPECT_TRUE(hud->actGauge().ActInfoAll->IsActive());
    EXPECT_TRUE(hud->bar().TimeAll->IsActive());
    EXPECT_TRUE(hud->bar().MenuAll->IsActive());
    EXPECT_FALSE(hud->chain().ChainCountAE->GetNode().IsActive());
    EXPECT_FALSE(hud->cutIns().TryActPlasmAE->GetNode().IsActive());
    for (const Ref<Node>& cutIn : hud->cutIns().CutIns()) EXPECT_FALSE(cutIn->IsActive());
  }
}

TEST_F(DeckTest, ADeckThatTheCameraLeavesWhileItOpensClosesFromTheEndOfItsOpening) {
  Member(1, {});
  Frame(3);
  ASSERT_EQ(deck.State(), DeckState::Opening);
  EXPECT_LT(gui().deck.DeckAllAE->playTime(), 1);
  director.cameraType = CameraType::Battle;
  Frame();
  EXPECT_EQ(deck.State(), DeckState::Closing);
  EXPECT_GE(gui().deck.DeckAllAE->playTime(), kDeckOpenOut);
  EXPECT_FLOAT_EQ(gui().deck.DeckAllAE->playOutTime(), kDeckCloseOut);
}

// The deck over the field as the scene hands it over: the field's upkeep and the camera follow what the deck shows.
class DeckOverFieldTest : public DeckTest {
 protected:
  void SetUp() override {
    director.Setup(camera);
    HandDeckToField(*hud, deck, upkeep, director);
  }
  // A frame as the scene runs it: the camera, the HUD's refresh with the deck, then the late step.
  void FieldFrame() {
    director.SetCamera();
    Frame();
    upkeep.LateUpdate();
  }
  const Node& fieldCamera() const { return camera->GetNode(); }

  FieldUpkeep upkeep{state, director};
};

// While the deck closes, each slot's back picture (the stage picture of a member's slot, the blank of an empty one)
// goes with the first card, by its move from where it stood when the slots came in, and fades with it; the battle
// camera holds its start pose until the deck is gone, then sets off.
TEST_F(DeckOverFieldTest, TheBackPicturesFollowTheClosingCardsAndTheCameraHoldsWhileTheDeckShows) {
  Member(1, {});
  Member(2, {});
  state.reqCamera = CameraType::Command;
  while (deck.State() != DeckState::Open) FieldFrame();
  const BackGUI& back = hud->backGui();
  Node& card = *gui().deck.Chara.front().Card.root;
  const float openY = card.LocalPosition().y;
  EXPECT_FLOAT_EQ(state.deckPosY, openY);
  ASSERT_NE(openY, 0) << "a card at 0 would hide a missing start place";
  // The card sinks and fades as a closing clip takes it.
  ui::CanvasGroup& fade = card.Add<ui::CanvasGroup>();

  state.reqCamera = CameraType::Battle;
  FieldFrame();
  ASSERT_EQ(deck.State(), DeckState::Closing);
  const Vec3 held = fieldCamera().Position();
  int closingFrames = 0;
  while (deck.State() == DeckState::Closing) {
    ++closingFrames;
    SCOPED_TRACE(closingFrames);
    card.SetLocalPosition(card.LocalPosition() - Vec3(0, 8, 0));
    fade.alpha = std::max(0.0F, fade.alpha - 0.05F);
    upkeep.LateUpdate();
    const Vec3 at{0, card.LocalPosition().y - openY, 0};
    for (std::size_t i = 0; i < back.Chara.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(back.Chara[i].Blank->LocalPosition(), at);
      EXPECT_EQ(back.Chara[i].Bg->GetNode().LocalPosition(), at);
      EXPECT_FLOAT_EQ(back.Chara[i].Blank->Require<ui::Graphic>().GetColor().a, fade.alpha);
      EXPECT_FLOAT_EQ(back.Chara[i].Bg->GetRawImage().GetColor().a, fade.alpha);
    }
    FieldFrame();
    if (deck.State() == DeckState::Closing) EXPECT_EQ(fieldCamera().Position(), held);
    ASSERT_LT(closingFrames, 100);
  }
  EXPECT_GT(closingFrames, 10);
  EXPECT_EQ(deck.State(), DeckState::Closed);
  // The next opening puts the pictures back in their slots, in full colour.
  FieldFrame();
  EXPECT_NE(fieldCamera().Position(), held);
  card.SetLocalPosition({0, openY, 0});
  fade.alpha = 1;
  state.reqCamera = CameraType::Command;
  FieldFrame();
  ASSERT_EQ(deck.State(), DeckState::Opening);
  EXPECT_EQ(back.Chara[0].Bg->GetNode().LocalPosition(), Vec3());
  EXPECT_FLOAT_EQ(back.Chara[0].Bg->GetRawImage().GetColor().a, 1);
}

// A member's slot shows the stage picture that its second camera takes as the slot comes in, drawn in that frame
// though no frame draws the screen; as the deck closes her slot camera freezes and the picture is taken again with the
// party in it, so that the card leaves over a still of her. The field here has no stage: each picture is the camera's
// background, which the test changes between the two.
TEST_F(DeckOverFieldTest, ASlotShowsItsStagePictureAndAStillOfItsMemberAsTheDeckCloses) {
  Member(1, {});
  gfx::Camera& still = *deck.BgCamera().front();
  gfx::Camera& live = deck.CharaCamera().front()->Require<gfx::Camera>();
  const CguiRawImageCtrl& picture = *hud->backGui().Chara.front().Bg;
  const auto shown = [&picture] {
    const gfx::Picture pixels = picture.GetRawImage().GetTexture()->ReadPixels();
    const std::size_t middle = pixels.bytes.size() / 2 / 4 * 4;
    return Color::FromBytes(pixels.bytes[middle], pixels.bytes[middle + 1], pixels.bytes[middle + 2]);
  };
  const Color stage = Color::FromBytes(40, 160, 60);
  const Color withParty = Color::FromBytes(200, 40, 40);
  still.background = stage;
  state.reqCamera = CameraType::Command;
  while (deck.State() != DeckState::Open) FieldFrame();
  EXPECT_TRUE(picture.GetRawImage().IsRunning()) << "the stage picture is drawn in the slot";
  EXPECT_EQ(shown(), stage);
  EXPECT_EQ(still.CullingMask(), MaskOfLayer(GameLayer::kFieldStage));
  EXPECT_TRUE(live.IsEnabled());

  still.background = withParty;
  state.reqCamera = CameraType::Battle;
  FieldFrame();
  ASSERT_EQ(deck.State(), DeckState::Closing);
  EXPECT_FALSE(live.IsEnabled()) << "the slot camera's view freezes";
  EXPECT_EQ(still.CullingMask(), MaskOfLayer(GameLayer::kFieldStage) | SlotCameraMask(GameLayer::kFieldPlayer) |
                                     MaskOfLayer(GameLayer::kFieldPlayerShadow));
  EXPECT_EQ(shown(), withParty) << "the still is taken again as the deck starts to close";
  EXPECT_TRUE(picture.GetNode().IsActiveInHierarchy());
  while (deck.State() == DeckState::Closing) FieldFrame();
  EXPECT_FALSE(deck.CharaCamera().front()->IsActive());
}

TEST_F(DeckTest, AnOrderCardIsMadeDealtChosenTakenBackAndParked) {
  Friends& one = Member(1, {{CharaDef::OrderCardType::BEAT, 10}, {CharaDef::OrderCardType::ACTION, 25}});
  deck.CreateCards(b());
  const Shared<CardInfo> beat = CardOf(one, 0);
  const CardView* view = deck.Cards().Find(*beat);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->chara->Name(), "Player1-0001_chr0");
  EXPECT_EQ(view->selArts->Name(), "Player1-0001_selArts0");
  EXPECT_EQ(deck.Cards().Find(*CardOf(one, 1))->action->Name(), "Player1-0001_act1");
  view->ForEachObject([this](Node& object) { EXPECT_TRUE(Parked(object)) << object.Name(); });

  // Dealt once the deck is shown: into its slot, playing the first 0.9 s of its clip.
  one.card = beat;
  while (!deck.IsDeckOpen()) Frame();
  deck.UpdateHandCards(b());
  EXPECT_FALSE(Parked(view->chara));
  const AEImage& clip = *HandCardView(*view->chara).ae;
  EXPECT_FLOAT_EQ(clip.playOutTime(), kCardDealOut);

  // Chosen: it joins the row, and once nobody holds it the hand card leaves from 2 s and is parked at its end.
  auto cmd = MakeShared<FriendsCommand>();
  cmd->chara = &one;
  cmd->card = beat;
  b().plyCmd.push_back(cmd);
  one.card = nullptr;
  deck.ShowSelectedCard(*cmd);
  EXPECT_EQ(view->select->Parent(), gui().deck.SelectCard.Get());
  EXPECT_FLOAT_EQ(state.selectCardTime, 0);
  deck.UpdateHandCards(b());
  EXPECT_FLOAT_EQ(clip.playTime(), kCardLeaveFrom);
  EXPECT_GT(clip.playOutTime(), kCardLeavingAbove);
  for (int i = 0; i < 60 && !Parked(view->chara); ++i) {
    RunFrames(1);
    deck.UpdateHandCards(b());
  }
  EXPECT_TRUE(Parked(view->chara));

  // Taken back: the row object goes back and the card returns to its member's hand.
  b().plyCmd.clear();
  one.card = beat;
  deck.ShowCardTakenBack(*cmd, {});
  EXPECT_TRUE(Parked(view->select));
  EXPECT_TRUE(Parked(view->selArts));

  // The next turn's opening parks every object of the piles.
  deck.UpdateHandCards(b());
  EXPECT_FALSE(Parked(view->chara));
  one.card = nullptr;
  deck.ParkCards(b());
  view->ForEachObject([this](Node& object) { EXPECT_TRUE(Parked(object)) << object.Name(); });
}

// A card that its member cannot hear (here: a battle without its captain) shows its mask alone, in the hand as the
// frames pass and in the row of chosen cards; any other shows its face without the mask. The mask leaves the row's clip
// as it was.
TEST_F(DeckTest, AMaskedCardShowsItsMaskAloneInTheHandAndInTheRow) {
  Friends& one = Member(1, {{CharaDef::OrderCardType::BEAT, 10}});
  deck.CreateCards(b());
  const Shared<CardInfo> beat = CardOf(one, 0);
  const CardView& view = *deck.Cards().Find(*beat);
  one.card = beat;
  while (!deck.IsDeckOpen()) Frame();
  const HandCardView& hand = *view.hand;
  for (const bool masked : {false, true, false}) {
    SCOPED_TRACE(masked ? "masked" : "plain");
    b().noCaptain = masked;
    deck.UpdateHandCards(b());
    EXPECT_EQ(hand.MaskInaudible->GetNode().IsActive(), masked);
    const Ref<Node> faces[] = {hand.Base->GetNode(), hand.Num_Kp->GetNode(), hand.Mark_Condition->GetNode()};
    for (const Ref<Node>& face : faces) EXPECT_EQ(face->IsActive(), !masked) << face->Name();
  }

  auto cmd = MakeShared<FriendsCommand>();
  cmd->chara = &one;
  cmd->card = beat;
  const bool clipShown = view.RowView(false).BaseAE->GetNode().IsActive();
  for (const bool masked : {true, false}) {
    SCOPED_TRACE(masked ? "masked row" : "plain row");
    b().noCaptain = masked;
    deck.ShowSelectedCard(*cmd);
    const SelectCardView& row = view.RowView(false);
    EXPECT_EQ(row.MaskInaudible->GetNode().IsActive(), masked);
    const Ref<Node> faces[] = {row.Num_Kp->GetNode(), row.Mark_Condition->GetNode(), row.BaseAdd->GetNode()};
    for (const Ref<Node>& face : faces) EXPECT_EQ(face->IsActive(), !masked) << face->Name();
    EXPECT_EQ(row.BaseAE->GetNode().IsActive(), clipShown);
  }
}

// A tactics that switches the members' cards for its own shows each new card as a drawn one (no chain hint, the
// silence notice on a silenced member's card), empties the card texts and holds every slot frame at the end of its
// "SELECT", whatever a slot was playing.
TEST_F(DeckTest, CardsThatATacticsSwitchesShowAsDrawnAndTheSlotFramesHoldTheirSelect) {
  using enum CharaDef::OrderCardType;
  Friends& one = Member(1, {{ACTION, 10}});
  Friends& two = Member(2, {{TRY, 10}});
  one.card = CardOf(one, 0);
  two.card = CardOf(two, 0);
  one.buff.push_back(Share(Buff{.buffType = BuffType::SILENCE, .turn = 4, .chrTyp = CharaDef::Type::FRIENDS}));
  b().tacCard = {Share(CardInfo{.cid = -1, .card = {.type = BEAT}}),
                 Share(CardInfo{.cid = -1, .card = {.type = BEAT}})};
  deck.CreateCards(b());
  while (!deck.IsDeckOpen()) Frame();
  deck.UpdateHandCards(b());
  for (const Shared<CardInfo>& card : b().tacCard)
    deck.Cards().Find(*card)->hand->AEImage_Accent->GetNode().SetActive(true);
  deck.PlaySelectFrame(0, "BLEED", true);
  gui().bar.CardInfo->SetText("BEAT");

  b().tacticsPlayer = true;
  b().deck.tacticsSkill = Share(TacticsStaticSkill{.type = TacticsStaticSkill::Type::ADD_BEAT_DAMAGE, .paramI0 = 100});
  b().deck.tacticsType = TacticsParam::Tactics::Type::TURN_NUM;
  ExecTactics(b(), ExecTactics(b(), 1));

  const struct {
    const Friends& member;
    bool silenced;
  } cases[] = {{one, true}, {two, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member.number);
    ASSERT_EQ(c.member.card->cid, -1);
    const HandCardView& hand = *deck.Cards().Find(*c.member.card)->hand;
    EXPECT_FALSE(hand.AEImage_Accent->GetNode().IsActive());
    EXPECT_EQ(hand.AEImage_InfoSilence->GetNode().IsActive(), c.silenced);
  }
  EXPECT_EQ(gui().bar.CardInfo->Text(), "");
  for (const CharaSlotView& slot : gui().deck.Chara) {
    const AEImage& frame = slot.CharaSelect->GetImage();
    EXPECT_EQ(frame.sourceClip().Get(), slot.CharaSelectClips->GetSourceClipById("SELECT").Get());
    EXPECT_EQ(frame.playSpeed, 0);
    EXPECT_FLOAT_EQ(frame.playTime(), frame.playOutTime());
  }
}

// A turn's opening, as the command phase's screen makes it, parks what the last turn left in the row.
TEST_F(DeckTest, TheTurnsOpeningParksWhatTheLastTurnLeftInTheRow) {
  Friends& one = Member(1, {{CharaDef::OrderCardType::BEAT, 10}});
  deck.CreateCards(b());
  const Shared<CardInfo> beat = CardOf(one, 0);
  const CardView& view = *deck.Cards().Find(*beat);
  auto cmd = MakeShared<FriendsCommand>();
  cmd->chara = &one;
  cmd->card = beat;
  deck.ShowSelectedCard(*cmd);
  ASSERT_FALSE(Parked(view.select));
  FieldUpkeep upkeep{state, director};
  StatusDisplay status{state, gauges};
  CommandView screen{state, setup, *hud, deck, popUps, upkeep, status};
  screen.ResetCards();
  view.ForEachObject([this](Node& object) { EXPECT_TRUE(Parked(object)) << object.Name(); });
}

TEST_F(DeckTest, AChainedCardTakesTheNextChainMark) {
  Friends& one = Member(1, {{CharaDef::OrderCardType::BEAT, 10}});
  Friends& two = Member(2, {{CharaDef::OrderCardType::BEAT, 10}});
  deck.CreateCards(b());
  const auto choose = [&](Friends& ply, int chain) {
    auto cmd = MakeShared<FriendsCommand>();
    cmd->chara = &ply;
    cmd->card = CardOf(ply, 0);
    cmd->chain = chain;
    b().plyCmd.push_back(cmd);
    deck.ShowSelectedCard(*cmd);
    return cmd;
  };
  choose(one, -2);
  const Shared<FriendsCommand> second = choose(two, 1);
  const Node& row = *deck.Cards().Find(*second->card)->select;
  EXPECT_EQ(deck.SelectChain()[0]->Parent().Get(), &row);
  EXPECT_TRUE(Parked(deck.SelectChain()[1]));
  deck.ShowCardTakenBack(*second, {b().plyCmd.front()});
  EXPECT_TRUE(Parked(deck.SelectChain()[0]));
}

// The decided commands go to the row of playing cards: a paralysed one stays out, an arts card plays as arts, a
// chained one takes the row's next chain mark; and the HUD takes a played command's cards and mark out again.
TEST_F(DeckTest, TheDecidedCommandsGoToTheRowOfPlayingCardsWithTheirChainMarks) {
  Friends& one = Member(1, {{CharaDef::OrderCardType::BEAT, 10}});
  Friends& two = Member(2, {{CharaDef::OrderCardType::BEAT, 10}});
  Friends& three = Member(3, {{CharaDef::OrderCardType::ACTION, 20}});
  deck.CreateCards(b());
  const auto command = [&](Friends& ply, int chain, int mark, int arts, bool paralysis) {
    auto cmd = MakeShared<FriendsCommand>();
    cmd->chara = &ply;
    cmd->card = CardOf(ply, 0);
    cmd->chain = chain;
    cmd->mark = mark;
    cmd->arts = arts;
    cmd->paralysis = paralysis;
    cmd->synergy = arts > 0;
    b().plyCmd.push_back(cmd);
    return cmd;
  };
  const Shared<FriendsCommand> head = command(one, -2, -1, 0, false);
  const Shared<FriendsCommand> chained = command(two, 1, 0, 1, false);
  const Shared<FriendsCommand> paralysed = command(three, 0, -1, 0, true);
  b().presenter.ShowActionCards(b().plyCmd);

  const CardView& first = *deck.Cards().Find(*head->card);
  const CardView& second = *deck.Cards().Find(*chained->card);
  const CardView& third = *deck.Cards().Find(*paralysed->card);
  EXPECT_EQ(first.action->Parent().Get(), gui().deck.ActionCard.Get());
  EXPECT_TRUE(Parked(first.actArts));
  EXPECT_EQ(second.actArts->Parent().Get(), gui().deck.ActionCard.Get());
  EXPECT_TRUE(Parked(second.action));
  EXPECT_TRUE(second.PlayingView(true).Mark_Plus->IsActive());
  EXPECT_FALSE(first.PlayingView(false).Mark_Plus->IsActive());
  EXPECT_TRUE(Parked(third.action));
  EXPECT_TRUE(Parked(third.actArts));
  EXPECT_EQ(deck.ActionChain()[0]->Parent().Get(), second.actArts.Get());
  EXPECT_TRUE(Parked(deck.ActionChain()[1]));

  // The head has played: its card goes, and so does the mark of the first card after it.
  b().plyCmdCtr = 1;
  hud->UpdateActionCard(*head);
  EXPECT_TRUE(Parked(first.action));
  EXPECT_TRUE(Parked(deck.ActionChain()[0]));
}

// A layout may give the small card a clip of its own. Each time the card comes to the row the clip waits at its start,
// looping over its whole length, for the command to set it playing; what it played in the turn before is gone.
TEST_F(DeckTest, APlayedCardsClipWaitsAtItsStartAndLoopsOverItsWholeLengthEachTurn) {
  const Shared<Template> mini = Resources::Require<Template>("SceneBattle/GUI/Prefab/Battle_OrderMini_Tokui");
  Node& given = Node::Create("AEImage", &mini->Root());
  auto source = MakeShared<AEAuth3::SourceClip>();
  source->compositions.push_back({.name = "Glow", .duration = 1.5F});
  given.Add<AEImage>().SetSourceClip(source);
  struct Restore {
    Node& given;
    ~Restore() { given.DestroyNow(); }
  } restore{given};

  Friends& one = Member(1, {{CharaDef::OrderCardType::BEAT, 10}});
  deck.CreateCards(b());
  auto cmd = MakeShared<FriendsCommand>();
  cmd->chara = &one;
  cmd->card = CardOf(one, 0);
  b().plyCmd.push_back(cmd);
  AEImage& clip = *deck.Cards().Find(*cmd->card)->PlayingView(false).clip;
  ASSERT_GT(clip.duration(), 0);

  // As the command of the turn before left it: set playing, once, over a part of its length, and ended.
  clip.autoPlay = true;
  clip.playLoop = false;
  clip.SetPlayInTime(0.25F);
  clip.SetPlayOutTime(0.5F);
  clip.SetPlayTime(0.5F);
  b().presenter.ShowActionCards(b().plyCmd);
  EXPECT_FALSE(clip.autoPlay);
  EXPECT_TRUE(clip.playLoop);
  EXPECT_EQ(clip.playInTime(), 0);
  EXPECT_EQ(clip.playOutTime(), clip.duration());
  EXPECT_EQ(clip.playTime(), 0);
}

TEST_F(DeckTest, AChainMarkOnACardOutlivesTheBattleThatIsLeftAndServesTheNext) {
  Friends& one = Member(1, {{CharaDef::OrderCardType::BEAT, 10}});
  Friends& two = Member(2, {{CharaDef::OrderCardType::BEAT, 10}});
  deck.CreateCards(b());
  for (auto [ply, chain] : {std::pair{&one, -2}, std::pair{&two, 1}}) {
    auto cmd = MakeShared<FriendsCommand>();
    cmd->chara = ply;
    cmd->card = CardOf(*ply, 0);
    cmd->chain = chain;
    b().plyCmd.push_back(cmd);
    deck.ShowSelectedCard(*cmd);
  }
  ASSERT_FALSE(Parked(deck.SelectChain()[0]));

  // The scene is kept: the cards go with the battle, and the next visit deals new ones.
  deck.OnDisableScene();
  state.battle = std::make_unique<Battle>(random, state.view);
  deck.OnEnableScene();
  for (const Ref<Node>& mark : deck.SelectChain()) {
    ASSERT_TRUE(mark) << "destroyed with its card";
    EXPECT_TRUE(Parked(mark));
  }
  Member(1, {{CharaDef::OrderCardType::BEAT, 10}});
  deck.CreateCards(b());
  EXPECT_NO_THROW(deck.ParkCards(b()));
}

TEST_F(DeckTest, TheLastChosenCardOffersItsCancelButtonWhileMoreMayBeChosen) {
  Friends& one = Member(1, {{CharaDef::OrderCardType::BEAT, 10}});
  int cancels = 0;
  deck.onCancelCard = Unowned([&cancels] { ++cancels; });
  while (!deck.IsDeckOpen()) Frame();
  auto cmd = MakeShared<FriendsCommand>();
  cmd->chara = &one;
  cmd->card = CardOf(one, 0);
  b().plyCmd.push_back(cmd);
  deck.ShowSelectedCard(*cmd);
  Frame(10);
  const SelectCardView row(*deck.Cards().Find(*cmd->card)->select);
  ASSERT_TRUE(row.Null_Btn_Cancel->IsActiveInHierarchy());
  Tap(row.Battle_Btn_OrderCancel->GetNode(), 2);
  EXPECT_EQ(cancels, 1);
  // In auto play nobody takes a card back.
  b().autoOrder = 1;
  Frame();
  EXPECT_FALSE(row.Null_Btn_Cancel->IsActive());
}

TEST_F(DeckTest, NoticesShowOneAtATimeEachForASecondAndAHiddenGaugeDropsOnlyTheOneShown) {
  Friends& one = Member(1, {});
  gauges.CreateGauges(b());
  gauges.ShowStat(one, {.typ = BuffType::ADD_DAMAGE}, true);
  gauges.ShowStat(one, {.typ = BuffType::AVOID}, true);
  gauges.ShowStat(one, {.typ = BuffType::POISON}, false);
  EXPECT_TRUE(gauges.HpGageStat(one, CameraType::Battle));
  const Node& up = gui().deck.Chara[0].Card.Null_StatusInfo_Up->Child(0);
  const StatusNoticeView notice(const_cast<Node&>(up));
  EXPECT_EQ(notice.Txt_Status->Text(), "傷害提升");
  EXPECT_TRUE(gui().deck.Chara[0].Card.Null_StatusInfo_Down->IsActive());
  for (int i = 0; i < 40; ++i) {
    RunFrames(1);
    gauges.HpGageStat(one, CameraType::Battle);
  }
  EXPECT_EQ(notice.Txt_Status->Text(), "迴避率提升");
  gauges.HpGageStatOff(one);
  EXPECT_FALSE(gui().deck.Chara[0].Card.Null_StatusInfo_Up->IsActive());
  // Nothing queued is left after the second improvement and the impairment went with the hidden gauge.
  EXPECT_FALSE(gauges.HpGageStat(one, CameraType::Battle));
}

// A member healed while the deck shows (the master skill's heal) shows the heal number on her card beside her HP, not
// over the field, while the HP gauge pulses; then it goes and the HP shows what she has now.
TEST_F(DeckTest, AHealWhileTheDeckShowsReadsOnTheCardBesideTheHp) {
  Friends& one = Member(1, {});
  gauges.CreateGauges(b());
  one.nowHp = 449;
  const auto& card = gui().deck.Chara[0].Card;
  Frame();
  while (deck.State() == DeckState::Opening) Frame();
  ASSERT_EQ(deck.State(), DeckState::Open);
  EXPECT_EQ(card.Num_Hp->Text(), "449");
  gauges.ShowHeal(one, 51, false);
  one.nowHp = 500;
  EXPECT_EQ(numDamage()->ChildCount(), 0);
  Frame();
  EXPECT_TRUE(card.Num_HPChange->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(card.Num_HPChange->Text(), "51") << "the heal number as it stands over the field";
  EXPECT_EQ(card.Num_Hp->Text(), "449");
  for (int i = 0; i < 120 && card.HpGageAll->ExIsPlaying(); ++i) Frame();
  Frame(2);
  EXPECT_EQ(card.Num_HPChange->Text(), "");
  EXPECT_EQ(card.Num_Hp->Text(), "500");
}

// A member who had fallen before the battle was left comes back at one below her flight HP: her card still reads 0 with
// an empty gauge, as it did when she fell.
TEST_F(DeckTest, AFallenMemberOfAResumedBattleReadsZeroOnHerCardWithAnEmptyGauge) {
  Friends& one = Member(1, {});
  one.nowHp = one.newHp = one.escapeHp - 1;
  one.inBack = -1;
  gauges.CreateGauges(b());
  const auto& card = gui().deck.Chara[0].Card;
  Frame();
  while (deck.State() == DeckState::Opening) Frame();
  ASSERT_EQ(deck.State(), DeckState::Open);
  EXPECT_EQ(card.Num_Hp->Text(), "0");
  EXPECT_FLOAT_EQ(card.HpGage->Fill(), 0);
}

// A member whose arts is ready glows behind her slot in place of its picture, and the glow pulses over its clip again
// and again; another member's slot keeps its picture.
TEST_F(DeckTest, TheGlowBehindAMemberWithHerArtsReadyPulsesInALoop) {
  Friends& ready = Member(1, {});
  Member(2, {});
  ready.arts = Share(CharaStaticAction{});
  ready.nowKp = ready.newKp = ready.maxKp;
  const BackSlotView& slot = hud->backGui().Chara[0];
  EXPECT_FALSE(slot.Eff_ArtsOK_Back->GetNode().IsActive()) << "hidden until an arts is ready";
  Frame();
  while (deck.State() == DeckState::Opening) Frame();
  ASSERT_EQ(deck.State(), DeckState::Open);
  AEImage& glow = *slot.Eff_ArtsOK_Back;
  EXPECT_TRUE(glow.GetNode().IsActive());
  EXPECT_FALSE(slot.Bg->GetNode().IsActive());
  EXPECT_FALSE(hud->backGui().Chara[1].Eff_ArtsOK_Back->GetNode().IsActive());
  EXPECT_TRUE(hud->backGui().Chara[1].Bg->GetNode().IsActive());
  EXPECT_FLOAT_EQ(glow.playInTime(), 0);
  EXPECT_FLOAT_EQ(glow.playOutTime(), glow.duration());
  const float start = glow.playTime();
  Frame(3);
  EXPECT_GT(glow.playTime(), start) << "the glow plays";
  bool wrapped = false;
  float last = glow.playTime();
  for (int i = 0; i < 600 && !wrapped; ++i) {
    Frame();
    wrapped = glow.playTime() < last;
    last = glow.playTime();
  }
  EXPECT_TRUE(wrapped) << "the glow starts over at its end";
  EXPECT_TRUE(glow.GetNode().IsActive());
}

TEST_F(DeckTest, DamageNumbersTakeTheSlotsOfTheirGaugeInTurnAndGoWhenTheyEnd) {
  Enemy& enemy = b().NewChara<Enemy>();
  enemy.type = CharaDef::Type::ENEMY;
  enemy.wave = 1;
  enemy.number = 1;
  enemy.charaId = 301;
  enemy.maxHp = enemy.nowHp = 1000;
  b().enemy.push_back(&enemy);
  b().emyWave.push_back(&enemy);
  gauges.CreateWaveGauges(b());
  const Ref<Node> gauge = gauges.GaugeOf(enemy);
  ASSERT_TRUE(gauge);
  EXPECT_EQ(gauge->Name(), "Enemy11-0301");
  std::vector<std::string> names;
  for (int i = 0; i < 6; ++i) {
    gauges.ShowDamage(enemy, {.dmg = 100 + i});
    const Node& numbers = *numDamage();
    names.push_back(numbers.Child(numbers.ChildCount() - 1).Name());
  }
  EXPECT_THAT(names, ElementsAre("Enemy11-0301_1", "Enemy11-0301_2", "Enemy11-0301_3", "Enemy11-0301_4",
                                 "Enemy11-0301_5", "Enemy11-0301_1"));
  // A miss reads MISS.
  gauges.ShowDamage(enemy, {.dmg = 0});
  EXPECT_EQ(DamageNumberView(numDamage()->Child(numDamage()->ChildCount() - 1)).Num->Text(), "MISS");
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(numDamage()->ChildCount(), 0);
  gauges.ShowDamage(enemy, {.dmg = 5});
  EXPECT_EQ(numDamage()->Child(0).Name(), "Enemy11-0301_1");
}

// However many hits one gauge takes at once, no two of its numbers stand in one place: a sixth hit takes the first's
// place, which gives way, and a total the place of the total before it.
TEST_F(DeckTest, NumbersOfOneGaugeNeverPileInOnePlace) {
  Enemy& enemy = FirstEnemy(b(), 100000);
  gauges.CreateWaveGauges(b());
  const auto shownTexts = [this] {
    std::vector<std::string> texts;
    for (const Ref<Node>& number : numDamage()->Children()) {
      texts.push_back(number->Name() + " " + DamageNumberView(*number).Num->Text());
    }
    return texts;
  };
  for (int i = 0; i < 7; ++i) gauges.ShowDamage(enemy, {.dmg = 3204});
  EXPECT_THAT(shownTexts(), ElementsAre("Enemy11-0000_3 3204", "Enemy11-0000_4 3204", "Enemy11-0000_5 3204",
                                        "Enemy11-0000_1 3204", "Enemy11-0000_2 3204"));
  for (Ref<Node> number : numDamage()->Children()) number->Destroy();
  RunFrames(1);
  // Three commands of a chain, each the last hit of its action with the action's total.
  for (int i = 0; i < 3; ++i) gauges.ShowDamage(enemy, {.dmg = 1068, .total = 3204});
  EXPECT_THAT(shownTexts(),
              ElementsAre("Enemy11-0000_1 1068", "Enemy11-0000_2 1068", "Enemy11-0000_3 1068", "Enemy11-0000_1 3204"));
}

// Five hits of four digits on one gauge, and five heals on another: at rest the numbers in the five places of a gauge
// read side by side, none touching another, their digits shrunk into their boxes.
TEST_F(DeckTest, TheNumbersInTheFivePlacesOfAGaugeNeverTouch) {
  Enemy& enemy = FirstEnemy(b(), 100000);
  Friends& member = Member(1, {});
  gauges.CreateWaveGauges(b());
  gauges.CreateGauges(b());
  director.cameraType = CameraType::Battle;
  for (int i = 0; i < kDamageDispPositions; ++i) {
    gauges.ShowDamage(enemy, {.dmg = 3204 + i});
    gauges.ShowHeal(member, 1440 + i, false);
  }
  Frame(12);
  std::map<std::string, std::vector<Rect>> digits;
  for (const Ref<Node>& number : numDamage()->Children()) {
    const DamageNumberView view(*number);
    ASSERT_EQ(view.Num->Text().size(), 4U);
    digits[GaugeNameOfNumber(number->Name())].push_back(ui::ScreenRect(view.Num->GetNode()));
  }
  ASSERT_EQ(digits.size(), 2U);
  for (const auto& [gauge, rects] : digits) {
    ASSERT_EQ(rects.size(), 5U) << gauge;
    for (std::size_t a = 0; a < rects.size(); ++a) {
      for (std::size_t c = a + 1; c < rects.size(); ++c) {
        EXPECT_FALSE(rects[a].Overlaps(rects[c])) << gauge << " " << a + 1 << " and " << c + 1;
      }
    }
  }
}

TEST_F(DeckTest, EachWavesEnemiesGetTheirGaugesAndTheLastWavesGo) {
  Friends& one = Member(1, {});
  const auto wave = [this](int number) {
    Enemy& enemy = b().NewChara<Enemy>();
    enemy.type = CharaDef::Type::ENEMY;
    enemy.wave = number;
    enemy.number = 1;
    enemy.maxHp = enemy.nowHp = 10;
    b().emyWave = {&enemy};
    return &enemy;
  };
  Enemy* first = wave(1);
  Frame();
  EXPECT_TRUE(gauges.GaugeOf(one));
  const Ref<Node> firstGauge = gauges.GaugeOf(*first);
  ASSERT_TRUE(firstGauge);
  EXPECT_EQ(firstGauge->Name(), "Enemy11-0000");
  Enemy* second = wave(2);
  // A tale of the new wave finds its gauge made already.
  gauges.ShowDamage(*second, {.dmg = 3});
  EXPECT_EQ(gauges.GaugeOf(*second)->Name(), "Enemy21-0000");
  EXPECT_FALSE(gauges.GaugeOf(*first));
  RunFrames(1);
  EXPECT_FALSE(firstGauge);
  EXPECT_TRUE(gauges.GaugeOf(one));
}

TEST_F(DeckTest, AnImmuneTargetsGaugeShowsItsMarkerUntilItsClipEnds) {
  Enemy& enemy = FirstEnemy(b(), 10);
  gauges.CreateWaveGauges(b());
  EXPECT_FALSE(gauges.HpGageStat(enemy, CameraType::Battle));
  gauges.ShowImmune(enemy);
  const FieldGaugeView view(*gauges.GaugeOf(enemy));
  EXPECT_TRUE(view.AEImage_EnemyReflect->IsActive());
  // The gauge stays while the marker shows.
  EXPECT_TRUE(gauges.HpGageStat(enemy, CameraType::Battle));
  for (int i = 0; i < 90 && view.AEImage_EnemyReflect->IsActive(); ++i) RunFrames(1);
  EXPECT_FALSE(view.AEImage_EnemyReflect->IsActive());
  EXPECT_FALSE(gauges.HpGageStat(enemy, CameraType::Battle));
}

// The reflecting targets send back what they send: all of it cancelled, the actor's gauge shows the marker, as over
// one that a buff could not touch; a reflection that hurts shows none.
TEST_F(DeckTest, AReflectionCancelledWholeMarksTheActorsGauge) {
  Friends& reflector = Member(1);
  Enemy& spared = FirstEnemy(b(), 1000);
  Enemy& hurt = FirstEnemy(b(), 1000);
  hurt.number = 2;
  Enemy& grazed = FirstEnemy(b(), 1000);
  grazed.number = 3;
  gauges.CreateWaveGauges(b());
  for (const auto& [actor, sent, marked] : {std::tuple{&spared, 0, true}, {&hurt, 40, false}, {&grazed, 1, false}}) {
    SCOPED_TRACE(sent);
    Action act;
    act.chara = actor;
    act.actParam = Share(CharaStaticAction{});
    act.reflect[&reflector] = sent;
    LandReflection(b(), act);
    EXPECT_EQ(FieldGaugeView(*gauges.GaugeOf(*actor)).AEImage_EnemyReflect->IsActive(), marked);
  }
}

// A stored battle resumes in its wave and turn without their starts: as it fades in, the bar's switches show what it
// was stored with, the turn counters the turn to come, the wild power its total, and the wave's lines are its own.
TEST_F(DeckTest, AResumedBattleFadesInWithItsSwitchesItsTurnAndItsWavesLines) {
  Member(1);
  state.resultArgs = MakeShared<SceneBattleResultArgs>();
  state.resultArgs->quest.wavePackDataList.resize(2);
  state.resultArgs->quest.wavePackDataList[1].infoId = 77;
  DataManager::DmQuest().WaveTextInfoDataListMap[77] = {{.InfoId = 77, .TurnCount = 3, .InfoText = "看準時機！"}};
  struct Case {
    int autoOrder, timeScale;
    int autoShown, fastShown;
  };
  // A locked auto (-1) keeps the button as the battle's start set it.
  for (const Case& c : {Case{1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 0}, {-1, 0, 1, 0}}) {
    SCOPED_TRACE(c.autoOrder * 10 + c.timeScale);
    gui().bar.BtnAuto->SetToggleIndex(c.autoOrder < 0 ? c.autoShown : 1 - c.autoShown);
    gui().bar.BtnFast->SetToggleIndex(1 - c.fastShown);
    b().autoOrder = c.autoOrder;
    b().timeScale = c.timeScale;
    b().currentWave = 2;
    b().numberWave = 2;
    b().turnCount = 4;
    b().wildPower = 130;
    state.machine.Enter(STEP::ReStart);
    hud->OnStartSceneFade();
    popUps.OnStartSceneFade();
    EXPECT_EQ(gui().bar.BtnAuto->GetToggleIndex(), c.autoShown);
    EXPECT_EQ(gui().bar.BtnFast->GetToggleIndex(), c.fastShown);
    EXPECT_EQ(gui().bar.numTurn->Text(), "回合 5");
    EXPECT_EQ(gui().bar.NumYaseiTotal->Text(), "13");
    ASSERT_EQ(popUps.waveTextInfo.size(), 1U);
    EXPECT_EQ(popUps.waveTextInfo[0].InfoText, "看準時機！");
  }
  // A new battle's lines come with its first wave's start.
  popUps.OnEnableScene();
  state.machine.Enter(STEP::GameStart);
  popUps.OnStartSceneFade();
  EXPECT_TRUE(popUps.waveTextInfo.empty());
  DataManager::DmQuest().WaveTextInfoDataListMap.erase(77);
}

TEST_F(DeckTest, PopUpsShowTheLineForTheMomentOneAfterAnother) {
  popUps.Queue({DispType::PLAYER, "小心敵人的反擊", 100});
  popUps.Queue({DispType::SKILL, "氣勢高漲", 50});
  popUps.Queue({DispType::SKILL, "", 50});
  // While the deck opens only the skill line may show.
  Frame();
  EXPECT_EQ(popUps.popupType, DispType::SKILL);
  EXPECT_TRUE(popUps.Pending(DispType::PLAYER));
  ASSERT_EQ(gui().notices.PopUpInfoAction->ChildCount(), 1);
  EXPECT_EQ(PopUpView(gui().notices.PopUpInfoAction->Child(0)).Txt_Info->Text(), "氣勢高漲");
  // The player's line follows once the deck is open and the skill line has gone.
  for (int i = 0; i < 90 && popUps.popupType != DispType::PLAYER; ++i) Frame();
  EXPECT_EQ(popUps.popupType, DispType::PLAYER);
  EXPECT_EQ(gui().notices.PopUpInfoCard->ChildCount(), 1);
  for (int i = 0; i < 90 && popUps.popupType != DispType::SKILL; ++i) Frame();
  EXPECT_FALSE(popUps.Pending(DispType::PLAYER));
  EXPECT_TRUE(popUps.popupData.empty());
}

TEST_F(DeckTest, APlayersLineLeftQueuedWhenTheChoiceEndsShowsWhileThePlayerTurnWaits) {
  popUps.Queue({DispType::PLAYER, "先打倒右邊的敵人", 100});
  state.machine.Enter(STEP::PlayerTurn);
  state.machine.subStep = SUBSTEP::Attack;
  director.cameraType = CameraType::Battle;
  Frame(3);
  // Once the turn plays its commands the line waits for the next choice.
  EXPECT_EQ(popUps.popupData.size(), 1U);
  EXPECT_EQ(popUps.popupType, DispType::SKILL);
  // The turn's opening waits for it: it shows then, and ends, and the turn can go on.
  state.machine.subStep = SUBSTEP::Init;
  Frame();
  EXPECT_EQ(popUps.popupType, DispType::PLAYER);
  for (int i = 0; i < 90 && popUps.Pending(DispType::PLAYER); ++i) Frame();
  EXPECT_FALSE(popUps.Pending(DispType::PLAYER));
}

TEST_F(DeckTest, AnEnemyLineNeverShowsDuringTheChoiceAndGoesWhenTheTurnEndsWithoutATarget) {
  popUps.Queue({DispType::ENEMY, "敵人正在蓄力", 100});
  Frame(20);
  EXPECT_EQ(popUps.popupType, DispType::SKILL);
  popUps.DropEnemyLines();
  EXPECT_FALSE(popUps.Pending(DispType::ENEMY));
}

// The deck open with two chained cards and a third to choose, and an enemy's gauge with the numbers of a hit; with
// QUORREL_PICTURES set to a folder, both are kept there as pictures.
class DeckPictures : public DeckTest {
 protected:
  DeckPictures() {
    if (folder_) gfx::Display::Get().SetTarget({1280, 720});
  }
  void Shoot(const char* name) {
    RunFrames();
    if (folder_) gfx::Display::Get().SavePng(fmt::format("{}/deck-{}.png", folder_, name));
  }
  // The party's gauges made, the player's turn seen from behind the party, as the field shows its notices.
  void ToThePlayersTurn() {
    gauges.CreateGauges(b());
    state.machine.Enter(STEP::PlayerTurn);
    director.cameraType = CameraType::Battle;
    camera->GetNode().SetPosition({0, 4, -9});
    camera->GetNode().LookAt({0, 1, 1});
  }
  static constexpr int kHalfASecond = TimeManager::DEF_FRAME_RATE / 2;
  const char* folder_ = std::getenv("QUORREL_PICTURES");
};

TEST_F(DeckPictures, TheOpenDeckWithAChainAndAGaugeWithNumbers) {
  using enum CharaDef::OrderCardType;
  Friends& one = Member(1, {{BEAT, 10}});
  Friends& two = Member(2, {{BEAT, 25}});
  Friends& three = Member(3, {{TRY, 35}});
  for (Friends* ply : {&one, &two, &three}) ply->nowKp = 60;
  two.maxHp = 5000;
  two.nowHp = 4200;
  deck.CreateCards(b());
  gauges.CreateGauges(b());
  one.card = CardOf(one, 0);
  two.card = CardOf(two, 0);
  three.card = CardOf(three, 0);
  while (!deck.IsDeckOpen()) {
    deck.UpdateHandCards(b());
    Frame();
  }
  deck.UpdateHandCards(b());
  Frame(30);
  int chain = -2;
  for (Friends* ply : {&one, &two}) {
    auto cmd = MakeShared<FriendsCommand>();
    cmd->chara = ply;
    cmd->card = ply->card;
    cmd->chain = chain;
    chain = 1;
    b().plyCmd.push_back(cmd);
    deck.ShowSelectedCard(*cmd);
    deck.HandCardChosen(*ply);
    ply->card = nullptr;
  }
  deck.ShowChainHint(three, false);
  gauges.ShowStat(one, {.typ = BuffType::ADD_DAMAGE}, true);
  gauges.ShowHeal(three, 120, false);
  for (int i = 0; i < 20; ++i) {
    deck.UpdateHandCards(b());
    Frame();
  }
  Shoot("open");
  // Every slot card shows its member's HP as a number, its thousands grouped as in the info window.
  EXPECT_EQ(gui().deck.Chara[1].Card.Num_Hp->Text(), "4,200");
  EXPECT_EQ(gui().deck.SelectCard->ChildCount(), 2);
  EXPECT_EQ(deck.SelectChain()[0]->Parent().Get(), deck.Cards().Find(*b().plyCmd[1]->card)->select.Get());
}

TEST_F(DeckPictures, AnAttackWithNumbersBesideTheGauges) {
  Friends& one = Member(1, {});
  state.fighters.Of(one).hpPos = {-1.5F, 0, -3};
  one.height = 1.6F;
  std::vector<Enemy*> enemies;
  for (int i = 0; i < 3; ++i) {
    Enemy& enemy = b().NewChara<Enemy>();
    enemy.type = i == 1 ? CharaDef::Type::BOSS : CharaDef::Type::ENEMY;
    enemy.wave = 1;
    enemy.number = i + 1;
    enemy.charaId = 300 + i;
    enemy.maxHp = 1000;
    enemy.nowHp = 1000 - 300 * i;
    enemy.maxKp = 100;
    enemy.nowKp = 40 * i;
    enemy.height = 1.4F;
    enemy.attribute = static_cast<CharaDef::AttributeType>(i + 1);
    b().enemy.push_back(&enemy);
    b().emyWave.push_back(&enemy);
    FighterView& view = state.fighters.Of(enemy);
    view.obj = Node::Create("Enemy" + std::to_string(i + 1));
    view.hpPos = {-3.0F + 3.0F * static_cast<float>(i), 0, 3};
    enemies.push_back(&enemy);
  }
  b().playerTarget = enemies[1];
  gauges.CreateGauges(b());
  gauges.CreateWaveGauges(b());
  state.machine.Enter(STEP::PlayerTurn);
  director.cameraType = CameraType::Battle;
  // Where the camera director puts the battle camera.
  camera->GetNode().SetPosition({0, 4, -9});
  camera->GetNode().LookAt({0, 1, 1});
  gauges.ShowDamage(*enemies[0], {.dmg = 1234});
  gauges.ShowDamage(*enemies[0], {.dmg = 567, .total = 1801, .chain = true, .dup = 2.5F});
  gauges.ShowDamage(*enemies[1], {.dmg = 0});
  gauges.ShowStat(*enemies[2], {.typ = BuffType::POISON}, false);
  gauges.ShowHeal(one, 250, false);
  Frame(6);
  Shoot("numbers");
  // The gauges of the hit ones show, each number beside its own gauge.
  EXPECT_TRUE(gauges.GaugeOf(*enemies[0])->IsActive());
  EXPECT_TRUE(gauges.GaugeOf(*enemies[2])->IsActive());
  EXPECT_TRUE(gauges.GaugeOf(one)->IsActive());
}

// Two members one behind the other, as the party stands in a column under the battle camera: both are healed at once,
// and the lane of the one in front, which would lie on the bar of the one behind, gives way from the first frame on,
// until that gauge has gone; then its notice shows for its second.
TEST_F(DeckPictures, ANoticeThatWouldCoverTheBarOfTheGaugeBehindWaitsForIt) {
  Friends& behind = Member(1, {});
  Friends& front = Member(2, {});
  state.fighters.Of(behind).hpPos = {-2.2F, 0, -2.6F};
  state.fighters.Of(front).hpPos = {-2, 0, -3.4F};
  behind.height = front.height = 1.6F;
  ToThePlayersTurn();
  const auto lane = [this](const Friends& member) -> Node& {
    return gauges.GaugeOf(member)->At("Null_StatusInfo_Up"_path);
  };
  const auto bar = [this](const Friends& member) -> Node& { return gauges.GaugeOf(member)->At("HPGage_Base"_path); };
  gauges.ShowStat(behind, {.typ = BuffType::HEAL}, true);
  gauges.ShowStat(front, {.typ = BuffType::HEAL}, true);
  Frame(1);
  ASSERT_TRUE(gauges.GaugeOf(behind)->IsActive());
  ASSERT_TRUE(gauges.GaugeOf(front)->IsActive());
  // The lane in front stands where the bar behind is: the column that the fault was seen in.
  ASSERT_TRUE(ui::ScreenRect(lane(front)).Overlaps(ui::ScreenRect(bar(behind))));
  EXPECT_TRUE(lane(behind).IsActive());
  EXPECT_FALSE(lane(front).IsActive());
  Shoot("notices-column");
  Frame(kHalfASecond);
  EXPECT_TRUE(lane(behind).IsActive());
  EXPECT_FALSE(lane(front).IsActive());
  // The notice behind has had its second and its gauge has gone: the one in front shows its own, for its whole second.
  Frame(kHalfASecond + 3);
  EXPECT_FALSE(gauges.GaugeOf(behind)->IsActive());
  EXPECT_TRUE(lane(front).IsActive());
  Frame(kHalfASecond);
  EXPECT_TRUE(lane(front).IsActive());
  Frame(kHalfASecond + 3);
  EXPECT_FALSE(lane(front).IsActive());
}

// A waiting skill's banner stands in the HUD's place of its own, over the field and its gauges: a notice whose lane it
// would cover waits for it to go, then shows its whole second; one that it comes over goes back to wait.
TEST_F(DeckPictures, ANoticeWaitsForTheBannerOfAWaitingSkillOverItsLane) {
  Friends& one = Member(1, {});
  state.fighters.Of(one).hpPos = {-2, 0, -3.4F};
  one.height = 1.6F;
  ToThePlayersTurn();
  Node& lane = gauges.GaugeOf(one)->At("Null_StatusInfo_Up"_path);
  Node& banner = *hud->skillPopUps().StaySkill.front().root;
  const auto bannerOverLane = [&] {
    banner.SetActive(true);
    banner.SetPosition(lane.Position());
    ASSERT_TRUE(ui::ScreenRect(banner).Overlaps(ui::ScreenRect(lane)));
  };
  gauges.ShowStat(one, {.typ = BuffType::MP, .updw = 1}, true);
  Frame(1);
  ASSERT_TRUE(gauges.GaugeOf(one)->IsActive());
  ASSERT_NO_FATAL_FAILURE(bannerOverLane());
  Frame(1);
  EXPECT_FALSE(lane.IsActive());
  Shoot("notice-under-banner");
  Frame(kHalfASecond);
  ASSERT_NO_FATAL_FAILURE(bannerOverLane());
  Frame(1);
  EXPECT_FALSE(lane.IsActive());
  // The banner gone, the notice shows, for its whole second.
  banner.SetActive(false);
  Frame(2);
  EXPECT_TRUE(lane.IsActive());
  Frame(kHalfASecond);
  EXPECT_TRUE(lane.IsActive());
  Frame(kHalfASecond + 3);
  EXPECT_FALSE(lane.IsActive());
  // A banner beside the lane holds nothing back.
  gauges.ShowStat(one, {.typ = BuffType::MP, .updw = 1}, true);
  banner.SetActive(true);
  banner.SetPosition(lane.Position() + Vec3(0, 400, 0));
  ASSERT_FALSE(ui::ScreenRect(banner).Overlaps(ui::ScreenRect(lane)));
  Frame(2);
  EXPECT_TRUE(lane.IsActive());
}

TEST_F(DeckPictures, APlayersLineOverTheOpenDeck) {
  Member(1, {});
  Member(2, {});
  popUps.Queue({DispType::PLAYER, "先打倒右邊的敵人，牠會召喚同伴！", 300});
  for (int i = 0; i < 90 && popUps.popupType != DispType::PLAYER; ++i) Frame();
  Frame(10);
  Shoot("line");
  EXPECT_EQ(popUps.popupType, DispType::PLAYER);
}

}  // namespace
}  // namespace battle
