// uGUI::Manager: makes UI objects from templates, gives their canvases a camera and an order, and groups them.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/templates/template.h"

namespace gfx {
class Camera;
}

namespace ORVFW::uGUI {

// Each has a band of drawing orders of its own.
NAMED_ENUM(Layer, None, BG, UI, Overlay, System, Debug);

// Marks an object that the manager made.
class Group : public Component {
 public:
  void OnDestroy() override;

  std::string label;
  // None, unless the object took an order from its layer's band.
  Layer layer = Layer::None;
  int order = std::numeric_limits<int>::min();
};

struct CreateOptions {
  // The open group, and the template's name, when empty.
  std::string group;
  std::string name;
  Layer layer = Layer::UI;
};

namespace Manager {

// Does nothing until Terminate has been called, when it has been called before.
void Initialize(Ref<Node> trs, Ref<gfx::Camera> cam);
void Terminate();
Ref<Node> Root();
Ref<gfx::Camera> CameraUI();

void BeginGroup(std::string group);
void EndGroup();
void ClearGroup(std::string_view group);
// Destroys everything under the root.
void Clear();

// Under the manager's root when there is no `root`. A missing template gives nothing.
Node& Create(const Node& original, Ref<Node> root = nullptr, const CreateOptions& options = {});
Ref<Node> Create(const Shared<Template>& obj, Ref<Node> root = nullptr, const CreateOptions& options = {});
Ref<Node> Create(std::string_view path, Ref<Node> root = nullptr, const CreateOptions& options = {});
template <class T, class Source>
Ref<T> Create(const Source& source, Ref<Node> root = nullptr, const CreateOptions& options = {}) {
  const Ref<Node> node = Create(source, std::move(root), options);
  return node ? node->Get<T>() : nullptr;
}
Routine CreateAsync(Callback<void(Ref<Node>)> callback, std::string path, Ref<Node> root = nullptr,
                    CreateOptions options = {});

}  // namespace Manager
}  // namespace ORVFW::uGUI
