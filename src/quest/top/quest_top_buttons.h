// The quest top's buttons as one table: for each, its node in the quest top's view, the name by which the closure
// schedule knows it, the lock that keeps it shut until its line's release quest is cleared, and what its press opens.
// The event banners, whose number follows the events listed, are the event list's own.
#pragma once

#include <span>
#include <string_view>

#include "data/quest/quest_static_data.h"
#include "engine/base/enums.h"
#include "quest/top/quest_top_views.h"

// What a press of the quest top opens.
NAMED_ENUM(QuestTopPress, kGrowQuest, kEtceteraQuest, kCharQuest, kStoryQuest, kStorySelect, kAnotherStory, kTraining,
           kEventAll);

struct QuestTopButton {
  QuestTopPress press;
  const Ref<CguiButtonCtrl>& (*button)(const QuestTop& top);
  // Its name in the closure schedule; empty for a button that no schedule closes.
  std::string_view sealName;
  // The lock that explains its release quest and opens nothing while it shows, or none: the main story's lock counts
  // only on some of its pages, which its press tells.
  const Ref<MarkLockCtrl>& (*lock)(const QuestTop& top);
  // The line whose release quest the lock names.
  QuestStaticChapter::Category line;
};

std::span<const QuestTopButton> QuestTopButtons();

// The row of a pressed button, or none for a button that the table does not hold.
const QuestTopButton* QuestTopButtonOf(const QuestTop& top, const CguiButtonCtrl& pressed);
