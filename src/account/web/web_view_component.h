// WebViewComponent: keeps the platform's web view over its rectangle while its node is shown.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/platform/services/web_view.h"
#include "engine/scene/component.h"
#include "ui/widgets/cgui_text_ctrl.h"

// What a window asks of its web target.
class IWebView {
 public:
  // Only the first call counts.
  virtual void SetReferenceResolution(Vec2Int reso) = 0;
  virtual void SetMargins(int left, int top, int right, int bottom) = 0;
  // Kept for the next showing, and loaded at once while a page shows.
  virtual void SetURL(std::string url) = 0;
  virtual void LoadURL() = 0;
  virtual void SetActive(bool active) = 0;

 protected:
  ~IWebView() = default;
};

// While the node is hidden there is no web view, and what would go to it does nothing.
class WebViewComponent : public Component, public IWebView {
 public:
  void SetReferenceResolution(Vec2Int reso) override;
  void SetMargins(int left, int top, int right, int bottom) override;
  void SetURL(std::string url) override;
  void LoadURL() override;
  void SetActive(bool active) override;

  // Only http and https addresses are loaded or opened.
  void LoadURL(const std::string& url);
  static void OpenExternalBrowser(const std::string& url);
  void ReloadPage() const;
  void SetVisibility(bool visible);
  bool GetVisibility() const { return webViewObject_ && webViewObject_->visible; }
  Vec2Int DisplayResolution() const { return displayResolution_; }

  // The address with the time of day, so that no cache answers with an old page.
  static std::string createAccessUrl(const std::string& url);
  // The pairs of a message such as "cmd?openurl=A&x=1"; none when any of them is malformed.
  static std::map<std::string, std::string> GetCommandMap(std::string_view msg);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // Shows the title of the page.
  Ref<CguiTextCtrl> pageHeading;
  FIELDS(pageHeading);

 private:
  void Initialize();
  void FitMargins();
  static void OnClickWebView(const std::string& msg);

  std::string defaultURL_;
  std::unique_ptr<platform::WebView> webViewObject_;
  // What the margins were worked out for.
  Vec2Int displaySize_{};
  Vec2Int rectSize_{};
  Vec2Int displayResolution_{};
};
