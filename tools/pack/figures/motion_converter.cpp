// "<name>.motions.yaml" is a rig. It becomes a set of motions: a template that lists them, with the clips beside it.
#include "engine/base/json.h"
#include "tools/pack/figures/clip_composer.h"
#include "tools/pack/figures/reference.h"

namespace figures {
namespace {

void ConvertMotions(Job& job) {
  const Rig rig(job, job.File());
  for (const Yaml& row : rig.Clips().Entries()) {
    job.Add(job.Path() + "#" + rig.ClipName(row), "clip", ToJson(ComposeClip(rig, row)));
  }
  Reference{.prefabAnimeList = rig.Assignments()}.AddTemplate(job, job.Path());
}

REGISTER_CONVERTER(".motions.yaml", kCostly, &ConvertMotions);

}  // namespace
}  // namespace figures
