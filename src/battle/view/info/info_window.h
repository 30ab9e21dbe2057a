// InfoWindow: the battle menu's character information window. It pages through the player's own party with three tabs
// (status, skills, effects), fills them for the member shown (`SetCharaInfo`), shows a touched photo's details
// (`OnClickPhoto`), and plays the window in and out frame by frame while the menu pauses the battle (`Frame`).
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/view/info/buff_row.h"
#include "battle/view/info/info_rules.h"
#include "core/scene/scene_part.h"

class IconCharaCtrl;
class IconPhotoCtrl;

namespace battle {

class BattleCamera;
class BattleHud;
class BattleSetup;
struct InfoGUI;

class InfoWindow final : public ScenePart {
 public:
  InfoWindow(BattleSceneState& state, BattleHud& hud, const BattleSetup& setup, BattleCamera& camera);
  ~InfoWindow() override;

  // At each enable, once the battle is built: the order cards of the party's members. At each disable the icons let go
  // of what they show.
  void OnEnableScene() override;
  void OnDisableScene() override;

  // The overlay's step in a paused frame: opens the window when `infoStep` asks for it, plays its animations by hand
  // and closes it after `infoStep` -1. The frame goes on.
  void Frame();

  // The close button, and the buttons that page left and right.
  void OnClickInfo(CguiButtonCtrl& button);
  // True when it switched the page.
  bool OnClickInfoTab(int index);
  // Fills the window for party member `idx`, wrapping once at either end.
  void SetCharaInfo(int idx);
  // Fills the photo panel for a touched photo icon, or clears it for none.
  void OnClickPhoto(IconPhotoCtrl* ipc);
  // The recycling list's callback: the entry at `index` of `infoBuff`, or a blank row outside it.
  void SetupInfoBuff(int index, Node& go);

  // The member shown, as an index into the party; the tab shown, -1 for none.
  int infoNo = 0;
  int infoTyp = -1;
  std::vector<std::optional<InfoSkill>> infoSkill;
  std::vector<InfoBuff> infoBuff;

 private:
  InfoGUI& Gui() const;
  void Wire();
  void ShowPhotos(const Friends& ply, const CharaPackData& p, bool helper);
  void ShowStatus(const Friends& ply, const CharaPackData& p, const BonusCharaData* bonus);
  void ShowSkills();
  InfoBuffRow& RowOf(Node& go);

  BattleSceneState& state_;
  BattleHud& hud_;
  const BattleSetup& setup_;
  BattleCamera& camera_;
  Ref<IconCharaCtrl> icnChara_;
  std::vector<Ref<IconPhotoCtrl>> icnPhoto_;
  // The order cards on the status page, each with its member's number (0 for the tactics cards, never shown).
  std::vector<std::pair<int, Ref<Node>>> orderCards_;
  // The recycling list's pool, each item with its controller.
  std::vector<std::unique_ptr<InfoBuffRow>> rows_;
};

}  // namespace battle
