// The party editor over the sample world's veteran: the event whose bonuses a party's icons show, the one of the
// quest's chapter, and the faces that its slots show.
#include "chara/party/sel_chara_deck_ctrl.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/deck/data_manager_deck.h"
#include "engine/ui/raw_image.h"
#include "tests/support/ui/icon_test.h"
#include "ui/icons/icon_chara_ctrl.h"

namespace {

class DeckEventTest : public IconTest {};

TEST_F(DeckEventTest, TheEventOfAQuestIsTheOneOfItsChapter) {
  struct Case {
    int questOneId;
    bool onlyGrowth;
    int eventId;
  };
  // 風鈴祭 (1) holds chapter 5001 and 星燈夜 (2) chapter 5002; a quest of the main story belongs to no event; only the
  // wild release 森林解放 (3) is a growth event, and 風鈴祭's quests are none of its.
  const Case cases[] = {
      {50010101, false, 1}, {50020101, false, 2}, {10010101, false, 0}, {50010101, true, 0}, {99999999, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SelCharaDeckCtrl::GetEventId(c.questOneId, c.onlyGrowth), c.eventId)
        << c.questOneId << (c.onlyGrowth ? " growth only" : "");
  }
}

// A member's slot shows the face that the player chose for her, not her first one.
TEST_F(DeckEventTest, AMembersSlotShowsHerChosenFace) {
  auto& editor = static_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck());
  editor.Setup({.callScene = SceneName::SceneCharaEdit}, -1);
  editor.SetActive(true, true);
  RunFrames(15);
  const int member = editor.currentDeckClone->charaIdList.at(0);
  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(member);
  ASSERT_TRUE(chara);
  chara->dynamicData->selectFaceIconId = 3;
  editor.SetActive(false, true);
  RunFrames(15);
  editor.Setup({.callScene = SceneName::SceneCharaEdit}, -1);
  editor.SetActive(true, true);
  const IconCharaCtrl& icon = *editor.guiData->charaDeck.iconCharaPacks.at(0).iconChara->iconCharaSet.iconCharaCtrl;
  const ui::RawImage& face = icon.Gui().texChara->GetRawImage();
  ASSERT_TRUE(
      RunUntil([&face] { return face.GetTexture() != nullptr && face.GetTexture()->name.ends_with("_03"); }, 300))
      << (face.GetTexture() ? face.GetTexture()->name : "no picture");
  EXPECT_TRUE(chara->dynamicData->IconName().ends_with("/" + face.GetTexture()->name));
}

}  // namespace
