/*
 * Instantiates one mark per level rank under the holder, kMaxLevelRank in all, and returns the
 * parts that light, with index 0 for the first mark made.
 */
#include "chara/photo_grow/rebirth_marks.h"

#include "data/photo/photo_grow_rules.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"

namespace photo_grow {

std::vector<Ref<Node>> MakeRebirthMarks(Node& holder) {
  std::vector<Ref<Node>> lit;
  for (int rank = 0; rank < PhotoGrowRules::kMaxLevelRank; ++rank) {
    const RebirthMarkView mark(Resources::Instantiate(RebirthMarkView::kPlaces[0].templatePath, holder));
    lit.push_back(mark.Icon_PhotoRebirth_Act);
  }
  return lit;
}

}  // namespace photo_grow
