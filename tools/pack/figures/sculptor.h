// Sculptor: turns a list of authored shapes and parts (docs/content-figures.md) into triangles.
#pragma once

#include "tools/pack/figures/binding.h"
#include "tools/pack/figures/loft.h"
#include "tools/pack/figures/palette.h"

namespace figures {

class Sculptor {
 public:
  // Spring bones are added to the skeleton. `detail` multiplies the number of faces each way.
  Sculptor(const Yaml& parts, Skeleton& skeleton, int detail) : parts_(parts), skeleton_(skeleton), detail_(detail) {}

  void Add(const Yaml& shapes, const Palette& palette) { AddEntry(shapes, {.palette = palette}); }

  Surface body;
  // The shapes marked `face`, on which the features are painted.
  Surface head;

 private:
  // What a group hands down to its members.
  struct Context {
    Palette palette;
    Mat4 placement;
    Binding binding;
    bool mirrored = false;
    // Multiplies the length of locks.
    float length = 1;
    int depth = 0;
  };

  void AddEntry(const Yaml& entry, Context context);
  void AddFan(const Yaml& entry, const Context& context);
  void AddPlaced(const Yaml& entry, Context context);
  void AddShape(const Yaml& entry, const Context& context);
  Binding ReadBinding(const Yaml& entry, const Context& context);
  Binding AddSpring(const Yaml& spring, const Context& context);
  std::optional<Loft> ReadLoft(const Yaml& entry, const Context& context) const;

  const Yaml& parts_;
  Skeleton& skeleton_;
  int detail_;
};

}  // namespace figures
