/*
 * Answers the plug-in's methods on a desktop by turning them into calls on platform::Store.
 * Initialize has to come first, because it keeps the names under which later results are sent to
 * the purchase manager. Product details and the outcome of a purchase travel as such messages,
 * while questions about open transactions are answered directly by the return value.
 */
#include "data/purchase/desktop_store_plugin.h"

#include "data/purchase/store_manager.h"
#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/platform/url.h"

namespace ORVFW::InAppPurchase {
namespace {

using platform::NativeArguments;
using platform::NativeValue;

// The positions of the message names among the arguments of "Initialize".
enum Message { kSetupFinished = 1, kSetupFailed, kProducts, kPurchased, kFailed, kRestored, kDeferred };

platform::Store& Store() { return platform::Service<platform::Store>(); }

// The argument has to be there and hold text; std::get throws on a value of another type.
const std::string& TextAt(const NativeArguments& arguments, int index) {
  return std::get<std::string>(arguments.at(index));
}

class DesktopPlugin : public Tracked {
 public:
  NativeValue Initialize(const NativeArguments& arguments) {
    // The whole argument list is kept, since a Message value is an index into it. Position 0 is
    // the receiving node's name, and kPurchased, which is 4, finds the name passed as
    // cbPurchaseSuccess.
    names_ = arguments;
    const Message answer = Store().CanMakePayments() ? kSetupFinished : kSetupFailed;
    // Put off to the next frame, so that the caller is done with Initialize before the answer
    // reaches it.
    platform::CallNextFrame({this, [this, answer] { Send(answer, ""); }});
    return {};
  }

  NativeValue GetItemDetails(const NativeArguments& arguments) {
    const auto found = [this](const std::vector<platform::StoreProduct>& products) {
      Send(kProducts, platform::EscapeUrl(ToJson(ProductDetails{products})));
    };
    // The ids come as one text: "a,b" asks for a and b, so an id must not contain a comma.
    Store().FindProducts(Split(TextAt(arguments, 0), ","), {this, found});
    return {};
  }

  NativeValue StartPurchase(const NativeArguments& arguments) {
    const auto ended = [this](platform::PurchaseOutcome outcome, const platform::StoreTransaction& transaction) {
      using enum platform::PurchaseOutcome;
      // The using enum above makes the bare names mean outcomes, so the messages need their
      // qualifier. An outcome that is neither purchased nor deferred is reported as failed.
      const Message message = outcome == kPurchased  ? Message::kPurchased
                              : outcome == kDeferred ? Message::kDeferred
                                                     : Message::kFailed;
      Send(message, ToJson(transaction));
    };
    // The return value tells whether the purchase began; how it ended comes later through the
    // callback.
    return Store().StartPurchase(TextAt(arguments, 0), {this, ended});
  }

 private:
  void Send(Message message, const std::string& text) const {
    // Without a manager the message is dropped.
    if (const Ref<Manager> manager = Manager::Instance()) manager->ReceiveMessage(TextAt(names_, message), text);
  }

  NativeArguments names_;
};

NativeValue GetPurchaseId(const NativeArguments& arguments) {
  const auto open = Store().OpenTransactions();
  const int index = std::get<int>(arguments.at(0));
  // The list is fetched anew at each call, so an index holds only until the open transactions
  // change. One out of range gives an empty id.
  return HasIndex(open, index) ? open[index].transaction_id : std::string();
}

NativeValue GetTransactionString(const NativeArguments& arguments) {
  for (const platform::StoreTransaction& open : Store().OpenTransactions()) {
    if (open.transaction_id == TextAt(arguments, 0)) return platform::EscapeUrl(ToJson(open));
  }
  // GetTransactionInfo in the bridge turns this empty text into no transaction.
  return std::string();
}

NativeValue ConsumeAll(const NativeArguments&) {
  for (const platform::StoreTransaction& open : Store().OpenTransactions()) Store().Consume(open.transaction_id);
  return {};
}

}  // namespace

Shared<platform::NativeObject> MakeDesktopStorePlugin() {
  // Each bound handler holds a copy of this pointer, which keeps the plug-in alive as long as the
  // object returned.
  const auto plugin = std::make_shared<DesktopPlugin>();
  return Share(platform::NativeObject({
      {"Initialize", std::bind_front(&DesktopPlugin::Initialize, plugin)},
      {"getItemDetails", std::bind_front(&DesktopPlugin::GetItemDetails, plugin)},
      {"StartPurchase", std::bind_front(&DesktopPlugin::StartPurchase, plugin)},
      {"canMakePayments", [](const NativeArguments&) { return Store().CanMakePayments(); }},
      // These receipts carry no signature to verify.
      {"SetPublicKey", [](const NativeArguments&) { return NativeValue(); }},
      {"getPurchaseNum", [](const NativeArguments&) { return Count(Store().OpenTransactions()); }},
      {"getPurchaseID", &GetPurchaseId},
      {"getTransactionString", &GetTransactionString},
      {"consumePurchase", [](const NativeArguments& arguments) { return Store().Consume(TextAt(arguments, 0)); }},
      {"consumePurchaseAll", &ConsumeAll},
  }));
}

}  // namespace ORVFW::InAppPurchase
