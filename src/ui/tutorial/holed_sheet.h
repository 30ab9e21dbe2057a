// HoledSheet: a plain rectangle with holes, which catches touches in the holes too. A hole's corners may be rounded,
// so that it takes the shape of the rounded button that it frames.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

class HoledSheet final : public ui::Graphic {
 public:
  struct Hole {
    // From the lower left corner. Holes may overlap, be empty, or reach beyond the sheet.
    Rect rect;
    // Held to half the shorter side, where the hole is round.
    float cornerRadius = 0;
  };

  void SetHoles(std::vector<Hole> holes);

 protected:
  void BuildMesh(ui::Mesh& mesh) override;

 private:
  std::vector<Hole> holes_;
};
