// View: the base of a struct that names the nodes one controller uses and binds each of them by path, a line each.
//
//   struct MissionMenuView : View<MissionMenuView> {
//     using View::View;
//     std::vector<Ref<CguiToggleButtonCtrl>> tabs = BindList<CguiToggleButtonCtrl>("Btn_Page");  // "Btn_Page{01..02}"
//     std::vector<MissionToggleView> groups = BindViews<MissionToggleView>("Grid/Btn_Mission");
//     Ref<CguiTextCtrl> title = Bind<CguiTextCtrl>("Txt_Title");
//     Ref<Node> complete = Bind("Mark_complete");
//     Ref<CguiRawImageCtrl> banner = BindOptional<CguiRawImageCtrl>("Texture_Banner");  // Event headings only.
//   };
//
//   struct MissionView : View<MissionView> {
//     static constexpr ViewPlace kPlaces[] = {{"SceneMission/GUI/Prefab/GUI_Mission", ""}};
//     using View::View;
//     MissionMenuView menu = BindView<MissionMenuView>("Base/MenuAll");
//   };
//
// A view that has `kPlaces` says which templates it binds, and at which node of each ("" for the root). Every such view
// that the program constructs is listed by that alone, and a test binds each listed one at its places in the built-in
// templates, so a wrong path fails there and not when a player opens the screen. Only such a view can be constructed
// on a node by its holder: a view without `kPlaces` is a part of another and is made only by that one's binds, through
// which it is checked (its constructor takes a `views::PartNode`, which nothing else can make). A view only binds:
// constructing it has no other effect, and the controller that holds it adds the listeners.
//
// A holder of many paths names every fault of its template in one error: it opens a `views::Gathering` as its first
// member and reports it at the end of its constructor. While that is open, a bind that misses records the fault and
// binds nothing, and the binds of a part view whose own node is missing record nothing more.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/node.h"
#include "engine/templates/repeats.h"

template <class Derived>
class View;

struct ViewPlace {
  // The template's path, as Resources and the asset manager take it.
  std::string_view templatePath;
  // From the template's root to the view's node.
  std::string_view path;
};

// What the offline check knows of one kind of view.
struct ViewKind {
  std::string name;
  std::span<const ViewPlace> places;
  // Binds a view of this kind at `root` and drops it; throws as the view's constructor does.
  void (*bind)(Node& root);
};

namespace views {

// Every kind of view with places that this program constructs somewhere, in no particular order.
const std::vector<ViewKind>& All();
bool List(ViewKind kind);

// The nodes that the repeated entry at the end of `path` made, in their order: "Grid/Btn_Mission" for
// "Grid/Btn_Mission{01..05}", "Btn" for "Btn$item" or an `each` without a variable. Throws, naming the template, when
// there is no such entry.
std::vector<Ref<Node>> Repeated(Node& root, NodePath path);
// The same, or none when there is no such entry or no node to hold it.
std::vector<Ref<Node>> RepeatedIfAny(Node& root, NodePath path);

// The faults of the binds made on this thread while it is open, in their order.
class Gathering {
 public:
  // Opens it, unless one is open already, into which the binds then record.
  Gathering();
  // A copy is closed: copying a bound view opens nothing.
  Gathering(const Gathering& /*other*/) {}
  Gathering& operator=(const Gathering& /*other*/) { return *this; }
  ~Gathering();

  // Closes it, and throws one error that names every fault recorded; nothing when there was none.
  void Report();

  // The one that records, or none.
  static Gathering* Recording();
  void Record(const std::string& fault) { faults_.push_back(fault); }
  // A node for a part view whose node is missing; nothing is recorded below it.
  Node& StandIn();
  bool IsStandIn(const Node& node) const { return standIn_ && node.IsWithin(*standIn_); }

 private:
  bool open_ = false;
  std::vector<std::string> faults_;
  Shared<Node> standIn_;
};

class PartNode;
// The engine's own way to a part view's node, for a fixture that builds the view's nodes by hand (the tests and the
// driver); nothing above the engine names it.
PartNode EnginePart(Node& node);

// The node of a part view, as the binds of the view it is part of hand it over.
class PartNode {
 public:
  Node& node;

