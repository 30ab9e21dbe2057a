#include <gmock/gmock.h>

#include "core/animation/ex_animator.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/image.h"
#include "render/chara/chara_model_handle.h"
#include "tests/story/player/story_host.h"

namespace {

// Two on the stage; 小楓 is introduced with a kind of her own on orange, then they go on.
constexpr const char* kIntroduce = R"({
  "charaDatas": [{"model": "ch_0001_a", "name": "小楓"}, {"model": "ch_0004_a", "name": "波波"}],
  "rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_beach_day", "", ""]},
    {"mType": "INITIALISE", "arrayNum": 2, "ID": [0, 1], "mCharaPosition": [1, 3], "mCharaMove": [6, 6],
     "mModelMotion": [0, 0], "mModelFaceId": ["INVALID", "INVALID"], "mCharaEffect": [0, 0], "mCharaFaceRot": [false, false]},
    {"mType": "TITLE", "mStrParams": ["漂流海灘", "", ""]},
    {"mType": "INTRODUCE", "mSerifCharaID": 0, "mStrParams": ["#ffab2e::愛看地圖的小熊貓", "", ""],
     "mIntParams": [0, 0, 1, 0, 0], "arrayNum": 1, "ID": [0], "mModelMotion": ["JOY"], "mModelFaceId": ["INVALID"],
     "mIdleFaceId": ["INVALID"]},
    {"mType": "WINDOW", "mStrParams": ["img_letter", "", ""]},
    {"mType": "SERIF", "mSerifCharaID": 1, "mStrParams": ["歡迎你！", "", ""]}
  ]})";

class ScenarioProductionsTest : public StoryHost {
 protected:
  ScenarioTelopView Caption() { return ScenarioTelopView(Player().GetNode().At("root/GUIRoot/Auth_Telop_Ftont"_path)); }
  CharaModelHandle& Model(int index) {
    return Player().GetNode().At("root/Model"_path).Children().at(index)->Require<CharaModelHandle>();
  }
  std::string Title() { return Gui().Txt_Location->GetLabel().PlainText(); }
};

TEST_F(ScenarioProductionsTest, ShowsTheLocationIntroducesAFriendAndShowsAPicture) {
  Publish("Test/Introduce", kIntroduce);
  Play("Test/Introduce");
  ASSERT_TRUE(RunUntil([&] { return Shows(Gui().mTitleObj->GetNode()); }));
  EXPECT_EQ(Title(), "漂流海灘");
  ASSERT_TRUE(RunUntil([&] { return !Shows(Gui().mTitleObj->GetNode()); }, 120)) << "the title goes once played";

  // The others fade away, the caption comes, and it waits for a tap.
  ASSERT_TRUE(RunUntil([&] { return Shows(Caption().nameTelop->GetNode()); }, 60));
  RunFrames(20);
  EXPECT_EQ(Caption().Txt_CharaName->Text(), "【小楓】") << "no character record: the cast's own name";
  EXPECT_EQ(Caption().Txt_CharaKind->Text(), "愛看地圖的小熊貓");
  EXPECT_EQ(Caption().Img_No->GetColor(), Color(1, 0, 0, 1)) << "no colour text and the index of red";
  EXPECT_FALSE(Model(1).IsDisp()) << "波波 stepped aside";
  EXPECT_TRUE(Model(0).IsDisp());
  RunFrames(60);
  EXPECT_TRUE(Shows(Caption().nameTelop->GetNode())) << "until a tap";
  TapStage();
  ASSERT_TRUE(RunUntil([&] { return !Shows(Caption().nameTelop->GetNode()); }, 60));
  EXPECT_TRUE(Model(1).IsDisp()) << "everyone is back";

  // The small window holds its picture until a tap.
  ASSERT_TRUE(RunUntil([&] { return Shows(Gui().mKomado->GetNode()); }, 30));
  RunFrames(30);
  EXPECT_TRUE(Shows(Gui().mKomado->GetNode()));
  TapStage();
  ASSERT_TRUE(RunUntil([&] { return Line() == "歡迎你！"; }, 60));
  EXPECT_FALSE(Shows(Gui().mKomado->GetNode()));
}

TEST_F(ScenarioProductionsTest, TheIntroducedFriendGoesBackToHerPlaceAsTheCaptionPlaysItsWayOut) {
  Publish("Test/Introduce", kIntroduce);
  Play("Test/Introduce");
  ASSERT_TRUE(RunUntil([&] { return Shows(Gui().mTitleObj->GetNode()); }));
  const Node& friendNode = Model(0).GetNode();
  const Vec3 place = friendNode.LocalPosition();
  ASSERT_TRUE(RunUntil([&] { return Shows(Caption().nameTelop->GetNode()); }, 180));
  RunFrames(20);
  ASSERT_NE(friendNode.LocalPosition(), place) << "she stands in the middle while introduced";
  TapStage();
  ASSERT_TRUE(RunUntil([&] { return Caption().nameTelop->ExIsCurrent(ExCguiStatus::END); }, 60));
  EXPECT_TRUE(Shows(Caption().nameTelop->GetNode())) << "the caption leaves by its clip";
  EXPECT_EQ(friendNode.LocalPosition(), place);
  ASSERT_TRUE(RunUntil([&] { return !Shows(Caption().nameTelop->GetNode()); }, 60));
}

TEST_F(ScenarioProductionsTest, PlaysAMovieOverTheStoryAndGoesOnWhenItEnds) {
  Publish("Test/Movie", R"({"rowDatas": [
    {"mType": "BACKGROUND", "mStrParams": ["bg_black", "", ""]},
    {"mType": "SPECIAL_MOVIE", "mStrParams": ["Movie_Memories_01", "", ""]},
    {"mType": "SERIF", "mStrParams": ["看完了。", "", ""]}]})");
  Play("Test/Movie");
  ASSERT_TRUE(RunUntil([&] { return Player().GetNode().Find("root/GUIRoot/movie"_path); }, 10));
  RunFrames(60);
  EXPECT_TRUE(Player().GetNode().Find("root/GUIRoot/movie"_path)) << "a movie of several seconds";
  EXPECT_TRUE(Line().empty());
  ASSERT_TRUE(RunUntil([&] { return Line() == "看完了。"; }, 30 * 60));
  EXPECT_FALSE(Player().GetNode().Find("root/GUIRoot/movie"_path)) << "the movie's picture went with it";
}

}  // namespace
