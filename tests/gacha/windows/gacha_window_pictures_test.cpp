// The gacha's rate window over the sample world's first gacha, whose friends and photos bring their pictures from the
// sandbox: its rows shown again while their pictures still load, as a step of a chain or a second opening does.
#include "data/gacha/data_manager_gacha.h"
#include "gacha/windows/gacha_window_info_ctrl.h"
#include "tests/support/ui/icon_test.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

namespace {

class GachaWindowPictures : public IconTest {
 protected:
  static constexpr int kSampleGacha = 1;
  static GachaWindowInfoCtrl& Rates() { return CanvasManager::HdlGachaWindowInfoCtrl(); }

  // The pictures of the window that have not come yet.
  static int Loading() {
    const std::vector<Ref<CguiRawImageCtrl>> pictures =
        Rates().GetNode().GetAllInChildren<CguiRawImageCtrl>(Search::kAll);
    return static_cast<int>(std::ranges::count_if(pictures, [](const auto& picture) { return picture->IsLoading(); }));
  }

  void Open() {
    DataManager::DmGacha().RequestActionRateView(kSampleGacha);
    const auto pack =
        MakeShared<GachaPackData>(GachaPackData{kSampleGacha, DataManager::DmGacha().GetGachaStaticData(kSampleGacha)});
    routines.Start(Rates().Open(pack, nullptr));
  }

  RoutineHost routines;
};

// The rows of a window shown again (a step of a chain, or the same gacha) replace the rows that it showed, and those
// of a page not shown were never made active: their pictures still on their way have nowhere to go once they come.
// Shown again at each frame of the first showing's loads in turn, so that rows go with their pictures still loading.
TEST_F(GachaWindowPictures, RowsReplacedWhileTheirPicturesLoadTakeTheLoadsAlong) {
  int replacedLoading = 0;
  for (int frames = 1; frames <= 6; ++frames) {
    SCOPED_TRACE(frames);
    Open();
    RunFrames(frames);
    if (Loading() > 0) ++replacedLoading;
    Open();
    ASSERT_TRUE(RunUntil([] { return Loading() == 0; }));
    routines.StopAll();
  }
  EXPECT_GT(replacedLoading, 0) << "no rows went with their pictures loading";

  const std::vector<Ref<CguiRawImageCtrl>> pictures =
      Rates().GetNode().GetAllInChildren<CguiRawImageCtrl>(Search::kAll);
  EXPECT_TRUE(std::ranges::any_of(pictures, [](const auto& picture) {
    return picture->GetNode().Name() == "Texture" && picture->GetRawImage().GetTexture();
  })) << "the pictures of the rows shown last show";
}

}  // namespace
