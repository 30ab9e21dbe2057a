// The gacha top's counts at their edges: the pulls counted toward a gacha's ceiling, from none to one short of it, as
// the gacha list answers them, on a ceiling of a hundred pulls and of one; a gacha without a ceiling shows no count.
#include "data/gacha/data_manager_gacha.h"
#include "data/mst/mst_gacha.h"
#include "engine/scene/engine_path.h"
#include "gacha/sel_gacha_ctrl.h"
#include "net/protocol/gacha.h"
#include "tests/support/data/gacha_rows.h"
#include "tests/support/ui/shell_test.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

constexpr int kCeiling = 100;

// Gacha 1 with a ceiling of a hundred pulls, gacha 2 without one, gacha 3 with a ceiling at its first pull; each of a
// group of its own, whose ids differ.
class GachaCountEdgesTest : public ShellTest {
 protected:
  GachaCountEdgesTest() {
    for (const auto& [id, ceiling] : {std::pair{1, kCeiling}, {2, 0}, {3, 1}}) {
      AddRows<MstGachaData>({EveryDayGacha({.gachaId = id,
                                            .gachaCategory = 1,
                                            .gachaName = "流星雨招待",
                                            .gachaGroupId = id * 10,
                                            .highLimit = ceiling,
                                            .endDatetime = TimeInDays(30)})});
      AddRows<MstGachaTypeData>({{.gachaId = id, .gachaType = 1, .lotTime = 1, .useItemId = 30100}});
    }
    BuildTables();
  }

  // The top, on the list's answer of that gacha with its pulls counted so far; nothing when no count is shown.
  std::optional<std::string> CountShown(int gacha, int counted) {
    server.Answer<GachaCmd>({.gachas = {ORVFW::HttpRequest::Protocol::Gacha{
                                 .gacha_id = gacha, .gacha_type = 1, .ceiling_count = counted}}});
    DataManager::DmGacha().RequestGetGachaList();
    EXPECT_TRUE(Answered());
    Node& node = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "Top");
    SelGachaCtrl& top = node.Add<SelGachaCtrl>();
    top.Init();
    top.Setup(nullptr);
    top.SetupGachaData();
    RunFrames(15);
    const Ref<Node> ceiling = node.FindDescendant("Ceiling"_path);
    std::optional<std::string> shown;
    if (ceiling && ceiling->IsActiveInHierarchy()) shown = ceiling->At<CguiTextCtrl>("Txt"_path).Text();
    node.Destroy();
    RunFrames(2);
    return shown;
  }
};

TEST_F(GachaCountEdgesTest, TheCeilingsCountShowsFromNoneToOneShortOfIt) {
  const struct {
    int gacha;
    int counted;
    std::optional<std::string> shown;
  } edges[] = {{1, 0, "離確定獲得★4\n<size=24>0/100</size>"},
               {1, 1, "離確定獲得★4\n<size=24>1/100</size>"},
               {1, kCeiling - 1, "離確定獲得★4\n<size=24>99/100</size>"},
               {3, 0, "離確定獲得★4\n<size=24>0/1</size>"},
               {2, 0, std::nullopt},
               {2, 1, std::nullopt}};
  for (const auto& [gacha, counted, shown] : edges)
    EXPECT_EQ(CountShown(gacha, counted), shown) << "gacha " << gacha << " at " << counted;
}

}  // namespace
