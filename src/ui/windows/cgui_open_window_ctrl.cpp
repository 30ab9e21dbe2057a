/*
 * Runs the modal window as a state machine that Step advances by at most one state for each start
 * or update. Open, ForceClose and a button's click only leave a request in m_ReqSequence_; Step
 * takes it if the present state allows it and clears it at its end, so a request that comes at the
 * wrong time is dropped. A click passes through TakeClick, which finds the index to report, and
 * one step later the callback decides between closing and staying open.
 */
#include "ui/windows/cgui_open_window_ctrl.h"

#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/ui/button.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

REGISTER_COMPONENT(CguiOpenWindowCtrl);

void CguiOpenWindowCtrl::ChoiceButton::SetActive(bool act) const {
  if (m_Button) m_Button->GetNode().SetActive(act);
}

void CguiOpenWindowCtrl::OnCreate() {
  std::vector<Ref<Node>> buttons = {m_BtnCloseObj};
  // Choices pads its list with slots that have no button, hence the null entries that the next
  // loop skips.
  for (const ChoiceButton& choice : Choices())
    buttons.emplace_back(choice.m_Button ? &choice.m_Button->GetNode() : nullptr);
  for (const Ref<Node>& button : buttons) {
    if (button) button->Require<ui::Button>().onClick.Add(this, [this, button] { OnClickButton(button); });
  }
  m_BaseObject->SetActive(false);
  m_WindowRectTransform->SetLocalScale(Vec3(0));
}

// Built on first use, so a set-up and OnCreate can come in either order. The list is padded to
// three slots, so the left, centre and right slots can be indexed in every template, though a
// padded one has no button; a fourth button keeps its place.
std::vector<CguiOpenWindowCtrl::ChoiceButton>& CguiOpenWindowCtrl::Choices() {
  constexpr std::size_t kSlots = 3;
  if (m_BtnChoice_.empty()) {
    for (const Ref<CguiButtonCtrl>& button : m_BtnChoiceObj)
      m_BtnChoice_.push_back({button, button ? button->GetText() : nullptr});
    m_BtnChoice_.resize(std::max(m_BtnChoice_.size(), kSlots));
  }
  return m_BtnChoice_;
}

Node& CguiOpenWindowCtrl::choiceR() { return Choices()[2].m_Button->GetNode(); }

RectTransform& CguiOpenWindowCtrl::GetButtonRectTransform(int btnIndex) {
  return Choices().at(btnIndex).m_Button->GetNode().GetRect();
}

// Taken only while ACTIVE. The callback also runs in that state, so it may call this and still
// return false.
void CguiOpenWindowCtrl::ForceClose() {
  if (m_Sequence_ == Sequence::ACTIVE) m_ReqSequence_ = Sequence::CLOSE_START;
}

void CguiOpenWindowCtrl::OnClickButton(Ref<Node> button) {
  m_LastTouchButton_ = std::move(button);
  m_ReqSequence_ = Sequence::CALLBACK_ACTION;
}

void CguiOpenWindowCtrl::Step() {
  using enum Sequence;
  // Whoever writes the title, a set-up or a screen of its own: an empty one leaves no bar.
  if (m_TitleBar && m_TitleText) m_TitleBar->SetActive(!m_TitleText->Text().empty());
  switch (m_Sequence_) {
    case NONE:
    case INACTIVE:
      if (m_ReqSequence_ == OPEN_START) m_Sequence_ = OPEN_START;
      break;
    case OPEN_START:
      m_BaseObject->SetActive(true);
      m_animation->ExPlayAnimation("Open");
      SoundManager::Play("prd_se_dialog_disp");
      m_Sequence_ = OPEN_WAIT;
      break;
    case OPEN_WAIT:
      for (const Ref<Node>& content : m_ScrollViewContentList) content->GetRect().SetAnchoredPosition({});
      if (!m_animation->ExIsPlaying()) m_Sequence_ = ACTIVE;
      break;
    case ACTIVE:
      if (m_ReqSequence_ == CALLBACK_ACTION) TakeClick();
      // The callback waits for the next step; a close request skips it.
      if (m_ReqSequence_ == CALLBACK_ACTION || m_ReqSequence_ == CLOSE_START) m_Sequence_ = m_ReqSequence_;
      break;
    case CALLBACK_ACTION:
      // First, so that a callback that throws is not called again in every frame.
      m_Sequence_ = ACTIVE;
      m_Sequence_ = !m_CallBack_ || m_CallBack_(m_SelectButtonIndex_) ? CLOSE_START : ACTIVE;
      // A callback that keeps the window may have closed it itself (ForceClose), which this step would drop.
      if (m_ReqSequence_ == CLOSE_START) m_Sequence_ = CLOSE_START;
      break;
    case CLOSE_START:
      m_animation->ExPlayAnimation("Close");
      SoundManager::Play("prd_se_dialog_close");
      m_Sequence_ = CLOSE_WAIT;
      break;
    case CLOSE_WAIT:
      if (m_animation->ExIsPlaying()) break;
      // The state is still CLOSE_WAIT here, so FinishedClose is false inside this callback.
      Guarded(m_FinishedCloseCallBack_, [this] { return Describe(); });
      m_Sequence_ = INACTIVE;
      if (m_BaseObject) m_BaseObject->SetActive(false);
      break;
  }
  m_ReqSequence_ = NONE;
}

void CguiOpenWindowCtrl::TakeClick() {
  if (m_BtnCloseObj && m_LastTouchButton_ == m_BtnCloseObj) {
    m_SelectButtonIndex_ = CLOSE_BUTTON_INDEX;
    SoundManager::Play(UiCue::kCancel);
    return;
  }
  for (const ChoiceButton& choice : Choices()) {
    if (!choice.m_Button || m_LastTouchButton_ != Ref(choice.m_Button->GetNode())) continue;
    // The index is the one the set-up gave, not the slot: with two buttons the right one sits in
    // slot 2 but reports 1.
    m_SelectButtonIndex_ = choice.m_Index;
    if (choice.m_Type == BTN_TYPE::NONE) return;
    SoundManager::Play(choice.m_Type == BTN_TYPE::POSITIVE   ? UiCue::kDecide
                       : choice.m_Type == BTN_TYPE::NEGATIVE ? UiCue::kCancel
                                                             : UiCue::kClick);
    return;
  }
}

// The close button takes the back key if the template has one. Only a SERVER_ERROR window whose
// close button is absent or hidden gives it to the first choice button that shows.
void CguiOpenWindowCtrl::SetupCloseBtnAndroidBackKey() {
  Ref<CguiButtonCtrl> target = m_BtnCloseObj ? m_BtnCloseObj->Get<CguiButtonCtrl>() : nullptr;
  const auto isShown = [](const Ref<CguiButtonCtrl>& button) { return button && button->GetNode().IsActive(); };
  if (m_windowType == WINDOW_TYPE::SERVER_ERROR && !isShown(target)) target = FirstWhere(m_BtnChoiceObj, isShown);
  if (target) target->androidBackKeyTarget = true;
}
