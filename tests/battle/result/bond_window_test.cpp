// BondWindow over the result of a quest won against the sandbox, with the bond levels that its clear raised: it opens
// once the first page has counted up, shows the character only after its back layer has opened, reads the levels before
// and after, and a tap goes through its information, then its rewards, then closes it; the board goes on only then.
#include "battle/result/bond_window.h"

#include <gmock/gmock.h>

#include "data/chara/data_manager_chara.h"
#include "engine/scene/engine_path.h"
#include "tests/support/battle/result_world.h"
#include "ui/ae/cgui_ae_ctrl.h"

namespace battle {
namespace {

class BondWindowTest : public ResultWorld {
 protected:
  // The quest won: the veteran's party stands just short of its next bond levels, which the clear's bond
  // experience raises.
  void Raise() {
    args = Play();
    End();
    ASSERT_TRUE(DataManager::DmQuest().LastQuestEndResponse);
    for (std::size_t slot = 0; slot < args->kizunaLevel.size(); ++slot) {
      const Shared<CharaPackData>& chara = args->deck.deckData.at(slot);
      if (!chara || chara->IsInvalid() || !chara->dynamicData) continue;
      if (args->kizunaLevel[slot] >= chara->dynamicData->kizunaLevel) continue;
      before = args->kizunaLevel[slot];
      after = chara->dynamicData->kizunaLevel;
      raised = chara->id;
      return;
    }
    FAIL() << "the clear raised no bond";
  }

  static Node& Windows() { return SceneManager::Instance()->GetBaseCanvas(SceneManager::CanvasType::SYSTEM); }
  static Node& Window() { return *Windows().FindDescendant("Auth_HeartLvUp"_path); }
  static bool Open() { return Window().IsActiveInHierarchy(); }
  static bool PreviewShown() {
    for (const Ref<Node>& child : Window().At("RenderTexture"_path).Children()) {
      if (child->IsActive()) return true;
    }
    return false;
  }
  static std::string Info(std::string_view block) {
    return Window().At("AEImage_Info/Content"_path).At(EnginePath(block)).At<ui::Label>("Txt"_path).Text();
  }
  // Taps beside the boards until the window opens; false when the first page ends without it.
  bool UntilOpen() {
    return RunUntil([this] {
             if (Open() || State().page >= 2) return true;
             GoOn();
             return false;
           }) &&
           Open();
  }

  Shared<SceneBattleResultArgs> args;
  int before = 0;
  int after = 0;
  int raised = 0;
};

TEST_F(BondWindowTest, TheWindowShowsTheLevelsAndTheCharacterOnceItsBackLayerHasOpened) {
  ASSERT_NO_FATAL_FAILURE(Raise());
  ASSERT_NO_FATAL_FAILURE(Show(args));
  ASSERT_TRUE(UntilOpen());
  EXPECT_EQ(State().kizunaWinId, raised);
  EXPECT_EQ(State().page, 1) << "the window stands over the first page";
  EXPECT_FALSE(PreviewShown()) << "the character comes after the back layer's opening";
  ASSERT_TRUE(RunUntil([] { return PreviewShown(); }, 180));
  RunFrames(2);
  EXPECT_EQ(Window().At("AEImage_Back"_path).Require<CguiAECtrl>().GetAnimeType(), CguiAECtrl::AmimeType::LOOP)
      << "the back layer goes on from its opening to its loop";
  ASSERT_TRUE(RunUntil([] { return Window().At("AEImage_Info"_path).IsActive(); }, 600));
  EXPECT_EQ(Info("Lv_Info01"), fmt::format("Lv.<size=60>{}</size>", before));
  EXPECT_EQ(Info("Lv_Info02"), fmt::format("Lv.<size=60><color=#fb556b>{}</color></size>", after));
}

// Each tap goes one step: the information to its end, the rewards' window if there are any, then the window closes;
// only then may the first page give way to the second.
TEST_F(BondWindowTest, TapsCloseTheWindowBeforeTheBoardGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Raise());
  ASSERT_NO_FATAL_FAILURE(Show(args));
  ASSERT_TRUE(UntilOpen());
  const bool rewarded = !State().kizunaWinItem.empty();
  bool rewardsShown = false;
  int taps = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!Open()) return true;
        if (CguiOpenWindowCtrl& items = CanvasManager::HdlGetItemWindowCtrl().Window(); !items.IsIdle()) {
          rewardsShown = true;
          if (items.FinishedOpen()) Tap(items.GetNode().At("Base/Window/ButtonC"_path));
          return false;
        }
        EXPECT_EQ(State().page, 1) << "the board went on under the window, after " << taps << " taps";
        TapBeside();
        ++taps;
        return false;
      },
      3000));
  EXPECT_GE(taps, 2) << "the information first, then the closing";
  EXPECT_EQ(rewardsShown, rewarded);
  EXPECT_TRUE(rewarded) << "the sample's bond levels give rewards";
  ASSERT_TRUE(RunUntil([this] {
    if (State().page < 2) GoOn();
    return State().page == 2;
  }));
  EXPECT_FALSE(Open());
}

// A party whose bonds all stand where they stood shows no window at all.
TEST_F(BondWindowTest, NoBondRaisedOpensNoWindow) {
  ASSERT_NO_FATAL_FAILURE(Raise());
  for (std::size_t slot = 0; slot < args->kizunaLevel.size(); ++slot) {
    const Shared<CharaPackData>& chara = args->deck.deckData.at(slot);
    if (chara && !chara->IsInvalid() && chara->dynamicData) args->kizunaLevel[slot] = chara->dynamicData->kizunaLevel;
  }
  ASSERT_NO_FATAL_FAILURE(Show(args));
  EXPECT_FALSE(UntilOpen());
  EXPECT_EQ(State().page, 2);
}

}  // namespace
}  // namespace battle
