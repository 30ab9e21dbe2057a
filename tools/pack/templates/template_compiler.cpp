/*
 * Turns YAML definitions into packed templates. AddTemplate loads the library, gets the root's
 * layers and lets a Compiler walk down the tree: a node's layers are merged into a MergedNode, its
 * keys and components are packed, and ChildLayers and WithIncludes give the layers of its children
 * for the next round. The compiler gathers model names and named assets on the way, so these are
 * complete only after the walk. The converters at the end choose how a file is split into
 * definitions.
 */
#include "tools/pack/templates/template_compiler.h"

#include "engine/render/mesh_file.h"
#include "engine/scene/world.h"
#include "engine/templates/packed_template.h"
#include "tools/pack/field_encoder.h"
#include "tools/pack/props/prop_builder.h"
#include "tools/pack/records.h"
#include "tools/pack/templates/node_layers.h"
#include "tools/pack/templates/placement.h"

namespace {

constexpr int kDeepestNode = 64;

// "Star#2" is a second sibling, or component, called "Star".
std::string NameOfKey(const std::string& key) { return key.substr(0, key.find('#')); }

// Two numbers leave z to `defaultZ`: 0 for positions and angles, 1 for scale, so `scale: [2, 3]`
// does not flatten the depth.
Vec3 ReadVector(const Yaml& value, float defaultZ) {
  const std::vector<float> numbers = value.Floats();
  if (numbers.empty() || numbers.size() > 3) value.Fail("{} needs one, two or three numbers", value.key);
  return numbers.size() == 1 ? Vec3(numbers[0])
                             : Vec3(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : defaultZ);
}

// What all the layers of one node say together.
struct MergedNode {
  explicit MergedNode(const NodeLayers& layers) {
    for (const NodeLayer& layer : layers) {
      Yaml own = layer.Own().Emptied(Yaml::Kind::kMap);
      for (const Yaml& entry : layer.Own().Entries()) {
        // Structure keys are not expanded here, because their variables may exist only in an inner
        // scope, as $index does inside a repeated child.
        if (Contains(kStructureKeys, entry.key)) continue;
        // Expanded in the layer's own scope, as one name can have different values in two layers.
        // A variable that is null leaves the earlier layers' value standing; a literal null is
        // taken.
        if (Yaml value = layer.scope.Expand(entry); !value.IsNull() || entry.IsNull()) Take(std::move(value), own);
      }
      placement.Apply(own);
      // The third copy has 2 steps, so `step: [0, 40]` adds (0, 80), which Placement::Shift then
      // takes as downward.
      if (const Yaml* step = own.Find("step")) shift += ReadVector(*step, 0) * static_cast<float>(layer.steps);
      for (const Yaml& entry : own.Entries()) keys.Set(entry.key, entry);
    }
    placement.Shift(shift);
    if (!clips.IsNull()) AddClipsToAnimator();
  }

  void AddClipsToAnimator() {
    // Take fills `clips` one clip at a time, so when it is not null there is a first child to
    // borrow the place from.
    const Yaml& place = clips.children.front();
    Yaml states = place.Emptied(Yaml::Kind::kList);
    for (const Yaml& clip : clips.Entries()) {
      // A later layer can drop an earlier one's clip by setting it to null.
      if (clip.IsNull()) continue;
      states.children.push_back(clip.Emptied(Yaml::Kind::kList));
      // A state is a pair of the clip's key and its value. The finished list replaces any `states`
      // that the animator already had.
      states.children.back().children = {clip.WithText(clip.key), clip};
    }
    const std::string type = components.Find("Animator") ? "Animator" : "ExAnimator";
    Yaml animator = components.Find(type) ? components[type] : place.Emptied(Yaml::Kind::kMap);
    animator.Set("states", std::move(states));
    components.Set(type, std::move(animator));
  }

  void Take(Yaml value, Yaml& own) {
    if (value.key == "clips") {
      for (const Yaml& clip : value.Entries()) clips.Set(clip.key, clip);
    } else if (!IsComponentKey(value.key)) {
      own.Set(value.key, value);
    } else if (value.IsScalar() && !value.Bool()) {
      // `Image: false` takes away what earlier layers gave; a later layer can still add the
      // component afresh.
      components.Erase(value.key);
    } else {
      Yaml addition = value.Emptied(Yaml::Kind::kMap);
      // `Button: true` has no fields to offer, so it becomes an empty map that just makes the
      // component exist.
      addition.Set(value.key, value.IsMap() || value.IsList() ? value : value.Emptied(Yaml::Kind::kMap));
      components.Merge(addition);
    }
  }

