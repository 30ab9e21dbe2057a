// Connection: one HTTP exchange for one send of a command. Destroying it cancels the exchange.
#pragma once

#include <string>

#include "engine/base/shared.h"

namespace platform {
class HttpTransfer;
}

namespace ORVFW::Http {

class Connection {
 public:
  // Forgets the cookies that every connection shares.
  static void ClearCookie();

  // Starts the exchange, which has no time-out of its own.
  void Request(const std::string& url);
  std::string Encrypt(std::string_view param) const;

  // Takes the result over once the transfer has ended.
  bool IsBusy();
  // A transport failure, a status other than success, or gzip that is damaged or inflates beyond the limit.
  bool IsError() const { return isError_; }
  // The answer, inflated when it was gzip.
  const std::string& Bytes() const { return bytes_; }

  // The request's text.
  std::string Fields;
  std::string UserAgent;
  // When it is empty, the text goes out as it is.
  std::string EncryptKey;
  bool IsPostMethod = false;

 private:
  void TakeResult();

  Shared<platform::HttpTransfer> transfer_;
  bool isError_ = false;
  std::string bytes_;
};

}  // namespace ORVFW::Http
