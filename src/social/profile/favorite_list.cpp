/*
 * Shows the owned characters in a reusing scroll list, three cells to a row, and hands the touched
 * one to the callback given at construction. Init has to run first, as it hooks up the row
 * handlers and registers the list with the shared sort window. Rebuild then gathers the
 * characters, and a sort decision arrives in OnDecide, which stores the order and resizes the
 * scroll. Rows are filled in OnUpdateCharaTop from that stored order, the sort type and the marked
 * character id.
 */
#include "social/profile/favorite_list.h"

#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/detail_param_setting.h"
#include "data/data_manager.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/lists/chara_list_rows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using RegisterType = SortFilterDefine::RegisterType;

constexpr std::string_view kCharaButton = "SceneCharaEdit/GUI/Prefab/CharaGrow_Btn_CharaSelect";
constexpr int kFirstRows = 10;

std::vector<Shared<CharaPackData>> AllOwned() {
  std::vector<Shared<CharaPackData>> all;
  for (const auto& [id, chara] : DataManager::DmChara().GetUserCharaMap()) all.push_back(chara);
  return all;
}

}  // namespace

namespace FavoriteRules {

std::string ConfirmMessage(const std::string& nickName, const std::string& name) {
  return (nickName.empty() ? "" : nickName + "\n") + "確定要把「" + name + "」設定為助手嗎？";
}

}  // namespace FavoriteRules

FavoriteList::FavoriteList(const FavoriteListView& view, Callback<void(const Shared<CharaPackData>&)> onChoose)
    : favoriteAnimation(view.animation),
      baseObj_(view.baseObj),
      Btn_FilterOnOff(view.Btn_FilterOnOff),
      Btn_Sort(view.Btn_Sort),
      Btn_SortUpDown(view.Btn_SortUpDown),
      ScrollView(view.ScrollView),
      Txt_None(view.Txt_None),
      onChoose_(std::move(onChoose)) {
  Txt_None->SetActive(false);
}

void FavoriteList::Init() {
  // Both handlers are added before Setup, so that no row it makes can miss OnStartCharaTop and
  // stay without cells.
  ScrollView->onStartItem.Add(this, &FavoriteList::OnStartCharaTop);
  ScrollView->onUpdateItem.Add(this, &FavoriteList::OnUpdateCharaTop);
  ScrollView->Setup(kFirstRows);
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = RegisterType::CHARA_FAVORITE,
       .filterButton = Btn_FilterOnOff,
       .sortButton = Btn_Sort,
       .sortUdButton = Btn_SortUpDown,
       .funcGetTargetBaseList = {this, [] { return SortTarget{.charaList = AllOwned()}; }},
       .funcDisideTarget = {this, &FavoriteList::OnDecide}},
      false);
}

void FavoriteList::Rebuild() {
  // With no saved sort this unsorted list is what shows, under the sort type that a SortTarget has
  // by default.
  dispFavoriteCharaList_ = AllOwned();
  SortWindowCtrl& sort = CanvasManager::HdlOpenWindowSortFilter();
  if (sort.SaveData(RegisterType::CHARA_FAVORITE)) {
    sort.SolutionList(RegisterType::CHARA_FAVORITE);
  } else {
    OnDecide({.charaList = dispFavoriteCharaList_});
  }
}

void FavoriteList::Redraw(int requestFavoriteCharaId) {
  // The id is stored before the refresh because the rows read it while they are drawn.
  requestFavoriteCharaId_ = requestFavoriteCharaId;
  ScrollView->Refresh();
}

void FavoriteList::OnDecide(const SortTarget& sorted) {
  dispFavoriteCharaList_ = sorted.charaList ? *sorted.charaList : std::vector<Shared<CharaPackData>>{};
  sortType_ = sorted.sortType;
  const int count = Count(dispFavoriteCharaList_);
  // The division rounds down and the added row holds the remainder: 7 characters give 7 / 3 + 1 =
  // 3 rows. 6 also give 3, the last with its cells hidden, and 0 give one hidden row beside the
  // "none" text.
  ResizeScrollView(count, count / kColumns + 1);
}

void FavoriteList::ResizeScrollView(int count, int resize) {
  Txt_None->SetActive(count < 1);
  ScrollView->Resize(resize);
}

void FavoriteList::OnStartCharaTop(int /*index*/, Node& row) {
  Row& made = rows_.emplace_back(Row{.row = row});
  made.cells = CharaUtil::OnStartChara(row, kCharaButton, kColumns,
                                       {this, [this](const Shared<CharaPackData>& chara) { onChoose_(chara); }});
  // An icon is pushed for each cell even when none was found, which keeps icons[k] beside
  // cells[k]; the update skips the null ones.
  for (const Ref<Node>& cell : made.cells) made.icons.push_back(cell->GetInChildren<IconCharaCtrl>(Search::kAll));
}

void FavoriteList::OnUpdateCharaTop(int index, Node& row) {
  // The scroll hands back the same nodes under changing indexes, so the row is found by its node
  // and not by its index.
  const Row* made = FindWhere(rows_, [&row](const Row& each) { return each.row.Get() == &row; });
  if (!made) return;
  const auto detail = MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_EASY);
  for (int k = 0; k < Count(made->cells); ++k) {
    const Ref<Node>& cell = made->cells[k];
    const Ref<IconCharaCtrl>& icon = made->icons[k];
    // Row 2, cell 1 shows entry 2 * 3 + 1 = 7. With only 7 characters that is past the end, so the
    // character is null and the cell is hidden.
    const int at = index * kColumns + k;
    const Shared<CharaPackData> chara = HasIndex(dispFavoriteCharaList_, at) ? dispFavoriteCharaList_[at] : nullptr;
    cell->SetActive(chara != nullptr);
    if (!icon) continue;
    icon->Setup(chara, sortType_, false, detail);
    icon->DispCurrentFrame(chara && chara->id == requestFavoriteCharaId_);
  }
}
