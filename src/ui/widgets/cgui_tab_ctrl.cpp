/*
 * Handles the look and the clicks of tabs and toggle buttons. A click on a tab only notes its
 * index; the group's next Update passes it to SelectTab, which asks the screen's callback and then
 * changes the sprites. A toggle button asks its callback directly in the click. Both play the
 * click sound only after a change was accepted.
 */
#include "ui/widgets/cgui_tab_ctrl.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

REGISTER_COMPONENT(CguiTabCtrl);
REGISTER_COMPONENT(CguiTabGroupCtrl);
REGISTER_COMPONENT(CguiToggleButtonCtrl);

void CguiSwitchCtrl::SetActEnable(bool e) {
  m_ActEnable_ = e;
  SetTouchable(e);
  m_BaseImage->SetColor(e ? Color::White() : DisableColor);
  // The labels take the red part of the disabled colour as their grey factor, so they darken along
  // with the image.
  for (const auto& text : m_BaseImage->GetNode().GetAllInChildren<CguiTextCtrl>())
    text->SetTextGrayScale(e ? 1 : DisableColor.r);
}

void CguiSwitchCtrl::SetTouchable(bool touchable) const {
  if (m_DisableImage) m_DisableImage->GetNode().SetActive(!touchable);
  GetNode().Require<CguiCollider>().SetEnabled(touchable);
}

void CguiTabCtrl::TabAction(bool tabCurrent, bool tabEnable) const {
  // Without a disable image, `tabEnable` has no effect and the collider stays as it was.
  if (m_DisableImage) SetTouchable(tabEnable);
  const Shared<ui::Sprite>& main = tabCurrent ? m_CurrentImage : m_DcurrentImage;
  const Shared<ui::Sprite>& sub = tabCurrent ? m_SubCurrentImage : m_SubDcurrentImage;
  m_BaseImage->SetSprite(m_ChgMainSub_ ? sub : main);
  if (m_SubBaseImage) m_SubBaseImage->SetSprite(m_ChgMainSub_ ? main : sub);
}

void CguiTabCtrl::SetActEnable(bool e) {
  CguiSwitchCtrl::SetActEnable(e);
  if (m_SubBaseImage) m_SubBaseImage->SetColor(m_BaseImage->GetColor());
}

const std::vector<Ref<CguiTabCtrl>>& CguiTabGroupCtrl::Tabs() {
  // The handlers are added only when the list is first filled, so a later call does not add them
  // twice.
  if (!m_CguiTabList_.empty()) return m_CguiTabList_;
  m_CguiTabList_ = GetNode().GetAllInChildren<CguiTabCtrl>(Search::kAll);
  for (int index = 0; index < Count(m_CguiTabList_); ++index) {
    m_CguiTabList_[index]->GetNode().Require<ui::Button>().onClick.Add(this, [this, index] {
      // The first click wins: if tabs 2 and 0 are clicked before one Update, 2 is kept.
      if (touchedIndex_ == NonSelectIndex) touchedIndex_ = index;
    });
  }
  return m_CguiTabList_;
}

void CguiTabGroupCtrl::Setup(int firstSelectIndex, Callback<bool(int)> callback) {
  m_SelectIndex_ = firstSelectIndex;
  // With NonSelectIndex no tab matches, so all are drawn as not selected.
  for (int index = 0; const Ref<CguiTabCtrl>& tab : Tabs()) tab->TabAction(index++ == firstSelectIndex, true);
  onSelectTab_ = std::move(callback);
}

CguiTabGroupCtrl::Result CguiTabGroupCtrl::SelectTab(int index) {
  // The callback is asked before anything changes, so SelectIndex() still gives the old tab during
  // it. Selecting the present tab again does not ask, and a refusal returns the old index.
  if (index == m_SelectIndex_ || !onSelectTab_(index)) return {false, m_SelectIndex_};
  if (m_SelectIndex_ != NonSelectIndex) Tabs().at(m_SelectIndex_)->TabAction(false, true);
  m_SelectIndex_ = index;
  Tabs().at(index)->TabAction(true, true);
  SoundManager::Play(UiCue::kClick);
  return {true, index};
}

void CguiTabGroupCtrl::Update() {
  // The index is cleared before the selection, so one click is handled once.
  if (const int index = std::exchange(touchedIndex_, NonSelectIndex); index != NonSelectIndex) SelectTab(index);
}

void CguiToggleButtonCtrl::AddOnClickListener(OnClick callback) {
  GetNode().Require<ui::Button>().onClick.Add(this, [this, callback = std::move(callback)] {
    if (!callback(*this, m_ToggleIndex_)) return;
    // With three sprites, index 1 moves to 2, and 2 goes back to 0.
    SetToggleIndex(m_ToggleIndex_ + 1 < Count(m_ToggleImage) ? m_ToggleIndex_ + 1 : 0);
    SoundManager::Play(UiCue::kClick);
  });
}

// Clears the button's whole list, including listeners that others have added.
void CguiToggleButtonCtrl::AllRemoveOnClickListener() const { GetNode().Require<ui::Button>().onClick.Clear(); }

void CguiToggleButtonCtrl::SetToggleIndex(int toggleIndex) {
  if (!HasIndex(m_ToggleImage, toggleIndex)) return;
  m_ToggleIndex_ = toggleIndex;
  m_BaseImage->SetSprite(m_ToggleImage[toggleIndex]);
}

void CguiToggleButtonCtrl::SetActEnable(bool e) {
  // The base class must run first, since it sets the colour that is copied to the images below.
  CguiSwitchCtrl::SetActEnable(e);
  for (const auto& image : m_BaseImage->GetNode().GetAllInChildren<CguiImageCtrl>())
    image->GetImage().SetColor(m_BaseImage->GetColor());
}
