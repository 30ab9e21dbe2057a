/*
 * Runs the story archive as a scene whose parts share one StoryViewState. Buttons and the back
 * button write a step, a return page, a title or a scene request into it, and the pages follow the
 * step. In a frame HandOnLeaving comes first, then the parts, then FinishFrame, which resolves
 * intermediate steps and passes a new title to the menu bar. The parts are built with references
 * to the state, so a visit resets its contents and never replaces the object.
 */
#include "story/archive/scene_story_view.h"

#include "core/prj_util.h"
#include "core/scene/frame_step.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/scene_args/scene_photo_album_args.h"
#include "engine/templates/resources.h"
#include "story/archive/archive_lists.h"
#include "story/archive/archive_playback.h"
#include "story/archive/communication_ctrl.h"
#include "story/archive/story_view_pages.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

using enum StoryViewMode;
using ViewType = SceneStoryViewArgs::VIEWTYPE;

// Has to be the prefab that StoryViewGui names in kPlaces, since that view binds its paths on this
// instance.
constexpr std::string_view kBaseScreen = "SceneStoryView/GUI/Prefab/GUI_Memories";
constexpr std::string_view kMovieScreen = "SceneMenu/GUI/Prefab/GUI_Movie";
constexpr std::string_view kBackground = "selbg_home_in";
constexpr std::string_view kMusic = "prd_bgm0013";

// A screen on the FRONT canvas, for as long as the scene lives.
Ref<Node> MakeScreen(std::string_view path) {
  Node& screen = Resources::Instantiate(path);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, screen, true);
  // Starts hidden; StoryViewPages::OnEnableScene turns the base screen on when the scene opens.
  screen.SetActive(false);
  return screen;
}

// The screens' share of the visit: once the parts have entered, a visit for the PvP stories opens on them; once the
// parts have let go, the screens hide.
class ScreenUpkeep final : public ScenePart {
 public:
  // Keeps references to its neighbours in Parts, which therefore have to be declared before it.
  ScreenUpkeep(StoryViewState& state, ArchiveLists& lists, const StoryViewGui& gui, const MovieGui& movie)
      : state_(state), lists_(lists), gui_(gui), movie_(movie) {}

  // Replaces the PVP step that OnEnter chose. Go gets no title here, so this call leaves the title
  // as it was.
  void OnEnableScene() override {
    if (state_.SceneArgs && state_.SceneArgs->viewType == ViewType::PVPEVENT)
      state_.Go(lists_.ShowPvpEventStories() ? STORY : NOTHING);
  }
  bool OnDisableSceneWait() override {
    gui_.root->SetActive(false);
    movie_.root->SetActive(false);
    return true;
  }

 private:
  StoryViewState& state_;
  ArchiveLists& lists_;
  const StoryViewGui& gui_;
  const MovieGui& movie_;
};

}  // namespace

// Members are built in the order of their declaration: the panels, then the views bound on them,
// then the parts that refer to those views. Moving a part above its view would hand it a reference
// to something not yet built.
struct SceneStoryView::Parts {
  Parts(SceneStoryView& scene, StoryViewState& state)
      : basePanel(MakeScreen(kBaseScreen)),
        moviePanel(MakeScreen(kMovieScreen)),
        gui(*basePanel),
        movieData(*moviePanel),
        pages(state, gui),
        lists(state, gui),
        communication(state, gui, {&scene, &SceneStoryView::ShowMenuBar}),
        playback(state, gui, movieData, {&scene, &SceneStoryView::ShowMenuBar}),
        screens(state, lists, gui, movieData),
        leaving({&scene, &SceneStoryView::HandOnLeaving}),
        finish({&scene, &SceneStoryView::FinishFrame}) {}
  ~Parts() {
    for (const Ref<Node>& screen : {basePanel, moviePanel}) {
      // A screen may have been destroyed before the scene, in which case its reference tests
      // false.
      if (screen) screen->Destroy();
    }
  }

