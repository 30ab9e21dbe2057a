// AuthPostEffects: drives a production's image effects, fog and camouflage, by keys or else by animated marker nodes.
#pragma once

#include <map>
#include <string>

#include "engine/base/shared.h"
#include "render/production/auth_post_effect_param.h"

class Node;

// Which markers a production has.
struct PostEffectMotionCtrl {
  bool techColor = false;
  bool hueValue = false;
  bool radBlur = false;
  bool wiggle = false;
  bool rgbSprit = false;
  bool contrastVignette = false;
  bool doubleVision = false;
  bool negative = false;
  bool analogTV = false;
  bool focusLine = false;
  bool speedLine = false;
  bool blur = false;
  bool fog = false;
  bool camouflage = false;
};

class AuthPostEffects {
 public:
  using NodesByName = std::map<std::string, Ref<Node>, std::less<>>;

  AuthPostEffects() = default;
  // `keys` may be empty.
  AuthPostEffects(Shared<AuthPostEffectParam> keys, NodesByName nodes);

  // Takes the effects that the production does not drive off a camera, or just disables them.
  void RemoveUnused(Node& camera, bool onlyDisable) const;
  void Apply(int frame, Node& camera) const;
  // Nothing when the production has no say in it.
  std::optional<bool> CamouflageAt(int frame) const;
  PostEffectMotionCtrl Markers() const;

 private:
  // Calls `visit(track, marker, type identity of the effect)` for each of the twelve.
  template <class Visit>
  void ForEachEffect(Visit visit) const;
  Ref<Node> Marker(std::string_view name) const;
  void ApplyFog(int frame) const;

  Shared<AuthPostEffectParam> keys_ = MakeShared<AuthPostEffectParam>();
  NodesByName nodes_;
};
