// The splash and the title, and the web view for the menu bar's notices.
#include "account/web/web_view_window_ctrl.h"
#include "app/wiring.h"
#include "core/upcall.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"

namespace {

class NoticeInWebView final : public NoticeWindow {
  void Open(const std::string& url) override { CanvasManager::HdlWebViewWindowCtrl().Open(url); }
};

WIRE_ROOM() { Upcall<NoticeWindow>::Wire<NoticeInWebView>(); }

}  // namespace
