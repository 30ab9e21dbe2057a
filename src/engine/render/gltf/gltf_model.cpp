// The asset type "glb": a binary glTF file becomes a template, with an animator on its root when it has animations.
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/animation/animator.h"
#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "engine/render/gltf/gltf_mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/templates/asset_types.h"
#include "engine/templates/template.h"

namespace gfx {
namespace {

// Bounds the recursion of AddNode, so that a very deep file fails with a message and does not
// exhaust the stack.
constexpr int kDeepestTree = 256;

// Overwrites only the components that the file gives. Three numbers over Vec4(1) leave w at 1, an
// empty list leaves `usual` whole, and numbers past the fourth are ignored.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 usual) {
  for (int i = 0; i < std::min(Count(numbers), 4); ++i) usual[i] = static_cast<float>(numbers[i]);
  return usual;
}

// A node gives either a full matrix or separate parts. The matrix is taken apart after mirroring,
// so its pieces need no further conversion.
void Place(Node& node, const tinygltf::Node& source) {
  if (source.matrix.size() == sizeof(Mat4) / sizeof(float)) {
    const Mat4 matrix = MirroredMatrix(glm::make_mat4(source.matrix.data()));
    Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    // Column lengths are never negative, so a reflection shows only in the determinant. It is put
    // on x, since the rotation is built from the z and y axes alone: a diagonal of -2, 1, 1 gives
    // the scale (-2, 1, 1).
    if (glm::determinant(matrix) < 0) scale.x = -scale.x;
    node.SetLocalPosition(matrix[3]);
    node.SetLocalRotation(LookRotation(matrix[2], matrix[1]));
    node.SetLocalScale(scale);
    return;
  }
  node.SetLocalPosition(Mirrored(VectorOr(source.translation, Vec4(0))));
  node.SetLocalRotation(MirroredRotation(VectorOr(source.rotation, {0, 0, 0, 1})));
  // Scale is not mirrored: negating x before and after scaling cancels out.
  node.SetLocalScale(VectorOr(source.scale, Vec4(1)));
}

// Builds the node tree of one file. The vectors are indexed as the file indexes its own lists, so
// a reference in the file can be looked up directly. Nodes outside the chosen scene keep an empty
// entry in nodes_, which later steps test for.
class ModelBuilder {
 public:
  explicit ModelBuilder(const AssetSource& source)
      : source_(source),
        file_(source.bytes),
        model_(file_.Model()),
        nodes_(model_.nodes.size()),
        paths_(nodes_.size()) {}

  // Each step relies on earlier ones: materials look up textures, renderers look up materials and
  // any node as a bone, and clips look up the blend shape names of a renderer's mesh.
  Shared<Node> Build() {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is used;
    // "props/crate" gives "crate".
    const Shared<Node> root = Node::CreatePrototype(std::string(source_.name.substr(source_.name.rfind('/') + 1)));
    // A defaultScene of -1 means none was named, and the first scene is taken.
    for (const int index : model_.scenes.at(std::max(0, model_.defaultScene)).nodes) AddNode(index, *root, "", 0);
    textures_ = Select(model_.textures, [this](const auto& texture) { return ReadTexture(texture); });
    materials_ = Select(model_.materials, [this](const auto& material) { return ReadMaterial(material); });
    for (std::size_t index = 0; index < nodes_.size(); ++index) {
      if (nodes_[index] && model_.nodes[index].mesh >= 0) AddRenderer(*nodes_[index], model_.nodes[index]);
    }
    for (const tinygltf::Animation& animation : model_.animations) {
      // GetOrAdd sits inside the loop, so a file without animations gets no animator.
      root->GetOrAdd<anim::Animator>().AddState(animation.name, ReadClip(animation));
    }
    return root;
  }

