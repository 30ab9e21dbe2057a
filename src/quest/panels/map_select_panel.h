// MapSelectPanel: what the hub's panels of one chapter's maps share. The view is built once over the hub's node, its
// scroll makes a row of cards for each of its lines, and the panel hides when the hub is left; what a card shows and
// what a tap on it does are the panel's own.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/quest/quest_util.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "quest/hub/hub_panel.h"
#include "quest/panels/map_tile_rules.h"
#include "ui/widgets/cgui_button_ctrl.h"

template <class MapSelectT, class MapSelectPartsT>
class MapSelectPanel : public HubPanel<> {
 public:
  using MapSelect = MapSelectT;
  using MapSelectParts = MapSelectPartsT;

  struct GUI {
    explicit GUI(Node& root) : mapSelect(root) {}
    MapSelect mapSelect;
  };

  void Init(InitParam init, SetupParam setup) override {
    initParam = std::move(init);
    CreateGUI();
    Setup(std::move(setup));
  }

  void Setup(SetupParam setup) override {
    setupParam = std::move(setup);
    if (setupParam.reqNextSequenceCB) setupParam.reqNextSequenceCB();
  }

  bool HasGuiData() const override { return GuiData_.has_value(); }

  void Dest() override {
    if (GuiData_) GuiData_->mapSelect.baseObj->SetActive(false);
  }

  const std::optional<GUI>& GuiData() const { return GuiData_; }
  std::optional<GUI>& GuiData() { return GuiData_; }

 protected:
  // Listens to the view's buttons other than the cards.
  virtual void BindButtons(MapSelect& /*gui*/) {}
  virtual void OnUpdateMapSelect(int index, Node& row) = 0;
  virtual void OnClickMapButton(CguiButtonCtrl& button) = 0;

  QuestUtil::SelectData& Selection() const { return *setupParam.selectData; }
  // The card's title, and its marks of a new quest and of every quest completed.
  static void ShowCardTitle(const MapSelectParts& card, const QuestStaticMap& map, const QuestDynamicData& progress) {
    const MapTileRules::TileTitle title = MapTileRules::TitleOf(map);
    card.Txt_ChapterName->SetText(title.name);
    card.Num_Chapter->SetText(title.number);
    const MapTileRules::QuestCounts counts = MapTileRules::CountQuests(map.questGroupList, progress);
    card.Mark_New->SetActive(counts.HasNew());
    card.MissionInfo->SetActive(counts.AllComplete());
  }
  // The card whose button was tapped, or -1.
  int CardOf(const CguiButtonCtrl& button) const {
    return IndexWhere(mapSelectPartsList,
                      [&button](const MapSelectParts& card) { return card.button.Get() == &button; });
  }

  std::optional<GUI> GuiData_;
  InitParam initParam;
  SetupParam setupParam;
  std::vector<MapSelectParts> mapSelectPartsList;

 private:
  void CreateGUI() {
    GuiData_.emplace(*initParam.prefabPath);
    MapSelect& gui = GuiData_->mapSelect;
    BindButtons(gui);
    gui.ScrollView->onStartItem.Add({this, &MapSelectPanel::OnStartMapSelect});
    gui.ScrollView->onUpdateItem.Add({this, &MapSelectPanel::OnUpdateMapSelect});
    gui.ScrollView->Setup(10, 0);
    if (initParam.selectObjsCB) initParam.selectObjsCB();
  }

  void OnStartMapSelect(int /*index*/, Node& row) {
    for (int column = 0; column < MapSelect::SCROLL_ITEM_COLUMN_MAX; ++column) {
      MapSelectParts& card = mapSelectPartsList.emplace_back(
          Resources::Load<Template>(MapSelectParts::kPlaces[0].templatePath)->Instantiate(row));
      card.button->AddOnClickListener({this, &MapSelectPanel::OnClickMapButton});
    }
  }
};
