// QuestHubGui: the hub's main screen: its panels' views, the roots of the panels that can be selected, and the switch
// that shows one of them with what goes with it (the map behind, the touch handlers, the blur, the difficulty lock).
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "engine/ui/view.h"
#include "quest/chapters/chapter_select_views.h"
#include "quest/showings/chapter_change_views.h"
#include "quest/top/quest_top_views.h"
#include "ui/quest/i_map_data.h"

class Node;
namespace QuestUtil {
struct SelectData;
}

// The hub's window object on the system canvas: the presentations and the windows that the hub binds once.
struct QuestWindowsView : View<QuestWindowsView> {
  static constexpr ViewPlace kPlaces[] = {{kQuestWindowTemplate, ""}};
  using View::View;

  GuiChapterChange chapterChange = BindView<GuiChapterChange>("ChapterChange");
  Ref<Node> Window_ItemInfo = Bind("Window_ItemInfo");
  Ref<Node> Window_ItemInfo_After = Bind("Window_ItemInfo_After");
  Ref<Node> Window_Schedule = Bind("Window_Schedule");
};

class QuestHubGui : public View<QuestHubGui> {
 public:
  static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/GUI_Quest_Main", ""}};
  using View::View;

  // The input of one switch.
  struct SetupSwitchSelectorParam {
    // The panel root to show; none hides every selectable panel.
    Ref<Node> nextObj;
    // The one shown before.
    Ref<Node> currentObj;
    // Decide the back canvas's blur.
    bool enableBlur = false;
    // The line shows a map behind its panels.
    bool isMapNeedQuest = false;
    Callback<> updateCb;
    Callback<> touchRegistCb, touchReleaseCb;
    Callback<> releaseRegistCb, releaseReleaseCb;
    Callback<> startRegistCb, startReleaseCb;
    // The map view of the line in use, or none.
    IMapData* mapDataGameObj = nullptr;
    // The point select root of the line that shows a map, or none.
    Ref<Node> pointSelectObj;
    // A character select root; no caller sets it.
    Ref<Node> charaSelectObj;
    Shared<QuestUtil::SelectData> selectData;
    Callback<> pointSelectActionCB, charaSelectActionCB;
  };

  // Hides the two chapter-change nodes, which their panels take over when they are made.
  void DeactivateGameObject() const;
  // Shows exactly the requested panel root, with what goes with it; runs `updateCb` last.
  void SwitchSelector(const SetupSwitchSelectorParam& param) const;
  // Shows or hides the main screen with the map view; hiding takes the back canvas's blur off.
  void SetActive(bool b, IMapData* mapDataGameObj = nullptr) const;
  void Destroy();
  // The blur of what the back canvas shows (the map, the background).
  static void SetBackBlur(bool blurred);

  // The main screen itself.
  Ref<Node> basePanel = Bind("");
  QuestTop questTop = BindView<QuestTop>("QuestTop");
  ChapterSelect chapterSelect = BindView<ChapterSelect>("ChapterSelect");
  LocationInfo locationInfo = BindView<LocationInfo>("LocationInfo");
  CharaGrow charaGrow = BindView<CharaGrow>("ChapterSelect/Left/CharaGrow");
  LocationEvent locationEvent = BindView<LocationEvent>("ChapterSelect/Left/LocationEvent");
  SideStory sideStory = BindView<SideStory>("ChapterSelect/Left/BrisaQuest");
  // The roots of the two panels that the hub always has.
  Ref<Node> questTopRoot = questTop.baseObj;
  Ref<Node> chapterSelectRoot = Bind("ChapterSelect");
  // Where the blocks beside the chapter select's quests are placed.
  Ref<Node> chapterSelectLeft = Bind("ChapterSelect/Left");
  Ref<Node> locationInfoRoot = Bind("LocationInfo");
  Ref<Node> BrisaQuest_ChapterChange = Bind("BrisaQuest_ChapterChange");
  Ref<Node> EtceteraQuest_ChapterChange = Bind("EtceteraQuest_ChapterChange");
  Ref<Node> CharaSelect = Bind("CharaSelect");
  Ref<Node> PointSelect = Bind("PointSelect");
  // The selectable panel roots: the quest top's, the chapter select's, then each panel's as it is made.
  std::vector<Ref<Node>> selectObjs{questTopRoot, chapterSelectRoot};
};