 private:
  // Paths leave out the root, because the animator sits there: a child "spine" of the top node
  // "hips" gets "hips/spine".
  void AddNode(int index, Node& parent, const std::string& pathPrefix, int depth) {
    const tinygltf::Node& source = model_.nodes.at(index);
    // An entry already filled means two parents or a cycle. It is set before the children are
    // visited, so a cycle is caught on its first return.
    if (nodes_[index] || depth > kDeepestTree) Fail("its nodes are no tree");
    Node& node = Node::Create(source.name.empty() ? fmt::format("node{}", index) : source.name, parent);
    nodes_[index] = node;
    paths_[index] = pathPrefix + node.Name();
    Place(node, source);
    for (const int child : source.children) AddNode(child, node, paths_[index] + "/", depth + 1);
  }

  Shared<Texture> ReadTexture(const tinygltf::Texture& source) const {
    const tinygltf::Image& image = model_.images.at(source.source);
    Shared<Texture> texture =
        image.bufferView < 0 ? nullptr : Texture::FromFile(std::string(file_.Bytes(image.bufferView)));
    if (!texture) Fail("the picture \"{}\" is no PNG or JPEG in its buffer", image.name);
    // Without a sampler the default one applies, which repeats and names no filter, so the texture
    // is mipmapped.
    const tinygltf::Sampler sampler = source.sampler < 0 ? tinygltf::Sampler() : model_.samplers.at(source.sampler);
    texture->name = image.name;
    texture->wrap = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? Wrap::kClamp : Wrap::kRepeat;
    texture->filter = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? Filter::kNearest : Filter::kMipmapped;
    return texture;
  }

  // The order decides who wins. Blend and cull come before the extras, which may replace them;
  // CUTOUT and the main texture come after and override them.
  Shared<Material> ReadMaterial(const tinygltf::Material& source) const {
    const auto material = MakeShared<Material>(source.extensions.contains("KHR_materials_unlit") ? "unlit" : "toon");
    material->name = source.name;
    if (source.alphaMode == "BLEND") material->blend = Blend::kAlpha;
    if (source.doubleSided) material->cull = Cull::kNone;
    if (!source.extras_json_string.empty()) {
      AssetSource{source_.name, source.extras_json_string, source_.bundle}.ReadInto(Value::Of(*material));
    }
    if (source.alphaMode == "MASK") material->SetKeyword("CUTOUT", true);
    const auto& surface = source.pbrMetallicRoughness;
    // try_emplace keeps a "_Color" that the extras have already set.
    material->colors.try_emplace("_Color", ToScreenColor(VectorOr(surface.baseColorFactor, Vec4(1))));
    if (const int index = surface.baseColorTexture.index; index >= 0)
      material->SetTexture("_MainTex", textures_.at(index));
    return material;
  }

  void AddRenderer(Node& node, const tinygltf::Node& source) {
    // The skin is part of the key because bind poses are stored in the mesh, so one mesh under two
    // skins becomes two. Nodes that share both share the mesh.
    Shared<Mesh>& mesh = meshes_[{source.mesh, source.skin}];
    if (!mesh) mesh = ReadGltfMesh(file_, source.mesh, source.skin);
    const bool deforms = source.skin >= 0 || !mesh->Data().blendShapes.empty();
    MeshRenderer& renderer = deforms ? node.Add<SkinnedMeshRenderer>() : node.Add<MeshRenderer>();
    renderer.mesh = mesh;
    // One material per primitive, in the order in which ReadGltfMesh makes the parts. A primitive
    // without one gets null, which keeps the rest in step.
    renderer.SetMaterials(Select(model_.meshes[source.mesh].primitives, [this](const tinygltf::Primitive& primitive) {
      return primitive.material < 0 ? nullptr : materials_.at(primitive.material);
    }));
    if (!deforms) return;

    auto& skinned = static_cast<SkinnedMeshRenderer&>(renderer);
    // Bones follow the order of skin.joints, as the bind poses and the influences' bone numbers
    // do.
    if (source.skin >= 0)
      skinned.bones = Select(model_.skins[source.skin].joints, [this](int joint) { return nodes_.at(joint); });
    // Weights on the node take the place of the mesh's defaults as a whole list. The file's 0 to 1
    // is scaled to kFullWeight.
    for (int index = 0;
         const double weight : source.weights.empty() ? model_.meshes[source.mesh].weights : source.weights) {
      skinned.SetBlendShapeWeight(index++, static_cast<float>(weight) * SkinnedMeshRenderer::kFullWeight);
    }
  }

