// GachaWindowWorld: the handful of characters of CharaWorld with a few items and a piece of furniture as the prizes of
// an ordinary gacha, a chain of three steps and a box, and the gacha's windows in the shell.
#pragma once

#include <gmock/gmock.h>

#include "data/gacha/data_manager_gacha.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_gacha.h"
#include "data/mst/mst_item.h"
#include "data/mst/mst_tree_house.h"
#include "engine/base/collections.h"
#include "engine/scene/engine_path.h"
#include "gacha/windows/gacha_window_box_info_ctrl.h"
#include "gacha/windows/gacha_window_info_ctrl.h"
#include "gacha/windows/gacha_window_step_info_ctrl.h"
#include "tests/support/ui/chara_shell.h"
#include "ui/icons/icon_item_ctrl.h"

// The constructor fills the master tables, SetUp then builds the shell over them, and a test opens
// a window with OpenRates or with Fetch and the window's own Open. The helpers below find nodes by
// name, so they depend on the names and the nesting in the window's layout.
class GachaWindowWorld : public CharaShell {
 protected:
  using Sequence = GachaWindowInfoCtrl::Sequence;
  using Tab = GachaWindowInfoCtrl::TabType;

  static constexpr int kGacha = 1;
  // The three steps form one chain through the parent ids in their rows; only the way back is
  // written there, and the arrow forward relies on the next step being worked out from it.
  static constexpr int kFirstStep = 11;
  static constexpr int kSecondStep = 12;
  static constexpr int kLastStep = 13;
  static constexpr int kBox = 20;
  static constexpr int kAcorn = 30101;
  static constexpr int kGoldAcorn = 30102;
  static constexpr int kHammock = 600001;

  // Rows are added here and not in SetUp, so that a derived fixture can add or change rows in its
  // own constructor before the shell is built.
  GachaWindowWorld() {
    AddRows<MstItemCommon>(
        {{.id = kAcorn, .rarity = 2, .name = "橡果"}, {.id = kGoldAcorn, .rarity = 4, .name = "金橡果"}});
    AddRows<MstMasterRoomFurnitureData>({{.id = kHammock, .rarity = 5, .name = "吊床", .stackMax = 9}});
    // The limit of 100 gives the ordinary gacha its ceiling column and the sentence on it in the
    // note. Only the first step has a banner.
    AddRows<MstGachaData>({{.gachaId = kGacha, .gachaCategory = 1, .highLimit = 100, .detailDispText = "期間限定。"},
                           {.gachaId = kFirstStep, .gachaCategory = 5, .banner = "banner_step"},
                           {.gachaId = kSecondStep, .gachaCategory = 5, .stepParentGachaId = kFirstStep},
                           {.gachaId = kLastStep, .gachaCategory = 5, .stepParentGachaId = kSecondStep},
                           {.gachaId = kBox, .gachaCategory = 6}});
    // The ordinary gacha's second pull is the one whose guarantees are told: a friend and a rarity
    // of 4. The second and last steps have no pull types, hence no bonus, which lets a test see
    // the bonus tab go away along the chain.
    AddRows<MstGachaTypeData>(
        {{.gachaId = kGacha, .gachaType = 1, .lotTime = 1},
         {.gachaId = kGacha, .gachaType = 2, .lotTime = 10, .lastTimeBenefitFriends = 1, .lastTimeBenefitRarity4 = 1},
         {.gachaId = kFirstStep,
          .gachaType = 1,
          .lotTime = 10,
          .bonusItemId = kAcorn,
          .bonusItemNum = 3,
          .bonusItemLimit = 2},
         {.gachaId = kBox, .gachaType = 1, .lotTime = 1}});
    // The hammock and the photo are listed for the ordinary gacha although Answer gives no rates
    // for them, so their tabs stay hidden there. The gold acorn alone brings a bonus. In the box
    // stackNum is the full number of copies, the second figure in a text such as 3 / 20.
    AddRows<MstGachaItemData>(
        {{.gachaId = kGacha, .itemId = kPartner, .pickupFlg = 1, .dispClientTypeLimit = 1},
         {.gachaId = kGacha, .itemId = kHero, .sortNum = 2, .dispClientTypeNew = 1},
         {.gachaId = kGacha, .itemId = kAcorn, .itemNum = 5},
         {.gachaId = kGacha, .itemId = kGoldAcorn, .itemNum = 1, .bonusItemId01 = kAcorn, .bonusItemNum01 = 2},
         {.gachaId = kGacha, .itemId = kHammock, .dispClientTypeNew = 1},
         {.gachaId = kGacha, .itemId = kPhoto},
         {.gachaId = kBox, .itemId = kPartner, .stackNum = 1, .pickupFlg = 1},
         {.gachaId = kBox, .itemId = kHero, .stackNum = 2},
         {.gachaId = kBox, .itemId = kAcorn, .itemNum = 1, .stackNum = 20}});
  }

