#include "engine/platform/services/web_view.h"

#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/platform/url.h"

namespace platform {
namespace {

const std::set<std::string, std::less<>> kUnseenTags = {"head", "script", "style"};
const std::set<std::string, std::less<>> kBlockTags = {"br", "div", "h1", "h2", "h3", "h4", "hr", "li", "p", "tr"};
// The ampersand comes last, so that nothing is unescaped twice.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};

class TextWebView final : public WebView {
 public:
  void Load(const std::string& url) override {
    url_ = url;
    const bool isLocal = IsLoopbackUrl(url);
    text_ = isLocal ? "" : url;
    transfer_ = isLocal ? Http::Current().Get(url) : nullptr;
  }

  void Evaluate(const std::string& script) override {
    if (script == "location.reload()") Load(url_);
  }

  std::string PageText() override {
    if (transfer_ && transfer_->IsDone()) {
      text_ = transfer_->IsError() ? transfer_->ErrorText() : TextOfHtml(transfer_->Body());
      transfer_ = nullptr;
    }
    return text_;
  }

 private:
  std::string url_;
  std::string text_;
  Shared<HttpTransfer> transfer_;
};

}  // namespace

std::unique_ptr<WebView> LocalWebViews::Create() { return std::make_unique<TextWebView>(); }

std::string TextOfHtml(std::string_view html) {
  const std::string lower = ToLower(html);
  std::string text;
  const auto endLine = [&text] {
    if (text.ends_with(' ')) text.pop_back();
    if (!text.empty() && !text.ends_with('\n')) text += '\n';
  };
  for (std::size_t at = 0; at < html.size(); ++at) {
    if (html[at] == '<') {
      const std::size_t nameStart = lower.find_first_not_of('/', at + 1);
      if (nameStart == std::string::npos) break;
      const std::string name = lower.substr(nameStart, lower.find_first_of(" \t\r\n/>", nameStart) - nameStart);
      if (nameStart == at + 1 && kUnseenTags.contains(name)) at = lower.find("</" + name, at);
      if (kBlockTags.contains(name)) endLine();
      at = lower.find('>', at);
      if (at == std::string::npos) break;
    } else if (!Trim(html.substr(at, 1)).empty()) {
      text += html[at];
    } else if (!text.empty() && !text.ends_with(' ') && !text.ends_with('\n')) {
      text += ' ';
    }
  }
  for (const auto& [entity, character] : kEntities) text = Replace(text, entity, character);
  return std::string(Trim(text));
}

}  // namespace platform
