// HoledSheet: a plain rectangle with rectangular holes, which catches touches in the holes too.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

class HoledSheet final : public ui::Graphic {
 public:
  // From the lower left corner. They may overlap, be empty, or reach beyond the sheet.
  void SetHoles(const std::vector<Rect>& holes);

 protected:
  void BuildMesh(ui::Mesh& mesh) override;

 private:
  std::vector<Rect> holes_;
};
