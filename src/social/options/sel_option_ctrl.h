// SelOptionCtrl: the options screen. It edits a copy of the player's options, and sends that when it is left.
#pragma once

#include "core/scene/scene_name.h"
#include "engine/scene/node.h"
#include "social/options/option_table.h"

class CguiTabGroupCtrl;
struct ChoiceBoxView;
struct VolumeBoxView;
class CguiToggleButtonCtrl;
class ExAnimator;

class SelOptionCtrl : public Component {
 public:
  void Init();
  // On every visit. The voice arrows play a sample from that sheet.
  void Setup(std::string voiceSheet);
  const UserOptionData& GetCustomData() const { return cloneUserOptionData_; }

  // For the menu bar. Both save first, and move on afterwards; a second press starts the leaving anew.
  void OnClickReturnButton() { StartRoutine(currentEnumerator_, RequestUpdateOption({})); }
  bool OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& args);

 private:
  struct Radio {
    Ref<CguiToggleButtonCtrl> toggle;
    const ChoiceOption* option = nullptr;
    int value = 0;
  };
  struct LevelMark {
    Ref<Node> node;
    const VolumeOption* option = nullptr;
    int level = 0;
  };

  void Bind(const ChoiceBoxView& box, const ChoiceOption& option);
  void Bind(const VolumeBoxView& box, const VolumeOption& option);
  bool OnSelectTab(int index);
  void OnClickToggle(const ChoiceOption& option, int value);
  void OnClickButton(const VolumeOption& option, int step);
  void RefreshUI() const;
  // Without a destination it leads back to the other menu.
  Routine RequestUpdateOption(SceneRequest destination);

  Ref<ExAnimator> animation_;
  Ref<CguiTabGroupCtrl> TabGroup_;
  std::vector<Ref<Node>> pages_;
  std::vector<Radio> radios_;
  std::vector<LevelMark> levelMarks_;

  UserOptionData cloneUserOptionData_;
  std::string voiceSheet_;
  RoutineHandle currentEnumerator_;
};
