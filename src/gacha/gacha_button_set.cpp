/*
 * Shows the sale and other pop-ups of a button in turn, driven by a queue and the end callback of
 * each animation. PopupInitialize fills the queue first; StartPlayPopup then starts the cycle, or
 * does nothing when the queue is empty.
 */
#include "gacha/gacha_top_gui.h"

// The parameter hides the member and has been moved from, hence this->view.
GachaButtonSet::GachaButtonSet(GachaButtonSetView view) : view(std::move(view)) {
  this->view.StoneKind->SetActive(false);
}

void GachaButtonSet::PopupInitialize(bool PlaySale, bool PlayAnother) {
  PlayPopupQueue.clear();
  // The queue points into this object's own view, so the object must stay in place while it is
  // queued.
  if (PlaySale) PlayPopupQueue.push_back(&view.PopupSale);
  if (PlayAnother) PlayPopupQueue.push_back(&view.PopupAnother);
}

void GachaButtonSet::StartPlayPopup() {
  if (!PlayPopupQueue.empty()) PlayPopup();
}

void GachaButtonSet::PlayPopup() {
  StopPopup();
  HidePopup();
  if (PlayPopupQueue.empty()) return;
  const PopUp* popup = PlayPopupQueue.front();
  PlayPopupQueue.pop_front();
  popup->baseObj->SetActive(true);
  // Each pop-up goes back to the end of the queue when it has played, so two take turns and one repeats.
  popup->Animation->ExPlayAnimation(ExCguiStatus::START, Callback<>(&*popup->baseObj, [this, popup] {
                                      PlayPopupQueue.push_back(popup);
                                      PlayPopup();
                                    }));
}

void GachaButtonSet::StopPopup() const {
  view.PopupSale.Animation->ExStop(true);
  view.PopupAnother.Animation->ExStop(true);
}

void GachaButtonSet::HidePopup() const {
  view.PopupSale.baseObj->SetActive(false);
  view.PopupAnother.baseObj->SetActive(false);
}

bool GachaButtonSet::IsPlaying() const {
  return view.PopupSale.Animation->ExIsPlaying() || view.PopupAnother.Animation->ExIsPlaying();
}
