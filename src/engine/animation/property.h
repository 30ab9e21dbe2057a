// Property: one thing of a node that a track can read and write, found by its name.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

class Node;

namespace anim {

// A component with numbers that are not in its field list, such as a renderer's "blend.NAME" and "material.NAME".
class Animatable {
 public:
  // Empty for a property that it does not have. It is asked at every access.
  virtual std::span<float> AnimatedNumbers(std::string_view property) = 0;

 protected:
  ~Animatable() = default;
};

struct Property {
  enum class Kind : std::uint8_t { kNumbers, kScale, kRotation, kStepped, kText };

  // Nothing when the node has no such property; see Track for the names.
  static std::optional<Property> Find(Node& node, std::string_view name);

  Kind kind = Kind::kNumbers;
  // The functions may be called only while this lives.
  Lifeline owner;
  std::function<Vec4()> read;
  std::function<void(Vec4)> write;
  std::function<void(const std::string&)> writeText;
};

inline Vec4 ToNumbers(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat ToRotation(Vec4 numbers) { return {numbers.w, numbers.x, numbers.y, numbers.z}; }

}  // namespace anim
