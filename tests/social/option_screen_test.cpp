/*
 * Drives the settings screen by its buttons and checks the three places where a choice can be
 * seen: the screen's working copy, the sound volumes and the stored options. A press changes the
 * working copy, and for a volume the sound as well. Leaving the screen sends the changes in one
 * request, and the stored options follow once it is answered. A test that changes something
 * therefore prepares the server's answer before it leaves. The last test compares the quality
 * choices with those of the first start's window.
 */
#include <gmock/gmock.h>

#include "data/user/data_manager_user_info.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/label.h"
#include "social/options/sel_option_ctrl.h"
#include "tests/support/ui/shell_test.h"

namespace {

class OptionScreen : public ShellTest {
 protected:
  OptionScreen() {
    BuildTables();
    DataManager::UpdateUserOption({});
    // Leaving the settings leads to this scene, and Leave waits for it to become the current one.
    SceneTable::Current().Add<BaseScene>(SceneName::SceneOtherMenuTop);
    screen.Init();
    screen.Setup("");
    RunFrames(15);
  }

  // The stored options, as opposed to GetCustomData, which holds the choices not yet saved.
  static UserOptionData& Live() { return *DataManager::DmUserInfo().optionData; }
  void Press(std::string_view path) { Tap(screen.GetNode().Child(0).At("All/Base"_path).At(EnginePath(path)), 3); }
  void Leave() {
    screen.OnClickReturnButton();
    ASSERT_TRUE(RunUntil([] { return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneOtherMenuTop; }));
  }

  // As a member initializer this runs before the constructor's body, so the panel exists first,
  // and Init and Setup follow once the tables and options are ready.
  SelOptionCtrl& screen =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Screen").Add<SelOptionCtrl>();
};

TEST_F(OptionScreen, ChangesAreHeardAtOnceAndKeptWhenTheServerHasThem) {
  Press("Main_Screen/Box02/Btn_Radio01");
  Press("TabGroup/Tab02");
  Press("Main_Info/Box03/Btn_Radio03");
  Press("TabGroup/Tab03");
  // The volume starts at 6 and stops at 9: three presses reach the top and the last two change
  // nothing.
  for (int i = 0; i < 5; ++i) Press("Main_Sound/Box02/Btn_Yaji_Right");
  EXPECT_FLOAT_EQ(SoundManager::GetCategoryVolume(SoundCategory::SE), 1);
  EXPECT_EQ(Live().volumeSE(), 6);

  server.Answer<OptionSetCmd>();
  Leave();
  EXPECT_EQ(Live().Quality, 2);
  EXPECT_FALSE(Live().PushNotifyGenkiZero);
  EXPECT_EQ(Live().volumeSE(), 9);
}

TEST_F(OptionScreen, AChangeThatIsTakenBackSendsNothing) {
  Press("Main_Screen/Box01/Btn_Radio02");
  EXPECT_EQ(screen.GetCustomData().DisplayDirection, 1);
  Press("Main_Screen/Box01/Btn_Radio01");
  Leave();
  // No request of any kind goes out, since what counts is the final choice and not the number of
  // presses.
  EXPECT_THAT(server.Endpoints(), testing::IsEmpty());
}

// The stored copy changes only when the server has it; what the player hears changes with each press.
TEST_F(OptionScreen, EachVolumeIsHeardAtOnce) {
  Press("TabGroup/Tab03");
  for (const auto& [box, category] : {std::pair{"Main_Sound/Box01", SoundCategory::BGM},
                                      {"Main_Sound/Box02", SoundCategory::SE},
                                      {"Main_Sound/Box03", SoundCategory::VOICE}}) {
    Press(fmt::format("{}/Btn_Yaji_Left", box));
    Press(fmt::format("{}/Btn_Yaji_Left", box));
    // Two steps down from 6 leave 4, heard as a share of the highest volume.
    EXPECT_FLOAT_EQ(SoundManager::GetCategoryVolume(category), 4.0f / UserOptionData::VolumeMax) << box;
  }
  EXPECT_EQ(Live().volumeSE(), 6);
}

// Toggle n of the mission progress option sets n, which the banner reads as every notice, cleared missions only, none.
TEST_F(OptionScreen, TheMissionProgressChoiceSendsThePlaceOfItsToggle) {
  constexpr int kMissionProgressEntry = 14;
  Press("TabGroup/Tab05");
  // Toggle 2 comes last, so 1 is the value that the request and the stored options must hold
  // below.
  for (const int toggle : {3, 1, 2}) {
    Press(fmt::format("Main_Etc/Box03/Btn_Radio0{}", toggle));
    EXPECT_EQ(screen.GetCustomData().MissionProgressNotify, toggle - 1) << toggle;
  }
  server.Answer<OptionSetCmd>();
  Leave();
  // Three presses still make a single request, because only leaving sends.
  ASSERT_EQ(server.Requests<OptionSetCmd>().size(), 1);
  EXPECT_EQ(server.Requests<OptionSetCmd>()[0].optionList.at(kMissionProgressEntry), 1);
  EXPECT_EQ(Live().MissionProgressNotify, 1);
}

// The first start's choice of quality and the settings' name each quality by one word and show them in one order,
// from the highest to the lightest, each toggle over the quality that it sets.
TEST_F(OptionScreen, TheQualitiesReadAsAtTheFirstStart) {
  struct Choice {
    float x;
    int quality;
    std::string word;
  };
  // The list is taken by value, so sorting leaves the caller's order alone. The positions are
  // dropped afterwards, as the two windows need to agree on order and not on coordinates.
  const auto leftToRight = [](std::vector<Choice> choices) {
    std::ranges::sort(choices, {}, &Choice::x);
    std::vector<std::pair<int, std::string>> read;
    for (const Choice& choice : choices) read.emplace_back(choice.quality, choice.word);
    return read;
  };
  std::vector<Choice> settings;
  for (const int toggle : {1, 2, 3}) {
    const std::string path = fmt::format("Main_Screen/Box02/Btn_Radio0{}", toggle);
    Press(path);
    Node& node = screen.GetNode().Child(0).At("All/Base"_path).At(EnginePath(path));
    // The quality is read back after the press, which ties each word to what its toggle really
    // sets.
    settings.push_back({node.GetRect().AnchoredPosition().x, screen.GetCustomData().Quality,
                        node.At<ui::Label>("BaseImage/Text"_path).Text()});
  }
  // The first start's toggles set the quality that their names say.
  Node& title = Resources::Instantiate("SceneTitle/GUI/Prefab/GUI_Title_Window", &screen.GetNode());
  std::vector<Choice> firstStart;
  for (const auto& [name, quality] : {std::pair{"Btn_High", 2}, {"Btn_Normal", 1}, {"Btn_Light", 0}}) {
    Node& node = title.At(EnginePath(fmt::format("Window_GraphicSetting/Base/Window/{}", name)));
    firstStart.push_back(
        {node.GetRect().AnchoredPosition().x, quality, node.At<ui::Label>("BaseImage/Text"_path).Text()});
  }
  EXPECT_EQ(leftToRight(settings), leftToRight(firstStart));
  // The comparison above would also pass if both windows were wrong in the same way, so the order
  // and the words are fixed here too.
  EXPECT_THAT(leftToRight(settings),
              testing::ElementsAre(testing::Pair(2, "高畫質"), testing::Pair(1, "標準"), testing::Pair(0, "輕量")));
}

}  // namespace
