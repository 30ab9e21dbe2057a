/*
 * Ties each fixed button of the quest top to what its press opens, its name in the closure
 * schedule, its lock and its story line. The rows hold functions that pick the button or lock out
 * of a view, so one compile-time table serves whatever view is passed in, and a pressed button is
 * traced back to its row by asking every row for its button.
 */
#include "quest/top/quest_top_buttons.h"

#include <array>

namespace {

using Category = QuestStaticChapter::Category;
using enum QuestTopPress;

// The two story arrows share one kind of press, so the handler must tell them apart by the button
// itself. A null lock has to be tested before it is called.
constexpr auto kButtons = std::to_array<QuestTopButton>({
    {kGrowQuest, [](const QuestTop& top) -> const Ref<CguiButtonCtrl>& { return top.Btn_GrowQuest; }, "Btn_GrowQuest",
     [](const QuestTop& top) -> const Ref<MarkLockCtrl>& { return top.markLockGrowQuest; }, Category::GROW},
    {kEtceteraQuest, [](const QuestTop& top) -> const Ref<CguiButtonCtrl>& { return top.Btn_EtceteraQuest; },
     "Btn_EtceteraQuest", [](const QuestTop& top) -> const Ref<MarkLockCtrl>& { return top.markLockEtceteraQuest; },
     Category::ETCETERA},
    {kCharQuest, [](const QuestTop& top) -> const Ref<CguiButtonCtrl>& { return top.Btn_CharQuest; }, "Btn_CharQuest",
     [](const QuestTop& top) -> const Ref<MarkLockCtrl>& { return top.markLockCharaQuest; }, Category::CHARA},
    {kStoryQuest, [](const QuestTop& top) -> const Ref<CguiButtonCtrl>& { return top.storyQuestParts.Btn_StoryQuest; },
     "Btn_StoryQuest", nullptr, Category::STORY},
    {kStorySelect,
     [](const QuestTop& top) -> const Ref<CguiButtonCtrl>& { return top.storyQuestParts.Btn_StorySelectL; }, "",
     nullptr, Category::INVALID},
    {kStorySelect,
     [](const QuestTop& top) -> const Ref<CguiButtonCtrl>& { return top.storyQuestParts.Btn_StorySelectR; }, "",
     nullptr, Category::INVALID},
    {kAnotherStory, [](const QuestTop& top) -> const Ref<CguiButtonCtrl>& { return top.Btn_AnotherStory; },
     "Btn_AnotherStory", [](const QuestTop& top) -> const Ref<MarkLockCtrl>& { return top.markLockAnotherStoryQuest; },
     Category::SIDE_STORY},
    {kTraining, [](const QuestTop& top) -> const Ref<CguiButtonCtrl>& { return top.Btn_Training; }, "Btn_Training",
     [](const QuestTop& top) -> const Ref<MarkLockCtrl>& { return top.markLockTrainingQuest; }, Category::TRAINING},
    {kEventAll, [](const QuestTop& top) -> const Ref<CguiButtonCtrl>& { return top.Btn_EventAll; }, "", nullptr,
     Category::INVALID},
});

}  // namespace

std::span<const QuestTopButton> QuestTopButtons() { return kButtons; }

// Matches by address, so `pressed` must be the view's own button object. The row returned lies in
// the static table and stays valid.
const QuestTopButton* QuestTopButtonOf(const QuestTop& top, const CguiButtonCtrl& pressed) {
  for (const QuestTopButton& row : kButtons) {
    if (row.button(top).Get() == &pressed) return &row;
  }
  return nullptr;
}
