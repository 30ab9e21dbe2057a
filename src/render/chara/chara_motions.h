// How a room's behaviours (the home's, the tree house's, the picnic's) drive a character's model: motions with their
// cross-fades, following the camera.
#pragma once

#include "core/time/time_manager.h"
#include "render/chara/chara_model_handle.h"

namespace CharaMotions {

using ActKey = CharaMotionDefine::ActKey;

// The body's and the ears' and tail's cross-fades, as the behaviours pass them.
struct Fade {
  float body = 0.5F;
  float parts = 0.25F;
};
inline constexpr Fade kUsual{};
inline constexpr Fade kSoft{0.2F, 0.1F};
inline constexpr Fade kCut{0, 0};
inline constexpr Fade kHold{-1, -1};

// A shadow height that hides the shadow: the character lies, sits or flies.
inline constexpr float kNoShadow = -20;
// The shadow just above what she stands on.
inline constexpr float kShadowLift = 0.03F;
// A character lies this high above a bed's place.
inline constexpr float kBedLift = 0.56F;
inline constexpr float kFadeIn = 0.2F;
// A turn to the camera without a turn motion takes a third of a second.
inline constexpr float kGreetSpeed = 3;

inline float Dt() { return TimeManager::DeltaTime(); }

inline void Play(CharaModelHandle& model, ActKey key, bool loop = false, Fade fade = kUsual, bool turn = false) {
  model.PlayAnimation(key, loop, 1, fade.body, fade.parts, turn);
}
inline void Play(CharaModelHandle& model, const std::string& key, bool loop = false, Fade fade = kUsual,
                 bool turn = false) {
  model.PlayAnimation(key, loop, 1, fade.body, fade.parts, turn);
}

// Head, eyes and mouth turn to the camera, or to nothing.
inline void Follow(CharaModelHandle& model, const Ref<Node>& target) {
  model.headFollowObj = model.eyeFollowObj = model.mouthFollowObj = target;
}

// The normalised time of that motion while it shows; 0 otherwise.
inline float TimeOf(const CharaModelHandle& model, ActKey key) { return model.GetAnimationTime(EnumName(key)); }
inline bool IsOneShot(const CharaModelHandle& model) { return model.IsPlaying() && !model.IsLoopAnimation(); }

}  // namespace CharaMotions
