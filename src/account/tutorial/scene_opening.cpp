/*
 * Plays the opening movie through a state machine that Update() advances: INIT starts the
 * download, DOWNLOAD waits for it, PLAY and STOP follow the movie, and END moves on to the next
 * tutorial step or the title. The button handler sets only step and movieTime, and the next update
 * turns them into playing, pausing and showing the bar. movieTime is the time that the bar has
 * left, and seekTime holds a slider position until it is let go. OnEnableScene() returns to INIT,
 * so the same panels serve each showing.
 */
#include "account/tutorial/scene_opening.h"

#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_util.h"
#include "engine/base/frame_time.h"
#include "engine/platform/screen.h"
#include "engine/ui/raw_image.h"
#include "ui/movie/movie_player.h"
#include "ui/shell/loading/asset_download_resolver.h"

namespace {

constexpr Vec2 kMovieSize{1280, 720};

// Awake while the movie moves; the system's own setting otherwise.
void KeepAwake(bool awake) { platform::Screen::Current().neverSleep = awake; }

}  // namespace

void SceneOpening::OnCreateScene() {
  basePanel = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "GUI_Opening");
  moviePanel = Node::CreatePanel("movie", basePanel);
  moviePanel->GetRect().SetSizeDelta(kMovieSize);
  moviePanel->Add<ui::RawImage>();
  basePanel->SetActive(false);

  Ref<Node> bar = AssetManager::InstantiateAssetData(kBarTemplate);
  if (!bar) Fail("SceneOpening: the template {} is missing", kBarTemplate);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, *bar);
  ctrlData.emplace(*bar);
  ctrlPanel = ctrlData->animation;
  for (const Ref<CguiButtonCtrl>& button : {ctrlData->BtnSkip, ctrlData->BtnPlay, ctrlData->BtnStop}) {
    button->AddOnClickListener({this, &SceneOpening::OnClickButton});
  }
  bar->SetActive(false);
}

void SceneOpening::OnEnableScene(const Shared<SceneArgs>& /*args*/) {
  basePanel->SetActive(true);
  moviePanel->SetActive(false);
  ctrlPanel->GetNode().SetActive(true);
  ctrlPanel->ExInit();
  // Puts the bar at the end of its closing animation, so that it starts out closed instead of
  // closing before the player's eyes.
  ctrlPanel->ExPauseAnimationLastFrame(ExCguiStatus::END);
  SoundManager::PlayBGM(kMusic);
  step = STEP::INIT;
}

void SceneOpening::Update() {
  using enum STEP;
  switch (step) {
    case INIT:
      // Cleared before the download starts, because the download's callback sets it.
      cancel = false;
      load = StartRoutine(AssetDownloadResolver::ResolveActionOpMovie(Unowned([this] { cancel = true; })));
      step = DOWNLOAD;
      break;
    case DOWNLOAD:
      // load tests true while the routine runs, so cancel is looked at only after it has ended.
      if (load) break;
      if (cancel) {
        step = END;
        break;
      }
      SoundManager::StopBGM(kMusicFadeOut);
      moviePanel->SetActive(true);
      MoviePlayer::Play(moviePanel, kMovie, false);
      // -1 in both means that the bar has no time left and no seek is waiting; for seekTime, 0
      // would already be a position, the start of the movie.
      movieTime = seekTime = -1;
      step = PLAY;
      break;
    case PLAY:
    case STOP:
      UpdateMovie();
      break;
    // No step follows END, so this case runs on each update until the scene goes; the
    // IsSceneChange() test keeps the title from being asked for again while a change is under way.
    case END:
      KeepAwake(false);
      if (DataManager::DmUserInfo().tutorialSequence == TutorialUtil::Sequence::OPENING_MOVIE) {
        TutorialUtil::RequestNextSequence(TutorialUtil::Sequence::OPENING_MOVIE);
      } else if (!SceneManager::Instance()->IsSceneChange()) {
        SceneManager::Instance()->SetNextScene(SceneName::SceneTitle);
      }
      break;
  }
  UpdateBar();
}

void SceneOpening::UpdateMovie() {
  // Pausing and wakefulness are worked out from step on each update, so the handlers need only
  // change step.
  MoviePlayer::Pause(moviePanel, step == STEP::STOP);
  KeepAwake(step == STEP::PLAY);
  if (!MoviePlayer::Playing(moviePanel)) {
    step = STEP::END;
    movieTime = 0;
    return;
  }
  if (MoviePlayer::Touch(moviePanel)) movieTime = CTRL_TIME;
  CguiSlider& bar = *ctrlData->seek;
  // While the slider is held its position is only noted. Held at 0.4 and let go, it makes the next
  // update jump to 0.4 once, play on even from STOP, and reset seekTime to -1; after that the
  // slider follows the movie again.
  if (bar.touch) {
    movieTime = CTRL_TIME;
    seekTime = bar.Normalized();
  } else if (seekTime >= 0) {
    MoviePlayer::SetTime(moviePanel, seekTime);
    step = STEP::PLAY;
    seekTime = -1;
  } else {
    bar.SetNormalized(MoviePlayer::GetTime(moviePanel));
  }
}

void SceneOpening::UpdateBar() {
  const bool moving = step == STEP::PLAY || step == STEP::STOP;
  // With 1.5 seconds set and updates of 0.5 seconds, the bar is kept open for three updates and
  // told to close on the fourth.
  if (moving && movieTime > 0) {
    movieTime -= FrameTime::UnscaledDelta();
    PlayBar(ExCguiStatus::START);
    ctrlData->BtnStop->GetNode().SetActive(step == STEP::PLAY);
    ctrlData->BtnPlay->GetNode().SetActive(step == STEP::STOP);
  } else {
    PlayBar(ExCguiStatus::END);
  }
}

void SceneOpening::PlayBar(ExCguiStatus status) {
  // UpdateBar() asks on each update; without this test the animation would start over each time.
  if (!ctrlPanel->ExIsCurrent(status)) ctrlPanel->ExPlayAnimation(status);
}

void SceneOpening::OnClickButton(CguiButtonCtrl& button) {
  const Ref<CguiButtonCtrl> pressed = &button;
  if (pressed == ctrlData->BtnSkip) {
    // A press counts only while the movie is up, so it can't jump past the download.
    if (step == STEP::PLAY || step == STEP::STOP) step = STEP::END;
  } else if (pressed == ctrlData->BtnStop) {
    if (step == STEP::PLAY) step = STEP::STOP;
    movieTime = CTRL_TIME;
  } else if (pressed == ctrlData->BtnPlay) {
    if (step == STEP::STOP) step = STEP::PLAY;
    movieTime = CTRL_TIME;
  }
}

void SceneOpening::OnDisableScene() {
  moviePanel->SetActive(false);
  basePanel->SetActive(false);
  ctrlPanel->GetNode().SetActive(false);
}

void SceneOpening::OnDestroyScene() {
  // The movie's panel was created under basePanel and goes with it. The bar was added to the
  // canvas by itself, so it is destroyed separately.
  moviePanel = nullptr;
  if (basePanel) basePanel->Destroy();
  if (ctrlPanel) ctrlPanel->GetNode().Destroy();
}
