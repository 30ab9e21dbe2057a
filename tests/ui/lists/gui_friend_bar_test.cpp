// A row of another player: the follow state's mark and buttons, the character of an attribute slot or the attribute
// when the slot is empty, and a player's texts shown as they are typed.
#include "ui/lists/gui_friend_bar.h"

#include "data/chara/data_manager_chara.h"
#include "engine/ui/button.h"
#include "tests/support/ui/icon_test.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using SortType = SortFilterDefine::SortType;
using enum GuiFriendBar::FollowButton;

// Builds a row from the friend list's prefab and players to fill it, with each follow direction
// chosen by the test.
class GuiFriendBarTest : public IconTest {
 protected:
  GuiFriendBar Row() {
    Node& row = Resources::Instantiate("SceneFriend/GUI/Prefab/Friend_ListBar_Friend", panel);
    // Gives the new instance a frame before it is wrapped. The wrapper is returned by value, while
    // the node itself stays under the panel.
    RunFrames();
    return GuiFriendBar(row);
  }
  // Lends one character in the red slot, wearing an accessory, and nothing elsewhere.
  static Shared<HelperPackData> Player(bool follower, bool followed) {
    // The name and the comment hold markup on purpose, to show that it is not applied. The login
    // time is set relative to now, so the row reads five hours whenever the test runs.
    auto player = MakeShared<HelperPackData>();
    player->friendId = 4242;
    player->userName = "<color=red>阿蘿</color>";
    player->comment = "<b>你好</b>";
    player->level = 37;
    player->lastLoginTime = TimeManager::Now().AddHours(-5);
    player->isReceiveFollow = follower;
    player->isSendFollow = followed;
    // The list needs its full size first, as at() on a missing slot would throw. The slots left
    // untouched are the empty ones that the tests rely on.
    player->HelperCharaSetList.resize(HelperPackData::HELP_ARRAY_SIZE);
    auto& red = player->HelperCharaSetList.at(ToInt(CharaDef::AttributeType::RED));
    red.helpChara = DataManager::DmChara().GetUserCharaMap().begin()->second;
    red.equipAccessory = true;
    return player;
  }
  // A missing part counts as not shown, and so does one that is active itself but lies under a
  // hidden parent.
  static bool Shown(const auto& part) { return part && part->GetNode().IsActiveInHierarchy(); }
};

