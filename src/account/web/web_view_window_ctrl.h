// WebViewWindowCtrl: the shared window that shows a web page; CanvasManager::HdlWebViewWindowCtrl gives it.
#pragma once

#include <string>

#include "ui/shell/shared_windows.h"

class ExAnimator;
class WebViewComponent;

class WebViewWindowCtrl : public Component, public SharedWindow {
 public:
  MEMBER_ENUM(Sequence, INACTIVE, OPEN_START, OPEN_WAIT, ACTIVE, CLOSE_START, CLOSE_WAIT);

  void Init();

  // A whole address, or one relative to the server's web pages. Ignored unless the window is closed, and for what is
  // no http or https address.
  void Open(const std::string& url);
  // Ignored until the page shows.
  void Close();
  bool FinishedClose() const { return m_Sequence_ == Sequence::INACTIVE; }

  // One that begins with "/" lies at the origin of `base`.
  static std::string Resolve(const std::string& base, const std::string& url);

  bool IsWindowOpen() const override { return !FinishedClose(); }
  void DismissWindow() override { Close(); }

 private:
  Routine Show(std::string currentURL);

  Ref<Node> InBase_;
  Ref<WebViewComponent> WebTarget_;
  Ref<ExAnimator> BaseAnim_;
  Sequence m_Sequence_ = Sequence::INACTIVE;
  RoutineHandle showing_;
};
