// RebirthMarks: a photo's level rank marks, one made from its template for each rank a photo can reach, of which the
// growth screen and its presentation light as many as the photo's rank.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/view.h"

namespace photo_grow {

// One mark, and the part of it that lights.
struct RebirthMarkView : View<RebirthMarkView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/Icon_PhotoRebirth", ""}};
  using View::View;
  Ref<Node> Icon_PhotoRebirth_Act = Bind("Icon_PhotoRebirth_Act");
};

// Makes the marks in `holder`, and gives their lit parts in order.
std::vector<Ref<Node>> MakeRebirthMarks(Node& holder);

}  // namespace photo_grow
