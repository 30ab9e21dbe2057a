/*
 * Formats a clip record as one line of text, and registers the pose data component.
 */
#include "render/chara/model_records.h"

REGISTER_COMPONENT(CosPoseDataHolder);

std::string MayaClip::ToString() const {
  return fmt::format("CLIP{{ name={} frame={} sstart={} send={} scale={} pre={} post={} hold={} }}", Name, StartFrame,
                     SourceStart, SourceEnd, Scale, PreCycle, PostCycle, Hold);
}
