// "<name>.faces.yaml" names expressions, and makes a face pack of one for each id under `packs`.
#include "engine/base/json.h"
#include "engine/templates/packed_template.h"
#include "render/chara/blend_shape_index.h"
#include "tools/pack/converter.h"
#include "tools/pack/figures/expression.h"

namespace figures {
namespace {

// The fields of the component that ConvertFaces writes for one id. The weights start at 0 with a
// place for each slot, so they can be set by index.
struct FacePack {
  std::string id;
  std::string devName;
  std::vector<float> blendShapeParam = std::vector<float>(kBlendShapeCount);
  Color cheekColor;
  bool isEyeFollow = true;
  bool isMouseFollow = true;
  RECORD(id, devName, blendShapeParam, cheekColor, isEyeFollow, isMouseFollow);
};

void ConvertFaces(Job& job) {
  const Yaml file = job.ReadYaml();
  file.RequireOnly({"faces", "packs"});
  for (const Yaml& entry : file["packs"].Entries()) {
    // Looked up for each id, so several packs can share one face.
    const Yaml* weights = file["faces"].Find(entry.Text());
    if (!weights) entry.Fail("there is no face \"{}\"", entry.text);
    const Expression face = Expression::Read(*weights);
    // The strength of the blush travels as the alpha of a white cheek colour; a face that does not
    // mention it has 0.7.
    FacePack pack{.id = entry.key, .devName = entry.text, .cheekColor = Color::White().WithAlpha(face.blush)};
    // No FaceShape stands for the weapon slots, so the loop below leaves them at 1.
    pack.blendShapeParam[ToInt(BlendShapeIndex::weapon_a)] = pack.blendShapeParam[ToInt(BlendShapeIndex::weapon_b)] = 1;
    for (const FaceShape shape : EnumValues<FaceShape>()) {
      // Matched by name, since the weapon slots shift the numbers. A shape without a slot of the
      // same name throws.
      pack.blendShapeParam.at(ToInt(ParseEnum<BlendShapeIndex>(EnumName(shape)).value())) = face[shape];
    }
    const PackedComponent component{.type = "FacePackData", .fields = ToJson(pack), .origin = entry.Origin()};
    job.Add(job.Folder() + entry.key, "template", ToJson(PackedNode{.name = entry.key, .components = {component}}));
  }
}

REGISTER_CONVERTER(".faces.yaml", kCostly, &ConvertFaces);

}  // namespace
}  // namespace figures
