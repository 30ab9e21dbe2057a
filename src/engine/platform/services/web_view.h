// WebView: a web page shown inside the game, over a part of the screen.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/service.h"

class Node;

namespace platform {

// What a page sends to the game: a link of this scheme carries the rest of its address as a message.
inline constexpr std::string_view kPageMessageScheme = "quorrel:";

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
  // The one script that a page may be given is "location.reload()", which loads it again; no script of a page runs.
  virtual void Evaluate(const std::string& script) = 0;
  // The title of the page that shows, or empty.
  virtual std::string Title() const = 0;

  Margins margins;
  bool visible = false;
  // A link of the message scheme, without the scheme.
  Callback<void(const std::string& message)> onMessage;
  // A link of the page to another web page, which its owner loads as it loads any.
  Callback<void(const std::string& url)> onLink;
  Callback<void(const std::string& url)> onExternalLink;
};

class WebViews {
 public:
  using Local = class LocalWebViews;
  virtual ~WebViews() = default;

  // A view that draws below `host`, and goes with it.
  virtual std::unique_ptr<WebView> Create(Node& host) = 0;
};

// The engine's own view, which reads pages from this machine. It is drawn by a room above this one, which registers it
// as it loads.
class LocalWebViews final : public WebViews {
 public:
  using Maker = std::unique_ptr<WebView> (*)(Node& host);
  static bool Register(Maker maker);

  std::unique_ptr<WebView> Create(Node& host) override;
};

}  // namespace platform