TEST(GuiFriendBarRules, AttributeSlotsMapToTheirSignsAndTheFollowStateToItsButtons) {
  // Slot and sprite numbers differ: 2 and 3 are swapped, and so are 5 and 6. Slots 0 and 7 and the
  // invalid -1 share sprite 7.
  const std::vector<std::pair<int, int>> sprites = {{0, 7}, {1, 1}, {2, 3}, {3, 2}, {4, 4},
                                                    {5, 6}, {6, 5}, {7, 7}, {-1, 7}};
  for (const auto& [slot, sprite] : sprites) EXPECT_EQ(GuiFriendBar::AttrSpriteIndex(slot), sprite) << slot;

  struct Case {
    bool receive;
    bool send;
    GuiFriendBar::FollowLook look;
  };
  // The last two values are the left and the right button. When the player is merely followed, the
  // unfollow button moves to the right and the left one is hidden; with no follow either way the
  // look is the default one.
  const std::vector<Case> cases = {
      {true, true, {"mark_friend_both", UNFOLLOW, REMOVE_FOLLOWER}},
      {true, false, {"mark_friend_receive", FOLLOW, REMOVE_FOLLOWER}},
      {false, true, {"mark_friend_send", HIDDEN, UNFOLLOW}},
      {false, false, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(GuiFriendBar::LookOf(c.receive, c.send), c.look) << c.receive << c.send;
  EXPECT_EQ(GuiFriendBar::ButtonText(UNFOLLOW), "解除追隨");
  EXPECT_EQ(GuiFriendBar::ButtonText(REMOVE_FOLLOWER), "解除追隨者");
  // From the 1st at 10:00 to the 3rd at 9:00 is 47 hours. Full days of 24 hours are counted,
  // giving 1, where calendar dates would give 2.
  EXPECT_EQ(GuiFriendBar::LastLoginText(DateTime::Of(2026, 6, 1, 10), DateTime::Of(2026, 6, 3, 9)), "最後登入1日前");
}

TEST_F(GuiFriendBarTest, AFollowRowShowsTheStateTheSlotAndThePlayersTextsAsPlainText) {
  GuiFriendBar row = Row();
  // A reference into the row, so the checks after each further Setup read the new state through
  // it.
  const GuiFriendBar::GUI& gui = row.Gui();

  row.Setup(Player(true, true), ToInt(CharaDef::AttributeType::RED), SortType::LEVEL, true, false);
  EXPECT_TRUE(Shown(gui.Mark_Friend));
  EXPECT_TRUE(Shown(gui.Btn_Follow_L));
  EXPECT_EQ(gui.Follow_L_text->Text(), "解除追隨");
  EXPECT_EQ(gui.Follow_R_text->Text(), "解除追隨者");
  EXPECT_EQ(gui.Num_Rank->Text(), "Lv.37");
  EXPECT_EQ(gui.Txt_LastLogin->Text(), "最後登入5小時前");
  EXPECT_EQ(gui.Txt_FriendName->GetLabel().PlainText(), "<color=red>阿蘿</color>");
  EXPECT_EQ(gui.Txt_Comment->GetLabel().PlainText(), "<b>你好</b>");
  EXPECT_TRUE(gui.iconChara->charaPackData);
  EXPECT_TRUE(gui.iconChara->Gui().imgMarkAccessory->GetNode().IsActive());
  EXPECT_FALSE(Shown(gui.Icon_Attribute));

  // The same row shows another entry: a follower not followed back, in a slot that lends nothing.
  row.Setup(Player(true, false), ToInt(CharaDef::AttributeType::AQUA), SortType::LEVEL, false, false);
  EXPECT_EQ(gui.Follow_L_text->Text(), "追隨");
  EXPECT_TRUE(Shown(gui.Icon_Attribute));
  // Passes when the icon holds no character or is hidden; either way no character from the
  // previous entry is seen.
  EXPECT_FALSE(gui.iconChara->charaPackData && gui.iconChara->GetNode().IsActive());

  // Followed only: the left button goes.
  row.Setup(Player(false, true), 0, SortType::LEVEL, true, false);
  EXPECT_FALSE(Shown(gui.Btn_Follow_L));
  // The unfollow text was on the left button in the first entry, so this also proves that the
  // reused right button is written anew.
  EXPECT_EQ(gui.Follow_R_text->Text(), "解除追隨");
}

TEST_F(GuiFriendBarTest, APlayerOnlyRowIgnoresTapsAndHidesTheFollowParts) {
  GuiFriendBar row = Row();
  int taps = 0;
  // Hooked before the row is made player-only, so a count of 0 shows that an existing listener is
  // silenced too.
  row.Gui().baseButton->AddOnClickListener(Unowned([&taps] { ++taps; }));
  row.SetupAsPlayerOnly();
  row.ShowPlayer("<i>旅人</i>", "哈囉", 12);
  Tap(row.baseObj());
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(Shown(row.Gui().Btn_Follow_L));
  EXPECT_FALSE(Shown(row.Gui().Btn_Follow_R));
  EXPECT_FALSE(Shown(row.Gui().Mark_Friend));
  EXPECT_FALSE(Shown(row.Gui().Txt_LastLogin));
  EXPECT_EQ(row.Gui().Txt_FriendName->GetLabel().PlainText(), "<i>旅人</i>");
  EXPECT_EQ(row.Gui().Num_Rank->Text(), "Lv.12");
}

}  // namespace
