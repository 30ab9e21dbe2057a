/*
 * Swaps the node's graphic to a material of its own while enabled, and advances that material's
 * `_TimeY` each frame by a random step. Disabling puts back the material noted in OnEnable.
 */
#include "core/screen/event_flag.h"

#include "core/time/time_manager.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace {

constexpr float kPeriod = 6.2831855F;
constexpr float kSlowestPace = 1;
constexpr float kFastestPace = 10;

}  // namespace

REGISTER_COMPONENT(EventFlag);

const Shared<gfx::Material>& EventFlag::flagMaterial() {
  if (!flagMaterial_) flagMaterial_ = MakeShared<gfx::Material>(flagShader);
  return flagMaterial_;
}

void EventFlag::OnEnable() {
  time_ = 0;
  if (const auto graphic = GetNode().Get<ui::Graphic>()) {
    defaultMaterial_ = graphic->material;
    Wear(flagMaterial());
  }
}

void EventFlag::Update() {
  time_ += TimeManager::DeltaTime() * GameRandom().Range(kSlowestPace, kFastestPace);
  // Subtracting keeps the overshoot, so the phase runs on smoothly: 6.2 + 0.16 = 6.36 becomes
  // about 0.077.
  if (time_ > kPeriod) time_ -= kPeriod;
  const auto graphic = GetNode().Get<ui::Graphic>();
  if (graphic && graphic->material) graphic->material->SetFloat("_TimeY", time_);
}

void EventFlag::OnDisable() {
  if (GetNode().Get<ui::Graphic>()) Wear(defaultMaterial_);
  flagMaterial_ = nullptr;
}

void EventFlag::Wear(const Shared<gfx::Material>& material) {
  GetNode().Get<ui::Graphic>()->material = material;
  if (const auto renderer = GetNode().Get<gfx::Renderer>()) {
    // No material becomes an empty list, not a list that holds a null.
    renderer->SetMaterials(material ? std::vector{material} : std::vector<Shared<gfx::Material>>());
  }
}
