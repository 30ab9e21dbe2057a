/*
 * Turns the packed JSON form of a template into a prototype tree of nodes, and registers that as
 * the decoder for Template assets. TreeBuilder works in two passes: Fill makes the nodes and
 * components from the top down and queues each component with its source, then ReadFields sets the
 * fields and resolves their links. A node may start as a copy of another template, its model, and
 * what is packed below it then changes that copy instead of adding beside it.
 */
#include "engine/base/json.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/layers.h"
#include "engine/templates/bundle.h"
#include "engine/templates/packed_template.h"
#include "engine/templates/repeats.h"
#include "engine/templates/template.h"

namespace {

// Takes one step of the path per call. For "../x" it goes to the parent with "./x", which the
// first branch cuts to "x", and that is looked up from there.
Node& FollowLink(Node& from, std::string_view path) {
  if (path == "." || path.starts_with("./"))
    return FollowLink(from, path.substr(std::min<std::size_t>(2, path.size())));
  if (path != ".." && !path.starts_with("../")) return from.At(EnginePath(path));
  if (!from.Parent()) Fail("\"{}\" leads out of the template", path);
  return FollowLink(*from.Parent(), path.substr(1));
}

// A number written as text counts as the layer itself; other text is looked up as a name. A result
// without a mask bit is refused.
int LayerCalled(const std::string& name) {
  const int layer = ParseInt(name).value_or(Layers::Find(name));
  if (MaskOfLayer(layer) == 0) Fail("there is no layer \"{}\"", name);
  return layer;
}

// An empty path leaves the field as it is. Otherwise the field's type decides what it gets: the
// node itself if the field takes one, else the first component on the node that it accepts.
void LinkRef(Value field, Node& from, std::string_view path) {
  if (path.empty()) return;
  Node& target = FollowLink(from, path);
  if (field.SetRef(&target)) return;
  for (const auto& component : target.RawComponents()) {
    if (field.SetRef(component.get())) return;
  }
  Fail("\"{}\" has no {}", path, TypeName(*field.Type().target));
}

// Makes every node and component first, since a field may refer to any of them.
class TreeBuilder {
 public:
  explicit TreeBuilder(Bundle& bundle) : bundle_(bundle) {}

  Shared<Node> Build(const PackedNode& packed) {
    const Shared<Node> root =
        packed.model.empty() ? Node::CreatePrototype("") : Model(packed)->Root().CloneAsPrototype();
    Fill(*root, packed, false);
    for (const auto& [component, source] : unread_) ReadFields(*component, *source);
    return root;
  }

 private:
  Shared<Template> Model(const PackedNode& packed) {
    Shared<Template> model = bundle_.Resolve<Template>(packed.model);
    if (!model) Fail("there is no model \"{}\"", packed.model);
    return model;
  }

  void Fill(Node& node, const PackedNode& packed, bool insideModel) {
    // Once set it holds for the whole subtree, since any node below a model may have come with it.
    insideModel = insideModel || !packed.model.empty();
    // Also replaces the name that a copied model brought along.
    node.SetName(packed.name);
    if (packed.active) node.SetActive(*packed.active);
    // Runs before the children are filled, so a layer given for a child overrides this one.
    if (packed.layer) node.SetLayerRecursively(LayerCalled(*packed.layer));
    if (packed.position) node.SetLocalPosition(*packed.position);
    if (packed.euler) node.SetLocalEuler(*packed.euler);
    if (packed.scale) node.SetLocalScale(*packed.scale);
    if (packed.rect) node.AddRect().SetLayout(*packed.rect);

    for (const PackedComponent& source : packed.components) {
      const ComponentType* type = ComponentType::Find(source.type);
      if (!type) Fail("{}: there is no component {}", source.origin, source.type);
      Component& component = insideModel ? ExistingOrNew(node, *type) : node.Add(*type);
      component.SetEnabled(source.enabled);
      unread_.emplace_back(&component, &source);
    }
    for (const PackedNode& child : packed.children) {
      Node& made = ChildFor(node, child, insideModel);
      if (!child.repeat.empty()) node.GetOrAdd<Repeats>().Add(child.repeat, made);
      Fill(made, child, insideModel);
    }
  }

  Node& ChildFor(Node& parent, const PackedNode& child, bool insideModel) {
    // A child with a model of its own is always a new instance, even inside another model. Without
    // one, inside a model, the name picks the node to change, and a new node is made only if none
    // is found.
    if (!child.model.empty()) return Model(child)->Instantiate(parent);
    const Ref<Node> existing = insideModel ? parent.Find(EnginePath(child.name)) : nullptr;
    return existing ? *existing : Node::Create(child.name, parent);
  }

  static Component& ExistingOrNew(Node& node, const ComponentType& type) {
    for (const auto& component : node.RawComponents()) {
      if (&component->Type() == &type) return *component;
    }
    return node.Add(type);
  }

  void ReadFields(Component& component, const PackedComponent& source) {
    try {
      ReadJson(source.fields, component.FieldValues(), UnknownKeys::kFail, [&](Value field, std::string_view link) {
        if (field.GetKind() == Value::Kind::kRef) {
          LinkRef(field, component.GetNode(), link);
        } else {
          bundle_.Link(field, link);
        }
      });
    } catch (const Error& failure) {
      // Adds where the component came from, as the inner error knows only the field.
      Fail("{}: {}", source.origin, failure.what());
    }
  }

  Bundle& bundle_;
  // Both pointers are borrowed: the sources lie in the PackedNode given to Build, which must
  // outlive that call.
  std::vector<std::pair<Component*, const PackedComponent*>> unread_;
};

Shared<Asset> DecodeTemplate(const AssetSource& source) {
  return MakeShared<Template>(TreeBuilder(source.bundle).Build(FromJson<PackedNode>(source.bytes)));
}

REGISTER_ASSET(Template, "template", &DecodeTemplate);

}  // namespace
