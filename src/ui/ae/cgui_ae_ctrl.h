// CguiAECtrl: plays the named segments of a keyframed 2D animation; and the small controls around it.
#pragma once

#include "engine/base/collections.h"
#include "ui/ae/ae_image.h"
#include "ui/widgets/cgui_behaviour.h"

class CguiAECtrl : public CguiBehaviour {
 public:
  MEMBER_ENUM(AmimeType, START, LOOP, END, START_SUB, LOOP_SUB, END_SUB, MAX);
  using FinishCallback = Callback<>;

  struct AnimeParam {
    AmimeType type = AmimeType::START;
    float start = 0;
    float end = 0;
    bool loop = false;
    RECORD(type, start, end, loop);
  };

  // Each replaces the pending callback. A segment that loops or is paused never finishes.
  void PlayAnimation(AmimeType type, FinishCallback finishCb = nullptr);
  void PauseAnimation(AmimeType type, FinishCallback finishCb = nullptr);
  void PauseAnimation(AmimeType type, float startTime, FinishCallback finishCb = nullptr);
  // Keeps the pending callback.
  void PauseAnimationLastFrame(AmimeType type);
  void ResumeAnimation() { GetImage().playSpeed = 1; }
  void ForceEnd() { GetImage().SetPlayTime(GetImage().playOutTime()); }
  bool IsPlaying() const { return !GetImage().end(); }
  AmimeType GetAnimeType() const { return animType_; }

  // co_await ae.Play(START): starts the segment at once, to be played one time even if it loops, and waits until it
  // is over or the animation is hidden or destroyed.
  Routine Play(AmimeType type);
  // START, and LOOP after it.
  void PlayStartThenLoop();

  // From m_AnimeParam, else from the clip's own segments, else the whole timeline.
  AnimeParam GetAnimeParam(AmimeType type) const;
  AEImage& GetImage() const { return m_AEImage ? *m_AEImage : GetNode().Require<AEImage>(); }

  void Update() override;

  // The one on this node, when there is none.
  Ref<AEImage> m_AEImage;
  std::vector<AnimeParam> m_AnimeParam;
  FIELDS(m_AEImage, m_AnimeParam);

 private:
  FinishCallback currentFinishCallback_;
  AmimeType animType_ = AmimeType::START;
};

// Lets a clip start a segment by raising `triggerOn`.
class CguiAEAnimeTrigger : public Component {
 public:
  void Update() override;

  Ref<CguiAECtrl> m_CguiAECtrl;
  CguiAECtrl::AmimeType m_PlayAnimeType = CguiAECtrl::AmimeType::START;
  bool triggerOn = false;
  FIELDS(m_CguiAECtrl, m_PlayAnimeType, triggerOn);
};

// Swaps the clip of an animation by id. An id without an entry gives no clip.
class CguiReplaceAECtrl : public Component {
 public:
  Shared<AEAuth3::SourceClip> GetSourceClipById(const std::string& id) const { return ValueOr(m_AEList, id); }
  void Replace(const std::string& id) const { Replace(GetNode(), id); }
  void Replace(const Node& go, const std::string& id) const;

  OrderedMap<std::string, Shared<AEAuth3::SourceClip>> m_AEList;
  FIELDS(m_AEList);
};
