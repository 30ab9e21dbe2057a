// What earlier rooms ask of the 3D scene.
#include "app/wiring.h"
#include "core/scene/scene_upcalls.h"
#include "core/upcall.h"
#include "engine/scene/node.h"
#include "render/stage/render_setting_param.h"

namespace {

class StartingRenderSetting final : public SceneRenderSetting {
 public:
  void Scene2Param(Node& host) override {
    // GetOrAdd reuses the host's existing component, so repeated captures on one node do not pile
    // up.
    snapshot_ = host.GetOrAdd<RenderSettingParam>();
    snapshot_->Scene2Param();
  }
  // Scene2Param has to run first, since nothing else sets snapshot_.
  void Param2Scene() override { snapshot_->Param2Scene(); }

 private:
  Ref<RenderSettingParam> snapshot_;
};

WIRE_ROOM() { Upcall<SceneRenderSetting>::Wire<StartingRenderSetting>(); }

}  // namespace