  Shared<anim::Clip> ReadClip(const tinygltf::Animation& animation) const {
    anim::ClipData data;
    // Read first, so that the tracks of the channels are added to whatever the extras put into the
    // clip.
    if (!animation.extras_json_string.empty()) ReadJson(animation.extras_json_string, Value::Of(data));
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      // A channel that moves a node outside the scene is skipped, as that node has no path.
      if (nodes_.at(channel.target_node)) AddTracks(channel, animation.samplers.at(channel.sampler), data.tracks);
    }
    const auto clip = MakeShared<anim::Clip>(std::move(data));
    clip->name = animation.name;
    return clip;
  }

  void AddTracks(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler,
                 std::vector<anim::Track>& tracks) const {
    const std::vector<float> times = file_.Numbers(sampler.input);
    const std::vector<Vec4> values = file_.Vectors(sampler.output);
    // A spline keeps a tangent on either side of each value. They are dropped, and its keys joined by straight lines.
    const std::size_t rowsPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    // Appends one track. `columns` is how many values a row holds and `column` which of them to
    // take; `convert` turns it into the engine's form.
    const auto add = [&](std::string property, std::size_t column, std::size_t columns, auto convert) {
      anim::Track& track = tracks.emplace_back(anim::Track{paths_[channel.target_node], std::move(property)});
      for (std::size_t key = 0; key < times.size(); ++key) {
        // rowsPerKey / 2 is 1 for a spline, the row between its two tangents, and 0 otherwise. For
        // key 1 of a spline with two shapes, shape 1 is at (3 + 1) * 2 + 1 = 9.
        const auto value = convert(values.at((key * rowsPerKey + rowsPerKey / 2) * columns + column));
        track.keys.push_back({times[key],
                              {&value.x, &value.x + value.length()},
                              sampler.interpolation == "STEP" ? anim::Ease::kStep : anim::Ease::kLinear});
      }
    };

    if (channel.target_path == "translation") {
      add("position", 0, 1, &Mirrored);
    } else if (channel.target_path == "rotation") {
      add("rotation", 0, 1, [](Vec4 value) { return anim::ToNumbers(MirroredRotation(value)); });
    } else if (channel.target_path == "scale") {
      add("scale", 0, 1, [](Vec4 value) { return Vec3(value); });
    } else if (channel.target_path == "weights") {
      // Weights are stored as one number per shape for each key, so each shape gets a track of its
      // own. The names come from the mesh, hence AddRenderer must have run for this node.
      const auto& shapes = nodes_[channel.target_node]->Require<SkinnedMeshRenderer>().mesh->Data().blendShapes;
      for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        add("blend." + shapes[shape].name, shape, shapes.size(),
            [](Vec4 value) { return glm::vec<1, float>(value.x * SkinnedMeshRenderer::kFullWeight); });
      }
    }
  }

  const AssetSource& source_;
  // Must stay above model_, which refers into it: members are initialized in the order of their
  // declaration.
  GltfFile file_;
  const tinygltf::Model& model_;
  // By the file's indices.
  std::vector<Ref<Node>> nodes_;
  std::vector<std::string> paths_;
  std::vector<Shared<Texture>> textures_;
  std::vector<Shared<Material>> materials_;
  std::map<std::pair<int, int>, Shared<Mesh>> meshes_;
};

Shared<Asset> DecodeModel(const AssetSource& source) { return MakeShared<Template>(ModelBuilder(source).Build()); }

}  // namespace

REGISTER_ASSET(Template, "glb", &DecodeModel);

}  // namespace gfx
