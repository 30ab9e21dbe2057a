// The profile's loan editing, touched as a player touches it.
#include "chara/loan/loan_editing.h"

#include <gmock/gmock.h>

#include "core/upcall.h"
#include "data/user/data_manager_user_info.h"
#include "social/profile/sel_profile_ctrl.h"
#include "tests/support/ui/chara_shell.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using Mode = SelProfileCtrl::Mode;
using testing::ElementsAre;

class LoanEditingScreen : public CharaShell {
 protected:
  LoanEditingScreen() {
    Upcall<LoanEditor>::Wire<PartyPanelLoanEditor>();
    BuildShell();
    RunFrames();
    screen =
        &SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelProfileCtrl>();
    DataManager::UpdateUserOption({});
    Own({.chara_id = kPartner});
    Own({.chara_id = kHero});
    // A stored list shorter than the seven slots, one photo lent.
    DataManager::DmUserInfo().loanPackList = {{kPartner, {55}}, {0, {}}};
    screen->Init();
    screen->Setup(false, false, false);
    RunFrames(15);
  }

  // The question about removing photos and the one about unsaved changes both come up in this one
  // shared window, so a test tells them apart by the message.
  static CguiOpenWindowCtrl& Basic() { return CanvasManager::HdlOpenWindowBasic(); }
  static const std::string& Message() { return Basic().m_MassageText->Text(); }
  // The tap waits until the window has finished opening. A failed wait leaves only this helper,
  // not the test that called it.
  void Choose(std::string_view button) {
    ASSERT_TRUE(RunUntil([] { return Basic().FinishedOpen(); }));
    Tap(Basic().GetNode().At("Base/Window").At(button));
  }

  Node& Gui() const { return screen->GetNode().Child(0); }
  Node& Deck() const { return Gui().At("HelperChange/All/DeckSelect"); }
  // Returns only once the screen's mode has changed and 15 more frames have run, so the deck's
  // buttons can be tapped straight away.
  void OpenEditing() {
    Tap(Gui().At("ProfileAll/All/Helper/Btn_Helper"));
    ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::HELPER_CHANGE; }));
    RunFrames(15);
  }
  // ButtonR confirms the removal, which changes the working list alone: the stored list and the
  // server stay as they were until the editing is saved.
  void RemoveAllPhotos() {
    Tap(Deck().At("RadioBtns/Btn_Right"));
    Tap(Deck().At("Btn_PhotoCansel/Btn_Base"));
    EXPECT_EQ(Message(), "將把選定隊伍的所有相片解除。\n\n確定進行嗎？");
    Choose("ButtonR");
    RunFrames(15);
  }
  // This waits for no mode, because with unsaved changes a question opens and the mode stays until
  // it is answered.
  void Back() {
    screen->OnClickReturnButton();
    RunFrames(15);
  }

  SelProfileCtrl* screen = nullptr;
};

TEST_F(LoanEditingScreen, WithoutChangesBackReturnsToTheCardAndSendsNothing) {
  OpenEditing();
  Back();
  ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::TOP; }));
  EXPECT_TRUE(server.Requests<MyHelperChangeCmd>().empty());
}

// After a closed question the shortcut that asked was remembered, and a later back carried it out.
TEST_F(LoanEditingScreen, AClosedQuestionForgetsItsShortcutAndSavingSendsTheWholeListOnce) {
  OpenEditing();
  RemoveAllPhotos();
  EXPECT_TRUE(server.Requests<MyHelperChangeCmd>().empty()) << "nothing is sent before the list is confirmed";

  // The shortcut reports true and raises the question instead of leaving, so the mode is still
  // HELPER_CHANGE after the window is closed.
  EXPECT_TRUE(screen->OnClickMoveSequenceButton(SceneName::SceneHome, nullptr));
  RunFrames(15);
  EXPECT_EQ(Message(), "隊伍編成已變更");
  Choose("BtnClose");
  RunFrames(15);
  EXPECT_EQ(screen->currentMode(), Mode::HELPER_CHANGE);
  EXPECT_TRUE(server.Requests<MyHelperChangeCmd>().empty());

  // The answer is prepared before ButtonR sends the save.
  server.Answer<MyHelperChangeCmd>();
  Back();
  EXPECT_EQ(Message(), "隊伍編成已變更");
  Choose("ButtonR");
  ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::TOP; }));
  // Had the closed question kept its shortcut, this save would have gone on to the home scene.
  EXPECT_NE(SceneManager::Instance()->RequestNextScene(), SceneName::SceneHome);

  ASSERT_EQ(server.Requests<MyHelperChangeCmd>().size(), 1U);
  const auto sent = server.Requests<MyHelperChangeCmd>()[0].helperList;
  // Two entries were stored, yet all seven slots are sent.
  ASSERT_EQ(sent.size(), 7U);
  EXPECT_EQ(sent[0].chara_id, kPartner);
  EXPECT_EQ(sent[0].photo_id00, 0);
  // The stored list is replaced once the save is through: the single photo 55 has become four
  // empty pockets.
  EXPECT_THAT(DataManager::DmUserInfo().loanPackList.at(0).photoDataIdList, ElementsAre(0, 0, 0, 0));
}

TEST_F(LoanEditingScreen, DiscardingKeepsTheStoredListAndTheNextVisitStartsFromIt) {
  OpenEditing();
  RemoveAllPhotos();
  Back();
  Choose("ButtonL");
  ASSERT_TRUE(RunUntil([this] { return screen->currentMode() == Mode::TOP; }));
  EXPECT_TRUE(server.Requests<MyHelperChangeCmd>().empty());
  // The entry still holds just 55, neither emptied nor filled up to four pockets, so the editing
  // never touched the stored list.
  EXPECT_THAT(DataManager::DmUserInfo().loanPackList.at(0).photoDataIdList, ElementsAre(55));

  // The working copy is read again from the stored list: its photo can be removed once more.
  OpenEditing();
  RemoveAllPhotos();
  Back();
  // The question appears only when something differs from the stored list. A working copy left
  // without its photo from the first visit would have had nothing more to remove.
  EXPECT_EQ(Message(), "隊伍編成已變更");
}

}  // namespace
