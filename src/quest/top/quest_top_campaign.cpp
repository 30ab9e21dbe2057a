/*
 * Keeps a line counter and a looping animation for one balloon: each loop callback advances the
 * counter and shows the next line. DispCampaign draws its lines at once but hands them to the loop
 * only when it starts the animation, so a running loop keeps its old lines until it is stopped.
 */
#include "quest/top/quest_top_campaign.h"

#include <algorithm>

#include "core/prj_util.h"
#include "ui/quest/quest_util_widgets.h"

namespace QuestTopCampaignRules {

std::vector<std::string> ShownLines(std::vector<std::string> lines, bool hasDojoText) {
  if (hasDojoText) return lines;
  const auto dojo = std::ranges::find(lines, QuestUtil::CampaignInfo::DojoText);
  if (dojo != lines.end()) lines.erase(dojo);
  return lines;
}

// A counter of 5 over three lines gives 2, the last line.
int ClampedCount(int count, int lineCount) {
  if (lineCount <= 0) return -1;
  return std::clamp(count, 0, lineCount - 1);
}

int NextCount(int count, int lineCount) {
  if (lineCount <= 0) return 0;
  const int next = count + 1;
  return next >= lineCount || next < 0 ? 0 : next;
}

}  // namespace QuestTopCampaignRules

QuestTopCampaign::QuestTopCampaign(QuestTopCampaignView view)
    : view_(std::move(view)), anim_(view_.go->GetInChildren<ExAnimator>(Search::kAll)) {}

void QuestTopCampaign::ResetCampaign() {
  if (anim_) anim_->ExStop(true);
}

void QuestTopCampaign::DispCampaign(std::vector<std::string> lines) {
  lines = QuestTopCampaignRules::ShownLines(std::move(lines), static_cast<bool>(view_.dojoText));
  shownLines_ = lines;
  view_.go->SetActive(!lines.empty());
  if (lines.empty()) return;
  const int count = static_cast<int>(lines.size());
  // A counter left over from a longer list moves to the last line, and the stop lets the code
  // below start the loop again with the new lines.
  if (count_ >= count) {
    count_ = count - 1;
    if (anim_) anim_->ExStop(true);
  }
  ShowLine(lines);
  if (anim_ && !anim_->ExIsPlaying()) {
    loopLines_ = lines;
    anim_->ExPlayAnimation(ExCguiStatus::LOOP, {this, &QuestTopCampaign::OnLoop});
  }
}

void QuestTopCampaign::KeepLooping() {
  if (shownLines_.empty() || !anim_ || anim_->ExIsPlaying()) return;
  loopLines_ = shownLines_;
  anim_->ExPlayAnimation(ExCguiStatus::LOOP, {this, &QuestTopCampaign::OnLoop});
}

void QuestTopCampaign::OnLoop() {
  count_ = QuestTopCampaignRules::NextCount(count_, static_cast<int>(loopLines_.size()));
  if (!loopLines_.empty()) ShowLine(loopLines_);
}

void QuestTopCampaign::ShowLine(const std::vector<std::string>& lines) const {
  const int index = QuestTopCampaignRules::ClampedCount(count_, static_cast<int>(lines.size()));
  if (index < 0) return;
  const std::string& line = lines.at(static_cast<std::size_t>(index));
  if (!view_.dojoText) {
    view_.popup->SetActive(true);
    view_.text->SetText(PrjUtil::MakeMessage(line));
    return;
  }
  view_.popup->SetActive(false);
  // The dojo popup shows as long as the dojo's line is anywhere among the lines, whichever line is
  // current.
  const bool hasDojo = std::ranges::find(lines, QuestUtil::CampaignInfo::DojoText) != lines.end();
  view_.dojoPopup->SetActive(hasDojo);
  view_.dojoText->SetText(PrjUtil::MakeMessage(line));
}
