// Parties, the characters that a player lends, and their total strength.
#include "net/protocol/chara.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"

namespace sandbox {
namespace {

// Ids 1 to 100 are of type 1, the next hundred of type 2, and so on.
constexpr int kDeckIdsPerType = 100;

void OnDeckList(Call& call, const DeckListRequest& request, DeckListResponse& response) {
  response.decks = Where(call.GetAccount().party.decks, [&](const Decks& deck) {
    return (deck.deck_id - 1) / kDeckIdsPerType + 1 == request.deck_type;
  });
}
SERVE(DeckList);

// Empty slots and empty photo frames keep their places.
void OnMyHelperList(Call& call, const MyHelperListRequest&, MyHelperListResponse& response) {
  for (const MyHelper& loan : call.GetAccount().party.loans) {
    Chara& lent = response.helperList.emplace_back(loan.chara_id == 0 ? Chara{} : OwnedChara(call, loan.chara_id));
    for (const std::int64_t id : {loan.photo_id00, loan.photo_id01, loan.photo_id02, loan.photo_id03}) {
      lent.photo_list.push_back(id == 0 ? Photo{} : OwnedPhoto(call, id));
    }
  }
}
SERVE(MyHelperList);

void OnUpdateTotalPelkaStatus(Call& call, const UpdateTotalPelkaStatusRequest& request,
                              UpdateTotalPelkaStatusResponse&) {
  call.GetAccount().party.total_status = request.pelkastatus;
  MeasureMissions(call);
}
SERVE(UpdateTotalPelkaStatus);

}  // namespace
}  // namespace sandbox
