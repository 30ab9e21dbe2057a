// CommunicationCtrl: the archive's communication section: the grid of the player's characters and, for the one
// chosen, her view with the nine communications, each of which replays one moment of her growth. Replays change no
// data and send nothing.
#pragma once

#include <optional>
#include <vector>

#include "core/scene/scene_part.h"
#include "data/sort_filter/sort_filter_define.h"
#include "render/render_texture/render_texture_chara.h"
#include "story/archive/communication_menu.h"
#include "story/archive/communication_view.h"
#include "story/archive/story_view_state.h"
#include "story/archive/story_view_views.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/scroll/typed_grid.h"

class CharaPackData;

class CommunicationCtrl final : public ScenePart {
 public:
  // `showMenuBar` shows or hides the common menu bar, which the bond level up covers.
  CommunicationCtrl(StoryViewState& state, const StoryViewGui& gui, Callback<void(bool)> showMenuBar);
  ~CommunicationCtrl() override;

  void OnEnableScene() override;
  bool Update() override;
  void OnDisableScene() override;

  void CharaSelectInitialize(std::vector<Shared<CharaPackData>> charaPackList);
  void SelectChara(int chId);
  // Takes the choice of a communication; the replay starts at the next update.
  void Action(CommunicationReplay replay);
  // Advances the replay one step.
  void CommunicationAnimationUpdate();

  // True while a replay runs: the menu, the grid and the menu bar are out of reach, and the back key is the replay's.
  bool IsPlayingMotion = false;

 private:
  struct MotionReplaySetting;

  void ShowGrid(std::vector<Shared<CharaPackData>> list, SortFilterDefine::SortType sortType);
  void UpdateCommunicationSelect(IconCharaCtrl& icon, int index);
  void OnClickCommunicationFriendsIcon(IconCharaCtrl& icon);
  void CharaSetup(const Shared<CharaPackData>& cpd);
  void UpdateCharaViewScroll(CommuMenuBarGui& row, int index);
  bool IsViewHidden() const { return !CharaViewGUI.baseObj->IsActive(); }
  Routine Play(CommunicationReplay replay);
  Routine MotionReplay(MotionReplaySetting setting);
  Routine FriendsJoin();
  Routine PelkaRankUp();
  Routine KizunaLvUp();
  void SkipHeartLvUp() const;

  StoryViewState& state_;
  const StoryViewGui& gui_;
  Callback<void(bool)> showMenuBar_;

 public:
  CharaViewGuiData CharaViewGUI;
  std::vector<Shared<CharaPackData>> CharaPackList;
  std::vector<Shared<CharaPackData>> DispPackList;
  SortFilterDefine::SortType SortType = SortFilterDefine::SortType::LEVEL;
  TypedGrid<IconCharaCtrl> CharaSelectScroll;
  TypedGrid<CommuMenuBarGui> MemoriesMenuScroll;
  std::vector<CharaViewMenu> CharaViewMenuList;
  Shared<CharaPackData> currentCharaPackData;
  Ref<RenderTextureChara> RenderChara;
  bool touchScreenAuth = false;

 private:
  std::optional<CommunicationReplay> pending_;
  // The replay that plays, run by CommunicationAnimationUpdate only, so that it rests while neither screen shows. Last,
  // so that a replay's guards run while the rest is whole.
  OwnedRoutine PlayAnimation;
};
