// The rows of the photo lists whose icon size the player changes (the photo edit, the album, every photo, the sale
// and the growth): each row of the scroll holds as many photo cells as the size puts in a row, and the screen keeps
// every cell it has made, with its row, to find them again when a row shows other entries.
#pragma once

#include <vector>

#include "chara/photo/photo_edit_gui.h"
#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "ui/lists/size_change_btn_gui.h"

namespace photo_icon_rows {

using IconPhotoSet = SelPhotoEditCtrl::IconPhotoSet;

// Makes the cells of a new row at the size, each told to `listen` before it is kept in `cells`.
void BuildRow(Node& row, const SizeChangeBtnGUI::IconPhotoParam& size, std::vector<IconPhotoSet>& cells,
              const Callback<void(IconPhotoSet&)>& listen);
// The cell at place k of the row; none where the row has no such cell.
IconPhotoSet* CellIn(std::vector<IconPhotoSet>& cells, Node& row, int k);

// The same for any cells that know their row, which a row makes in their order.
template <class Cell>
Cell* NthOfRow(std::vector<Cell>& cells, const Node& row, int k) {
  int place = 0;
  for (Cell& cell : cells) {
    if (cell.row.Get() == &row && place++ == k) return &cell;
  }
  return nullptr;
}

// A row of a confirmation's list, which shows the chosen photos smaller, a fixed number to a row, and the icons that
// it made in their order.
struct ConfirmRow {
  Ref<Node> row;
  std::vector<Ref<IconPhotoCtrl>> icons;
};
// Makes `count` icons in a new row at `scale`, each readied by `prepare`, and keeps the row in `rows`.
void BuildConfirmRow(Node& row, int count, const Vec3& scale, std::vector<ConfirmRow>& rows,
                     const Callback<void(IconPhotoCtrl&)>& prepare);
// The row as it was made; none for a row that was not.
const ConfirmRow* ConfirmRowOf(const std::vector<ConfirmRow>& rows, const Node& row);

}  // namespace photo_icon_rows
