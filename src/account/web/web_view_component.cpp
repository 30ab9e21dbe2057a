/*
 * Creates a native web view when the node is enabled and destroys it when the node is disabled;
 * the address and the reference resolution stay in fields, so the next showing loads the kept
 * address anew. Update compares the rectangle's size and the resolution with those of the last fit
 * and works the margins out again when either differs. Addresses go in through LoadURL, which
 * stamps them, while messages from the page come out through OnClickWebView to the external
 * browser.
 */
#include "account/web/web_view_component.h"

#include "core/time/time_manager.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/platform/url.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rich_text.h"

namespace {

struct AdServiceSettings {
  static constexpr std::string_view kSection = "ad_service";
  std::vector<std::string> hosts;
  RECORD(hosts);
};

// The message as an address, when it is one that leads to the ad service's redirection.
std::optional<std::string> AdRedirectOf(const std::string& msg) {
  // The backslash form is turned into a slash first, so that the host and the path are tested on
  // the same text that is returned.
  const std::string url = Replace(msg, "\\adredirect", "/adredirect");
  const bool isAdHost = Contains(platform::SettingsOf<AdServiceSettings>().hosts, platform::HostOfUrl(url));
  // The path must follow the origin directly: for a listed host, "/adredirect?id=1" passes and
  // "/a/adredirect" does not.
  if (!isAdHost || !url.starts_with(platform::OriginOfUrl(url) + "/adredirect")) return std::nullopt;
  return url;
}

Vec2Int Truncated(Vec2 value) { return {TruncateToInt(value.x), TruncateToInt(value.y)}; }

}  // namespace

REGISTER_COMPONENT(WebViewComponent);

void WebViewComponent::OnEnable() {
  Initialize();
  // Must follow Initialize, because SetMargins drops its values while there is no view.
  FitMargins();
  if (defaultURL_.empty()) return;
  LoadURL();
  SetVisibility(true);
}

void WebViewComponent::Initialize() {
  webViewObject_ = platform::Service<platform::WebViews>().Create(GetNode());
  webViewObject_->onMessage = &OnClickWebView;
  webViewObject_->onExternalLink = &OpenExternalBrowser;
  // A link on the page loads as any address does, with its time stamp.
  webViewObject_->onLink = {this, [this](const std::string& url) { LoadURL(url); }};
}

void WebViewComponent::Update() {
  // Sizes are compared as whole units, the form in which FitMargins stores them, so a change
  // within the same unit causes no new fit.
  if (displaySize_ != displayResolution_ || rectSize_ != Truncated(GetNode().GetRect().Size())) FitMargins();
  // The title is the page's own text, so its markup is escaped and shows as plain characters.
  if (pageHeading) pageHeading->SetText(GetVisibility() ? ui::EscapeMarkup(webViewObject_->Title()) : "");
}

void WebViewComponent::OnDisable() {
  SetVisibility(false);
  webViewObject_.reset();
}

void WebViewComponent::SetReferenceResolution(Vec2Int reso) {
  // (0, 0) means not set yet. Once a value is taken, displaySize_ differs from it, and the next
  // Update fits the margins.
  if (displayResolution_ == Vec2Int(0, 0)) displayResolution_ = reso;
}

void WebViewComponent::SetMargins(int left, int top, int right, int bottom) {
  if (webViewObject_) webViewObject_->margins = {left, top, right, bottom};
}

