/*
 * Reads the weights of a face by name, and makes a shape's full name from its enumerator and the
 * group before the first underscore.
 */
#include "tools/pack/figures/expression.h"

namespace figures {

Expression Expression::Read(const Yaml& weights) {
  Expression expression;
  for (const Yaml& entry : weights.Entries()) {
    bool known = entry.key == "blush";
    if (known) expression.blush = entry.Float();
    // The empty ending finds eye_smile as written; the others turn brow_up into brow_up_r and
    // brow_up_l.
    for (const char* side : {"", "_r", "_l"}) {
      if (const auto shape = ParseEnum<FaceShape>(entry.key + side)) {
        expression.weights[ToInt(*shape)] = entry.Float();
        known = true;
      }
    }
    if (!known) entry.Fail("there is no face shape \"{}\"", entry.key);
  }
  return expression;
}

std::string BlendShapeName(FaceShape shape) {
  const std::string name = EnumName(shape);
  return fmt::format("BS_{}.{}", name.substr(0, name.find('_')), name);
}

}  // namespace figures
