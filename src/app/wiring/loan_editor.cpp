// The profile's loan editing, which shows the party editor's panel.
#include "app/wiring.h"
#include "chara/loan/loan_editing.h"
#include "core/upcall.h"

namespace {

WIRE_ROOM() { Upcall<LoanEditor>::Wire<PartyPanelLoanEditor>(); }

}  // namespace
