// The other player's window on the party editor's panel: each view comes in by its slots' clips and the one left goes
// once they end; the view last used is where the next player's window opens; the pockets and accessories are framed
// as the lending player's characters have them.
#include <gtest/gtest.h>

#include "data/mst/mst_accessory.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "social/follow/follow_window_ctrl.h"
#include "tests/support/ui/chara_shell.h"

namespace {

using Mode = FollowWindowCtrl::Mode;
using IconParts::IsShown;
constexpr int kScarf = 110001;

class FollowWindow : public CharaShell {
 protected:
  FollowWindow() {
    AddRows<MstAccessoryRarityData>({{2, "", 20, 100}});
    AddRows<MstAccessoryData>({{.id = kScarf, .rarity = 2, .dispType = 2}});
    BuildShell();
    RunFrames();
    Show(Player("月牙"));
  }

  static Shared<HelperPackData> Player(const std::string& name, std::vector<Protocol::Chara> lent = {}) {
    lent.resize(HelperPackData::HELP_ARRAY_SIZE);
    auto player = MakeShared<HelperPackData>(Share(Protocol::Helper{.friend_id = 5, .help_charas = lent}));
    player->userName = name;
    return player;
  }
  void Show(const Shared<HelperPackData>& player) {
    Win().Window().Setup("詳細", "", CguiOpenWindowCtrl::PresetType::CLOSE, true);
    Win().SetUserProfile(player);
    Win().Window().Open();
    ASSERT_TRUE(RunUntil([] { return Win().Window().FinishedOpen(); }));
  }
  const FollowWindowCtrl::IconChara& Slot(int slot) const { return *Win().Deck().iconCharaPacks.at(slot).iconChara; }
  // Which of the photos, the photo kinds and the accessory of the first slot are active.
  std::array<bool, 3> Groups() const {
    const auto& first = Slot(0);
    return {IsShown(first.PhotoIconView), IsShown(first.PhotoIconKind), IsShown(first.AccessoryIconView)};
  }
  std::array<int, 3> Toggles() const {
    const auto& deck = Win().Deck();
    return {deck.Btn_Chara->GetToggleIndex(), deck.Btn_Photo->GetToggleIndex(), deck.Btn_Accessory->GetToggleIndex()};
  }
  void Press(const Ref<CguiToggleButtonCtrl>& toggle, int frames = 15) { Tap(toggle->GetNode(), frames); }
  static float Alpha(const Ref<Node>& group) { return group->Get<ui::CanvasGroup>()->alpha; }
  // The number of the sprite that a switcher shows, 0 for none of its own.
  static int SpriteOf(const Ref<CguiReplaceSpriteCtrl>& switcher) {
    const Shared<ui::Sprite> shown = switcher->GetNode().Require<ui::Image>().GetSprite();
    for (const auto& [id, sprite] : switcher->m_SpriteList) {
      if (sprite == shown) return id;
    }
    return 0;
  }

