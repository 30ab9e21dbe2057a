// ShownDecoration: what one of the hub's labels or balloons shows, as the hub last wrote it there, so that its frame
// writes it again only when that changes: other content, or another node (a panel made anew).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

class ShownDecoration {
 public:
  // Notes `content` as shown at `at`, and says whether that differs from what was noted last.
  bool Changes(const Ref<Node>& at, std::vector<std::string> content) {
    if (at_ && at_ == at && content_ == content) return false;
    at_ = at;
    content_ = std::move(content);
    return true;
  }

 private:
  Ref<Node> at_;
  std::vector<std::string> content_;
};
