/*
 * Drives one replay at a time as a small state machine on the shared StoryViewState, whose mode
 * runs through LOAD, PLAY, STOP and CLOSE and then back to a list. Each Update handles the current
 * mode for a movie or for a story, then the movie's controls. A movie is looked up and downloaded
 * by the LoadMovies routine, which hands it to Update through movieName and movieLoading_. The
 * sign of movieTime ties the movie side together: above zero the controls show and the buttons
 * work, and during LOAD a positive value stands for a cancelled download.
 */
#include "story/archive/archive_playback.h"

#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/frame_time.h"
#include "engine/base/scope_guard.h"
#include "engine/base/together.h"
#include "engine/base/waits.h"
#include "engine/platform/screen.h"
#include "ui/movie/movie_player.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/asset_download_resolver.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"

namespace {

using enum StoryViewMode;
using enum ExCguiStatus;

constexpr int kMusicFadeOutBeforeMovie = 15;
constexpr std::string_view kListMusic = "prd_bgm0013";
// A cancelled download marks itself with a positive time.
constexpr float kCancelled = 1;
// Negative, so that the cancel test in StartMovie and the shown test in UpdateMovieControls both
// fail until something sets a positive time.
constexpr float kStarting = -1;

}  // namespace

ArchivePlayback::ArchivePlayback(StoryViewState& state, const StoryViewGui& gui, const MovieGui& movieGui,
                                 Callback<void(bool)> showMenuBar)
    : state_(state), gui_(gui), movieGui_(movieGui), showMenuBar_(std::move(showMenuBar)) {
  // The buttons act only while the controls are up. A click on stop or play with movieTime at or
  // below zero changes no mode and just starts the 1.5 seconds that bring the controls up.
  const auto arm = [this] { movieTime = CTRL_TIME; };
  movieGui.BtnSkip->AddOnClickListener({this, [this] {
                                          if (movieTime > 0 && (state_.mode == PLAY || state_.mode == STOP))
                                            state_.Go(CLOSE);
                                        }});
  movieGui.BtnStop->AddOnClickListener({this, [this, arm] {
                                          if (movieTime > 0 && state_.mode == PLAY) state_.Go(STOP);
                                          arm();
                                        }});
  movieGui.BtnPlay->AddOnClickListener({this, [this, arm] {
                                          if (movieTime > 0 && state_.mode == STOP) state_.Go(PLAY);
                                          arm();
                                        }});
}

void ArchivePlayback::OnEnableScene() {
  scenarioCtrl.Destroy();
  state_.scenarioQuest = 0;
  state_.scenarioName.clear();
  gui_.movie->SetActive(false);
  movieGui_.root->SetActive(false);
  movieName.clear();
  movieRecord_ = nullptr;
  movieLoading_ = false;
  movieTime = 0;
  // A negative value means that no seek is pending; 0 is a real target, the start of the movie.
  seekTime = -1;
  StartRoutine(LoadMovies());
}

// Puts everything back whichever mode the scene is left in, since the CLOSE step of a running
// replay may not have come.
void ArchivePlayback::OnDisableScene() {
  showMenuBar_(true);
  gui_.movie->SetActive(false);
  movieGui_.root->SetActive(false);
  scenarioCtrl.Destroy();
  SetKeepAwake(false);
  // The indicator is shared through CanvasManager, so it is switched off only if this part
  // switched it on.
  if (isLoadingShown_) CanvasManager::HdlLoadAndTipsCtrl().SetDispLoading(false);
  isLoadingShown_ = false;
}

bool ArchivePlayback::IsPlaying() const {
  return state_.mode == LOAD || state_.mode == PLAY || state_.mode == STOP || state_.mode == CLOSE;
}

bool ArchivePlayback::Update() {
  if (IsMovie()) {
    UpdateMovie();
  } else {
    UpdateStory();
  }
  UpdateMovieControls();
  return true;
}

void ArchivePlayback::SetKeepAwake(bool awake) const { platform::Screen::Current().neverSleep = awake; }

void ArchivePlayback::BackToList(StoryViewMode list) {
  state_.Go(list);
  movieTime = 0;
  showMenuBar_(true);
  SoundManager::PlayBGM(std::string(kListMusic));
}

void ArchivePlayback::UpdateMovie() {
  switch (state_.mode) {
    case PLAY:
    case STOP: {
      // Pausing and keeping the screen awake follow the mode in each frame, so the buttons need
      // only change the mode.
      MoviePlayer::Pause(gui_.movie, state_.mode == STOP);
      SetKeepAwake(state_.mode == PLAY);
      if (!MoviePlayer::Playing(gui_.movie)) {
        state_.Go(CLOSE);
        break;
      }
      CguiSlider& seek = *movieGui_.seek;
      // A held slider only records its target; the jump is made once, in the first frame after
      // release, and resumes play even from STOP. A touch that finds the controls hidden first
      // shows them, and its position counts from the next frame.
      if (seek.touch) {
        if (movieTime > 0) seekTime = seek.Normalized();
        movieTime = CTRL_TIME;
      } else if (seekTime < 0) {
        seek.SetValueSilently(MoviePlayer::GetTime(gui_.movie));
      } else {
        state_.Go(PLAY);
        MoviePlayer::SetTime(gui_.movie, seekTime);
        seekTime = -1;
      }
      if (MoviePlayer::Touch(gui_.movie)) movieTime = CTRL_TIME;
      break;
    }
    case CLOSE:
      SetKeepAwake(false);
      gui_.movie->SetActive(false);
      movieGui_.root->SetActive(false);
      BackToList(MOVIE);
      break;
    case LOAD:
      if (!movieName.empty()) StartMovie();
      break;
    default:
      break;
  }
}

