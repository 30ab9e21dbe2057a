// The party panel that the party editor, the loan editing and the other player's window share: the empty bases by
// attribute, the helper's slot, and the frames of the pockets and the accessory.
#include "ui/party/chara_deck.h"

#include <gtest/gtest.h>

#include "core/scene/scene_manager.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "tests/support/ui/shell_test.h"
#include "ui/icons/icon_chara_ctrl.h"

namespace {

using CharaDeckGUI::CharaDeck;
using CharaDeckGUI::IconChara;
using IconParts::IsShown;

class CharaDeckTest : public ShellTest {
 protected:
  CharaDeckTest() {
    panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Panel");
    // The party editor's own panel, with its five slots.
    deck.emplace(Resources::Instantiate("SelCmn/GUI/Prefab/GUI_CharaDeck", panel).At("DeckSelect"_path), 5);
    RunFrames();
  }
  IconChara& Slot(int slot) const { return *deck->iconCharaPacks.at(slot).iconChara; }
  // The number of the sprite that a switcher shows, 0 for none of its own; and its image's colour.
  static int SpriteOf(const Ref<CguiReplaceSpriteCtrl>& switcher) {
    const Shared<ui::Sprite> shown = switcher->GetNode().Require<ui::Image>().GetSprite();
    for (const auto& [id, sprite] : switcher->m_SpriteList) {
      if (sprite == shown) return id;
    }
    return 0;
  }
  static bool Grey(const Ref<CguiReplaceSpriteCtrl>& switcher) {
    return switcher->GetNode().Require<ui::Image>().GetColor() != Color::White();
  }

  Ref<Node> panel;
  std::optional<CharaDeck> deck;
};

// The editor's panel has every button that the party editor uses; the others' panels may lack some.
TEST_F(CharaDeckTest, TheEditorsPanelHasEveryButtonThatTheEditorUses) {
  const std::pair<const char*, Ref<CguiButtonCtrl> CharaDeck::*> buttons[] = {
      {"Btn_ToBattle", &CharaDeck::Btn_ToBattle},
      {"Btn_QuestSkip", &CharaDeck::Btn_QuestSkip},
      {"Btn_EditOk", &CharaDeck::Btn_EditOk},
      {"Btn_SkillChange", &CharaDeck::Btn_SkillChange},
      {"Btn_TacticsChange", &CharaDeck::Btn_TacticsChange},
      {"Btn_FilterOnOff", &CharaDeck::Btn_FilterOnOff},
      {"Btn_Sort", &CharaDeck::Btn_Sort},
      {"Btn_SortUpDown", &CharaDeck::Btn_SortUpDown},
      {"Btn_EnemyInfo", &CharaDeck::Btn_EnemyInfo},
      {"Btn_AutoDeck", &CharaDeck::Btn_AutoDeck},
      {"Btn_StaySkillSetting", &CharaDeck::Btn_StaySkillSetting},
      {"Btn_PartyName", &CharaDeck::Btn_PartyName},
  };
  for (const auto& [name, button] : buttons) EXPECT_TRUE((*deck).*button) << name;
}

TEST_F(CharaDeckTest, AnEmptyBaseShowsThePartySlotOrTheAttribute) {
  // Attribute numbers: 1 RED, 2 GREEN, 3 BLUE, 4 PINK, 5 LIME, 6 AQUA; anything else is "any".
  const std::pair<int, int> attributes[] = {{0, 7}, {1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 6}, {6, 5}, {7, 7}, {-1, 7}};
  for (const auto& [attribute, sprite] : attributes) {
    EXPECT_EQ(IconChara::BlankSpriteOf(false, attribute), sprite) << attribute;
    EXPECT_EQ(IconChara::BlankSpriteOf(true, attribute), 8) << "a party slot, whatever its place";
  }
  Slot(2).Setup({.isDeck = false, .index = 3});
  EXPECT_EQ(SpriteOf(Slot(2).Base_CharaBlank), 2);
}

TEST_F(CharaDeckTest, TheHelpersSlotCarriesTheFriendMarkInAQuestAndTheFriendBaseElsewhere) {
  struct Case {
    int index;
    bool isEnemyInfo;
    int marked;  // The slot with the friend mark, -1 for none.
    int based;   // The slot with the empty friend base, -1 for none.
  };
  const Case cases[] = {{2, true, 2, -1}, {2, false, -1, 2}, {-1, false, -1, -1}, {-1, true, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << (c.isEnemyInfo ? " in a quest" : ""));
    deck->SwitchHelperIcon(c.index, c.isEnemyInfo);
    for (int slot = 0; slot < 5; ++slot) {
      EXPECT_EQ(IsShown(Slot(slot).Mark_Friend), slot == c.marked) << slot;
      EXPECT_EQ(IsShown(Slot(slot).Base_CharaBlank_Friend), slot == c.based) << slot;
    }
  }
}

// The helper's mark stands over the top of the portrait, clear of the attribute and the awakening that a player reads
// on every slot.
TEST_F(CharaDeckTest, TheFriendMarkLeavesTheIconsAttributeInSight) {
  deck->SwitchHelperIcon(2, true);
  const IconCharaCtrl& icon = *Slot(2).iconCharaSet.iconCharaCtrl;
  for (const Ref<Node>& read :
       {Ref<Node>(&icon.Gui().imgAttribute->GetNode()), Ref<Node>(&icon.Gui().imgWakeup->GetNode())}) {
    read->SetActive(true);
  }
  RunFrames(2);
  ASSERT_TRUE(IsShown(Slot(2).Mark_Friend));
  const Rect mark = ui::ScreenRect(*Slot(2).Mark_Friend);
  for (const Node* read : {&icon.Gui().imgAttribute->GetNode(), &icon.Gui().imgWakeup->GetNode()}) {
    EXPECT_FALSE(mark.Overlaps(ui::ScreenRect(*read))) << "the friend mark lies over " << read->Path();
  }
}

TEST_F(CharaDeckTest, APocketsFramesFollowItsPhotoItsOpeningAndItsBondPhoto) {
  struct Case {
    bool photo;
    bool open;
    bool bond;
    bool unusable;
    bool helper;
    int frame;  // 1 closed, 2 holding a photo, 3 open and empty.
    bool grey;
    int status;   // 0 hidden, 1 closed, 2 open, 3 a photo that does nothing here.
    bool dimmed;  // Of the photo's icon, which an empty pocket leaves as it is.
    bool notYetReleased;
    std::string level;
  };
  const Case cases[] = {
      {true, true, false, false, false, 2, false, 0, false, false, "3"},
      {true, true, true, false, false, 2, false, 0, false, false, "3"},
      {true, true, true, true, false, 2, false, 3, true, false, "3"},
      {true, false, false, false, false, 2, false, 3, true, true, ""},
      {false, true, false, false, false, 3, false, 2, false, false, "3"},
      {false, true, false, false, true, 3, true, 2, false, false, "3"},
      {false, false, false, false, false, 1, false, 1, false, false, ""},
      {false, false, false, false, true, 1, true, 1, false, false, ""},
  };
  IconChara& slot = Slot(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "photo " << c.photo << " open " << c.open << " bond " << c.bond << " unusable "
                                    << c.unusable << " helper " << c.helper);
    CharaDeckGUI::DecorationPhotoFrame(slot, 1, c.photo, c.open, c.bond, c.unusable, 3, c.helper);
    EXPECT_EQ(SpriteOf(slot.iconBlankFrame.at(1)), c.frame);
    EXPECT_EQ(Grey(slot.iconBlankFrame.at(1)), c.grey);
    const Ref<CguiReplaceSpriteCtrl>& status = slot.iconStatusKind.at(1);
    EXPECT_EQ(IsShown(status) ? SpriteOf(status) : 0, c.status);
    EXPECT_TRUE(IsShown(slot.iconPhotoKind.at(1)));
    if (c.photo) EXPECT_EQ(slot.iconPhotoCtrl.at(1)->CheckImgDisable(), c.dimmed);
    EXPECT_EQ(IsShown(slot.iconPhotoCtrl.at(1)->Marks().textDisable), c.unusable);
    EXPECT_EQ(IsShown(slot.iconPhotoCtrl.at(1)->Marks().imgMarkNotYetReleased), c.notYetReleased);
    EXPECT_EQ(slot.photoRect.at(1)->At<CguiTextCtrl>("Num_Lv"_path).Text(), c.level);
    EXPECT_EQ(slot.iconPhotoKind.at(1)->GetNode().At<CguiTextCtrl>("Num_Lv"_path).Text(), c.level);
  }
  CharaDeckGUI::DecorationPhotoFrame(slot, 0, true, true, false, false, 0, false);
  EXPECT_EQ(slot.photoRect.at(0)->At<CguiTextCtrl>("Num_Lv"_path).Text(), "") << "a pocket of level 0 shows none";
}

