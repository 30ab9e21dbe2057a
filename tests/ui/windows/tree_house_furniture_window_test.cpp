/*
 * Checks the texts that the furniture window makes out of one master row, without opening a
 * window. Each case builds a piece in memory and compares the fields that TextsOf returns for it.
 * A missing number shows as a dash, and a tune takes the place of the number of players.
 */
#include <gtest/gtest.h>

#include "ui/windows/furniture/tree_house_furniture_window_ctrl.h"

namespace {

using Category = TreeHouseFurnitureStatic::Category;
using Texts = TreeHouseFurnitureWindowCtrl::Texts;

// The id and the bonus of 15 are the same for every piece, so each case names just what differs.
TreeHouseFurnitureStatic Piece(Category category, int sizeX, int sizeY, int height, int goods, int players,
                               std::string tune = "", std::string tuneFile = "") {
  MstMasterRoomFurnitureData row{.id = 600001};
  row.categoryMain = ToInt(category);
  row.sizeX = sizeX;
  row.sizeY = sizeY;
  row.sizeHeightOrDepth = height;
  row.locatorGoods = goods;
  row.charaCountReaction = players;
  row.kizunaBonusWeight = 15;
  row.bgmName = std::move(tune);
  row.bgmFilepath = std::move(tuneFile);
  return TreeHouseFurnitureStatic(MakeShared<MstMasterRoomFurnitureData>(row));
}

TEST(FurnitureWindowTexts, EachKindShowsItsSetAndItsNumbersOrADash) {
  struct Case {
    TreeHouseFurnitureStatic piece;
    bool set02;
    std::string title, mass, height, goods, playTitle, playNum;
  };
  // The area needs both sides: 4 by 0 and 0 by 4 each give a dash. Three players read as a range
  // from two, while one or two stand alone.
  const Case cases[] = {
      {Piece(Category::LARGE_FURNITURE, 2, 3, 4, 0, 3), false, "高度", "2×3", "4", "-", "可遊玩人數", "2～3人"},
      {Piece(Category::STAND, 2, 2, 1, 4, 1), true, "高度", "2×2", "1", "4", "可遊玩人數", "1人"},
      {Piece(Category::WALL_HANGINGS, 4, 0, 0, 0, 0), false, "占地面積", "-", "-", "-", "可遊玩人數", "-"},
      {Piece(Category::RUG, 0, 4, 1, 2, 2), false, "高度", "-", "1", "2", "可遊玩人數", "2人"},
      {Piece(Category::GENERAL_MERCHANDISE, 1, 1, 1, 0, 2, "林間小調", "Sound/BGM/room_02"), false, "高度", "1×1", "1",
       "-", "追加樂曲", "林間小調"},
  };
  for (const Case& item : cases) {
    const Texts texts = TreeHouseFurnitureWindowCtrl::TextsOf(item.piece);
    EXPECT_EQ(texts.set02, item.set02) << item.mass;
    EXPECT_EQ(texts.heightOrDepthTitle, item.title);
    EXPECT_EQ(texts.mass, item.mass);
    EXPECT_EQ(texts.heightOrDepth, item.height);
    EXPECT_EQ(texts.goodsNum, item.goods);
    EXPECT_EQ(texts.playTitle, item.playTitle);
    EXPECT_EQ(texts.playNum, item.playNum);
    EXPECT_EQ(texts.playNumFontSize, std::nullopt);
    EXPECT_EQ(texts.bonus, "15");
  }
}

TEST(FurnitureWindowTexts, ATuneNameLongerThanTwentyLettersIsDrawnSmaller) {
  const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
  EXPECT_EQ(TreeHouseFurnitureWindowCtrl::TextsOf(Piece(Category::LARGE_FURNITURE, 1, 1, 1, 0, 0, twenty, "a"))
                .playNumFontSize,
            std::nullopt);
  // Twenty-five letters get size 23, while exactly twenty keep the usual size. Each letter takes
  // three bytes in UTF-8, so a count of bytes would fail the first check.
  EXPECT_EQ(
      TreeHouseFurnitureWindowCtrl::TextsOf(Piece(Category::LARGE_FURNITURE, 1, 1, 1, 0, 0, twenty + "一二三四五", "a"))
          .playNumFontSize,
      23);
  // A tune without its file is no tune.
  EXPECT_EQ(TreeHouseFurnitureWindowCtrl::TextsOf(Piece(Category::LARGE_FURNITURE, 1, 1, 1, 0, 0, twenty)).playTitle,
            "可遊玩人數");
}

}  // namespace
