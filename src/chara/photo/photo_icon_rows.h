// The rows of the photo lists whose icon size the player changes (the photo edit, the album, every photo, the sale
// and the growth): each row of the scroll holds as many photo cells as the size puts in a row, named by their place
// in it, and the screen keeps every cell it has made to find them again when a row shows other entries.
#pragma once

#include <vector>

#include "chara/photo/photo_edit_gui.h"
#include "engine/base/callback.h"
#include "ui/lists/size_change_btn_gui.h"

namespace photo_icon_rows {

using IconPhotoSet = SelPhotoEditCtrl::IconPhotoSet;

// Makes the cells of a new row at the size, each told to `listen` before it is kept in `cells`.
void BuildRow(Node& row, const SizeChangeBtnGUI::IconPhotoParam& size, std::vector<IconPhotoSet>& cells,
              const Callback<void(IconPhotoSet&)>& listen);
// The cell at place k of the row; none where the row has no such cell.
IconPhotoSet* CellIn(std::vector<IconPhotoSet>& cells, Node& row, int k);

}  // namespace photo_icon_rows
