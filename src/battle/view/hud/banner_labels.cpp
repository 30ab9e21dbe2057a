#include "battle/view/hud/banner_labels.h"

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "ui/ae/cgui_ae_ctrl.h"

namespace battle {

void LabelBanner(Node& banner, const std::string& label) {
  if (const Ref<CguiReplaceAECtrl> clips = banner.Get<CguiReplaceAECtrl>()) clips->Replace(label);
  const Ref<Node> content = banner.Find("Content");
  if (!content) return;
  // The label's own text, else the plain one.
  const auto children = content->Children();
  const std::string name = "Text_" + label;
  const auto own = std::ranges::find_if(children, [&name](const Ref<Node>& text) { return text->Name() == name; });
  for (const Ref<Node>& text : children) {
    if (text->Name().starts_with("Text"))
      text->SetActive(own != children.end() ? text == *own : text->Name() == "Text");
  }
}

}  // namespace battle
