/*
 * Fills three-icon rows from two lists laid end to end, the owned characters and then those still
 * to meet, through one running index. A row goes through CharaRows::Start once, which makes its
 * buttons and remembers their icons; OnUpdateChara then looks those icons up and can fill the same
 * row again under another index. One label node serves the whole list and moves to the first icon
 * of the second part.
 */
#include "ui/lists/chara_list_rows.h"

#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/detail_param_setting.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/layout_group.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace CharaUtil {
namespace {

// OnUpdateChara counts in threes whatever `columns` the row was started with, so the two must
// agree: with two buttons a row, entry 2 would show nowhere, as row 1 begins at entry 3.
constexpr int kColumns = 3;
constexpr Vec2 kLabelPosition{0, 84};

void SetTopPadding(ui::LayoutGroup& layout, float top) {
  ui::Insets padding = layout.padding;
  padding[1] = top;
  layout.padding = padding;
  layout.MarkDirty();
}

}  // namespace

std::vector<Ref<Node>> OnStartChara(Node& row, std::string_view buttonTemplate, int columns,
                                    const Callback<void(const Shared<CharaPackData>&)>& onTap) {
  const Shared<Template> button = Resources::Load<Template>(buttonTemplate);
  std::vector<Ref<Node>> made;
  for (int slot = 0; slot < columns; ++slot) {
    Node& cell = button->Instantiate(row);
    cell.SetName(std::to_string(slot));
    const Ref<IconCharaCtrl> icon = cell.GetInChildren<IconCharaCtrl>(Search::kAll);
    // The listener holds the icon and not a character, so a tap reads what the icon shows at that
    // moment, and refilling a row needs no new listener.
    cell.Require<CguiButtonCtrl>().AddOnClickListener(Unowned([onTap, icon] {
      if (icon && icon->charaPackData) onTap(icon->charaPackData);
    }));
    made.emplace_back(cell);
  }
  return made;
}

void CharaRows::Start(Node& row, std::string_view buttonTemplate, int columns,
                      const Callback<void(const Shared<CharaPackData>&)>& onTap) {
  std::vector<Ref<IconCharaCtrl>>& icons = icons_.Start(row);
  for (const Ref<Node>& cell : OnStartChara(row, buttonTemplate, columns, onTap))
    icons.emplace_back(cell->Require<IconCharaCtrl>());
}

void OnUpdateChara(int index, Node& row, const CharaRows& rows,
                   const std::vector<Shared<CharaPackData>>& dispCharaPackList,
                   const std::vector<Shared<CharaStaticData>>& notHaveCharaStaticDataList,
                   SortFilterDefine::SortType sortType, Ref<Node> Txt_CharaSelect, bool isCharaQuest) {
  using SortType = SortFilterDefine::SortType;
  ui::LayoutGroup& layout = row.Require<ui::LayoutGroup>();
  // Cleared first, since the row may last have held characters still to meet and would otherwise
  // keep their extra padding.
  SetTopPadding(layout, 0);
  const int owned = static_cast<int>(dispCharaPackList.size());
  const int notOwned = static_cast<int>(notHaveCharaStaticDataList.size());
  bool holdsNotOwned = false;
  const std::span<const Ref<IconCharaCtrl>> icons = rows.Of(row);
  for (int column = 0; column < std::min(kColumns, static_cast<int>(icons.size())); ++column) {
    IconCharaCtrl& icon = *icons[column];
    // With four owned characters padded to six, row 1 covers entries 3 to 5, one character and two
    // empty packs, and row 2 starts at 6, which is entry 0 of the not-owned list.
    const int a = index * kColumns + column;
    if (a >= 0 && a < owned) {
      Shared<CharaPackData> pack = dispCharaPackList.at(static_cast<std::size_t>(a));
      // A null pack counts as empty too, which keeps the story info below from reading through it.
      const bool empty = !pack || pack->id == 0;
      icon.Setup(empty ? nullptr : pack, sortType, false, nullptr, 0, -1, 0);
      if (isCharaQuest) {
        if (!empty) icon.SetupStoryInfo(*pack, true);
        icon.DispMarkEvent(false, false);
      } else {
        icon.DispLevel(true);
      }
      icon.DispPhotoPocketLevel(true);
    } else if (a >= owned && a < owned + notOwned) {
      const auto& chara = notHaveCharaStaticDataList.at(static_cast<std::size_t>(a - owned));
      const Shared<CharaPackData> display = CharaPackData::MakeInitial(chara->GetId());
      // A long press shows her in the detail window, as one still to meet.
      icon.Setup(display, SortType::LEVEL, !isCharaQuest,
                 MakeShared<DetailParamSetting>(DetailParamSetting::Preset::DISPLAY), 0, -1, 0);
      if (isCharaQuest) {
        icon.SetupStoryInfo(*display, false);
        icon.DispMarkEvent(false, false);
      } else {
        icon.DispLevel(false);
      }
      if (a == owned && Txt_CharaSelect) {
        Txt_CharaSelect->SetParent(icon.GetNode());
        SetupRectTransformOutScreenRange(*Txt_CharaSelect, kLabelPosition.x, kLabelPosition.y);
      }
      holdsNotOwned = true;
    } else {
      icon.Setup(nullptr, SortType::LEVEL, false);
    }
  }
  if (holdsNotOwned) SetTopPadding(layout, SCROLL_ITEM_ADD_SIZE);
  // The label stays a child of the icon it was last put on, and that icon may since show someone
  // else. Each update of a row therefore compares the icon's character with the first one still to
  // meet; a label under no icon counts as id 0.
  if (Txt_CharaSelect) {
    const Ref<IconCharaCtrl> holder = Txt_CharaSelect->GetInParents<IconCharaCtrl>(Search::kAll);
    const int holderId = holder && holder->charaPackData ? holder->charaPackData->id : 0;
    Txt_CharaSelect->SetActive(!notHaveCharaStaticDataList.empty() &&
                               notHaveCharaStaticDataList.front()->GetId() == holderId);
  }
  layout.SetEnabled(false);
  layout.SetEnabled(true);
}

void SetupRectTransformOutScreenRange(Node& obj, float pos_x, float pos_y) {
  // The label keeps the size that its template gives it beyond the anchors: at none, a label as wide as half an icon
  // would break its text into a column.
  RectLayout layout = obj.GetRect().Layout();
  layout.anchorMin = {0, 0.5F};
  layout.anchorMax = {0.5F, 0.5F};
  layout.pivot = {0, 0.5F};
  layout.anchoredPosition = {pos_x, pos_y};
  obj.GetRect().SetLayout(layout);
}

void SortCharaStaticData(std::vector<Shared<CharaStaticData>>& charaStaticDataList,
                         SortFilterDefine::RegisterType registerType) {
  // OnUpdateChara ties the label to the front of this list, so sort it before the rows are filled.
  const SortWindowCtrl& sort = CanvasManager::HdlOpenWindowSortFilter();
  SortCharaStaticData(charaStaticDataList, sort.GetAttributeType(registerType), sort.GetBonusCharaIdList(registerType));
}

}  // namespace CharaUtil
