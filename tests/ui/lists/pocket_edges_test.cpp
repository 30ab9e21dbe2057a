// The photo pocket steps that a character's icon tells in the character lists, at none, one, one short of the most that
// her table opens and the most, as the character list answers them: the number in the usual colour, and in the colour
// of the most once it is reached.
#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "tests/support/ui/icon_test.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/lists/chara_list_rows.h"

namespace {

using SortType = SortFilterDefine::SortType;

class PocketEdgesTest : public IconTest {
 protected:
  // As the friends' stories build a row of three icon buttons, kept with the row.
  Node& Row() {
    Node& row = Resources::Instantiate("SceneQuest/GUI/Prefab/CharaStoryRow", panel);
    rows.Start(row, "SceneCharaEdit/GUI/Prefab/CharaGrow_Btn_CharaSelect", 3,
               Unowned([](const Shared<CharaPackData>&) {}));
    RunFrames();
    return row;
  }

  CharaUtil::CharaRows rows;
};

struct PocketShown {
  bool operator==(const PocketShown&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const PocketShown& shown) {
    if (!shown.shown) return out << "hidden";
    return out << '"' << shown.number << '"' << (shown.most ? " as the most" : "");
  }

  bool shown = false;
  std::string number;
  bool most = false;
};

TEST_F(PocketEdgesTest, TheIconTellsTheStepsFromNoneToTheMostInTheMostsColour) {
  const Shared<CharaPackData> her = DataManager::DmChara().GetUserCharaMap().begin()->second;
  const int most = DataManager::DmServerMst().StaticCharaPpDataMap.at(her->staticData->baseData.ppId)->PpStepMax;
  ASSERT_GT(most, 2);
  Node& row = Row();
  Node& label = Node::CreatePanel("Txt_CharaSelect", panel);
  const auto shownAt = [&](int steps) {
    DataManager::DmChara().UpdateUserDataByServer(
        {{.chara_id = her->id, .level = 1, .rank = 1, .photo_frame_step = steps}});
    const std::vector<Shared<CharaPackData>> owned = {DataManager::DmChara().GetUserCharaMap().at(her->id)};
    CharaUtil::OnUpdateChara(0, row, rows, owned, {}, SortType::LEVEL, label, false);
    RunFrames();
    Node& badge = rows.Of(row)[0]->Gui().imgMarkPhotoPocketLevel->GetNode();
    if (!badge.IsActiveInHierarchy()) return PocketShown{};
    const ui::Label& number = badge.At<ui::Label>("Num"_path);
    return PocketShown{.shown = true, .number = number.Text(), .most = number.GetColor() != Color::White()};
  };
  const struct {
    int steps;
    PocketShown shown;
  } edges[] = {{0, {true, "0", false}},
               {1, {true, "1", false}},
               {most - 1, {true, std::to_string(most - 1), false}},
               {most, {true, std::to_string(most), true}}};
  for (const auto& [steps, shown] : edges) EXPECT_EQ(shownAt(steps), shown) << steps << " steps";
}

}  // namespace