  void SetUp() override {
    BuildShell();
    RunFrames();
  }

  static DataManagerGacha& Gachas() { return DataManager::DmGacha(); }
  static GachaWindowInfoCtrl& Rates() { return CanvasManager::HdlGachaWindowInfoCtrl(); }
  // Asked for anew at each call, so that a test which destroys the window reads the one made after
  // it.
  static const GachaWindowInfoCtrl::GachaDetailInfoWindowGUI& RatesGui() { return *Rates().Gui(); }
  static Shared<GachaPackData> Pack(int id) {
    return MakeShared<GachaPackData>(GachaPackData{id, Gachas().GetGachaStaticData(id)});
  }

  // A gacha's rates: characters of rarity 3 and the items and furniture it lists.
  static Protocol::GachaRateViewResponse Answer() {
    Protocol::GachaRateViewResponse answer;
    // The zero for rarity 3 under decided_4 shows as a dash in the guaranteed column.
    answer.gacha_rarity_result.rarity_charas.rarity = {
        {.rarity = 3, .normal = 47, .decided = 100, .decided_4 = 0},
        {.rarity = 4, .normal = 3, .decided = 0, .decided_3 = 3, .decided_4 = 100, .decided_ceiling = 100}};
    answer.gacha_rarity_result.rarity_items.rarity = {{.rarity = 2, .normal = 49.5}, {.rarity = 4, .normal = 0.5}};
    answer.gacha_charas_result.pickup = {{.item_id = kPartner, .remain_num = 1, .normal = 0.75}};
    // Nothing remains of the hero, yet this is no box: its row must not be dimmed.
    answer.gacha_charas_result.other = {{.item_id = kHero, .remain_num = 0, .normal = 46.25}};
    answer.gacha_item_result.other = {{.item_id = kAcorn, .item_num = 5, .remain_num = 3, .normal = 49.5},
                                      {.item_id = kGoldAcorn, .item_num = 1, .remain_num = 2, .normal = 0.5}};
    return answer;
  }

  // What the box holds: the featured partner, one acorn of twenty left, and no hero of two.
  static Protocol::GachaRateViewResponse BoxAnswer() {
    Protocol::GachaRateViewResponse answer;
    // The box has rates for just two rarities, one of characters and one of items, together 100,
    // so the other cells of its tables show dashes.
    answer.gacha_rarity_result.rarity_charas.rarity = {{.rarity = 3, .normal = 12.5}};
    answer.gacha_rarity_result.rarity_items.rarity = {{.rarity = 2, .normal = 87.5}};
    answer.gacha_charas_result.pickup = {{.item_id = kPartner, .remain_num = 1, .normal = 12.5}};
    // Drawn out, so its rate is 0 as well; the prize is still listed, and its rows are the ones
    // expected to be dimmed and moved behind the rest.
    answer.gacha_charas_result.other = {{.item_id = kHero, .remain_num = 0, .normal = 0}};
    answer.gacha_item_result.other = {{.item_id = kAcorn, .item_num = 1, .remain_num = 3, .normal = 87.5}};
    return answer;
  }

  // The same with photos and furniture, and a third rarity of each kind.
  static Protocol::GachaRateViewResponse FullAnswer() {
    // Built on Answer, so a change there carries over. The hammock goes into the featured list and
    // the photo into the other one, which covers both lists for the added kinds.
    Protocol::GachaRateViewResponse answer = Answer();
    answer.gacha_rarity_result.rarity_charas.rarity.push_back({.rarity = 2, .normal = 0, .decided = 0});
    answer.gacha_rarity_result.rarity_photos.rarity = {{.rarity = 1, .normal = 10, .decided_3 = 0}};
    answer.gacha_rarity_result.rarity_master_room_furnitures.rarity = {
        {.rarity = 5, .normal = 1.25, .decided_3 = 1.25}};
    answer.gacha_photos_result.other = {{.item_id = kPhoto, .item_num = 1, .remain_num = 1, .normal = 10}};
    answer.gacha_master_room_furniture_result.pickup = {
        {.item_id = kHammock, .item_num = 1, .remain_num = 1, .normal = 1.25, .decided_3 = 1.25}};
    return answer;
  }

