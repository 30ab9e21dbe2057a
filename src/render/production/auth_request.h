// AuthRequest: which production to load and how, and the rules by which that shapes its cast and its events.
#pragma once

#include <optional>

#include "engine/animation/clip.h"
#include "engine/base/ref.h"
#include "render/chara/chara_model_param.h"

class AuthCharaData;
class StagePresetCtrl;

// The names of a production's events.
namespace AuthEvent {
inline constexpr const char* kMotion = "AuthMotPlay";
inline constexpr const char* kEffect = "AuthEffectPlay";
inline constexpr const char* kSound = "SoundPlay";
}  // namespace AuthEvent

struct AuthRequest {
  bool IsArts() const { return authName.starts_with("AT@AT_ART_"); }
  // The model that plays the part at that position (from 0), for which the production names `target`.
  std::string ModelFor(int position, const std::string& target) const;
  std::vector<anim::ClipEvent> FilterEvents(std::vector<anim::ClipEvent> events) const;

  std::string authName;
  // Only their body models count; one without leaves the part to the production's own choice.
  std::vector<CharaModelParam> charaParams;
  Ref<StagePresetCtrl> stage;
  // A cast that is ready, in place of the production's.
  std::optional<std::vector<Shared<AuthCharaData>>> charaList;
  bool isMaxArts = false;
  // Uses the sounds for a battle that runs faster.
  bool isQuick = false;
  // Only for a viewer.
  bool isModelShadow = false;
  // Each drops the events of its name whose argument begins with its own.
  std::vector<anim::ClipEvent> removeEvents;
};
