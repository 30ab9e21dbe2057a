#include "battle/view/info/buff_row.h"

#include "battle/view/deck/field_gauges.h"

namespace battle {

InfoBuffRowView::InfoBuffRowView(Node& root) : View(root) { gathering_.Report(); }

InfoBuffRow::InfoBuffRow(Node& row) : view_(row) {
  const ui::TextStyle style = view_.Txt_Info->Style();
  minSize_ = style.minSize;
  maxSize_ = style.maxSize;
}

void InfoBuffRow::Show(const BuffRowLook& look) {
  view_.Txt_BattleStatus->SetText(look.title);
  SetStatIcon(view_.Battle_StatusIcon, look.icon, look.arrow, look.resist, look.iconCount, look.giveup);
  // A row is bound anew as the list scrolls: a short description must not keep the small size of a long one.
  ui::TextStyle style = view_.Txt_Info->Style();
  style.minSize = look.smallText ? kSmallSize : minSize_;
  style.maxSize = look.smallText ? kSmallSize : maxSize_;
  view_.Txt_Info->SetStyle(style);
  view_.Txt_Info->SetText(look.description);
  view_.Txt_Turn->SetText(look.turnText);
}

}  // namespace battle