  // Names and nicknames for the characters, as the sample world has them.
  void NameTheFriends() {
    // The rows are copied out, changed and cached again as a whole table. Only the partner has a
    // nickname; the others get an empty one.
    std::vector<MstCharaData> rows = Select(mst.GetMst<MstCharaData>(), [](const auto& row) { return *row; });
    for (MstCharaData& row : rows) {
      row.name = row.id == kHero ? "小葵" : fmt::format("森林的朋友{}", row.id);
      row.nickname = row.id == kPartner ? "【晨光】" : "";
    }
    mst.cacheMst(MstTable(std::move(rows)));
  }

  void Fetch(int id, const Protocol::GachaRateViewResponse& answer = Answer()) {
    // The answer has to be in place before the request that takes it.
    server.Answer<GachaRateViewCmd>(answer);
    Gachas().RequestActionRateView(id);
  }

  // Asks for the rates and opens the window on them, as the gacha screen's detail button does.
  void OpenRates(int id, const Protocol::GachaRateViewResponse& answer = Answer()) {
    Fetch(id, answer);
    // Open is a routine that goes on over the following frames, so the window is not yet open when
    // this line is done. The callback counts closings for the tests to check.
    routines.Start(Rates().Open(Pack(id), Unowned([this] { ++closings; })));
    // A failed assertion leaves only this helper, not the test that called it; callers therefore
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(RunUntil([] { return Rates().GetSequence() == Sequence::ACTIVE; }));
  }

  static Node& Page(GachaWindowInfoCtrl::TabType tab) { return *RatesGui().gachaDetailTabMap.at(ToInt(tab)).baseObj; }
  static Node& Content(GachaWindowInfoCtrl::TabType tab) {
    return *RatesGui().gachaDetailTabMap.at(ToInt(tab)).Content;
  }
  static bool TabShown(GachaWindowInfoCtrl::TabType tab) {
    return RatesGui().TabGroup->Tabs().at(ToInt(tab))->GetNode().IsActive();
  }
  // The texts of the nodes of that name under a node, shown or not, in their order.
  static std::vector<std::string> Texts(const Node& under, std::string_view name) {
    std::vector<std::string> texts;
    // Hidden nodes are searched too. A text found here need not be visible, and a test that cares
    // about that asks IsActive separately.
    for (const Ref<CguiTextCtrl>& text : under.GetAllInChildren<CguiTextCtrl>(Search::kAll)) {
      if (text->GetNode().Name() == name) texts.push_back(text->Text());
    }
    return texts;
  }
  // The rows of prizes under a node: those that have a name.
  static std::vector<Ref<Node>> Rows(const Node& under, std::string_view nameNode = "Name") {
    std::vector<Ref<Node>> rows;
    for (const Ref<CguiTextCtrl>& text : under.GetAllInChildren<CguiTextCtrl>(Search::kAll)) {
      // The name lies two levels below its row, under Base, so paths from a returned row begin
      // with Base/.
      if (text->GetNode().Name() == nameNode) rows.push_back(text->GetNode().Parent()->Parent());
    }
    return rows;
  }
  // The rate tables: the nodes that hold a first column.
  static std::vector<Ref<Node>> Tables(const Node& under) {
    std::vector<Ref<Node>> tables;
    for (const Ref<CguiTextCtrl>& text : under.GetAllInChildren<CguiTextCtrl>(Search::kAll)) {
      // Rows of prizes have a Txt02 as well, for their own caption. The column NumAll01 beside it
      // is what tells a table from a row.
      if (text->GetNode().Name() == "Txt02" && text->GetNode().Parent()->Find("NumAll01"_path)) {
        tables.push_back(text->GetNode().Parent()->Parent());
      }
    }
    return tables;
  }

  // Starts at 0 for each test, as the fixture is made anew. It is declared before the routines and
  // so outlives them when the fixture is destroyed.
  int closings = 0;
  RoutineHost routines;
};
