// A banner of the HUD that a label dresses: the label picks the banner's clip among those its CguiReplaceAECtrl
// holds, and the text under its Content named "Text_" + label, or else the one named "Text".
#pragma once

#include <string>

class Node;

namespace battle {

void LabelBanner(Node& banner, const std::string& label);

}  // namespace battle
