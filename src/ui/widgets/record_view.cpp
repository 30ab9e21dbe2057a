/*
 * Ties the fields of a record to the nodes that name them, then writes records onto those nodes.
 * The constructor gathers the nodes with binds, matches each bind to a field and picks a row of
 * kShows by the field's kind and the node's components. The result is kept as slots, so Apply only
 * walks them and needs no search by name. Faults in the template therefore surface at
 * construction, before a record is shown.
 */
#include "ui/widgets/record_view.h"

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/templates/bindings.h"
#include "engine/ui/image.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

using Kind = Value::Kind;

bool IsNumber(Kind kind) { return kind == Kind::kInteger || kind == Kind::kFloat || kind == Kind::kDouble; }

// Turns a string or number into label text. A string is returned as it is and its pattern is
// ignored. The last line takes whatever is left as a double, so a new kind admitted by the "text"
// row needs a case of its own here.
std::string TextOf(Value value, const std::string& pattern) {
  if (value.GetKind() == Kind::kString) return value.As<std::string>();
  // The conditional yields a temporary string in both cases, and binding it to the reference keeps
  // it alive to the end of the function.
  const std::string& shape = pattern.empty() ? std::string("0") : pattern;
  if (value.GetKind() == Kind::kInteger) return FormatNumber(value.GetInteger(), shape);
  if (value.GetKind() == Kind::kFloat) return FormatNumber(value.As<float>(), shape);
  return FormatNumber(value.As<double>(), shape);
}

}  // namespace

// What a node does with a value of a field: the first row whose value and node fit.
struct RecordBinding::Show {
  std::string_view what;
  bool (*takes)(Kind kind);
  bool (*fits)(Node& node);
  void (*show)(Node& node, Value value, const std::string& pattern);
};

namespace {

// Order matters, because ShowFor takes the first match. A string on a node with both a text
// control and a raw image becomes text, and a float fills an image only if the node has no text
// component. Integers and doubles have no gauge row, so a gauge's field must be a float.
const RecordBinding::Show kShows[] = {
    {"shown", [](Kind kind) { return kind == Kind::kBool; }, [](Node&) { return true; },
     [](Node& node, Value value, const std::string&) { node.SetActive(value.As<bool>()); }},
    {"text", [](Kind kind) { return kind == Kind::kString || IsNumber(kind); },
     [](Node& node) { return node.Get<CguiTextCtrl>() || node.Get<ui::Label>(); },
     [](Node& node, Value value, const std::string& pattern) {
       if (const Ref<CguiTextCtrl> text = node.Get<CguiTextCtrl>()) return text->SetText(TextOf(value, pattern));
       node.Require<ui::Label>().SetText(TextOf(value, pattern));
     }},
    {"gauge fill", [](Kind kind) { return kind == Kind::kFloat; },
     [](Node& node) { return bool(node.Get<ui::Image>()); },
     [](Node& node, Value value, const std::string&) { node.Require<ui::Image>().SetFill(value.As<float>()); }},
    {"picture", [](Kind kind) { return kind == Kind::kString; },
     [](Node& node) { return bool(node.Get<CguiRawImageCtrl>()); },
     [](Node& node, Value value, const std::string&) {
       // An empty name leaves the picture that is already there.
       if (!value.As<std::string>().empty()) node.Require<CguiRawImageCtrl>().SetRawImage(value.As<std::string>());
     }},
};

// The pointer leads into the static table, so slots can keep it for as long as they live.
const RecordBinding::Show* ShowFor(Kind kind, Node& node) {
  for (const RecordBinding::Show& show : kShows) {
    if (show.takes(kind) && show.fits(node)) return &show;
  }
  return nullptr;
}

// The copies of repeated entries below `root` have views of their own.
void Gather(Node& node, std::vector<Ref<Node>>& found) {
  // A node is added before its children, and the search goes on below it, so bound nodes may be
  // nested.
  if (node.Get<Bindings>()) found.emplace_back(node);
  const Ref<Repeats> repeats = node.Get<Repeats>();
  for (Node* child : node.RawChildren()) {
    const bool isCopy = repeats && FindWhere(repeats->groups, [&](const Repeats::Group& group) {
                          return Contains(group.nodes, Ref<Node>(*child));
                        });
    // Doomed children are passed over with their whole subtree, so no slot is made for a node
    // about to go.
    if (!child->IsDoomed() && !isCopy) Gather(*child, found);
  }
}

}  // namespace

RecordBinding::RecordBinding(Node& root, Value fields) {
  // In a holder that gathers its faults, a record whose node is missing, or that failed at its node, stands on the
  // gathering's empty node: the fault is recorded already, and there is nothing to bind.
  if (const views::Gathering* gathering = views::Gathering::Recording(); gathering && gathering->IsStandIn(root))
    return;
  const std::vector<FieldInfo>& list = fields.Fields();
  std::vector<bool> shown(list.size());
  std::vector<Ref<Node>> nodes;
  Gather(root, nodes);
  for (const Ref<Node>& node : nodes) {
    for (const std::string& bind : node->Require<Bindings>().fields) {
      // Splits at the first space: "days #,0" gives the name "days" and the pattern "#,0". Without
      // a space, find returns npos, so the whole bind is the name and the pattern is empty.
      const std::string name = bind.substr(0, bind.find(' '));
      const std::string pattern = bind.size() > name.size() ? bind.substr(name.size() + 1) : "";
      const int field = IndexWhere(list, [&](const FieldInfo& info) { return info.name == name; });
      // The throw also keeps a negative index from reaching `list` below.
      if (field < 0)
        node->FailMissing(fmt::format("field \"{}\" in the record {}", name, TypeName(*fields.Type().info)));
      const Show* show = ShowFor(fields.Field(list[field]).GetKind(), *node);
      if (!show) node->FailMissing(fmt::format("way to show the field \"{}\"", name));
      // A field may be named by several nodes; each gets a slot, and Apply writes to all of them.
      slots_.push_back({static_cast<std::size_t>(field), node, show, pattern});
      shown[field] = true;
    }
  }
  for (std::size_t field = 0; field < list.size(); ++field) {
    if (!shown[field]) root.FailMissing(fmt::format("node with \"bind: {}\"", list[field].name));
  }
}

void RecordBinding::Apply(Value record) const {
  const std::vector<FieldInfo>& list = record.Fields();
  for (const Slot& slot : slots_) slot.show->show(*slot.node, record.Field(list.at(slot.field)), slot.pattern);
}
