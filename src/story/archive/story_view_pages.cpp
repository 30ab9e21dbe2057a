/*
 * Polls the shared step and turns it into panels that open and close one at a time. A panel's
 * animator doubles as its state: START means opening or open, END means closing. The step is only
 * read here, so it may change in the middle of an animation, and the next Update starts from
 * whatever is active then.
 */
#include "story/archive/story_view_pages.h"

namespace {

using enum ExCguiStatus;

}  // namespace

StoryViewPages::StoryViewPages(const StoryViewState& state, const StoryViewGui& gui) : state_(state), gui_(gui) {
  for (const auto& [page, root] : {std::pair{StoryViewPage::Memories_Select, gui.Memories_Select},
                                   {StoryViewPage::Scenario_Select, gui.Scenario_Select},
                                   {StoryViewPage::Scenario_Chapter, gui.Scenario_Chapter},
                                   {StoryViewPage::Scenario_Chapter_Friend, gui.Scenario_Chapter_Friend},
                                   {StoryViewPage::Scenario_ScenarioList, gui.Scenario_ScenarioList},
                                   {StoryViewPage::Scenario_Chapter_Movie, gui.Scenario_Chapter_Movie},
                                   {StoryViewPage::Communication, gui.Communication},
                                   {StoryViewPage::CommunicationSelect, gui.CommunicationSelect},
                                   {StoryViewPage::Scenario_ScenarioNothing, gui.Scenario_ScenarioNothing}}) {
    // Each page's root has to carry an ExAnimator of its own, apart from the screen's.
    pages_.push_back({page, root, root->Require<ExAnimator>()});
  }
}

void StoryViewPages::OnEnableScene() {
  // With the pages closed, the first Update opens the step's page from its beginning.
  for (const Page& page : pages_) page.root->SetActive(false);
  gui_.root->SetActive(true);
  gui_.animation->ExPlayAnimation(START);
}

bool StoryViewPages::IsOtherOpen(const Page& page) const {
  // Compares addresses, so the page passed in has to be an element of pages_, not a copy.
  return std::ranges::any_of(pages_, [&](const Page& other) { return &other != &page && other.root->IsActive(); });
}

bool StoryViewPages::Update() {
  const std::optional<StoryViewPage> shown = story_view::PageOfMode(state_.mode);
  for (const Page& page : pages_) {
    const bool isOpen = page.root->IsActive();
    // An empty shown equals no page, so a step without one closes them.
    if (shown == page.page) {
      // A page caught while closing has END current, so it falls through and plays START again
      // when its step returns.
      if (isOpen && page.animation->ExIsCurrent(START)) continue;
      if (gui_.animation->ExIsPlaying() || IsOtherOpen(page)) continue;
      page.root->SetActive(true);
      page.animation->ExPlayAnimation(START);
    } else if (isOpen) {
      // Closing takes several frames: one starts END, later ones wait for it, and the last turns
      // the page off, which lets IsOtherOpen release the next page.
      if (!page.animation->ExIsCurrent(END)) {
        page.animation->ExPlayAnimation(END);
      } else if (!page.animation->ExIsPlaying()) {
        page.root->SetActive(false);
      }
    }
  }
  return true;
}

// OnDisableSceneWait then holds the scene until this has played.
void StoryViewPages::OnDisableScene() { gui_.animation->ExPlayAnimation(END); }
