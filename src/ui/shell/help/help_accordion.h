// HelpAccordion: the help's list: a chapter slides open to its topics, and a topic to its page.
#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "ui/shell/help/help_labels.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class HelpAccordion : public Tracked {
 public:
  // Fills the content of a scroll view.
  HelpAccordion(Node& content, std::vector<HelpBigLabelData> labels);

  // Closes everything; then opens the chapter or topic with that id, if there is one, and scrolls to it.
  void Reset(int helpId);
  // Runs the effects that clicks ask for, one at a time, until `over` holds; the help's window runs it while it rests
  // open, and an effect under way then stops where it is.
  Routine Effects(Callback<bool()> over);

 private:
  static constexpr int kNone = -1;
  static constexpr std::string_view kBigBar = "SceneOption/GUI/Prefab/Help_ListBar_Big";
  static constexpr std::string_view kSmallBar = "SceneOption/GUI/Prefab/Help_ListBar_Small";

  struct ContentView : View<ContentView> {
    static constexpr ViewPlace kPlaces[] = {
        {"SceneOption/GUI/Prefab/GUI_HelpWindow", "Base/Window/Scroll View/Viewport/Content"}};
    using View::View;

    Ref<Node> SamllGroup = Bind("SamllGroup");
    // Covers the page above its place while it slides.
    Ref<Node> TextGroup = Bind("TextGroup");
    Ref<Node> BigGroup = Bind("BigGroup");
  };

  // A chapter's bar or a topic's.
  struct BarView : View<BarView> {
    static constexpr ViewPlace kPlaces[] = {{kBigBar, ""}, {kSmallBar, ""}};
    using View::View;

    Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
    Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("BaseImage/Txt");
    Ref<CguiImageCtrl> Arrow = Bind<CguiImageCtrl>("BaseImage/BaseImage");
    // Where a chapter's topics hang; a topic's bar has none.
    Ref<Node> Anchor = BindOptional("Anchor");
  };

  // A topic's page: paragraphs, each with a picture below it.
  struct PageView : View<PageView> {
    static constexpr ViewPlace kPlaces[] = {{"SceneOption/GUI/Prefab/Help_Txt", ""}};
    using View::View;

    std::vector<Ref<CguiTextCtrl>> Text = BindList<CguiTextCtrl>("Base_Image/Text");
    std::vector<Ref<CguiRawImageCtrl>> Image = BindList<CguiRawImageCtrl>("Base_Image/Image");
  };

  static void SetArrow(const BarView& bar, bool open);
  std::vector<BarView> MakeBars(std::string_view kind, Node& group, int count, bool isBig);
  const std::vector<HelpSmallLabelData>& Topics() const { return helpBigLabelList_.at(selectBigIndex_).smallLabelList; }

  // A chapter's or topic's bar clicked: it opens, or closes when it was open. The routines take a step of the slide in
  // each frame; the ...Now functions take every step without frames between, as the list opens where it is asked to.
  struct Tap {
    bool isBig = false;
    int index = kNone;
  };

  Routine LabelEffect(bool isBig, int index);
  void LabelEffectNow(bool isBig, int index);
  void BeginOpenBig(int index);
  Routine LabelEffectOpenBig(int index);
  Routine LabelEffectCloseBig();
  void CloseBigNow();
  void BeginOpenSmall(int index);
  Routine LabelEffectOpenSmall(int index);
  Routine LabelEffectCloseSmall();
  void CloseSmallNow();
  // Takes one of the two shares to 0 or 1, a step in each frame.
  Routine Slide(float* share, bool opening);
  void SlideNow(float* share, bool opening) const;
  void SlideTo(float* share, bool opening, int cnt) const;
  void FillPage(const HelpSmallLabelData& topic) const;
  void Arrange() const;
  void ResizeContent() const;

  std::vector<HelpBigLabelData> helpBigLabelList_;
  Ref<Node> ContentRect_;
  ContentView content_;
  PageView page_;
  Ref<Node> guiText_;
  std::vector<BarView> labelBList_;
  std::vector<BarView> labelSList_;
  float bigHeight_ = 0;
  float smallHeight_ = 0;
  int selectBigIndex_ = kNone;
  int selectSmallndex_ = kNone;
  // How far the selected chapter and topic are open, from 0 to 1.
  float bigShare_ = 0;
  float smallShare_ = 0;
  // The click that waits for the effects' next step, and whether one of them runs.
  std::optional<Tap> tapped_;
  bool effectRuns_ = false;
};
