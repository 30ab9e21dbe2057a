// A banner of the HUD that a label dresses: the label picks the banner's clip among those its CguiReplaceAECtrl
// holds, and the text under its Content named "Text_" + label, or else the one named "Text". The banner's texts are
// bound with the HUD, so that dressing it looks nothing up.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"

namespace battle {

struct BannerView : View<BannerView> {
  explicit BannerView(views::PartNode part);

  // A text under Content whose name starts with "Text": the label after "Text_", or the plain "Text".
  struct Text {
    Ref<Node> node;
    std::string label;
    bool labelled = false;
    bool plain = false;
  };

  // None when the banner has one clip only.
  Ref<CguiReplaceAECtrl> clips = root->Get<CguiReplaceAECtrl>();
  // None when the banner has no texts.
  Ref<Node> Content = BindOptional("Content");
  std::vector<Text> texts;
};

void LabelBanner(const BannerView& banner, const std::string& label);

}  // namespace battle
