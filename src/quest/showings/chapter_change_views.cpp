/*
 * Switches the parts of the chapter presentations on and off; the two name plates of a mode end
 * exclude each other, so each setter hides the other plate before it fills its own.
 */
#include "quest/showings/chapter_change_views.h"

void GuiChapterChange::ModeEnd::SetTextModeMain(std::string_view text) const {
  Mode_Brisa->SetActive(false);
  Mode_Main->GetNode().SetActive(true);
  Txt_Mode_Main->SetText(std::string(text));
}

void GuiChapterChange::ModeEnd::SetTextModeBrisa(std::string_view text) const {
  Mode_Main->GetNode().SetActive(false);
  Mode_Brisa->SetActive(true);
  Txt_Mode_Brisa->SetText(std::string(text));
}

void GuiChapterChange::ModeEnd::SetActiveEnd(bool on) const {
  Txt_Info->SetActive(on);
  Fnt_Tsuzuku->SetActive(on);
}

void GuiChapterChange::HideAll() const {
  for (const Ref<Node>& node : {endMain.baseObj, endSub.baseObj, start.baseObj, change.baseObj, modeEnd.baseObj}) {
    node->SetActive(false);
  }
  // The root goes off too, so showing a panel again takes both.
  baseObj->SetActive(false);
}
