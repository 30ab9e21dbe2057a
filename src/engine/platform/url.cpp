/*
 * Sorts addresses by their scheme and host, and wraps libcurl's escaping. HostOfUrl does the
 * parsing, and the checks for web, loopback and origin build on it, with an empty host meaning
 * that the address is no web address.
 */
#include "engine/platform/url.h"

#include <curl/curl.h>

#include "engine/base/text.h"

namespace platform {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

bool HasScheme(std::string_view url, std::string_view scheme) {
  return EqualsIgnoringCase(url.substr(0, scheme.size()), scheme);
}

}  // namespace

std::string HostOfUrl(std::string_view url) {
  if (!HasScheme(url, "http://") && !HasScheme(url, "https://")) return "";
  // Refuses blanks and control characters. Among them is the zero character, at which c_str()
  // would end the address early for libcurl.
  if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; })) return "";
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    return "";
  }
  // libcurl allocated the host, so curl_free has to release it.
  const CurlText owned(host, curl_free);
  return ToLower(host);
}

std::string OriginOfUrl(std::string_view url) {
  if (!IsWebUrl(url)) return "";
  // The search starts behind the "//" of the scheme; with no path, query or fragment it finds
  // nothing and the whole address is kept.
  return std::string(url.substr(0, url.find_first_of("/?#", url.find("//") + 2)));
}

bool IsWebUrl(std::string_view url) { return !HostOfUrl(url).empty(); }

bool IsLoopbackUrl(std::string_view url) {
  const std::string host = HostOfUrl(url);
  // libcurl hands back an IPv6 host with its brackets.
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::optional<std::filesystem::path> PathOfFileUrl(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (!HasScheme(url, kScheme) || url.find('\0') != std::string_view::npos) return std::nullopt;
  return url.substr(kScheme.size());
}

std::string EscapeUrl(std::string_view text) {
  const std::string whole(text);
  const CurlText escaped(curl_easy_escape(nullptr, whole.c_str(), static_cast<int>(whole.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string UnescapeUrl(std::string_view text) {
  // Plus signs turn into blanks before the decoding, so an escaped plus survives: "a+b%2Bc" gives
  // "a b+c".
  const std::string whole = Replace(text, "+", " ");
  int size = 0;
  const CurlText plain(curl_easy_unescape(nullptr, whole.c_str(), static_cast<int>(whole.size()), &size), curl_free);
  // The size comes from libcurl, so a decoded %00 does not cut the text short.
  return plain ? std::string(plain.get(), size) : "";
}

}  // namespace platform
