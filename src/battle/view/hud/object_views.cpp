/*
 * Constructs the records and reports what each gathered. Members are initialised before a
 * constructor's body runs, so Report comes after every binding of the record, including those
 * declared below `gathering_`.
 */
#include "battle/view/hud/object_views.h"

namespace battle {

StatSlotView::StatSlotView(Node& root) : View(root) { gathering_.Report(); }
StatSlotView::StatSlotView(views::PartNode part) : View(part) { gathering_.Report(); }
StatusNoticeView::StatusNoticeView(Node& root) : View(root) { gathering_.Report(); }
FieldGaugeView::FieldGaugeView(Node& root) : View(root) { gathering_.Report(); }
PopUpView::PopUpView(Node& root) : View(root) { gathering_.Report(); }
HandCardView::HandCardView(Node& root) : View(root) { gathering_.Report(); }
SelectCardView::SelectCardView(Node& root) : View(root) { gathering_.Report(); }
ActionCardView::ActionCardView(Node& root) : View(root) { gathering_.Report(); }

}  // namespace battle
