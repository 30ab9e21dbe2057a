/*
 * Fills new rows of scrolling lists with photo icons made from shared templates, and finds them
 * again by their row. Cells of the resizable lists go into one flat vector in which each carries
 * its row, and a lookup counts through the cells of that row. Rows of a confirmation keep their
 * icons in a record of their own instead. In both cases the caller's callback sees an icon before
 * it is stored.
 */
#include "chara/photo/photo_icon_rows.h"

#include <string>
#include <string_view>

#include "engine/base/collections.h"
#include "engine/ui/view.h"
#include "ui/shell/canvas_manager.h"

namespace photo_icon_rows {

namespace {

// A row of the list, whose grid holds its cells.
struct RowView : View<RowView> {
  // All these templates share the one binding below, so each is expected to hold a node named
  // Grid.
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/CharaDeck_Icon_Photo_List_S", ""},
                                          {"SelCmn/GUI/Prefab/CharaDeck_Icon_Photo_List_M", ""},
                                          {"SelCmn/GUI/Prefab/CharaDeck_Icon_Photo_List_L", ""},
                                          {"SelCmn/GUI/Prefab/CharaDeck_Icon_Photo_List_XL", ""},
                                          {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_S", ""},
                                          {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_M", ""},
                                          {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_L", ""},
                                          {"SelCmn/GUI/Prefab/CharaPhotoAll_Icon_Photo_List_XL", ""},
                                          {"SelCmn/GUI/Prefab/PhotoGrow_Icon_Photo_List_S", ""},
                                          {"SelCmn/GUI/Prefab/PhotoGrow_Icon_Photo_List_M", ""},
                                          {"SelCmn/GUI/Prefab/PhotoGrow_Icon_Photo_List_L", ""},
                                          {"SelCmn/GUI/Prefab/PhotoGrow_Icon_Photo_List_XL", ""}};
  using View::View;
  Ref<Node> grid = Bind("Grid");
};

}  // namespace

void BuildRow(Node& row, const SizeChangeBtnGUI::IconPhotoParam& size, std::vector<IconPhotoSet>& cells,
              const Callback<void(IconPhotoSet&)>& listen) {
  // The view is a temporary that ends with this statement; the reference is to the scene's node,
  // which does not depend on it.
  Node& grid = *RowView(row).grid;
  for (int k = 0; k < size.num; ++k) {
    Node& node = CanvasManager::RefResource().Icon_PhotoSet->Instantiate(grid);
    node.SetName(std::to_string(k));
    IconPhotoSet cell(node);
    cell.row = row;
    // The callback gets this local cell, and a copy is stored afterwards. It may change the cell,
    // but must not keep its address; the node behind it can be kept.
    listen(cell);
    cell.iconBase->SetLocalScale(size.scale);
    cell.SetScale(size.scaleCurrent, size.scaleCount);
    cells.push_back(cell);
  }
}

// With cells of rows A, A, B, B, row B and k = 1 give the fourth cell. The pointer leads into the
// vector, so it must not be kept across a BuildRow that adds to the same one.
IconPhotoSet* CellIn(std::vector<IconPhotoSet>& cells, Node& row, int k) { return NthOfRow(cells, row, k); }

void BuildConfirmRow(Node& row, int count, const Vec3& scale, std::vector<ConfirmRow>& rows,
                     const Callback<void(IconPhotoCtrl&)>& prepare) {
  // The reference stays valid while the icons are added, provided that `prepare` adds no row to
  // `rows`.
  ConfirmRow& made = rows.emplace_back(ConfirmRow{.row = row});
  for (int k = 0; k < count; ++k) {
    Node& node = CanvasManager::RefResource().Icon_Photo->Instantiate(row);
    node.SetName(std::to_string(k));
    node.SetLocalScale(scale);
    IconPhotoCtrl& icon = node.Require<IconPhotoCtrl>();
    prepare(icon);
    made.icons.push_back(icon);
  }
}

const ConfirmRow* ConfirmRowOf(const std::vector<ConfirmRow>& rows, const Node& row) {
  // Rows are compared by node identity, not by name or content.
  return FindWhere(rows, [&row](const ConfirmRow& each) { return each.row.Get() == &row; });
}

}  // namespace photo_icon_rows
