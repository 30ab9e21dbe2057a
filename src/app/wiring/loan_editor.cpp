// The profile's loan editing, which shows the party editor's panel.
#include "app/wiring.h"
#include "chara/loan/loan_editing.h"
#include "core/upcall.h"

namespace {

class PartyPanelLoanEditor final : public LoanEditor {
 public:
  std::unique_ptr<Part> Make(Host host, Node& root) override {
    auto part = std::make_unique<LoanEditing>(std::move(host), root);
    part->InitByHelperDeck();
    return part;
  }
};

WIRE_ROOM() { Upcall<LoanEditor>::Wire<PartyPanelLoanEditor>(); }

}  // namespace
