// NodePath: a path from a node down to another, such as "Base/List/Row", which is what the node lookups take.
//
// Only the view base and the engine make one from text. A screen binds its nodes in a view, whose paths the offline
// template test checks; a row's cells are kept as the row makes them, numbered nodes are a view's list, and a name
// that a model's or a stage's data chooses is looked up in its NamedNodes index. So a path written out, held in a
// constant or built at run time outside a view does not compile: there is no way to turn it into a NodePath.
#pragma once

#include <string_view>

template <class Derived>
class View;

class NodePath {
 public:
  std::string_view Text() const { return text_; }
  // The path without its last name ("Grid" of "Grid/Btn"), and that name; a path of one name has an empty parent.
  NodePath Parent() const;
  std::string_view Last() const;

 private:
  // It refers to the text, which outlives the lookup that it is made for.
  explicit constexpr NodePath(std::string_view text) : text_(text) {}

  std::string_view text_;

  template <class Derived>
  friend class View;
  friend NodePath EnginePath(std::string_view text);
};