void WebViewComponent::FitMargins() {
  const RectTransform& rect = GetNode().GetRect();
  // Both are recorded before the checks below can return, so Update does not repeat the same fit
  // in each frame.
  displaySize_ = displayResolution_;
  rectSize_ = Truncated(rect.Size());
  const ui::Canvas* canvas = ui::Canvas::RootOf(GetNode());
  if (!canvas || displaySize_.x <= 0 || displaySize_.y <= 0) return;

  const Vec2Int design = Truncated(canvas->designSize);
  const Vec2Int offset = Truncated(rect.AnchoredPosition());
  const Vec2 display = displaySize_;
  const Vec2 reference = design;
  // The design area lies in the middle of a display of another shape.
  const bool isTaller = display.x / display.y <= reference.x / reference.y;
  // The side on which the design fills the display sets the scale; the other side gets the spare
  // room as extra margin. With a design of 1280x720 on a display of 640x480, the scale is 0.5 and
  // the spare height is 1280 / 640 * 480 - 720 = 240 design units, so 120 go to margin.y.
  const float scale = isTaller ? display.x / reference.x : display.y / reference.y;
  Vec2Int margin = design / 2 - rectSize_ / 2;
  if (isTaller) {
    margin.y += TruncateToInt(reference.x / display.x * display.y - reference.y) / 2;
  } else {
    margin.x += TruncateToInt(reference.y / display.y * display.x - reference.x) / 2;
  }
  // An offset to the right widens the left margin and narrows the right one, and an offset upwards
  // does the same for bottom and top. In the example above, a centred 800x600 rectangle has
  // margins of (240, 180) design units, or (120, 90) on the display; an offset of 20 in x makes
  // left 130 and right 110.
  const Vec2Int leftBottom = Truncated(Vec2(margin + offset) * scale);
  const Vec2Int rightTop = Truncated(Vec2(margin - offset) * scale);
  SetMargins(leftBottom.x, rightTop.y, rightTop.x, leftBottom.y);
}

void WebViewComponent::SetURL(std::string url) {
  defaultURL_ = std::move(url);
  if (GetVisibility()) LoadURL();
}

void WebViewComponent::LoadURL() { LoadURL(defaultURL_); }

void WebViewComponent::LoadURL(const std::string& url) {
  if (webViewObject_ && platform::IsWebUrl(url)) webViewObject_->Load(createAccessUrl(url));
}

void WebViewComponent::SetActive(bool active) { GetNode().SetActive(active); }

void WebViewComponent::SetVisibility(bool visible) {
  if (webViewObject_) webViewObject_->visible = visible;
}

void WebViewComponent::ReloadPage() const {
  if (webViewObject_) webViewObject_->Evaluate("location.reload()");
}

void WebViewComponent::OpenExternalBrowser(const std::string& url) { platform::OpenUrl(url); }

std::string WebViewComponent::createAccessUrl(const std::string& url) {
  // The stamp belongs to the query, which ends where a place on the page begins.
  const std::size_t placeAt = std::min(url.find('#'), url.size());
  const std::string_view address = std::string_view(url).substr(0, placeAt);
  const std::size_t mark = address.find('?');
  const bool hasQuery = mark != std::string::npos && mark > 0;
  const DateTime now = TimeManager::SystemNow();
  // At 9:05, "page?x=1#top" becomes "page?x=1&wvt=95#top", and "page" becomes "page?wvt=95": hour
  // and minute are joined without padding.
  return fmt::format("{}{}wvt={}{}{}", address, hasQuery ? '&' : '?', now.Hour(), now.Minute(), url.substr(placeAt));
}

std::map<std::string, std::string> WebViewComponent::GetCommandMap(std::string_view msg) {
  const std::vector<std::string> pieces = Split(msg, "?");
  // Only the text between the first and the second "?" is read; a message without "?" has no
  // pairs.
  if (pieces.size() < 2) return {};
  std::map<std::string, std::string> commands;
  for (const std::string& part : Split(pieces[1], "&")) {
    const std::vector<std::string> pair = Split(part, "=");
    // One bad part discards the pairs already read: "cmd?openurl=A&x" gives an empty map. For a
    // repeated key the last value stays.
    if (pair.size() != 2) return {};
    commands[pair[0]] = pair[1];
  }
  return commands;
}

void WebViewComponent::OnClickWebView(const std::string& msg) {
  // A redirection takes precedence over the openurl pair. When the message has no such pair, the
  // lookup yields an empty string.
  OpenExternalBrowser(AdRedirectOf(msg).value_or(GetCommandMap(msg)["openurl"]));
}
