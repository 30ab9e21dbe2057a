// CguiScrollText: a label in a vertical scroll view, whose content grows with the text.
#pragma once

#include <string>

#include "ui/widgets/cgui_text_ctrl.h"

class CguiScrollText : public CguiBehaviour {
 public:
  // Shows the top of the new text.
  void SetText(std::string text);
  void RefreshRect();
  void ResetScrollContent();

  Ref<CguiTextCtrl> m_CguiText;
  FIELDS(m_CguiText);
};
