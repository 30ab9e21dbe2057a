// The page of the outside offer wall.
#pragma once

#include <optional>
#include <string>

// What the page needs of later rooms; reached through Upcall.
class OfferWallHost {
 public:
  struct Ticket {
    // enableWexaweb of the application's configuration is 1.
    bool production = false;
    int friendId = 0;
    int platform = 0;
    std::string crypt;
  };

  virtual ~OfferWallHost() = default;

  // Nothing unless the server enables the page and the player's token is known.
  virtual std::optional<Ticket> GetTicket() { return std::nullopt; }
  virtual void OpenWebView(const std::string& /*url*/) {}
};

namespace PrjUtil {
void OpenWexaWebOffer();
}  // namespace PrjUtil