 private:
  explicit PartNode(Node& node) : node(node) {}

  template <class Derived>
  friend class ::View;
  friend PartNode EnginePart(Node& node);
};

inline PartNode EnginePart(Node& node) { return PartNode(node); }

template <class T>
Ref<T> Take(Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node.Require<T>();
  }
}

}  // namespace views

template <class Derived>
class View {
 public:
  // A view that names its templates, at the node of one of its places.
  explicit View(Node& root)
    requires requires { Derived::kPlaces; }
      : root(root) {
    static_cast<void>(kListed);
  }
  // A view as a part of another, by that one's binds.
  explicit View(views::PartNode part) : root(part.node) {
    if constexpr (requires { Derived::kPlaces; }) static_cast<void>(kListed);
  }

  Ref<Node> root;

  // The node of one of the view's places, below the template's root, where the holder constructs it.
  static Node& PlaceIn(Node& templateRoot, std::size_t place = 0)
    requires requires { Derived::kPlaces; }
  {
    return templateRoot.At(NodePath(std::span(Derived::kPlaces)[place].path));
  }

 protected:
  // A node, or a component of it, that must be there.
  template <class T = Node>
  Ref<T> Bind(std::string_view path) const {
    return Binding<Ref<T>>([&] { return views::Take<T>(root->At(NodePath(path))); });
  }
  // For a node that a layout may leave out: empty when there is no node. A node without the component still throws.
  template <class T = Node>
  Ref<T> BindOptional(std::string_view path) const {
    return Binding<Ref<T>>([&]() -> Ref<T> {
      const Ref<Node> node = root->Find(NodePath(path));
      return node ? views::Take<T>(*node) : nullptr;
    });
  }
  // The copies of a repeated entry, or their components.
  template <class T = Node>
  std::vector<Ref<T>> BindList(std::string_view path) const {
    return Binding<std::vector<Ref<T>>>([&] {
      std::vector<Ref<T>> list;
      for (const Ref<Node>& node : views::Repeated(*root, NodePath(path))) list.push_back(views::Take<T>(*node));
      return list;
    });
  }
  // A part view at a node that must be there.
  template <class V>
  V BindView(std::string_view path) const {
    views::Gathering* gathering = views::Gathering::Recording();
    if (!gathering) return V(views::PartNode(root->At(NodePath(path))));
    if (!gathering->IsStandIn(*root)) {
      try {
        return V(views::PartNode(root->At(NodePath(path))));
      } catch (const Error& fault) {
        gathering->Record(fault.what());
      }
    }
    return V(views::PartNode(gathering->StandIn()));
  }
  // A part view at each copy of a repeated entry.
  template <class V>
  std::vector<V> BindViews(std::string_view path) const {
    const std::vector<Ref<Node>> nodes =
        Binding<std::vector<Ref<Node>>>([&] { return views::Repeated(*root, NodePath(path)); });
    std::vector<V> list;
    for (const Ref<Node>& node : nodes) list.emplace_back(views::PartNode(*node));
    return list;
  }
  // The same, for a repeated entry that a layout may leave out: none when it is not there.
  template <class V>
  std::vector<V> BindOptionalViews(std::string_view path) const {
    std::vector<V> list;
    for (const Ref<Node>& node : views::RepeatedIfAny(*root, NodePath(path))) list.emplace_back(views::PartNode(*node));
    return list;
  }

 private:
  // Runs one bind; while a gathering records, its fault is recorded and it binds nothing.
  template <class R, class Bind>
  R Binding(Bind bind) const {
    views::Gathering* gathering = views::Gathering::Recording();
    if (!gathering) return bind();
    if (gathering->IsStandIn(*root)) return R{};
    try {
      return bind();
    } catch (const Error& fault) {
      gathering->Record(fault.what());
      return R{};
    }
  }

  static void Check(Node& at) { [[maybe_unused]] const Derived view(at); }

  static inline const bool kListed =
      views::List({.name = TypeName(typeid(Derived)), .places = Derived::kPlaces, .bind = &Check});
};
