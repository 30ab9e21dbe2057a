/*
 * Asks the host for a ticket, builds the page's address from it and the configured base, and has
 * the host open it. Without a ticket nothing opens.
 */
#include "core/analytics/offer_wall.h"

#include "core/upcall.h"
#include "engine/platform/settings.h"

namespace {

constexpr int kMediaId = 16;

struct OfferWallSettings {
  static constexpr std::string_view kSection = "offer_wall";
  std::string production;
  std::string test;
  RECORD(production, test);
};

}  // namespace

void PrjUtil::OpenWexaWebOffer() {
  OfferWallHost& host = Upcall<OfferWallHost>::Get();
  const auto ticket = host.GetTicket();
  if (!ticket) return;
  const auto& pages = platform::SettingsOf<OfferWallSettings>();
  // The parameters are appended directly, so each configured address must already end in "?" or
  // "&".
  host.OpenWebView((ticket->production ? pages.production : pages.test) +
                   fmt::format("m_id={0}&user_id={1}&pf={2}&crypt={3}", kMediaId, ticket->friendId, ticket->platform,
                               ticket->crypt));
}
