// The buff row's controller on its built-in template: a row that the list binds anew keeps no size of an earlier
// entry.
#include "battle/view/info/buff_row.h"

#include <gmock/gmock.h>

#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "tests/support/ui/shell_test.h"

namespace battle {
namespace {

using enum CharaDef::ActionBuffType;

// Binds one buff row several times in succession and reads the labels and icons of its node, to
// show that each Show replaces what the previous entry left. The row and the info label both refer
// to the one instantiated node, so it has to be declared before them.
class BuffRowTest : public ShellTest {
 protected:
  Ref<Node> node = Resources::Instantiate("SceneBattle/GUI/Prefab/Battle_InfoBuffRow");
  InfoBuffRow row{*node};
  ui::Label& info = node->At<ui::Label>("Txt_Info"_path);
};

TEST_F(BuffRowTest, ALongDescriptionTakesTheSmallSizeAndAShortOneGetsItsRangeBack) {
  // A copy taken before the first Show, as the template's own size range is what a later entry
  // must get back.
  const ui::TextStyle before = info.Style();
  row.Show(InfoBuffLook({.typ = BUFF_INVALID}));
  EXPECT_EQ(info.Style().minSize, InfoBuffRow::kSmallSize);
  EXPECT_EQ(info.Style().maxSize, InfoBuffRow::kSmallSize);
  row.Show(InfoBuffLook({.typ = POISON, .turn = 2}));
  EXPECT_EQ(info.Style().minSize, before.minSize);
  EXPECT_EQ(info.Style().maxSize, before.maxSize);
  EXPECT_EQ(info.Text(), "該回合結束時將受到傷害");
  EXPECT_EQ(node->At<ui::Label>("Txt_Turn"_path).Text(), "剩餘\n<size=28>2</size>\n回合");
}

TEST_F(BuffRowTest, TheIconSlotShowsTheEntrysIconArrowAndCount) {
  // For this type updw goes to the count, here 3, and the arrow stays off.
  row.Show(InfoBuffLook({.typ = REFLECT, .updw = 3, .turn = 0}));
  EXPECT_TRUE(node->At("Icon_Status/Battle_StatusIcon/Icon"_path).IsActive());
  EXPECT_FALSE(node->At("Icon_Status/Battle_StatusIcon/Img_UpDown"_path).IsActive());
  EXPECT_EQ(node->At<CguiTextCtrl>("Icon_Status/Battle_StatusIcon/Count_Num"_path).Text(), "3");
  // The empty entry follows a filled one, so a leftover icon or name would show up here.
  row.Show(InfoBuffLook(EmptyInfoBuff()));
  EXPECT_FALSE(node->At("Icon_Status/Battle_StatusIcon/Icon"_path).IsActive());
  EXPECT_EQ(node->At<ui::Label>("Txt_BattleStatus"_path).Text(), "");
}

}  // namespace
}  // namespace battle