Routine ArchivePlayback::LoadMovies() {
  while (true) {
    // After a load this waits until StartMovie has emptied movieName, so one choice is not loaded
    // twice.
    co_await Until([this] { return IsMovie() && state_.mode == LOAD && movieName.empty(); });
    co_await LoadMovie();
  }
}

Routine ArchivePlayback::LoadMovie() {
  const auto& movies = DataManager::DmServerMst().mstMovieDataList;
  movieRecord_ = FirstWhere(movies, [this](const auto& movie) { return movie->movieId == state_.movieId; });
  // An unknown id goes straight back to the list; the menu bar and the music are still untouched,
  // so there is nothing to restore.
  if (!movieRecord_) {
    state_.Go(MOVIE);
    co_return;
  }
  movieName = movieRecord_->movieFilename;
  movieTime = kStarting;
  movieLoading_ = true;
  // Runs on every way out of the routine, so that movieLoading_ cannot stay set and hold
  // StartMovie back.
  const ScopeGuard loaded([this] { movieLoading_ = false; });
  // The download asks first, then the controls come; a movie that needs none starts in the next frame.
  co_await Together(AssetDownloadResolver::ResolveActionMovie(movieName, movieRecord_->movieTitle,
                                                              {this, [this] { movieTime = kCancelled; }}),
                    ShowMovieControls());
}

Routine ArchivePlayback::ShowMovieControls() {
  showMenuBar_(false);
  movieGui_.root->SetActive(true);
  movieGui_.animation->ExPauseAnimationLastFrame(END);
  co_await NextFrame();
}

void ArchivePlayback::StartMovie() {
  if (movieLoading_) return;
  // The name must be emptied on a cancel too, or LoadMovies would not take up the next choice. The
  // next Update then runs the CLOSE step, which hides the controls and returns to the list.
  if (movieTime > 0) {
    movieName.clear();
    state_.Go(CLOSE);
    return;
  }
  SoundManager::StopBGM(kMusicFadeOutBeforeMovie);
  gui_.movie->SetActive(true);
  MoviePlayer::Play(gui_.movie, movieName, false);
  movieTime = kStarting;
  seekTime = -1;
  state_.Go(PLAY);
  DataManager::DmGameStatus().RequestActionShowMovie(movieRecord_);
  movieName.clear();
}

void ArchivePlayback::UpdateMovieControls() {
  ExAnimator& controls = *movieGui_.animation;
  const bool isShown = IsMovie() && (state_.mode == PLAY || state_.mode == STOP) && movieTime > 0;
  if (isShown) {
    // The time also runs down in STOP, so the controls leave a paused movie as well. At 0.05
    // seconds a frame, 1.5 lasts about thirty frames.
    movieTime -= FrameTime::Delta();
    if (!controls.ExIsCurrent(START)) controls.ExPlayAnimation(START);
    movieGui_.BtnStop->GetNode().SetActive(state_.mode == PLAY);
    movieGui_.BtnPlay->GetNode().SetActive(state_.mode == STOP);
  } else if (movieGui_.root->IsActive() && !controls.ExIsCurrent(END)) {
    controls.ExPlayAnimation(END);
  }
}

bool ArchivePlayback::ScenarioSetup() {
  while (!state_.scenarioName.empty()) {
    const std::string script = state_.scenarioName.front();
    // Taken off the list before the attempt, so a script for which no player can be made is
    // skipped and not tried again.
    state_.scenarioName.erase(state_.scenarioName.begin());
    if (scenarioCtrl.Create(script, state_.scenarioQuest)) return true;
  }
  return false;
}

void ArchivePlayback::UpdateStory() {
  switch (state_.mode) {
    case LOAD:
      // Only the first script is set up here; CLOSE makes the player for each later one before it
      // returns to LOAD. With scripts a and b, LOAD makes a, the first CLOSE destroys it and makes
      // b, and the second CLOSE finds none left and goes back to the list.
      if (!scenarioCtrl.Exists()) {
        if (!ScenarioSetup()) {
          state_.Go(STORY);
          break;
        }
        scenarioLoading = FrameTime::Real();
        showMenuBar_(false);
      } else if (scenarioCtrl.IsFinishLoad()) {
        if (std::exchange(isLoadingShown_, false)) CanvasManager::HdlLoadAndTipsCtrl().SetDispLoading(false);
        state_.Go(PLAY);
      } else if (!isLoadingShown_ && FrameTime::Real() - scenarioLoading > kLoadingIndicatorSeconds) {
        isLoadingShown_ = true;
        CanvasManager::HdlLoadAndTipsCtrl().SetDispLoading(true);
      }
      break;
    case PLAY:
      if (scenarioCtrl.IsFinishPlay()) state_.Go(CLOSE);
      break;
    case CLOSE:
      scenarioCtrl.Destroy();
      if (std::exchange(isLoadingShown_, false)) CanvasManager::HdlLoadAndTipsCtrl().SetDispLoading(false);
      if (ScenarioSetup()) {
        // The clock starts anew, so each script has its own second before the indicator shows.
        scenarioLoading = FrameTime::Real();
        state_.Go(LOAD);
      } else {
        BackToList(STORY);
      }
      break;
    default:
      break;
  }
}