  // Made on first use, once the shell is built.
  static FollowWindowCtrl& Win() { return CanvasManager::HdlFollowWindowCtrl(); }
};

TEST_F(FollowWindow, EachViewComesInOverTheCharacterAndTheOneLeftGoesWhenTheClipEnds) {
  EXPECT_EQ(Groups(), (std::array{false, true, false}));
  EXPECT_EQ(Toggles(), (std::array{1, 0, 0}));
  const auto& deck = Win().Deck();
  struct Step {
    Ref<CguiToggleButtonCtrl> toggle;
    Mode mode;
    std::array<bool, 3> during;
    std::array<bool, 3> after;
    // The photos or the accessories grow into place only when they come in over the character alone.
    bool photosGrow = false;
    bool accessoriesGrow = false;
  };
  const Step steps[] = {
      {deck.Btn_Photo, Mode::PHOTO_TOP, {true, true, false}, {true, true, false}, true},
      {deck.Btn_Accessory, Mode::ACCESSORY_TOP, {true, true, true}, {false, false, true}},
      {deck.Btn_Photo, Mode::PHOTO_TOP, {true, true, true}, {true, true, false}},
      {deck.Btn_Accessory, Mode::ACCESSORY_TOP, {true, true, true}, {false, false, true}},
      {deck.Btn_Chara, Mode::DECK_TOP, {false, true, true}, {false, true, false}},
      {deck.Btn_Accessory, Mode::ACCESSORY_TOP, {false, true, true}, {false, false, true}, false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(EnumName(step.mode));
    Press(step.toggle, 1);
    EXPECT_EQ(Win().CurrentMode(), step.mode);
    EXPECT_EQ(Groups(), step.during);
    EXPECT_EQ(Slot(0).PhotoIconView->LocalScale().x < 1, step.photosGrow);
    EXPECT_EQ(Slot(0).AccessoryIconView->LocalScale().x < 1, step.accessoriesGrow);
    RunFrames(30);
    EXPECT_FLOAT_EQ(Slot(0).PhotoIconView->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Slot(0).AccessoryIconView->LocalScale().x, 1);
    EXPECT_EQ(Groups(), step.after);
    EXPECT_EQ(Toggles(), (std::array{step.mode == Mode::DECK_TOP ? 1 : 0, step.mode == Mode::PHOTO_TOP ? 1 : 0,
                                     step.mode == Mode::ACCESSORY_TOP ? 1 : 0}));
    // The accessories left for the character have faded out.
    if (step.mode == Mode::DECK_TOP) EXPECT_FLOAT_EQ(Alpha(Slot(0).AccessoryIconView), 0);
  }
}

TEST_F(FollowWindow, TheShownViewsToggleChangesNothingAndThePhotoKindsShowThePhotos) {
  Press(Win().Deck().Btn_Chara);
  EXPECT_EQ(Win().CurrentMode(), Mode::DECK_TOP);
  EXPECT_EQ(Toggles(), (std::array{1, 0, 0}));
  EXPECT_EQ(Groups(), (std::array{false, true, false}));

  Tap(Slot(0).iconPhotoKind.at(0)->GetNode(), 30);
  EXPECT_EQ(Win().CurrentMode(), Mode::PHOTO_TOP);
  EXPECT_EQ(Toggles(), (std::array{0, 1, 0}));
  EXPECT_EQ(Groups(), (std::array{true, true, false}));
  EXPECT_FLOAT_EQ(Alpha(Slot(0).PhotoIconView), 1);
}

TEST_F(FollowWindow, TheNextPlayerOpensRestingInTheViewLastUsed) {
  Press(Win().Deck().Btn_Accessory, 1);
  // The next player comes before the clip has ended.
  Win().SetUserProfile(Player("星砂"));
  RunFrames(2);
  EXPECT_EQ(Win().CurrentMode(), Mode::ACCESSORY_TOP);
  EXPECT_EQ(Groups(), (std::array{false, false, true}));
  EXPECT_EQ(Toggles(), (std::array{0, 0, 1}));
  EXPECT_FLOAT_EQ(Alpha(Slot(0).AccessoryIconView), 1);
  EXPECT_EQ(Win().Gui().Txt_Name->Text(), "星砂");
}

// Slot 0 lends the hero with two pockets open, her bond photo in the first; slot 1 the partner with one pocket open and
// the hero's bond photo in it; slot 2 nobody, though a photo came with it.
TEST_F(FollowWindow, ThePocketsAreFramedAsTheLentCharacterHasThem) {
  const Protocol::Photo bond{.photo_id = 81, .item_id = kHeroBondPhoto};
  const Protocol::Photo card{.photo_id = 82, .item_id = kPhoto};
  const Shared<HelperPackData> player =
      Player("月牙", {{.chara_id = kHero, .rank = 1, .photo_frame_step = 2, .photo_list = {bond, card, card, {}}},
                      {.chara_id = kPartner, .rank = 1, .photo_frame_step = 1, .photo_list = {bond}}});
  player->HelperCharaSetList.at(2).helpPhotoList = {player->HelperCharaSetList.at(1).helpPhotoList.at(0)};
  Show(player);
  Press(Win().Deck().Btn_Photo, 30);

  struct Pocket {
    int slot;
    int pocket;
    int frame;   // 1 closed, 2 holding a photo, 3 open and empty.
    int status;  // 0 hidden, 1 closed, 2 open, 3 a photo that does nothing here.
    bool dimmed;
    bool unusable;  // The photo icon's "disabled" text.
    bool notYetReleased;
    std::string level;
  };
  const Pocket pockets[] = {
      {0, 0, 2, 0, false, false, false, "1"},  // Her own bond photo counts.
      {0, 1, 2, 0, false, false, false, "1"},
      {0, 2, 2, 3, true, false, true, ""},  // A photo in a pocket she has not opened.
      {0, 3, 1, 1, false, false, false, ""},
      {1, 0, 2, 3, true, true, false, "1"},  // Another's bond photo does nothing.
      {1, 1, 1, 1, false, false, false, ""},
      {2, 0, 2, 3, true, true, true, ""},  // Nobody to use it, and no pocket open.
  };
  for (const Pocket& p : pockets) {
    SCOPED_TRACE(testing::Message() << "slot " << p.slot << " pocket " << p.pocket);
    const auto& slot = Slot(p.slot);
    IconPhotoCtrl& icon = *slot.iconPhotoCtrl.at(p.pocket);
    EXPECT_EQ(SpriteOf(slot.iconBlankFrame.at(p.pocket)), p.frame);
    const Ref<CguiReplaceSpriteCtrl>& status = slot.iconStatusKind.at(p.pocket);
    EXPECT_EQ(IsShown(status) ? SpriteOf(status) : 0, p.status);
    EXPECT_EQ(icon.CheckImgDisable(), p.dimmed);
    EXPECT_EQ(IsShown(icon.Marks().textDisable), p.unusable);
    EXPECT_EQ(IsShown(icon.Marks().imgMarkNotYetReleased), p.notYetReleased);
    EXPECT_EQ(slot.photoRect.at(p.pocket)->At<CguiTextCtrl>("Num_Lv"_path).Text(), p.level);
  }

  EXPECT_EQ(SpriteOf(Slot(0).iconAccessoryBlankFrame), 3) << "a lent character's accessory frame is open";
  EXPECT_EQ(SpriteOf(Slot(2).iconAccessoryBlankFrame), 1) << "an empty slot's is closed";
  for (int slot = 0; slot < FollowWindowCtrl::kSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(IsShown(Slot(slot).Mark_Friend));
    EXPECT_FALSE(IsShown(Slot(slot).Base_CharaBlank_Friend)) << "another player's row has no helper's slot";
    EXPECT_EQ(IsShown(Slot(slot).Base_CharaBlank), slot >= 2) << "the empty base shows only where nobody is lent";
  }
}

TEST_F(FollowWindow, ALentAccessoryShowsAndTheNextPlayersEmptySlotForgetsIt) {
  const Protocol::Accessory scarf{.accessory_id = 91, .item_id = kScarf, .level = 1};
  const Shared<HelperPackData> first =
      Player("月牙", {{.chara_id = kHero, .rank = 1, .accessory = Share(scarf)}, {.chara_id = kPartner, .rank = 1}});
  Show(first);
  Press(Win().Deck().Btn_Accessory, 30);
  IconAccessoryCtrl& icon = *Slot(0).iconAccessoryCtrl;
  EXPECT_EQ(icon.accessory, first->HelperCharaSetList.at(0).helpAccessory);
  EXPECT_TRUE(IsShown(icon.Marks().Base)) << "the accessory's picture";
  EXPECT_FALSE(Slot(1).iconAccessoryCtrl->accessory);

  Show(Player("星砂", {{.chara_id = kHero, .rank = 1}}));
  EXPECT_FALSE(icon.accessory) << "a long press must not open the last player's accessory";
  EXPECT_FALSE(icon.accessoryData);
  EXPECT_TRUE(icon.GetNode().IsActive()) << "an empty accessory";
}

}  // namespace