  static constexpr std::string_view kStructureKeys[] = {"use", "params", "variants", "children", "each", "if"};

  Yaml keys;
  Yaml clips;
  Yaml components{.kind = Yaml::Kind::kMap};
  Placement placement;
  Vec3 shift;
};

class Compiler {
 public:
  Compiler(Job& job, std::string path, const TemplateLibrary& library)
      : encoder(job.GetTheme()), job_(job), path_(std::move(path)), library_(library) {}

  PackedNode Compile(std::string name, const NodeLayers& layers, const MergedNode& merged, bool parentHasRect,
                     int depth) {
    // Includer counts its depth afresh for each child, so a template that uses itself among its
    // own children is caught here and not there.
    if (depth > kDeepestNode) layers.back().yaml->Fail("a template uses itself");
    PackedNode node{.name = std::move(name)};
    ReadKeys(merged.keys, node);
    for (const NodeLayer& layer : layers) {
      if (layer.below.empty() && !layer.repeat.empty()) node.repeat = layer.repeat;
    }
    // A copy, since `merged` may be compiled a second time below.
    Yaml components = merged.components;
    if (const Yaml& shapes = merged.keys["shapes"]; !shapes.IsNull()) {
      components.Set("MeshRenderer", RendererOfShapes(shapes, components["MeshRenderer"]));
    }
    if (const Yaml& bind = merged.keys["bind"]; !bind.IsNull()) components.Set("Bindings", BindingsOf(bind));
    for (const Yaml& component : components.Entries()) node.components.push_back(CompileComponent(component));

    const Yaml* rectKey = merged.keys.Find("rect");
    // `rect` has the last word. Without it a layout key or a parent with a rectangle is enough,
    // though a node with a model does not take one from its parent.
    const bool hasRect =
        rectKey ? rectKey->Bool() : merged.placement.IsGiven() || (parentHasRect && node.model.empty());
    std::vector<std::pair<int, PackedNode>> children;
    for (const auto& [key, mentions] : ChildLayers(layers)) {
      const NodeLayers childLayers = WithIncludes(mentions, library_);
      const MergedNode child(childLayers);
      // Checked before compiling, so that nothing below a removed child adds meshes or models to
      // the template.
      if (child.keys.Find("remove") && child.keys["remove"].Bool()) continue;
      const int order = child.keys.Find("order") ? child.keys["order"].Int() : 0;
      children.emplace_back(order, Compile(NameOfKey(key), childLayers, child, hasRect, depth + 1));
    }
    SortBy(children, [](const auto& child) { return child.first; });
    for (auto& [order, child] : children) node.children.push_back(std::move(child));

    const bool holdsRects = FindWhere(node.children, [](const PackedNode& child) { return child.rect.has_value(); });
    // A node that holds rectangles has one too, and so then have its other children.
    if (!hasRect && holdsRects && !rectKey && !node.position && node.model.empty()) {
      // The second round cannot come back here: with parentHasRect true, and neither `rect` nor a
      // model in the way, hasRect turns out true. Dropping either of those two tests could make
      // this call repeat without end.
      return Compile(node.name, layers, merged, true, depth);
    }
    if (hasRect) {
      node.rect = merged.placement.Layout();
    } else if (merged.shift != Vec3()) {
      // Added as it is, so y is not turned around as it is in Placement::Shift.
      node.position = node.position.value_or(Vec3()) + merged.shift;
    }
    return node;
  }

  FieldEncoder encoder;
  std::set<std::string> models;

 private:
  void ReadKeys(const Yaml& keys, PackedNode& node) {
    if (const Yaml* active = keys.Find("active")) node.active = active->Bool();
    if (const Yaml* layer = keys.Find("layer")) node.layer = layer->Text();
    if (const Yaml* position = keys.Find("position")) node.position = ReadVector(*position, 0);
    if (const Yaml* euler = keys.Find("euler")) node.euler = ReadVector(*euler, 0);
    // Read after `euler`, so it wins when both are given, and it turns about z alone.
    if (const Yaml* rotation = keys.Find("rotation")) node.euler = Vec3(0, 0, rotation->Float());
    if (const Yaml* scale = keys.Find("scale")) node.scale = ReadVector(*scale, 1);
    if (const Yaml* model = keys.Find("model")) models.insert(node.model = model->Text());
  }

