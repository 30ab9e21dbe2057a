/*
 * Sculpts the body and head that a description asks for, in its colours, and then builds the face,
 * which needs the finished head.
 */
#include "tools/pack/figures/figure.h"

#include "tools/pack/figures/sculptor.h"

namespace figures {

Figure::Figure(const Yaml& description, const Yaml& parts, Skeleton bones, int detail)
    : skeleton(std::move(bones)),
      palette(Palette().With(description["colors"])),
      scale(description.Find("scale") ? description["scale"].Float() : 1),
      glossy(description.Find("glossy") && description["glossy"].Bool()) {
  description.RequireOnly(
      {"body", "animal", "parts", "colors", "face", "scale", "glossy", "costumes", "pictures", "pose"});
  Sculptor sculptor(parts, skeleton, detail);
  for (const char* shapes : {"body", "animal", "parts"}) sculptor.Add(description[shapes], palette);
  body = std::move(sculptor.body);
  head = std::move(sculptor.head);
  // The head is copied, as the figure keeps its own. The face refers to this figure's skeleton, so
  // the figure must stay in place.
  face = std::make_unique<Face>(description["face"], palette, skeleton, head, detail);
}

}  // namespace figures
