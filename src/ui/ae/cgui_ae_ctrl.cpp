/*
 * Plays a segment by setting the range, time, speed and looping of an AEImage, then polls its
 * end() to fire one pending callback. The trigger and the clip replacer are thin layers over the
 * same controller and image.
 */
#include "ui/ae/cgui_ae_ctrl.h"

REGISTER_COMPONENT(CguiAECtrl);
REGISTER_COMPONENT(CguiAEAnimeTrigger);
REGISTER_COMPONENT(CguiReplaceAECtrl);

CguiAECtrl::AnimeParam CguiAECtrl::GetAnimeParam(AmimeType type) const {
  const auto* authored = FindWhere(m_AnimeParam, [type](const AnimeParam& param) { return param.type == type; });
  if (authored) return *authored;
  const bool loop = type == AmimeType::LOOP || type == AmimeType::LOOP_SUB;
  if (const AEAuth3::CompItem* comp = GetImage().mainComposition()) {
    for (const AEAuth3::AnimMarker::Key& marker : comp->marker.keys) {
      // A marker at 2 s lasting 1.5 s becomes the range 2 to 3.5.
      if (marker.comment == EnumName(type)) return {type, marker.time, marker.time + marker.duration, loop};
    }
  }
  return {type, 0, GetImage().duration(), loop};
}

void CguiAECtrl::PlayAnimation(AmimeType type, FinishCallback finishCb) {
  const AnimeParam segment = GetAnimeParam(type);
  AEImage& image = GetImage();
  image.SetPlayInTime(segment.start);
  image.SetPlayOutTime(segment.end);
  // Setting the times clears end(), so Update cannot fire the new callback for the end of the
  // previous segment.
  image.SetPlayTime(segment.start);
  image.playSpeed = 1;
  image.playLoop = segment.loop;
  image.autoPlay = true;
  animType_ = type;
  currentFinishCallback_ = std::move(finishCb);
}

void CguiAECtrl::PauseAnimation(AmimeType type, FinishCallback finishCb) {
  PlayAnimation(type, std::move(finishCb));
  GetImage().playSpeed = 0;
}

void CguiAECtrl::PauseAnimation(AmimeType type, float startTime, FinishCallback finishCb) {
  PauseAnimation(type, std::move(finishCb));
  GetImage().SetPlayInTime(startTime);
  GetImage().SetPlayTime(startTime);
  // Brings the image to the new time now, not at its next Update.
  GetImage().PlayUpdate();
}

void CguiAECtrl::PauseAnimationLastFrame(AmimeType type) {
  // The callback is passed as a copy, since PlayAnimation overwrites the member.
  PauseAnimation(type, currentFinishCallback_);
  ForceEnd();
}

Routine CguiAECtrl::Play(AmimeType type) {
  PlayAnimation(type);
  // Has to follow PlayAnimation, which sets playLoop from the segment.
  GetImage().playLoop = false;
  return GetImage().Finished();
}

void CguiAECtrl::PlayStartThenLoop() {
  PlayAnimation(AmimeType::START, {this, [this] { PlayAnimation(AmimeType::LOOP); }});
}

void CguiAECtrl::Update() {
  // Emptied before the call, because the callback may start another segment with a callback of its
  // own, which must not be wiped afterwards.
  if (currentFinishCallback_ && GetImage().end()) std::exchange(currentFinishCallback_, nullptr)();
}

void CguiAEAnimeTrigger::Update() {
  if (std::exchange(triggerOn, false)) m_CguiAECtrl->PlayAnimation(m_PlayAnimeType);
}

void CguiReplaceAECtrl::Replace(const Node& go, const std::string& id) const {
  const CguiAECtrl* control = go.Peek<CguiAECtrl>();
  // A controller's image takes precedence over one on the node itself; a node with neither is left
  // alone.
  if (AEImage* image = control ? &control->GetImage() : go.Peek<AEImage>()) image->SetSourceClip(GetSourceClipById(id));
}
