/*
 * Writes path and value lines as record text, compares it with the exact layout, and reads it back
 * to the same lines, so that writer and reader stay on one format.
 */
#include "tools/drive/record.h"

#include <gmock/gmock.h>

namespace drive {
namespace {

using testing::ElementsAreArray;

TEST(RecordTest, AWrittenRecordIndentsWhatALineSharesWithTheOneAboveAndReadsBackWhole) {
  const std::vector<RecordLine> lines = {
      {"scene", "SceneShop"},
      {"Front/Shop/Window/Title/Txt", "\"錢錢雜貨店\""},
      {"Front/Shop/Window/Title/Txt/Icon", "[icon_item_30101]"},
      {"Front/Shop/Window/Own/Num_Own", "\"1,010,000\""},
      {"Front/Shop/Window/List", "rows 5"},
      {"Front/Shop/Window/List", "[cmn_round]"},
      {"Front/Shop/Window/List/Row/Txt", "\"a\""},
      {"Front/Shop/Window/List/Row/Txt", "\"b\""},
      {"System/Menu/Btn_Home", "button greyed"},
      {"Shop", "[bg]"},
  };
  // Each leading path part shared with the line above becomes two spaces, but the last part is
  // still written: the second List shares all four of its parts, yet is indented by three, six
  // spaces.
  const std::string written = WrittenRecord(lines);
  EXPECT_EQ(written,
            "scene SceneShop\n"
            "Front/Shop/Window/Title/Txt  \"錢錢雜貨店\"\n"
            "          Icon  [icon_item_30101]\n"
            "      Own/Num_Own  \"1,010,000\"\n"
            "      List  rows 5\n"
            "      List  [cmn_round]\n"
            "        Row/Txt  \"a\"\n"
            "          Txt  \"b\"\n"
            "System/Menu/Btn_Home  button greyed\n"
            "Shop  [bg]\n");
  EXPECT_THAT(ReadRecord(written), ElementsAreArray(lines));
}

}  // namespace
}  // namespace drive
