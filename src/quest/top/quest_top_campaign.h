// QuestTopCampaign: the balloon over a quest top button, which shows the campaigns of its story kind one line at a
// time and goes on to the next line each time its animation loops.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "quest/top/quest_top_views.h"

class QuestTopCampaign : public Tracked {
 public:
  explicit QuestTopCampaign(QuestTopCampaignView view);

  void DispCampaign(std::vector<std::string> lines);
  // Plays the loop again once it has stopped, on the lines last shown, as the next DispCampaign would; for the frames
  // that show the balloon without telling it new lines.
  void KeepLooping();
  // Stops the balloon's animation, so that the next DispCampaign starts it with its own lines.
  void ResetCampaign();
  int count() const { return count_; }

 private:
  void OnLoop();
  void ShowLine(const std::vector<std::string>& lines) const;

  QuestTopCampaignView view_;
  Ref<ExAnimator> anim_;
  // The lines of the call that started the running animation, and those last shown.
  std::vector<std::string> loopLines_;
  std::vector<std::string> shownLines_;
  int count_ = 0;
};

namespace QuestTopCampaignRules {

// What DispCampaign shows: the lines left once the dojo's line is dropped from a balloon that has no dojo look.
std::vector<std::string> ShownLines(std::vector<std::string> lines, bool hasDojoText);
// The line count clamped to the lines; -1 without lines.
int ClampedCount(int count, int lineCount);
// The line after `count`, wrapping to the first.
int NextCount(int count, int lineCount);

}  // namespace QuestTopCampaignRules
