// The records and callbacks that pass between the store's purchase manager, its plug-in and its owner.
#pragma once

#include <optional>
#include <string>

#include "net/command.h"
#include "net/protocol/purchase.h"

namespace ORVFW::InAppPurchase {

NAMED_ENUM(PURCHASE_START_RESULT, FAILURE, REJECTED, ABORTED, DEFERRED, BLOCKED, SUCCESS);
NAMED_ENUM(PURCHASE_COMPLETE_RESULT, FAILURE, INVALID_RECEIPT, RECEIPT_FOR_OTHER_ACCOUNT, SUCCESS);

struct PurchaseConfig {
  int language = 0;
  int platform_id = 0;
  int store_id = 0;
  std::string bundle_id;
};

struct ProductInfo {
  bool valid = false;
  std::string productID;
  std::string name;
  std::string price;  // As the store shows it.
  double amount = 0;
  std::string currencyCode;
};

struct TransactionInfo {
  void clear() { *this = {}; }
  bool isValid() const { return !transactionID.empty(); }

  std::string transactionID;
  std::string productID;
  std::string receipt;
  int isBase64Encoded = 0;
};

// A receipt that waits for the game server's check.
struct QueueItem {
  std::string product_id;
  std::string transaction_id;
  RECORD(product_id, transaction_id);

  auto operator<=>(const QueueItem&) const = default;
};

// Handed to the error delegate, never thrown.
struct InAppPurchaseException {
  enum Code {
    ERRCODE_IAP_SELECTPRODUCT = 1,
    ERRCODE_IAP_STARTPURCHASE,
    ERRCODE_IAP_FAILEDMESSAGE,
    ERRCODE_IAP_DEFERREDMESSAGE,
    ERRCODE_IAP_SETUPFAILED,
    ERRCODE_IAP_NEEDCHECKAGE,
    ERRCODE_IAP_LIMITEDPURCHASE,
  };

  Code ErrorCode;
  std::string Message;
};

// Called once, with the code 0 for success.
using RequestFinished = Callback<void(const Shared<Http::Command>& cmd, int res_code, const std::string& error_msg)>;
using HttpRequestDelegate = Callback<void(const Shared<Http::Command>& cmd, RequestFinished finished)>;
using SuccessDelegate = Callback<void(const Protocol::PurchaseResponse& response)>;
using ErrorDelegate = Callback<void(const std::optional<TransactionInfo>& tinfo, int error_code,
                                    const InAppPurchaseException& exception)>;

}  // namespace ORVFW::InAppPurchase
