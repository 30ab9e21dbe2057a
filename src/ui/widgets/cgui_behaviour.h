// CguiBehaviour: base of the game's widgets, and what they share.
#pragma once

#include <string>

#include "engine/scene/node.h"

class CguiBehaviour : public Component {
 public:
  // How much of its brightness a disabled widget keeps.
  static constexpr Color DisableColor{0.7F, 0.7F, 0.7F, 1};
};

// Keeps a value on a node; a button keeps the colours of its graphics in these.
class CguiDataHolder : public CguiBehaviour {
 public:
  int id = 0;
  Ref<Node> go;
  std::string str;
  Color color;
  FIELDS(id, go, str, color);
};

// The cues of the widgets and windows.
namespace UiCue {
inline const std::string kClick = "prd_se_click";
inline const std::string kDecide = "prd_se_decide";
inline const std::string kCancel = "prd_se_cancel";
}  // namespace UiCue
