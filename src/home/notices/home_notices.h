// HomeNotices: the reminders, offers and rewards that the home shows one after another before it is the player's.
#pragma once

#include "engine/base/ref.h"
#include "engine/base/routine.h"

class CguiOpenWindowCtrl;
class Node;

class HomeNotices : public Tracked {
 public:
  // Arms the notices that come once a day. The login bonus calls it before it presents a day's bonus.
  static void StartNotice();

  explicit HomeNotices(Node& windowPanel);

  // One visit's notices. `questNoClear` adds the reminder of the main story to the day's.
  Routine Run(bool questNoClear);
  void HideHelperPoints() const;

 private:
  void RequestProducts();
  Routine RemindOfPass();
  Routine ShowProductPages();
  Routine ShowHelperPoints() const;

  Ref<CguiOpenWindowCtrl> monthlyNoticeWindow_;
  Ref<Node> monthlyNoticeMark_;
  Ref<Node> friendPoint_;
  bool areProductsRequested_ = false;
};
