// The gacha's windows, filled as the gacha screen fills them, keep their frames on the screen and their texts in their
// boxes on a usual, a square and a wide screen: every tab of the rate window for an ordinary gacha, a step of a chain
// and a box, the box window and the step-up window. With QUORREL_PICTURES set to a folder, each is kept as a picture
// there.
#include "engine/scene/engine_path.h"
#include "tests/gacha/windows/gacha_window_world.h"
#include "tests/support/ui/window_look.h"

namespace {

class GachaWindowGallery : public window_look::GalleryOf<GachaWindowWorld> {
 protected:
  void SetUp() override {
    NameTheFriends();
    GalleryOf::SetUp();
  }

  // Every tab that shows, picked by a tap.
  void LookAtEveryTab(std::string_view name) {
    static constexpr const char* kTabs[] = {"rate", "friends", "photos", "furniture", "items", "bonus"};
    const auto& tabs = RatesGui().TabGroup->Tabs();
    for (int tab = 0; tab < Count(tabs); ++tab) {
      if (!tabs.at(tab)->GetNode().IsActive()) continue;
      Tap(tabs.at(tab)->GetNode());
      EXPECT_EQ(ToInt(Rates().CurrentTab()), tab);
      Look(RatesGui().InBase->At("Window"_path), fmt::format("{}-{}", name, kTabs[tab]));
    }
  }

  void CloseRates() {
    Tap(RatesGui().BtnClose->GetNode());
    ASSERT_TRUE(RunUntil([] { return Rates().GetSequence() == Sequence::INACTIVE; }));
  }

  const char* pictures_ = std::getenv("QUORREL_PICTURES");
};

TEST_P(GachaWindowGallery, EveryTabOfTheRateWindowFits) {
  ASSERT_NO_FATAL_FAILURE(OpenRates(kGacha, FullAnswer()));
  LookAtEveryTab("rates");
  ASSERT_NO_FATAL_FAILURE(CloseRates());

  ASSERT_NO_FATAL_FAILURE(OpenRates(kFirstStep));
  LookAtEveryTab("rates-step");
  ASSERT_NO_FATAL_FAILURE(CloseRates());

  ASSERT_NO_FATAL_FAILURE(OpenRates(kBox, BoxAnswer()));
  LookAtEveryTab("rates-box");
}

TEST_P(GachaWindowGallery, TheBoxWindowFits) {
  GachaWindowBoxInfoCtrl& box = CanvasManager::HdlGachaWindowBoxInfoCtrl();
  Fetch(kBox, BoxAnswer());
  box.Open(Gachas().GetGachaStaticData(kBox), nullptr, nullptr);
  ASSERT_TRUE(RunUntil([&box] { return box.IsWindowOpen() && !box.IsMoving(); }));
  Look(box.Gui()->InBase->At("Window"_path), "box");
}

TEST_P(GachaWindowGallery, TheStepWindowFits) {
  GachaWindowStepInfoCtrl& step = CanvasManager::HdlGachaWindowStepInfoCtrl();
  step.Open(Gachas().GetGachaStaticData(kFirstStep), nullptr, nullptr);
  CguiOpenWindowCtrl& window = *step.Gui()->baseWindow;
  ASSERT_TRUE(RunUntil([&window] { return window.FinishedOpen(); }));
  Look(*window.m_WindowRectTransform, "step");
}

// The sample world's first gacha, with its friends' and photos' own pictures, as the sandbox publishes its rates.
class SampleGachaGallery : public window_look::Gallery {
 protected:
  static constexpr int kSampleGacha = 1;
  static GachaWindowInfoCtrl& Rates() { return CanvasManager::HdlGachaWindowInfoCtrl(); }

  RoutineHost routines;
};

TEST_P(SampleGachaGallery, EveryTabOfTheSampleGachaFits) {
  DataManager::DmGacha().RequestActionRateView(kSampleGacha);
  const auto pack =
      MakeShared<GachaPackData>(GachaPackData{kSampleGacha, DataManager::DmGacha().GetGachaStaticData(kSampleGacha)});
  routines.Start(Rates().Open(pack, nullptr));
  ASSERT_TRUE(RunUntil([] { return Rates().GetSequence() == GachaWindowInfoCtrl::Sequence::ACTIVE; }));
  static constexpr const char* kTabs[] = {"rate", "friends", "photos", "furniture", "items", "bonus"};
  const auto& tabs = Rates().Gui()->TabGroup->Tabs();
  for (int tab = 0; tab < Count(tabs); ++tab) {
    if (!tabs.at(tab)->GetNode().IsActive()) continue;
    Tap(tabs.at(tab)->GetNode());
    Node& window = Rates().Gui()->InBase->At("Window"_path);
    ASSERT_TRUE(RunUntil([&window] {
      return std::ranges::none_of(window.GetAllInChildren<CguiRawImageCtrl>(),
                                  [](const auto& picture) { return picture->IsLoading(); });
    }));
    Look(window, fmt::format("sample-rates-{}", kTabs[tab]));
  }
}

// The step window shows the banner of the sample's chain, a picture that the sample serves.
TEST_P(SampleGachaGallery, TheStepWindowShowsTheChainsBanner) {
  constexpr int kChainsFirstStep = 3;
  GachaWindowStepInfoCtrl& step = CanvasManager::HdlGachaWindowStepInfoCtrl();
  step.Open(DataManager::DmGacha().GetGachaStaticData(kChainsFirstStep), nullptr, nullptr);
  CguiOpenWindowCtrl& window = *step.Gui()->baseWindow;
  const CguiRawImageCtrl& banner = *step.Gui()->BannerTexture;
  ASSERT_TRUE(RunUntil([&] { return window.FinishedOpen() && !banner.IsLoading(); }));
  EXPECT_TRUE(banner.GetRawImage().GetTexture()) << "the banner shows";
  Look(window, "sample-step");
}

INSTANTIATE_TEST_SUITE_P(Screens, SampleGachaGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

INSTANTIATE_TEST_SUITE_P(Screens, GachaWindowGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

}  // namespace
