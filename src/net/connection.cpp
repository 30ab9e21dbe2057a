#include "net/connection.h"

#include "engine/platform/http.h"
#include "net/net_settings.h"
#include "net/protocol/digests.h"

namespace ORVFW::Http {
namespace {

// The answer of a command is held whole, at most platform::kDefaultAnswerLimit as it comes and this much inflated:
// room for a master table or a large account, not for what a damaged or hostile server may send.
constexpr std::size_t kInflatedAnswerLimit = std::size_t{32} << 20;

bool IsSuccessStatus(int status) { return status / 100 == 2; }

// Leaves "param=" and its digits alone; only a request without a key has anything to escape.
std::string EscapeQuery(std::string_view text) {
  std::string escaped;
  for (const unsigned char character : text) {
    const bool isPlain = std::isalnum(character) || character == '=' || character == '_';
    escaped += isPlain ? std::string(1, static_cast<char>(character)) : fmt::format("%{:02X}", character);
  }
  return escaped;
}

}  // namespace

void Connection::ClearCookie() { platform::Http::Current().ClearCookies(); }

std::string Connection::Encrypt(std::string_view param) const {
  return Scramble(param, EncryptKey, NetSettings::Get().digest_padding);
}

void Connection::Request(const std::string& url) {
  platform::HttpRequest request{
      .url = url, .headers = {{"Accept-Encoding", "gzip"}, {"User-Agent", UserAgent}}, .useCookies = true};
  if (!Fields.empty()) {
    std::string text = EncryptKey.empty() ? Fields : std::string(kParamPrefix) + Encrypt(Fields);
    if (IsPostMethod) {
      request.isPost = true;
      request.body = std::move(text);
      request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    } else {
      request.url += "?" + EscapeQuery(text);
    }
  }
  transfer_ = platform::Http::Current().Send(std::move(request));
}

bool Connection::IsBusy() {
  if (transfer_ && transfer_->IsDone()) TakeResult();
  return static_cast<bool>(transfer_);
}

void Connection::TakeResult() {
  const Shared<platform::HttpTransfer> transfer = std::exchange(transfer_, nullptr);
  std::optional<std::string> body;
  if (!transfer->IsError() && IsSuccessStatus(transfer->Status())) body = transfer->TakeBody();
  if (body && LooksLikeGzip(*body)) body = Gunzip(*body, kInflatedAnswerLimit);
  isError_ = !body;
  bytes_ = std::move(body).value_or("");
}

}  // namespace ORVFW::Http
