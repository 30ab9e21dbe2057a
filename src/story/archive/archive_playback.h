// ArchivePlayback: the archive's replays of stories and movies: it loads them, plays them in the scene itself with
// the menu bar hidden, shows the movie's controls on a touch, and returns to the list that started them.
#pragma once

#include "core/scene/scene_part.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_type.h"
#include "story/archive/replay_players.h"
#include "story/archive/story_view_state.h"
#include "story/archive/story_view_views.h"

class ArchivePlayback final : public ScenePart {
 public:
  // How long the movie's controls stay after the last touch.
  static constexpr float CTRL_TIME = 1.5F;
  // A story that takes longer to load shows the loading indicator.
  static constexpr float kLoadingIndicatorSeconds = 1;

  ArchivePlayback(StoryViewState& state, const StoryViewGui& gui, const MovieGui& movieGui,
                  Callback<void(bool)> showMenuBar);

  void OnEnableScene() override;
  bool Update() override;
  void OnDisableScene() override;

  bool IsPlaying() const;

 private:
  bool IsMovie() const { return state_.type == StoryViewMode::MOVIE; }
  void UpdateMovie();
  void UpdateStory();
  // Through the visit: each movie chosen is looked up and downloaded, in the part's step right before the Update that
  // starts it, as soon as the list has asked for it.
  Routine LoadMovies();
  Routine LoadMovie();
  // The movie's controls, shown once the download has taken its first step; they hold the movie to the next frame.
  Routine ShowMovieControls();
  void StartMovie();
  void UpdateMovieControls();
  // Sets the next pending script up; false when none is left or no player could be made.
  bool ScenarioSetup();
  void BackToList(StoryViewMode list);
  void SetKeepAwake(bool awake) const;

  StoryViewState& state_;
  const StoryViewGui& gui_;
  const MovieGui& movieGui_;
  Callback<void(bool)> showMenuBar_;

  StoryReplayPlayer scenarioCtrl;
  double scenarioLoading = 0;
  bool isLoadingShown_ = false;
  MstRow<MstMovieData> movieRecord_;
  std::string movieName;
  float movieTime = 0;
  float seekTime = -1;
  // While the movie's download runs; the Update starts the movie in the frame in which it ends.
  bool movieLoading_ = false;
};
