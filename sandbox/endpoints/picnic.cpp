// The state of the picnic.
#include "sandbox/frame/call.h"

namespace sandbox {
namespace {

void OnPicnicGetUserData(Call& call, const PicnicGetUserDataRequest&, PicnicGetUserDataResponse& response) {
  const PicnicState& picnic = call.GetAccount().picnic;
  response.picnicdata.charalist = picnic.charas;
  response.picnicdata.energy = picnic.energy;
}
SERVE(PicnicGetUserData);

}  // namespace
}  // namespace sandbox
