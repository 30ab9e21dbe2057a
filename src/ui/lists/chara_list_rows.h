// The rows of three character icons of the lists that show the owned characters first and those still to meet after
// them, with the label that marks where the second part begins.
#pragma once

#include <string_view>
#include <vector>

#include "data/chara/chara_util.h"
#include "data/sort_filter/sort_filter_define.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "ui/scroll/row_cells.h"

class IconCharaCtrl;

namespace CharaUtil {

// How much lower each row of characters still to meet sits in its row.
inline constexpr float SCROLL_ITEM_ADD_SIZE = 30;

// Makes the `columns` character buttons of a new row from the button template, named by their column ("0", "1", ...);
// a tap on one tells `onTap` the character that its icon shows, and nothing while it shows none. Gives the buttons
// made, in their order.
std::vector<Ref<Node>> OnStartChara(Node& row, std::string_view buttonTemplate, int columns,
                                    const Callback<void(const Shared<CharaPackData>&)>& onTap);

// The rows of a list of character buttons, each with the icons of the buttons that it made as it started.
class CharaRows {
 public:
  // Makes the buttons of a new row, as OnStartChara does, and keeps their icons.
  void Start(Node& row, std::string_view buttonTemplate, int columns,
             const Callback<void(const Shared<CharaPackData>&)>& onTap);
  // The icons of the row's buttons, by column; none for a row that did not start here.
  std::span<const Ref<IconCharaCtrl>> Of(const Node& row) const { return icons_.Of(row); }

 private:
  RowCells<Ref<IconCharaCtrl>> icons_;
};

// Fills row `index` of a grid whose row object holds a grid layout and the three icons that it made (`rows`). The
// owned list is padded with empty packs (id 0) to a multiple of three, so that the characters still to meet begin a
// new row.
void OnUpdateChara(int index, Node& row, const CharaRows& rows,
                   const std::vector<Shared<CharaPackData>>& dispCharaPackList,
                   const std::vector<Shared<CharaStaticData>>& notHaveCharaStaticDataList,
                   SortFilterDefine::SortType sortType, Ref<Node> Txt_CharaSelect, bool isCharaQuest);

// Anchors the object at the middle of its parent's left edge, at (pos_x, pos_y): (-1000, 84) parks a label out of
// sight before any row is filled.
void SetupRectTransformOutScreenRange(Node& obj, float pos_x, float pos_y);

// The same filter and order, by the sort window's choice for that list screen.
void SortCharaStaticData(std::vector<Shared<CharaStaticData>>& charaStaticDataList,
                         SortFilterDefine::RegisterType registerType);

}  // namespace CharaUtil
