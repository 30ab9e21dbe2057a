// CommunicationCtrl: the archive's communication section: the grid of the player's characters and, for the one
// chosen, her view with the nine communications, each of which replays one moment of her growth. Replays change no
// data and send nothing.
#pragma once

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
  void OnDisableScene() override;

  void CharaSelectInitialize(std::vector<Shared<CharaPackData>> charaPackList);
  void SelectChara(int chId);
  // Takes the choice of a communication: its replay begins in the part's next step of the frame, on the character's
  // view or the grid, and a later choice before then takes its place.
  void Action(CommunicationReplay replay);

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
  // The replay's first step waits for the character's view or the grid to show.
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
  bool OnReplayScreen() const;

  // The replay that plays, a routine of the part, stepped right before its Update.
  RoutineHandle PlayAnimation;
};
