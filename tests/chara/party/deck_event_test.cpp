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
    int day;  // after the sample's noon
    int questOneId;
    bool onlyGrowth;
    int eventId;
  };
  // The veteran's server runs 風鈴祭 (1, chapter 5001) and 星燈夜 (2, chapter 5002) until the 14th, the wild release
  // 森林解放 (3, chapter 5003) from the 17th to the 20th, and the one growth event, 小苗成長營 (5, chapter 5005), from
  // the 23rd to the 26th; a quest of the main story belongs to no event. Asked for growth events only, the growth
  // event's quest has it, and the quests of the others have none.
  const Case cases[] = {
      {0, 50010101, false, 1},  {0, 50020101, false, 2}, {0, 50030101, false, 0}, {0, 10010101, false, 0},
      {0, 99999999, false, 0},  {0, 50010101, true, 0},  {8, 50030101, false, 3}, {8, 50030101, true, 0},
      {14, 50050101, false, 5}, {14, 50050101, true, 5}, {14, 50030101, true, 0}, {14, 50010101, false, 0},
  };
  for (const Case& c : cases) {
    TimeManager::SetServerStartTime(ServerTime(Noon().AddDays(c.day)));
    EXPECT_EQ(SelCharaDeckCtrl::GetEventId(c.questOneId, c.onlyGrowth), c.eventId)
        << c.questOneId << (c.onlyGrowth ? " growth only" : "") << " on day " << c.day;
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
