#include "tools/drive/record_difference.h"

#include <gmock/gmock.h>

namespace drive {
namespace {

using testing::ElementsAreArray;

struct Case {
  const char* approved;
  const char* made;
  std::vector<std::string> told;
};

TEST(RecordDifferenceTest, SaysWhatChangedWhereAndFromWhatToWhat) {
  const char* shop =
      "scene SceneShop\n"
      "Shop/Num_Own  \"1,010,000\"\n"
      "Shop/List  rows 5\n"
      "Shop/List/Row/Txt_Name  \"橡果\"\n"
      "Shop/List/Row/Txt_Held  \"持有 86\"\n"
      "Shop/List/Row/Txt_Name  \"貝殼\"\n"
      "Shop/List/Row/Txt_Held  \"持有 86\"\n"
      "Shop/Btn_Buy  button\n";
  const Case cases[] = {
      {shop, shop, {}},
      // A label that shows another field: one line, before and after.
      {shop,
       "scene SceneShop\nShop/Num_Own  \"800\"\nShop/List  rows 5\nShop/List/Row/Txt_Name  \"橡果\"\n"
       "Shop/List/Row/Txt_Held  \"持有 86\"\nShop/List/Row/Txt_Name  \"貝殼\"\nShop/List/Row/Txt_Held  \"持有 86\"\n"
       "Shop/Btn_Buy  button\n",
       {"Shop/Num_Own: \"1,010,000\" -> \"800\""}},
      // Two rows' values swapped: each row's line is named, in the order of the screen.
      {shop,
       "scene SceneShop\nShop/Num_Own  \"1,010,000\"\nShop/List  rows 5\nShop/List/Row/Txt_Name  \"貝殼\"\n"
       "Shop/List/Row/Txt_Held  \"持有 86\"\nShop/List/Row/Txt_Name  \"橡果\"\nShop/List/Row/Txt_Held  \"持有 86\"\n"
       "Shop/Btn_Buy  button\n",
       {"Shop/List/Row/Txt_Name: \"橡果\" -> \"貝殼\"", "Shop/List/Row/Txt_Name: \"貝殼\" -> \"橡果\""}},
      // A badge that shows where it did not, a list one row shorter, a button greyed.
      {shop,
       "scene SceneShop\nShop/Num_Own  \"1,010,000\"\nShop/Badge_New  [icon_new]\nShop/List  rows 4\n"
       "Shop/List/Row/Txt_Name  \"橡果\"\nShop/List/Row/Txt_Held  \"持有 86\"\nShop/List/Row/Txt_Name  \"貝殼\"\n"
       "Shop/List/Row/Txt_Held  \"持有 86\"\nShop/Btn_Buy  button greyed\n",
       {"Shop/Badge_New: new: [icon_new]", "Shop/List: rows 5 -> rows 4", "Shop/Btn_Buy: button -> button greyed"}},
      // A balloon gone, and another screen altogether.
      {"scene SceneHome\nHome/Balloon  [balloon]\nHome/Balloon/Txt  \"有新任務\"\nHome/Btn_Quest  button\n",
       "scene SceneHome\nHome/Btn_Quest  button\n",
       {"Home/Balloon: gone: [balloon]", "Home/Balloon/Txt: gone: \"有新任務\""}},
      {"scene SceneHome\nHome/Btn_Quest  button\n",
       "scene SceneShop\nShop/Btn_Buy  button\n",
       {"scene: SceneHome -> SceneShop", "Home/Btn_Quest: gone: button", "Shop/Btn_Buy: new: button"}},
      {"", "scene SceneHome\n", {"scene: new: SceneHome"}},
      // The first of many rows gone is its own lines gone, not every later row changed.
      {"scene SceneShop\nList  rows 4\nList/Row/Txt  \"a\"\nList/Row/Txt  \"b\"\nList/Row/Txt  \"c\"\n"
       "List/Row/Txt  \"d\"\n",
       "scene SceneShop\nList  rows 3\nList/Row/Txt  \"b\"\nList/Row/Txt  \"c\"\nList/Row/Txt  \"d\"\n",
       {"List: rows 4 -> rows 3", "List/Row/Txt: gone: \"a\""}},
  };
  for (const Case& each : cases) {
    EXPECT_THAT(RecordDifference(each.approved, each.made), ElementsAreArray(each.told)) << each.made;
  }
}

}  // namespace
}  // namespace drive
