// WebView: a web page shown inside the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/service.h"

namespace platform {

class WebView {
 public:
  // Screen pixels from each edge.
  struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };

  virtual ~WebView() = default;

  virtual void Load(const std::string& url) = 0;
  virtual void Evaluate(const std::string& script) = 0;
  // The page as plain text, for a back end that cannot draw: the owner shows it inside the margins.
  virtual std::string PageText() = 0;

  Margins margins;
  bool visible = false;
  Callback<void(const std::string& message)> onMessage;
  Callback<void(const std::string& url)> onExternalLink;
};

class WebViews {
 public:
  using Local = class LocalWebViews;
  virtual ~WebViews() = default;

  virtual std::unique_ptr<WebView> Create() = 0;
};

// Its views read pages from this machine as text and give only the address of any other. The one script that they know
// is "location.reload()".
class LocalWebViews final : public WebViews {
 public:
  std::unique_ptr<WebView> Create() override;
};

// What a reader sees of a page: one line for each block, without the head, scripts and styles.
std::string TextOfHtml(std::string_view html);

}  // namespace platform
