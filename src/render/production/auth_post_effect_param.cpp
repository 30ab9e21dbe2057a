/*
 * Blends one record into another field by field, in place, and registers the asset type that holds
 * a production's keys.
 */
#include "render/production/auth_post_effect_param.h"

#include "engine/base/numbers.h"
#include "engine/templates/record_asset.h"

REGISTER_RECORD_ASSET(AuthPostEffectParam);

void BlendFields(Value record, Value towards, float weight) {
  for (const FieldInfo& info : record.Fields()) {
    const Value field = record.Field(info);
    const Value goal = towards.Field(info);
    if (field.Is<int>()) {
      // From 3 to 6 at weight 0.5 gives 4.5, which becomes 4.
      field.SetInteger(
          RoundToInt(Lerp(static_cast<float>(field.As<int>()), static_cast<float>(goal.As<int>()), weight)));
    } else {
      std::ranges::transform(field.Floats(), goal.Floats(), field.Floats().begin(),
                             [weight](float from, float to) { return Lerp(from, to, weight); });
    }
  }
}