  // `bind: count` or `bind: [count, isNew]`.
  static Yaml BindingsOf(const Yaml& bind) {
    Yaml fields = bind.Emptied(Yaml::Kind::kList);
    if (bind.IsList()) {
      fields.children = bind.Items();
    } else {
      fields.children = {bind};
    }
    Yaml bindings = bind.Emptied(Yaml::Kind::kMap);
    bindings.Set("fields", std::move(fields));
    return bindings;
  }

  // The mesh goes into the template's own bundle.
  Yaml RendererOfShapes(const Yaml& shapes, const Yaml& authored) {
    Prop prop = BuildProp(shapes, job_.GetTheme(), library_);
    // The path ui/Shop#Card makes Card_shapes1, stored as ui/Shop#Card_shapes1. The counter keeps
    // several meshes of one template apart.
    const std::string name = fmt::format("{}_shapes{}", path_.substr(path_.find_last_of("/#") + 1), ++meshCount_);
    job_.Add(path_.substr(0, path_.find('#')) + "#" + name, gfx::kMeshExtension, gfx::EncodeMesh(prop.mesh));
    Yaml renderer = shapes.Emptied(Yaml::Kind::kMap);
    renderer.Set("mesh", shapes.WithText(name));
    renderer.Set("materials", std::move(prop.materials));
    // Merged last, so that the fields of an authored MeshRenderer go over the generated ones.
    if (!authored.IsNull()) renderer.Merge(authored);
    return renderer;
  }

  PackedComponent CompileComponent(Yaml fields) {
    PackedComponent packed{.type = NameOfKey(fields.key), .origin = fields.Origin()};
    const ComponentType* type = ComponentType::Find(packed.type);
    if (!type) fields.Fail("there is no component {}", packed.type);
    if (const Yaml* enabled = fields.Find("enabled")) packed.enabled = enabled->Bool();
    // Taken out before encoding, as it is kept beside the packed fields and not among them.
    fields.Erase("enabled");
    // A throwaway node gets the component, so that its initial field values can be handed to the
    // encoder beside the authored ones.
    const Shared<Node> scratch = Node::CreatePrototype("scratch");
    packed.fields = encoder.Encode(fields, scratch->Add(*type).FieldValues());
    return packed;
  }

  Job& job_;
  std::string path_;
  const TemplateLibrary& library_;
  int meshCount_ = 0;
};

// Any other suffix in front of ".yaml" names an asset type with fields.
void ConvertYaml(Job& job) {
  const std::string extension = std::filesystem::path(job.File()).stem().extension();
  if (extension.empty()) return AddTemplate(job, job.Path(), job.ReadYaml());
  // Hero.stats.yaml looks for the asset type `stats`, while Hero.yaml has no inner suffix and was
  // taken as a template above.
  const AssetType* type = AssetType::Find(extension.substr(1));
  if (!type || !type->fields) Fail("there is no asset type \"{}\" that is authored as YAML", extension.substr(1));
  ConvertRecords(job, *type);
}

void ConvertSeveral(Job& job) {
  const Yaml file = job.ReadYaml();
  // `file` has to stay alive through the loop, since the layers of each template point into it.
  for (const Yaml& definition : file.Entries()) AddTemplate(job, job.Folder() + definition.key, definition);
}

// A kit's templates exist only to be included, so reading the file is all there is to check.
void CheckKit(Job& job) { job.ReadYaml().Entries(); }

REGISTER_CONVERTER(".yaml", kLight, &ConvertYaml);
REGISTER_CONVERTER(kSeveralTemplates, kLight, &ConvertSeveral);
REGISTER_CONVERTER(kKitTemplates, kLight, &CheckKit);

}  // namespace

void AddTemplate(Job& job, const std::string& path, const Yaml& definition) {
  auto& library = World::System<TemplateLibrary>();
  library.Load(job.ContentFolder());
  Compiler compiler(job, path, library);
  const NodeLayers layers = RootLayers(definition, job.GetTheme(), library);
  const PackedNode root =
      compiler.Compile(path.substr(path.find_last_of("/#") + 1), layers, MergedNode(layers), false, 0);
  compiler.models.insert(compiler.encoder.NamedAssets().begin(), compiler.encoder.NamedAssets().end());
  job.Add(path, "template", ToJson(root), std::move(compiler.models));
}
