// The rows of three character icons, owned characters first and those still to meet after them, on the friends'
// stories' own row template; and the photo pocket steps that an icon of the rows tells, at their edges.
#include "ui/lists/chara_list_rows.h"

#include "core/upcall.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/detail_param_setting.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "tests/support/ui/icon_test.h"
#include "ui/icons/detail_windows.h"
#include "ui/icons/icon_chara_ctrl.h"

namespace {

using SortType = SortFilterDefine::SortType;

class CharaListRowsTest : public IconTest {
 protected:
  // As the friends' stories build a row: three of their icon buttons, kept with the row.
  Node& Row() {
    Node& row = Resources::Instantiate("SceneQuest/GUI/Prefab/CharaStoryRow", panel);
    rows.Start(row, "SceneCharaEdit/GUI/Prefab/CharaGrow_Btn_CharaSelect", 3,
               Unowned([](const Shared<CharaPackData>&) {}));
    RunFrames();
    return row;
  }
  int IdAt(Node& row, int column) const {
    const auto& pack = rows.Of(row)[column]->charaPackData;
    return pack ? pack->id : 0;
  }
  static float TopPadding(Node& row) { return row.Require<ui::LayoutGroup>().padding[1]; }

  CharaUtil::CharaRows rows;
};

TEST_F(CharaListRowsTest, TheCharactersStillToMeetBeginANewRowThatSitsLowerAndCarriesTheLabel) {
  // Four owned, padded to six with empty packs, and two still to meet.
  std::vector<Shared<CharaPackData>> owned;
  for (const auto& [id, pack] : DataManager::DmChara().GetUserCharaMap()) {
    if (owned.size() < 4) owned.push_back(pack);
  }
  owned.push_back(CharaPackData::MakeInvalid());
  owned.push_back(CharaPackData::MakeInvalid());
  const std::vector<Shared<CharaStaticData>> notOwned = {DataManager::DmChara().GetCharaStaticData(2),
                                                         DataManager::DmChara().GetCharaStaticData(8)};
  Node& label = Node::CreatePanel("Txt_CharaSelect", panel);
  CharaUtil::SetupRectTransformOutScreenRange(label, -1000, 84);
  EXPECT_EQ(label.GetRect().Layout().anchoredPosition, Vec2(-1000, 84));

  Node& row = Row();
  struct Case {
    int index;
    std::array<int, 3> ids;
    float padding;
  };
  const std::vector<Case> cases = {{0, {owned[0]->id, owned[1]->id, owned[2]->id}, 0},
                                   {1, {owned[3]->id, 0, 0}, 0},
                                   {2, {2, 8, 0}, CharaUtil::SCROLL_ITEM_ADD_SIZE}};
  for (const auto& c : cases) {
    CharaUtil::OnUpdateChara(c.index, row, rows, owned, notOwned, SortType::LEVEL, label, true);
    EXPECT_EQ((std::array{IdAt(row, 0), IdAt(row, 1), IdAt(row, 2)}), c.ids) << c.index;
    EXPECT_EQ(TopPadding(row), c.padding) << c.index;
  }
  EXPECT_EQ(label.RawParent(), &rows.Of(row)[0]->GetNode());
  EXPECT_TRUE(label.IsActive());
  // The same row object reused for an owned row hides the label it still holds.
  CharaUtil::OnUpdateChara(0, row, rows, owned, notOwned, SortType::LEVEL, label, true);
  EXPECT_FALSE(label.IsActive());
  EXPECT_EQ(TopPadding(row), 0);
}

// A long press on a character still to meet shows her in the detail window as one on display; one on an owned
// character opens nothing from these rows.
TEST_F(CharaListRowsTest, ALongPressShowsACharacterStillToMeetOnDisplay) {
  struct Charas : CharaDetailWindow {
    void Open(const Shared<CharaPackData>& cpd, const Shared<DetailParamSetting>& param,
              Callback<> /*closed*/) override {
      shown.emplace_back(cpd ? cpd->id : 0, param && param->DispMaxInfo());
    }
    std::vector<std::pair<int, bool>> shown;
  };
  const auto& charas = Upcall<CharaDetailWindow>::Wire<Charas>();
  const std::vector<Shared<CharaPackData>> owned = {DataManager::DmChara().GetUserCharaMap().begin()->second};
  const std::vector<Shared<CharaStaticData>> notOwned = {DataManager::DmChara().GetCharaStaticData(8)};
  Node& row = Row();
  for (const bool isCharaQuest : {true, false}) {
    CharaUtil::OnUpdateChara(0, row, rows, owned, notOwned, SortType::LEVEL, nullptr, isCharaQuest);
    for (const int column : {0, 1}) rows.Of(row)[column]->OnLongPress();
  }
  EXPECT_THAT(charas.shown, testing::ElementsAre(std::pair{8, true}, std::pair{8, true}));
}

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

// The photo pocket steps that a character's icon in the rows tells, at none, one, one short of the most that her
// table opens and the most, as the character list answers them: the number in the usual colour, and in the colour of
// the most once it is reached.
TEST_F(CharaListRowsTest, AnIconTellsThePhotoPocketStepsFromNoneToTheMostInTheMostsColour) {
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