  Ref<Node> basePanel;
  Ref<Node> moviePanel;
  StoryViewGui gui;
  MovieGui movieData;
  StoryViewPages pages;
  ArchiveLists lists;
  CommunicationCtrl communication;
  ArchivePlayback playback;
  ScreenUpkeep screens;
  // These two wrap methods of the scene so that they can take a place in the frame's walk beside
  // the parts.
  FrameStep leaving;
  FrameStep finish;
};

SceneStoryView::SceneStoryView() = default;
SceneStoryView::~SceneStoryView() = default;

void SceneStoryView::CreateParts() {
  Parts& p = MakeParts<Parts>(*this, state_);
  // A plain pointer that this class never deletes. BindButtons reads the views through it, so it
  // has to be set first.
  parts_ = &p;
  // The pages wait for the screen's way out before the lists let go of their rows, and the screens hide last.
  AddToWalk(ScenePhase::kVisit, {p.pages, p.lists, p.communication, p.playback, p.screens});
  // With leaving at the front, a scene requested by a part is handed on at the start of the next
  // frame. With finish at the back, steps and titles chosen by the parts take effect in the same
  // frame.
  AddToWalk(ScenePhase::kFrame, {p.leaving, p.pages, p.lists, p.communication, p.playback, p.finish});
  AddToWalk(ScenePhase::kLeave, {p.pages, p.lists, p.communication, p.playback, p.screens});
  BindButtons();
}

void SceneStoryView::BindButtons() {
  const StoryViewGui& gui = parts_->gui;
  // A listener acts only while the step is still its own page's, so a second press while that page
  // plays its way out does nothing.
  const auto on = [this](const Ref<CguiButtonCtrl>& button, StoryViewMode page, auto action) {
    button->AddOnClickListener({this, [this, page, action] {
                                  if (state_.mode == page) action();
                                }});
  };
  on(gui.BtnScenario, SELECT, [this] { state_.Go(SCENARIO, story_view::titleScenario); });
  on(gui.BtnMovie, SELECT, [this] {
    // The empty page goes back to type: with no movies the step is NOTHING, and the back button
    // then leads to SELECT.
    state_.type = SELECT;
    state_.Go(parts_->lists.HasMovies() ? MOVIE : NOTHING, story_view::titleMovie);
  });
  on(gui.BtnCommunication, SELECT, [this] {
    state_.type = SELECT;
    state_.Go(COMMUNICATIONSELECT, story_view::titleCommunication);
  });
  // Only the top page shows it, so it needs no step of its own.
  gui.BtnPhotoAlbum->AddOnClickListener({this, [this] {
                                           // Once a scene is requested, a further press must not
                                           // replace the request.
                                           if (!state_.IsLeaving())
                                             state_.requestNextScene = {
                                                 SceneName::ScenePhotoAlbum,
                                                 MakeShared<PhotoAlbumOpenParam>(SceneName::SceneStoryView, nullptr)};
                                         }});
  on(gui.BtnMain, SCENARIO, [this] {
    state_.type = SCENARIO;
    // No title is given, because UpdateSteps turns this step into CATEGORY and brings the title
    // along.
    state_.Go(ANY2CATEGORY);
  });
  on(gui.BtnFriends, SCENARIO, [this] {
    state_.type = SCENARIO;
    state_.Go(FRIENDS, story_view::titleFriends);
  });
  on(gui.BtnEvent, SCENARIO, [this] { OpenKindPage(story_view::EventsPage()); });
  on(gui.BtnBrisa, SCENARIO, [this] { OpenKindPage(story_view::BrisaPage()); });
  on(gui.BtnPvp, SCENARIO, [this] { OpenKindPage(story_view::OtherPage()); });
}

void SceneStoryView::OpenKindPage(const story_view::KindPage& page) {
  state_.type = SCENARIO;
  // GetChapter does two things here: it builds the page's list and tells whether anything is in
  // it. The title is the page's own even when the empty page is shown.
  const bool hasEntries = parts_->lists.GetChapter(page.category, page.page);
  state_.Go(hasEntries ? page.page : NOTHING, page.title);
}

