// A character's name plates, as the communication view shows them.
#include "ui/icons/chara_name_plate.h"

#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/chara/chara_pack_data.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/ui/shell_test.h"

namespace {

// Puts the memories screen on a front canvas and fills in one character by hand; a test may still
// change her before it calls Setup, which writes her data into the plate's nodes.
class CharaNamePlate : public ShellTest {
 protected:
  // The lowest rank, the present one and the highest are 2, 3 and 5, all different, so the stars
  // show which of them was used.
  CharaNamePlate() {
    Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen");
    screen = Resources::Instantiate("SceneStoryView/GUI/Prefab/GUI_Memories", panel);
    chara.staticData = MakeShared<CharaStaticData>();
    CharaStaticBase& base = chara.staticData->baseData;
    base.name = "小楓";
    base.eponymName = "小熊貓";
    base.nameEn = "Maple";
    base.rankLow = 2;
    base.rankHigh = 5;
    base.attribute = CharaDef::AttributeType::RED;
    chara.dynamicData = MakeShared<CharaDynamicData>();
    chara.dynamicData->rank = 3;
  }

  // The screen holds more than one plate, and the tests choose between Name and Name_WName.
  Node& Plate(std::string_view name) const { return screen->At("Communication/All/Left"_path).At(EnginePath(name)); }
  static std::string Text(Node& plate, std::string_view path) {
    return plate.At<ui::Label>(EnginePath(path)).PlainText();
  }
  // Full stars count 1, empty ones 2, hidden ones 0.
  static std::vector<int> Stars(Node& plate) {
    std::vector<int> stars;
    for (int star = 1; star <= 6; ++star) {
      Node& node = plate.At(EnginePath(fmt::format("StarAll/Icon_Star0{}", star)));
      const bool isFull = node.Require<ui::Image>().GetSprite() == ui::Sprite::Named("icon_star");
      // Being hidden is looked at first, so a hidden star counts 0 whatever sprite it has.
      stars.push_back(!node.IsActive() ? 0 : isFull ? 1 : 2);
    }
    return stars;
  }

  Ref<Node> screen;
  CharaPackData chara;
};

TEST_F(CharaNamePlate, ShowsTheNameKindAndTheRankAmongTheStarsThatTheCharacterCanReach) {
  const CharaWindowCtrl::GUI::Name plate(views::EnginePart(Plate("Name")));
  // Hidden beforehand, so that the check for an active node proves that Setup shows the plate.
  plate.baseObj->SetActive(false);
  plate.Setup(chara, false);
  Node& node = Plate("Name");
  EXPECT_TRUE(node.IsActive());
  EXPECT_EQ(std::tuple(Text(node, "Txt_Name"), Text(node, "Txt_Kind"), Text(node, "Txt_Name_EG")),
            std::tuple("小楓", "小熊貓", "Maple"));
  EXPECT_EQ(node.At<ui::Image>("Icon_Atr"_path).GetSprite(), ui::Sprite::Named("icon_atr_r"));
  // Rank 3 of at most 5 gives three full stars and two empty ones, and hides the sixth. With true
  // as the second argument the lowest rank 2 takes the place of 3, which leaves two full and three
  // empty.
  EXPECT_THAT(Stars(node), testing::ElementsAre(1, 1, 1, 2, 2, 0));
  // As first obtained.
  plate.Setup(chara, true);
  EXPECT_THAT(Stars(node), testing::ElementsAre(1, 1, 2, 2, 2, 0));
}

// Only the two ends of the text are fixed, not what stands between them; the last check makes sure
// that no Param is left in it.
TEST_F(CharaNamePlate, ANicknameComesBeforeTheName) {
  chara.staticData->baseData.NickName = "偵察隊長";
  const CharaWindowCtrl::GUI::Name plate(views::EnginePart(Plate("Name_WName")));
  plate.Setup(chara, false);
  const std::string shown = Text(Plate("Name_WName"), "Txt_Name");
  EXPECT_THAT(shown, testing::StartsWith("偵察隊長"));
  EXPECT_THAT(shown, testing::EndsWith("小楓"));
  EXPECT_THAT(shown, testing::Not(testing::HasSubstr("Param")));
}

}  // namespace
