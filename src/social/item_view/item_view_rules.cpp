/*
 * Finds a row's tab by comparing its page name with kTabs, exactly and case-sensitively, and
 * formats an item's end time into the disappearance note.
 */
#include "social/item_view/item_view_rules.h"

#include "core/time/time_manager.h"

namespace ItemViewRules {

DispType TabOfPage(std::string_view pageName) {
  for (const Tab& tab : kTabs) {
    if (tab.page == pageName) return tab.dispType;
  }
  return DispType::Undefined;
}

std::string ExpiryNote(const std::optional<DateTime>& endTime) {
  if (!endTime) return {};
  return "※此項物品將會在 " + TimeManager::FormattedTime(*endTime, TimeManager::Format::yyyyMMdd_hhmm) + " 自動消失。";
}

}  // namespace ItemViewRules
