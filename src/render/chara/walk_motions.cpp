/*
 * Maps each phase of a walk, on foot or flying, to its motion through one table, and reads the
 * same table backwards to tell which phase a model is in. Playing goes from a step through Of to
 * CharaMotions; the questions go from the model through Current to StepOf. No state is kept here:
 * each answer comes from the animation that the model reports at that moment.
 */
#include "render/chara/walk_motions.h"

#include <algorithm>
#include <array>
#include <optional>

namespace WalkMotions {

namespace {

struct Row {
  Step step;
  ActKey foot;
  ActKey flying;
};
// Of indexes this by the value of the Step, so the rows must stand in the order of the enum: kStop
// is 2 and takes the third row.
constexpr std::array kRows{
    Row{Step::kStart, ActKey::H_HOM_MOV_ST, ActKey::H_HOM_FLY_MOV_ST},
    Row{Step::kStride, ActKey::H_HOM_MOV_LP, ActKey::H_HOM_FLY_MOV_LP},
    Row{Step::kStop, ActKey::H_HOM_MOV_EN, ActKey::H_HOM_FLY_MOV_EN},
};

std::optional<ActKey> Current(const CharaModelHandle& model) {
  for (const Row& row : kRows) {
    for (const ActKey key : {row.foot, row.flying}) {
      if (model.IsCurrentAnimation(key)) return key;
    }
  }
  return std::nullopt;
}

}  // namespace

ActKey Of(Step step, bool fly) {
  const Row& row = kRows.at(static_cast<size_t>(step));
  return fly ? row.flying : row.foot;
}

void Play(CharaModelHandle& model, Step step, bool fly, CharaMotions::Fade fade) {
  CharaMotions::Play(model, Of(step, fly), step == Step::kStride, fade);
}
void Start(CharaModelHandle& model, bool fly, CharaMotions::Fade fade) { Play(model, Step::kStart, fly, fade); }
void Stride(CharaModelHandle& model, bool fly, CharaMotions::Fade fade) { Play(model, Step::kStride, fly, fade); }
void Stop(CharaModelHandle& model, bool fly, CharaMotions::Fade fade) { Play(model, Step::kStop, fly, fade); }

std::optional<Step> StepOf(ActKey key) {
  for (const Row& row : kRows) {
    if (key == row.foot || key == row.flying) return row.step;
  }
  return std::nullopt;
}

bool IsMoveMotion(const CharaModelHandle& model) { return Current(model).has_value(); }

bool InStride(const CharaModelHandle& model) {
  const std::optional<ActKey> key = Current(model);
  return key && StepOf(*key) == Step::kStride;
}

float SpeedShare(Step step, float time) {
  // The clamp keeps a time past the end from turning a stop's share negative. At 0.25 a start
  // gives 0.25 and a stop 0.75.
  const float t = std::clamp(time, 0.0F, 1.0F);
  switch (step) {
    case Step::kStart:
      return t;
    case Step::kStop:
      return 1 - t;
    case Step::kStride:
      break;
  }
  return 1;
}

float SpeedShare(const CharaModelHandle& model) {
  const std::optional<ActKey> key = Current(model);
  if (!key) return 1;
  // Current returns only keys that stand in kRows, so StepOf finds a row for each of them and can
  // be dereferenced unchecked.
  return SpeedShare(*StepOf(*key), CharaMotions::TimeOf(model, *key));
}

}  // namespace WalkMotions
