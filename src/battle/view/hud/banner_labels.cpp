#include "battle/view/hud/banner_labels.h"

#include "engine/scene/node.h"
#include "ui/ae/cgui_ae_ctrl.h"

namespace battle {

void LabelBanner(Node& banner, const std::string& label) {
  if (const Ref<CguiReplaceAECtrl> clips = banner.Get<CguiReplaceAECtrl>()) clips->Replace(label);
  const Ref<Node> content = banner.Find("Content");
  if (!content) return;
  const Ref<Node> own = content->Find("Text_" + label);
  for (const Ref<Node>& text : content->Children()) {
    if (text->Name().starts_with("Text")) text->SetActive(own ? text == own : text->Name() == "Text");
  }
}

}  // namespace battle
