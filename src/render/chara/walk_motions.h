// WalkMotions: the home motions of a field character's walk, as the rooms share them: the start, the stride and the
// stop, on foot or flying, and how much of the walking speed each of them lets her have.
#pragma once

#include <optional>

#include "render/chara/chara_motions.h"

namespace WalkMotions {

using ActKey = CharaMotionDefine::ActKey;

enum class Step { kStart, kStride, kStop };

ActKey Of(Step step, bool fly);
// The start fades in from whatever she did; the stride and the stop follow the start and cut in.
void Play(CharaModelHandle& model, Step step, bool fly, CharaMotions::Fade fade);
void Start(CharaModelHandle& model, bool fly, CharaMotions::Fade fade = CharaMotions::kUsual);
void Stride(CharaModelHandle& model, bool fly, CharaMotions::Fade fade = CharaMotions::kCut);
void Stop(CharaModelHandle& model, bool fly, CharaMotions::Fade fade = CharaMotions::kCut);

// Which step a motion is, if it is one of a walk's.
std::optional<Step> StepOf(ActKey key);
// She plays a start, a stride or a stop, on foot or flying.
bool IsMoveMotion(const CharaModelHandle& model);
bool InStride(const CharaModelHandle& model);
// The share of the walking speed a step gives at its normalised time: the start speeds her up, the stop slows her
// down, the stride is the whole speed.
float SpeedShare(Step step, float time);
// The same for the motion she plays; 1 for a motion that is no walk's.
float SpeedShare(const CharaModelHandle& model);

}  // namespace WalkMotions
