// QuestHubGui: the hub's main screen: its panels' views, the roots of the panels that can be selected, and the switch
// that shows one of them with what goes with it (the map behind, the touch handlers, the blur, the difficulty lock).
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "engine/ui/view.h"

class Node;
namespace QuestUtil {
struct SelectData;
}

// The views of the quest top, the chapter select with its location box and its side blocks join this record at the
// nodes "QuestTop", "ChapterSelect", "LocationInfo", "ChapterSelect/Left/CharaGrow",
// "ChapterSelect/Left/LocationEvent" and "ChapterSelect/Left/BrisaQuest", as the members questTop, chapterSelect,
// locationInfo, charaGrow, locationEvent and sideStory.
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
  // Shows or hides the main screen; hiding takes the back canvas's blur off.
  void SetActive(bool b) const;
  void Destroy();
  // The blur of what the back canvas shows (the map, the background).
  static void SetBackBlur(bool blurred);

  // The main screen itself.
  Ref<Node> basePanel = Bind("");
  Ref<Node> questTopRoot = Bind("QuestTop");
  Ref<Node> chapterSelectRoot = Bind("ChapterSelect");
  Ref<Node> locationInfoRoot = Bind("LocationInfo");
  Ref<Node> BrisaQuest_ChapterChange = Bind("BrisaQuest_ChapterChange");
  Ref<Node> EtceteraQuest_ChapterChange = Bind("EtceteraQuest_ChapterChange");
  Ref<Node> CharaSelect = Bind("CharaSelect");
  // The selectable panel roots: the quest top's, the chapter select's, then each panel's as it is made.
  std::vector<Ref<Node>> selectObjs{questTopRoot, chapterSelectRoot};
};
