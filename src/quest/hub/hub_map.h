// HubMap: the illustrated map behind the main story's panels: loading its template into the map box (a routine of
// this part, which ends with the visit), discarding it with its vehicles, and the hub's touch handlers that drag it
// sideways.
#pragma once

#include <string>

#include "core/scene/scene_part.h"
#include "core/touch/touch_manager.h"
#include "engine/base/routine.h"
#include "quest/hub/quest_hub_state.h"

class HubMap final : public ScenePart {
 public:
  explicit HubMap(QuestHubState& state) : state_(state) {}
  HubMap(const HubMap&) = delete;
  ~HubMap() override;

  // Loads one map template for the hub's asset owner, and waits until it is there.
  static Routine LoadMapObject(std::string path);
  // Runs the loader, then puts the map into the map box for the main story's panel.
  Routine InstantiateAssetData(Routine cb, std::string path);
  // The pattern of every caller: the old map goes, and the new one loads; the load ends with the visit at the latest.
  void StartMapInstantiation(std::string path);
  bool IsInstantiating() const { return static_cast<bool>(requestSequenceInstantiateAssetData); }
  void DestroyMap();
  // Party selection's show and hide of the hub that it keeps behind it: the main screen with the map.
  void SetActiveQuestMapData(bool flag);
  const std::string& LoadAssetPath() const { return loadAssetPath_; }
  // Whether the safe area has moved the node's left edge in, as on a screen with a cut-out.
  static bool IsiPhoneX(const Node& go);

  void OnTouchStart(const ORVFW::Touch::Info& info);
  void OnTouchMove(const ORVFW::Touch::Info& info);
  void OnTouchRelease(const ORVFW::Touch::Info& info);
  // Each register first releases, so that a handler is never registered twice.
  void OnRegistTouchStart();
  void OnReleaseTouchStart();
  void OnRegistTouchMove();
  void OnReleaseTouchMove();
  void OnRegistTouchRelease();
  void OnReleaseTouchRelease();

  // Once the main story's map view is handed to its panel: the hub draws it for the selection.
  Callback<> onMapReady;

 private:
  QuestHubState& state_;
  RoutineHandle requestSequenceInstantiateAssetData;
  std::string loadAssetPath_;
};
