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
// templates, so a wrong path fails there and not when a player opens the screen. A view without `kPlaces` is a part
// of another, through which it is checked. A view only binds: constructing it has no other effect, and the
// controller that holds it adds the listeners.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
std::vector<Ref<Node>> Repeated(Node& root, std::string_view path);
// The same, or none when there is no such entry or no node to hold it.
std::vector<Ref<Node>> RepeatedIfAny(Node& root, std::string_view path);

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
  explicit View(Node& root) : root(root) {
    if constexpr (requires { Derived::kPlaces; }) static_cast<void>(kListed);
  }

  Ref<Node> root;

 protected:
  // A node, or a component of it, that must be there.
  template <class T = Node>
  Ref<T> Bind(std::string_view path) const {
    return views::Take<T>(root->At(path));
  }
  // For a node that a layout may leave out: empty when there is no node. A node without the component still throws.
  template <class T = Node>
  Ref<T> BindOptional(std::string_view path) const {
    const Ref<Node> node = root->Find(path);
    return node ? views::Take<T>(*node) : nullptr;
  }
  // The copies of a repeated entry, or their components.
  template <class T = Node>
  std::vector<Ref<T>> BindList(std::string_view path) const {
    std::vector<Ref<T>> list;
    for (const Ref<Node>& node : views::Repeated(*root, path)) list.push_back(views::Take<T>(*node));
    return list;
  }
  // A part view at a node that must be there.
  template <class V>
  V BindView(std::string_view path) const {
    return V(root->At(path));
  }
  // A part view at each copy of a repeated entry.
  template <class V>
  std::vector<V> BindViews(std::string_view path) const {
    std::vector<V> list;
    for (const Ref<Node>& node : views::Repeated(*root, path)) list.emplace_back(*node);
    return list;
  }
  // The same, for a repeated entry that a layout may leave out: none when it is not there.
  template <class V>
  std::vector<V> BindOptionalViews(std::string_view path) const {
    std::vector<V> list;
    for (const Ref<Node>& node : views::RepeatedIfAny(*root, path)) list.emplace_back(*node);
    return list;
  }

 private:
  static void Check(Node& at) { [[maybe_unused]] const Derived view(at); }

  static inline const bool kListed =
      views::List({.name = TypeName(typeid(Derived)), .places = Derived::kPlaces, .bind = &Check});
};
