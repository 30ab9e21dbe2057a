// The nodes of the story archive's two screens: the pages with their lists, and the movie's controls.
#pragma once

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/movie/movie_bar_view.h"
#include "ui/sort/sort_views.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_text_ctrl.h"

// A character grid with its sort buttons: the story characters and the communication characters.
struct FriendsPageView : View<FriendsPageView> {
  using View::View;

  // Both paths start from the page's root, which lets two pages of the same layout share this
  // view.
  SortFilterBarView SortFilterBtnsAll = BindView<SortFilterBarView>("All/WindowAll/SortFilterBtnsAll");
  Ref<Node> ScrollView = Bind("All/WindowAll/ScrollView");
};

struct StoryViewGui : View<StoryViewGui> {
  // The view starts at the prefab's root, so each path below begins with the name of its page.
  static constexpr ViewPlace kPlaces[] = {{"SceneStoryView/GUI/Prefab/GUI_Memories", ""}};
  using View::View;

  // Plays the way in and out of the whole screen. The pages have animators of their own, and
  // StoryViewPages opens none of them while this one plays.
  Ref<ExAnimator> animation = Bind<ExAnimator>("");

  // The root of a page, turned on and off by StoryViewPages. The same holds for the other page
  // roots below, and the nodes inside a page are hidden along with it.
  Ref<Node> Memories_Select = Bind("Memories_Select");
  Ref<CguiButtonCtrl> BtnScenario = Bind<CguiButtonCtrl>("Memories_Select/All/Memories_BtnScenario");
  Ref<CguiButtonCtrl> BtnMovie = Bind<CguiButtonCtrl>("Memories_Select/All/Memories_BtnMovie");
  // Leads out of the archive to another scene, where the buttons beside it change the step.
  Ref<CguiButtonCtrl> BtnPhotoAlbum = Bind<CguiButtonCtrl>("Memories_Select/All/Memories_BtnPhotoAlbum");
  Ref<CguiButtonCtrl> BtnCommunication = Bind<CguiButtonCtrl>("Memories_Select/All/Memories_BtnCommu");

  Ref<Node> Scenario_Select = Bind("Scenario_Select");
  Ref<CguiButtonCtrl> BtnMain = Bind<CguiButtonCtrl>("Scenario_Select/All/Scenario_Btn_MainStory");
  Ref<CguiButtonCtrl> BtnFriends = Bind<CguiButtonCtrl>("Scenario_Select/All/Scenario_Btn_FriendsStory");
  Ref<CguiButtonCtrl> BtnEvent = Bind<CguiButtonCtrl>("Scenario_Select/All/Scenario_Btn_EventStory");
  Ref<CguiButtonCtrl> BtnBrisa = Bind<CguiButtonCtrl>("Scenario_Select/All/Scenario_Btn_BrisaDiary");
  Ref<CguiButtonCtrl> BtnPvp = Bind<CguiButtonCtrl>("Scenario_Select/All/Scenario_Btn_PVP");

  Ref<Node> Scenario_Chapter = Bind("Scenario_Chapter");
  // One scroll serves the chapter pages in turn, so its rows have to be built again for each
  // category before the page is shown.
  Ref<Node> chapterScroll = Bind("Scenario_Chapter/All/WindowAll/ScrollView");

  Ref<Node> Scenario_Chapter_Friend = Bind("Scenario_Chapter_Friend");
  // Starts from the same node as the root above it and adds the sort bar and the grid.
  FriendsPageView friendsPage = BindView<FriendsPageView>("Scenario_Chapter_Friend");

  Ref<Node> Scenario_ScenarioList = Bind("Scenario_ScenarioList");
  // Sits where other pages have their sort bar, but here just its text is bound, as a heading.
  Ref<CguiTextCtrl> storyHeader = Bind<CguiTextCtrl>("Scenario_ScenarioList/All/WindowAll/SortFilterBtnsAll/Txt_btn");
  Ref<Node> storyScroll = Bind("Scenario_ScenarioList/All/WindowAll/ScrollView");

  Ref<Node> Scenario_Chapter_Movie = Bind("Scenario_Chapter_Movie");
  Ref<Node> movieScroll = Bind("Scenario_Chapter_Movie/All/WindowAll/ScrollView");

  // What lies inside this page is bound by CharaViewGuiData, which starts from this node.
  Ref<Node> Communication = Bind("Communication");
  Ref<Node> CommunicationSelect = Bind("CommunicationSelect");
  FriendsPageView communicationSelectPage = BindView<FriendsPageView>("CommunicationSelect");

  // Shown for NOTHING, in place of a list without entries.
  Ref<Node> Scenario_ScenarioNothing = Bind("Scenario_ScenarioNothing");

  // Not among the panels of StoryViewPages, so a change of step does not switch it there.
  Ref<Node> movie = Bind("movie");
};

// The movie's controls.
using MovieGui = MovieBarView;
