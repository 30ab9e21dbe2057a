#include "engine/platform/services/web_view.h"

#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/platform/url.h"

namespace platform {
namespace {

const std::set<std::string, std::less<>> kUnseenTags = {"head", "script", "style"};
// Tags that end the block before them; headings and lists have their own rules.
const std::set<std::string, std::less<>> kBlockTags = {"blockquote", "div", "hr", "p", "section", "table", "tr"};
constexpr std::string_view kHeadingTags[] = {"h1", "h2", "h3", "h4", "h5", "h6"};
// The ampersand comes last, so that nothing is unescaped twice.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
// What an open list counts its items with: a bulleted list does not.
constexpr int kBulleted = -1;

bool IsBlank(char letter) { return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n'; }

int HeadingLevel(std::string_view tag) {
  const auto* found = std::ranges::find(kHeadingTags, tag);
  return found == std::end(kHeadingTags) ? 0 : static_cast<int>(found - std::begin(kHeadingTags)) + 1;
}

// Blanks fold into one space, as a browser folds them.
class PageReader {
 public:
  PageBlocks Read(std::string_view html) {
    const std::string lower = ToLower(html);
    for (std::size_t at = 0; at < html.size(); ++at) {
      if (html[at] != '<') {
        AddLetter(html[at]);
        continue;
      }
      if (lower.compare(at, 4, "<!--") == 0) {
        at = lower.find("-->", at);
        if (at == std::string::npos) break;
        at += 2;
        continue;
      }
      const bool closes = lower.compare(at, 2, "</") == 0;
      const std::size_t nameStart = at + (closes ? 2 : 1);
      const std::string name = lower.substr(nameStart, lower.find_first_of(" \t\r\n/>", nameStart) - nameStart);
      if (!closes && kUnseenTags.contains(name)) at = lower.find("</" + name, at);
      if (at != std::string::npos) at = lower.find('>', at);
      if (at == std::string::npos) break;
      OnTag(name, closes);
    }
    EndBlock({});
    return std::move(blocks_);
  }

 private:
  void AddLetter(char letter) {
    std::string& text = block_.text;
    if (!IsBlank(letter)) {
      text += letter;
    } else if (!text.empty() && !text.ends_with(' ') && !text.ends_with('\n')) {
      text += ' ';
    }
  }

  void OnTag(std::string_view name, bool closes) {
    using enum PageBlock::Kind;
    if (name == "br") {
      if (block_.text.ends_with(' ')) block_.text.pop_back();
      block_.text += '\n';
    } else if (const int level = HeadingLevel(name)) {
      EndBlock(closes ? PageBlock{} : PageBlock{.kind = kHeading, .level = level});
    } else if (name == "li") {
      const bool isNumbered = !lists_.empty() && lists_.back() != kBulleted;
      EndBlock(closes ? PageBlock{} : PageBlock{.kind = kItem, .level = isNumbered ? ++lists_.back() : 0});
    } else if (name == "ul" || name == "ol") {
      EndBlock({});
      if (!closes) {
        lists_.push_back(name == "ol" ? 0 : kBulleted);
      } else if (!lists_.empty()) {
        lists_.pop_back();
      }
    } else if (kBlockTags.contains(name)) {
      EndBlock({});
    }
  }

  void EndBlock(PageBlock next) {
    std::string text = std::move(block_.text);
    for (const auto& [entity, character] : kEntities) text = Replace(text, entity, character);
    if (!Trim(text).empty()) blocks_.push_back({block_.kind, block_.level, std::string(Trim(text))});
    block_ = std::move(next);
  }

  PageBlocks blocks_;
  PageBlock block_;
  std::vector<int> lists_;
};

class TextWebView final : public WebView {
 public:
  void Load(const std::string& url) override {
    url_ = url;
    const bool isLocal = IsLoopbackUrl(url);
    page_ = isLocal ? PageBlocks{} : PageBlocks{{.text = url}};
    transfer_ = isLocal ? Http::Current().Get(url) : nullptr;
  }

  void Evaluate(const std::string& script) override {
    if (script == "location.reload()") Load(url_);
  }

  PageBlocks Page() override {
    if (transfer_ && transfer_->IsDone()) {
      page_ = transfer_->IsError() ? PageBlocks{{.text = transfer_->ErrorText()}} : BlocksOfHtml(transfer_->Body());
      transfer_ = nullptr;
    }
    return page_;
  }

 private:
  std::string url_;
  PageBlocks page_;
  Shared<HttpTransfer> transfer_;
};

}  // namespace

std::unique_ptr<WebView> LocalWebViews::Create() { return std::make_unique<TextWebView>(); }

PageBlocks BlocksOfHtml(std::string_view html) { return PageReader().Read(html); }

}  // namespace platform