void SceneStoryView::OnEnter(const Shared<SceneArgs>& args) {
  // Clears what the last visit left. An old scene request would make IsLeaving true and send the
  // player away in the first frame.
  state_ = {};
  state_.SceneArgs = args.As<Args>();
  // Null args mean a plain visit, which starts on SELECT, the default step.
  const ViewType viewType = state_.SceneArgs ? state_.SceneArgs->viewType : ViewType::NONE;
  std::string_view title = story_view::titleMemorys;
  if (viewType == ViewType::PVPEVENT) {
    state_.mode = PVP;
    title = story_view::titleOther;
  } else if (viewType == ViewType::MOVIE) {
    state_.mode = MOVIE;
    title = story_view::titleMovie;
  }
  // Written directly, not through Go, because ShowMenuBar reads currentTitle on the next line,
  // while a title set by Go waits for FinishFrame.
  state_.currentTitle = std::string(title);
  ShowMenuBar(true);
  CanvasManager::SetBgTexture(std::string(kBackground));
  SoundManager::PlayBGM(std::string(kMusic));
}

void SceneStoryView::ShowMenuBar(bool shown) {
  CguiCmnMenuCtrl& bar = CanvasManager::HdlCmnMenu();
  if (!shown) {
    bar.SetupMenu(false);
    return;
  }
  bar.SetupMenu(true, PrjUtil::MakeMessage(state_.currentTitle), {this, &SceneStoryView::OnClickReturnButton});
}

bool SceneStoryView::HandOnLeaving() {
  // Kept for FinishFrame, so that a request made later in this frame does not yet count as leaving
  // there.
  leavingAtFrameStart_ = state_.IsLeaving();
  if (leavingAtFrameStart_) {
    SceneManager::Instance()->SetNextScene(state_.requestNextScene.name, state_.requestNextScene.args);
    // NONE has no page, so StoryViewPages closes the one that is open. The request itself stays
    // set, which keeps IsLeaving true until the next OnEnter.
    state_.mode = NONE;
  }
  return true;
}

bool SceneStoryView::FinishFrame() {
  // Comes before the title is looked at, since a resolved step may choose one.
  UpdateSteps();
  const bool isReplaying = parts_->communication.IsPlayingMotion;
  if (state_.title) {
    state_.currentTitle = *std::exchange(state_.title, std::nullopt);
    // While something plays back, the title is just stored; the next ShowMenuBar(true) displays
    // it.
    if (!parts_->playback.IsPlaying()) ShowMenuBar(true);
  }
  CanvasManager::HdlCmnMenu().UpdateMenu(!leavingAtFrameStart_ && !isReplaying, !isReplaying);
  return true;
}

void SceneStoryView::UpdateSteps() {
  const std::optional<story_view::ChapterStep> step = story_view::StepOf(state_.mode);
  if (!step) return;
  // Called even for steps that ignore the answer, because the call is also what builds the list.
  const bool hasEntries = parts_->lists.GetChapter(step->category, step->page);
  // Steps without a type leave the return page as it was.
  if (step->type) state_.type = *step->type;
  state_.Go(step->emptyShowsNothing && !hasEntries ? NOTHING : step->page, step->title);
}

void SceneStoryView::OnClickReturnButton() {
  // The bar's button is ignored while a communication's motion plays, as leaving its page would
  // cut into the replay.
  if (state_.IsLeaving() || parts_->communication.IsPlayingMotion) return;
  const Shared<Args>& args = state_.SceneArgs;
  // A scene to return to, given with the visit, takes precedence over BackOf from whichever page
  // is showing.
  if (args && args->resultNextSceneName != SceneName::None) {
    state_.requestNextScene = {args->resultNextSceneName, args->resultNextSceneArgs};
    return;
  }
  const story_view::BackStep back = story_view::BackOf(state_.mode, state_.type);
  if (back.leave) {
    state_.requestNextScene = {SceneName::SceneOtherMenuTop};
  } else if (back.mode) {
    state_.Go(*back.mode, back.title);
  }
}
