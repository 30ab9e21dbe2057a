/*
 * Turns a name into functions that read and write one thing of a node as a Vec4. Property::Find
 * tries the whole name first, then the name without a last part such as ".x", which it wraps
 * around the whole property. A whole name is matched against the node's own names, then the rect
 * layout, the component fields and the numbers of an Animatable, and the first match wins. The
 * functions hold bare references to the node or component, so each property carries its owner's
 * Lifeline.
 */
#include "engine/animation/property.h"

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"

namespace anim {
namespace {

using Kind = Property::Kind;

// The span may hold at most four floats, as they are laid over the members of one Vec4 from x on.
Vec4 Load(std::span<const float> numbers) {
  Vec4 value;
  std::ranges::copy(numbers, &value.x);
  return value;
}

// The target's size decides how many numbers are copied: a field of two floats takes x and y and
// ignores the rest.
void Store(Vec4 value, std::span<float> numbers) { std::copy_n(&value.x, numbers.size(), numbers.begin()); }

// A Vec3 is widened with a w of 0 on reading, and w is dropped again on writing.
Property OfVector(Node& node, Kind kind, Vec3 (Node::*get)() const, void (Node::*set)(Vec3)) {
  return {kind, node.Life(), [&node, get] { return Vec4((node.*get)(), 0); },
          [&node, set](Vec4 value) { (node.*set)(value); }};
}

// A blended value switches the flag at one half: 0.4 is off, 0.5 is on.
template <class Set>
Property OfFlag(const Tracked& owner, std::function<bool()> get, Set set) {
  return {Kind::kStepped, owner.Life(), [get] { return Vec4(get() ? 1 : 0); },
          [set](Vec4 value) { set(value.x >= 0.5F); }};
}

// One rotation has several sets of angles, so those last written are kept for as long as they hold.
Property OfEuler(Node& node) {
  // Both functions share this pair. While the node still has the recorded rotation, a read returns
  // the recorded angles; once other code has turned the node, it asks the node for its angles
  // instead.
  const auto last = Share(std::pair(node.LocalRotation(), node.LocalEuler()));
  return {Kind::kNumbers, node.Life(),
          [&node, last] { return Vec4(node.LocalRotation() == last->first ? last->second : node.LocalEuler(), 0); },
          [&node, last](Vec4 value) {
            // The rotation is read back after the angles are set, so that later reads compare with
            // exactly what the node holds.
            node.SetLocalEuler(value);
            *last = {node.LocalRotation(), value};
          }};
}

std::optional<Property> OfLayout(Node& node, std::string_view name) {
  // A default layout is enough to learn whether the name is a field at all.
  RectLayout sample;
  const std::optional<Value> field = Value::Of(sample).FindField(name);
  if (!field || !node.HasRect()) return std::nullopt;
  // The name is copied because the view may end before the function does. The field is looked up
  // again for each layout, as its floats lie inside the layout it was made from.
  const auto numbersIn = [name = std::string(name)](RectLayout& layout) {
    return Value::Of(layout).FindField(name)->Floats();
  };
  return Property{Kind::kNumbers, node.Life(),
                  [&node, numbersIn] {
                    RectLayout layout = node.GetRect().Layout();
                    return Load(numbersIn(layout));
                  },
                  [&node, numbersIn](Vec4 value) {
                    // The change is made in a copy of the current layout and handed back whole, so
                    // the other fields keep their values.
                    RectLayout layout = node.GetRect().Layout();
                    Store(value, numbersIn(layout));
                    node.GetRect().SetLayout(layout);
                  }};
}

std::optional<Property> OfField(Component& component, Value field) {
  Property property{.owner = component.Life()};
  std::function<void(Vec4)> store;
  switch (field.GetKind()) {
    case Value::Kind::kFloat:
    case Value::Kind::kFloats:
      if (field.Is<Quat>()) property.kind = Kind::kRotation;
      property.read = [field] { return Load(field.Floats()); };
      store = [field](Vec4 value) { Store(value, field.Floats()); };
      break;
    case Value::Kind::kDouble:
      property.read = [field] { return Vec4(field.As<double>()); };
      store = [field](Vec4 value) { field.As<double>() = value.x; };
      break;
    case Value::Kind::kBool:
    case Value::Kind::kInteger:
      property.kind = Kind::kStepped;
      property.read = [field] { return Vec4(field.GetInteger()); };
      // Integers take the rounded blend, so 2.7 is stored as 3, while a bool switches at one half.
      store = [field](Vec4 value) { field.SetInteger(field.Is<bool>() ? value.x >= 0.5F : RoundToInt(value.x)); };
      break;
    case Value::Kind::kString:
      property.kind = Kind::kText;
      property.writeText = [&component, field](const std::string& text) {
        // The hook runs only when the new text differs from the old.
        if (std::exchange(field.As<std::string>(), text) != text) component.OnFieldsChanged();
      };
      // A text property leaves here with writeText alone; its read and write stay empty and must
      // not be called.
      return property;
    default:
      return std::nullopt;
  }
  // The values compared are those read back, not those passed in. Writing 2.1 to an integer that
  // holds 2 stores 2 again and does not call OnFieldsChanged.
  property.write = [&component, store, read = property.read](Vec4 value) {
    const Vec4 before = read();
    store(value);
    if (read() != before) component.OnFieldsChanged();
  };
  return property;
}

// A subclass answers to the name of its registered base when it has all the fields of that.
Component* FindComponent(Node& node, std::string_view typeName) {
  const ComponentType* type = ComponentType::Find(typeName);
  if (!type) return nullptr;
  // An exact match on any component goes before a subclass, whatever their order on the node.
  for (const auto& component : node.RawComponents()) {
    if (&component->Type() == type) return component.get();
  }
  // The field list is taken from an object, so one is created just to ask it.
  const std::unique_ptr<Component> sample = type->create();
  const std::vector<FieldInfo>& wanted = type->fields(*sample).Fields();
  for (const auto& component : node.RawComponents()) {
    const Value fields = component->FieldValues();
    const auto has = [fields](const FieldInfo& field) { return fields.FindField(field.name).has_value(); };
    // A type without fields is ruled out, because all_of is true for an empty list and would
    // accept the first component.
    if (!wanted.empty() && std::ranges::all_of(wanted, has)) return component.get();
  }
  return nullptr;
}

std::optional<Property> OfComponent(Node& node, std::string_view name) {
  const std::vector<std::string_view> steps = SplitViews(name, ".");
  Component* component = FindComponent(node, steps.front());
  if (!component) return std::nullopt;
  // Only a name of exactly two steps means the component's own switch; "enabled" further down is
  // looked up as a field.
  if (steps.size() == 2 && steps.back() == "enabled") {
    return OfFlag(
        *component, [component] { return component->IsEnabled(); },
        [component](bool on) { component->SetEnabled(on); });
  }
  // Each step goes one record deeper: for "A.b.c", b must be a record that has c. A failed step
  // leaves the value empty for all that follow. A bare component name ends on the record itself,
  // which OfField turns down.
  std::optional<Value> field = component->FieldValues();
  for (const std::string_view step : std::span(steps).subspan(1)) {
    field = field && field->GetKind() == Value::Kind::kRecord ? field->FindField(step) : std::nullopt;
  }
  return field ? OfField(*component, *field) : std::nullopt;
}

std::optional<Property> OfAnimatable(Node& node, std::string_view name) {
  for (const auto& component : node.RawComponents()) {
    auto* target = dynamic_cast<Animatable*>(component.get());
    if (!target || target->AnimatedNumbers(name).empty()) continue;
    // The numbers are asked for at each access and the span is not kept. Should it come back empty
    // later, a write does nothing.
    const auto numbers = [target, name = std::string(name)] { return target->AnimatedNumbers(name); };
    return Property{Kind::kNumbers, component->Life(), [numbers] { return Load(numbers()); },
                    [numbers](Vec4 value) { Store(value, numbers()); }};
  }
  return std::nullopt;
}

std::optional<Property> FindWhole(Node& node, std::string_view name) {
  if (name == "position") return OfVector(node, Kind::kNumbers, &Node::LocalPosition, &Node::SetLocalPosition);
  if (name == "scale") return OfVector(node, Kind::kScale, &Node::LocalScale, &Node::SetLocalScale);
  if (name == "euler") return OfEuler(node);
  if (name == "rotation") {
    return Property{Kind::kRotation, node.Life(), [&node] { return ToNumbers(node.LocalRotation()); },
                    [&node](Vec4 value) { node.SetLocalRotation(ToRotation(value)); }};
  }
  if (name == "active")
    return OfFlag(node, [&node] { return node.IsActive(); }, [&node](bool on) { node.SetActive(on); });
  // The order decides which one answers when several know the name.
  for (const auto find : {&OfLayout, &OfComponent, &OfAnimatable}) {
    if (std::optional<Property> property = find(node, name)) return property;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Property> Property::Find(Node& node, std::string_view name) {
  // The whole name goes first, since a field may itself be called "x", as in "A.x".
  if (std::optional<Property> whole = FindWhole(node, name)) return whole;

  constexpr std::string_view kParts = "xyzwrgba";
  if (name.size() < 3 || name[name.size() - 2] != '.' || !Contains(kParts, name.back())) return std::nullopt;
  // Both sets of letters fold onto the same four places: g is at 5, and 5 % 4 is 1, the same as y.
  const int part = IndexOf(kParts, name.back()) % 4;
  const std::optional<Property> whole = FindWhole(node, name.substr(0, name.size() - 2));
  // One number of a rotation cannot be changed alone, and flags and text have no parts.
  if (!whole || (whole->kind != Kind::kNumbers && whole->kind != Kind::kScale)) return std::nullopt;
  return Property{whole->kind, whole->owner, [read = whole->read, part] { return Vec4(read()[part]); },
                  [read = whole->read, write = whole->write, part](Vec4 value) {
                    // The other parts are read anew at each write, so tracks on separate parts do
                    // not undo each other: writing 5 to y of (1, 2, 3) gives (1, 5, 3).
                    Vec4 all = read();
                    all[part] = value.x;
                    write(all);
                  }};
}

}  // namespace anim
