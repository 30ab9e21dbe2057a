/*
 * Splits a path at its last slash; the results refer to the same text.
 */
#include "engine/scene/node_path.h"

#include "engine/scene/engine_path.h"

NodePath NodePath::Parent() const {
  const std::size_t slash = text_.find_last_of('/');
  return NodePath(slash == std::string_view::npos ? std::string_view{} : text_.substr(0, slash));
}

std::string_view NodePath::Last() const {
  const std::size_t slash = text_.find_last_of('/');
  // For "Grid/" this is empty, while Parent gives "Grid".
  return slash == std::string_view::npos ? text_ : text_.substr(slash + 1);
}

NodePath EnginePath(std::string_view text) { return NodePath(text); }
