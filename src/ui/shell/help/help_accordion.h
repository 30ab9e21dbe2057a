// HelpAccordion: the help's list: a chapter slides open to its topics, and a topic to its page.
#pragma once

#include "engine/scene/node.h"
#include "ui/shell/help/help_labels.h"

class HelpAccordion : public Tracked {
 public:
  // Fills the content of a scroll view.
  HelpAccordion(Node& content, std::vector<HelpBigLabelData> labels);

  // Closes everything; then opens the chapter or topic with that id, if there is one, and scrolls to it.
  void Reset(int helpId);
  // Moves the effect that a click has started.
  void Step() { labelEffect_.Step(); }

 private:
  static constexpr int kNone = -1;

  std::vector<Ref<Node>> MakeBars(const std::string& kind, Node& group, int count, bool isBig);
  const std::vector<HelpSmallLabelData>& Topics() const { return helpBigLabelList_.at(selectBigIndex_).smallLabelList; }

  Routine LabelEffect(bool isBig, int index);
  Routine LabelEffectOpenBig(int index);
  Routine LabelEffectCloseBig();
  Routine LabelEffectOpenSmall(int index);
  Routine LabelEffectCloseSmall();
  // Takes one of the two shares to 0 or 1, a step in each frame.
  Routine Slide(float* share, bool opening);
  void FillPage(const HelpSmallLabelData& topic) const;
  void Arrange() const;
  void ResizeContent() const;

  std::vector<HelpBigLabelData> helpBigLabelList_;
  Ref<Node> ContentRect_;
  Ref<Node> SamllGroup_;
  // Covers the page above its place while it slides.
  Ref<Node> TextGroup_;
  Ref<Node> guiText_;
  std::vector<Ref<Node>> labelBList_;
  std::vector<Ref<Node>> labelSList_;
  float bigHeight_ = 0;
  float smallHeight_ = 0;
  int selectBigIndex_ = kNone;
  int selectSmallndex_ = kNone;
  // How far the selected chapter and topic are open, from 0 to 1.
  float bigShare_ = 0;
  float smallShare_ = 0;
  Routine labelEffect_;
};
