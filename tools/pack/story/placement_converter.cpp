// "ScenarioCharaOffset.placement.yaml": where the story cast stands, every place by name, and the models whose height
// or size differ. It becomes "Scenario/ScenarioCharaOffset.asset", the path by which the story player asks for it.
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "story/script/scenario_chara_offset.h"
#include "story/script/scenario_define.h"
#include "tools/pack/converter.h"
#include "tools/pack/field_encoder.h"

namespace {

void ConvertPlacement(Job& job) {
  const Yaml file = job.ReadYaml();
  file.RequireOnly({"positions", "offsets"});
  ScenarioCharaOffset placement;
  // Starts from the defaults, whose names also serve the message for a place that the file leaves
  // out.
  placement.mCharaPosition = ScenarioSetValues().DefaultPositions();
  std::vector<bool> given(placement.mCharaPosition.size());
  const Yaml& positions = file.At("positions");
  for (const Yaml& entry : positions.Entries()) {
    // "front-5-2" becomes FRONT_5_2.
    const auto place = ParseEnum<ScenarioDefine::CHARA_POSITION>(ToUpper(Replace(entry.key, "-", "_")));
    if (!place) entry.Fail("\"{}\" is no place", entry.key);
    auto& position = placement.mCharaPosition[ToInt(*place)];
    position = ReadYaml(entry, job.GetTheme(), position);
    // Set after reading, so the name is the enum's own spelling whatever the entry holds.
    position.name = EnumName(*place);
    given[ToInt(*place)] = true;
  }
  // Having a default is not enough: each place must be written in the file, and the first one
  // missing fails the conversion.
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (!given[i]) positions.Fail("{} has no place", placement.mCharaPosition[i].name);
  }
  for (const Yaml& entry : file["offsets"].Entries()) {
    auto offset = ReadYaml<ScenarioSetValues::CharaOffset>(entry, job.GetTheme());
    // The key of the entry is the model's name, set after the read that replaces the whole struct,
    // and it is also what the asset lookup below uses.
    offset.model = entry.key;
    job.Need({"Charas/Model/" + offset.model}, fmt::format("{}: there is no model {}", entry.Origin(), offset.model));
    placement.mCharaOffset.push_back(offset);
  }
  job.Add(job.Path() + ".asset", "ScenarioCharaOffset", ToJson(placement));
}

REGISTER_CONVERTER(".placement.yaml", kLight, &ConvertPlacement);

}  // namespace