TEST_F(CharaDeckTest, TheAccessoryFrameIsOpenOrClosedAndGreyForTheHelper) {
  IconChara& slot = Slot(0);
  const Ref<CguiReplaceSpriteCtrl>& frame = slot.iconAccessoryBlankFrame;
  for (const auto& [open, helper] : {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
    SCOPED_TRACE(testing::Message() << "open " << open << " helper " << helper);
    frame->GetNode().SetActive(false);
    CharaDeckGUI::DecorationAccessoryFrame(&slot, open, helper);
    EXPECT_TRUE(IsShown(frame));
    EXPECT_EQ(SpriteOf(frame), open ? 3 : 1);
    EXPECT_EQ(Grey(frame), helper);
  }
  CharaDeckGUI::DecorationAccessoryFrame(nullptr, true, false);
}

TEST_F(CharaDeckTest, ASlotWithoutPocketsOrAccessoryBuildsAndTakesNoDecoration) {
  Node& bare = Node::CreatePanel("Bare", panel);
  Node::CreatePanel("Icon_Chara", bare);
  IconChara slot(bare, nullptr, 0);
  EXPECT_TRUE(slot.iconPhotoCtrl.empty());
  EXPECT_FALSE(slot.iconAccessoryBlankFrame);
  CharaDeckGUI::DecorationPhotoFrame(slot, 0, true, true, false, false, 1, false);
  CharaDeckGUI::DecorationAccessoryFrame(&slot, true, false);
  EXPECT_FALSE(slot.iconCharaSet.IsMarked());
  slot.iconCharaSet.disable->SetActive(true);
  EXPECT_TRUE(slot.iconCharaSet.IsMarked()) << "the disabled mark dims the icon under it";
}

}  // namespace
