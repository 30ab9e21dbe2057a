// The splash and the title, and the web view for the menu bar's notices.
#include "account/title/scene_title.h"
#include "account/web/web_view_window_ctrl.h"
#include "app/start_up/data_initialize_resolver.h"
#include "app/wiring.h"
#include "core/scene/scene_table.h"
#include "core/upcall.h"
#include "social/advertise/scene_advertise.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"

namespace {

class NoticeInWebView final : public NoticeWindow {
  void Open(const std::string& url) override { CanvasManager::HdlWebViewWindowCtrl().Open(url); }
};

WIRE_ROOM() {
  Upcall<NoticeWindow>::Wire<NoticeInWebView>();
  SceneTable& scenes = SceneTable::Current();
  scenes.Add<SceneAdvertise>(SceneName::SceneAdvertise);
  // SceneTitle's constructor needs an argument, so a factory is registered in place of a bare
  // scene type. The factory passes the initialization function's address without calling it, so
  // the start-up work does not begin here, and each run of the factory makes a new scene.
  scenes.Add(SceneName::SceneTitle,
             [] { return MakeShared<SceneTitle>(&DataInitializeResolver::InitializeActionAfterTitle); });
}

}  // namespace
