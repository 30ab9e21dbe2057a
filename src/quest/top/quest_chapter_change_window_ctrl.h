// QuestChapterChangeWindowCtrl: the window in which the player picks another chapter of a main-story line, newest
// first, for one difficulty, switches the difficulty once hard mode is open for the line, and steps to the
// neighbouring line. It only chooses: on the decide button the hub reads GetCurrentChapterData and
// selectDifficultCount and plays the chapter change.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_one_pack_data.h"
#include "data/quest/quest_static_data.h"
#include "engine/base/collections.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

inline constexpr std::string_view kQuestChapterChangeWindowTemplate = "SceneQuest/GUI/Prefab/QuestChapterChangeWindow";
inline constexpr std::string_view kQuestChapterChangeRowTemplate = "SceneQuest/GUI/Prefab/Quest_ListBar_ChapterChange";

class QuestChapterChangeWindowCtrl : public Tracked {
 public:
  using Category = QuestStaticChapter::Category;
  using ChapterList = std::vector<std::pair<int, Shared<QuestStaticChapter>>>;
  NAMED_ENUM(MainStoryDifficulty, Normal, Hard);

  // One row of the chapter list.
  struct ChapterChange : View<ChapterChange> {
    static constexpr ViewPlace kPlaces[] = {{kQuestChapterChangeRowTemplate, ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiButtonCtrl> Quest_ListBar_ChapterChange = Bind<CguiButtonCtrl>("");
    Ref<Node> Current = Bind("BaseImage/Current");
    Ref<CguiTextCtrl> Num_Chapter = Bind<CguiTextCtrl>("BaseImage/Num_Chapter");
    Ref<CguiTextCtrl> Txt_Chapter = Bind<CguiTextCtrl>("BaseImage/Txt_Chapter");
    Ref<CguiTextCtrl> Num_Complete = Bind<CguiTextCtrl>("BaseImage/Num_Complete");
    Ref<Node> Mark_Complete_Fnt = Bind("BaseImage/Num_Complete/Mark_Complete_Fnt");
    Ref<ExAnimator> anim = Bind<ExAnimator>("BaseImage");
    Ref<Node> Base_Hard = Bind("BaseImage/Base_Hard");
    bool SimpleAnimationPlayRequestFlag = false;
  };

  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{kQuestChapterChangeWindowTemplate, ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<ORVFW::uGUI::ReuseScroll> ScrollView = Bind<ORVFW::uGUI::ReuseScroll>("Base/Window/ChapterList/ScrollView");
    std::vector<Ref<CguiAECtrl>> AEImage_CheckMark = Marks("Base/Window/Img_Map/AEImage_CheckMark_", 1, false);
    std::vector<Ref<CguiAECtrl>> AEImage_CheckMarkMabrin =
        Marks("Base/Window/Img_Map/AEImage_CheckMark_Mabrinn", 1, false);
    std::vector<Ref<CguiAECtrl>> AEImage_CheckMark2 = Marks("Base/Window/Img_Map/AEImage_CheckMark02_", 0, true);
    std::vector<ChapterChange> chapterChangeList;
    Ref<CguiButtonCtrl> Btn_Sel_Difficult = Bind<CguiButtonCtrl>("Base/Window/Btn_Sel_Difficult");
    Ref<Node> Mode_Normal = BindOptional("Base/Window/Btn_Sel_Difficult/BaseImage/Mode_Normal");
    Ref<Node> Mode_Hard = BindOptional("Base/Window/Btn_Sel_Difficult/BaseImage/Mode_Hard");
    Ref<MarkLockCtrl> markLock = Bind<MarkLockCtrl>("Base/Window/Btn_Sel_Difficult/BaseImage/Mark_Lock");
    Ref<ExAnimator> Mark_Hard = Bind<ExAnimator>("Base/Window/Mark_Hard");
    Ref<CguiReplaceSpriteCtrl> Mark_StorySelect = Bind<CguiReplaceSpriteCtrl>("Base/Window/Mark_StorySelect");
    Ref<CguiReplaceSpriteCtrl> Fint_StorySelect =
        Bind<CguiReplaceSpriteCtrl>("Base/Window/Mark_StorySelect/Fint_StorySelect");
    Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("Base/Window/LeftBtn/Btn_Yaji_Left");
    Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("Base/Window/RightBtn/Btn_Yaji_Right");

   private:
    // Ten marks numbered from `first` in two digits; `required` marks must all be there, the others where they are.
    std::vector<Ref<CguiAECtrl>> Marks(std::string_view prefix, int first, bool required) const;
  };

  static constexpr int SCROLL_ITEM_NUN_H = 1;
  // Rows by data position: the template must make at least this many.
  static constexpr int kShownRows = 9;

  QuestChapterChangeWindowCtrl() = default;
  QuestChapterChangeWindowCtrl(const QuestChapterChangeWindowCtrl&) = delete;

  // The window's object, on the SYSTEM canvas and scaled to the safe area as the shell's windows are.
  static Node& CreateWindowObject();
  void Init(Node& mainObj, CguiOpenWindowCtrl::Callback cb);
  void Setup(Category _category, int count, int chapterId);
  Shared<QuestStaticChapter> GetCurrentChapterData() const;
  bool IsNormalMode() const;
  MainStoryDifficulty GetMainStoryDifficulty() const;

  Category CategoryByOpenWindow = Category::INVALID;
  int selectDifficultCount = 0;
  int SwitchCategoryCtrlIndex = 0;
  std::vector<Category> SwitchCategoryCtrlList;
  std::optional<GUI> guiData;

 private:
  void UpdateCurrentChapterData(const Shared<QuestStaticChapter>& chapterData);
  int GetChapterId() const;
  const std::vector<Ref<CguiAECtrl>>& GetAECheckMark() const;
  void SetInactive();
  void SwitchDifficultButton();
  ChapterList SortedChapterList() const;
  void OnClickButtonLR(CguiButtonCtrl& button);
  void OnClickChapterChangeButton(CguiButtonCtrl& button);
  void OnClickDifficult();
  void OnStartWindowItem(int index, Node& go);
  ChapterChange CreateChapterChange(Node& go);
  void OnUpdateWindowItem(int index, Node& go);
  void ClearSimpleAnimationPlayRequestFlag();
  void SetupDifficultLock();
  bool LineHasContent(Category line) const;
  bool AnyRowPlaying() const;
  Routine Anim();

  Category category = Category::INVALID;
  OrderedMap<MainStoryDifficulty, Shared<QuestStaticChapter>> currentChapterMap;
  CguiOpenWindowCtrl::Callback pushedCB;
};

// The window's rules, on what they are given.
namespace ChapterChangeRules {

using Category = QuestStaticChapter::Category;

// Newest first.
QuestChapterChangeWindowCtrl::ChapterList Sorted(QuestChapterChangeWindowCtrl::ChapterList chapters);
// The check mark of the chapter in row `row`: the marks run from the oldest chapter up. -1 for none.
int MarkOf(int pairCount, int row, int markCount);
// Only the nine newest chapters show, however many rows the list has.
bool RowShown(int dataIndex, int pairCount);
// The row whose current mark shows: the chapter's, clamped to the rows.
int CurrentRow(int position, int rowCount);
// A map is complete once every quest of its first own group is COMPLETE; a quest without a record is not.
struct Completion {
  int complete = 0;
  int maps = 0;
  bool all() const { return maps > 0 && complete == maps; }
};
Completion CompletionOf(const QuestStaticChapter& chapter, const QuestDynamicData& progress);
// The sprite of the line's name: 3 for arc 2, 2 for the Mabrin line, 1 otherwise.
int LineSprite(Category category);
// An arrow shows when its neighbour line has content, the Mabrin line is announced and the arrow does not point past
// an end of the lines.
bool ArrowShown(bool left, int index, int size, bool candidateHasContent, bool mabrinAnnounced);
// The line a press of an arrow moves to.
int SteppedIndex(int index, bool left, int size);

}  // namespace ChapterChangeRules
