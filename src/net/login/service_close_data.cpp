#include "net/login/service_close_data.h"

#include "core/prj_util.h"
#include "engine/base/collections.h"
#include "net/protocol/system.h"

namespace ORVFW::Login {

ServiceCloseData ServiceCloseData::FromAnswer(const Protocol::PlatformStatusCheckResponse& answer) {
  using enum ClosePhase;
  constexpr std::array kPhaseOfNumber = {OPEN, OPEN_NOTICE, FINISH_REFUND, FINISH};
  return {.ServiceClosePhase = HasIndex(kPhaseOfNumber, answer.phase) ? kPhaseOfNumber.at(answer.phase) : OPEN,
          .IsFreezeAccount = answer.freeze_flg != 0,
          .RepaymentID = answer.repayment_id,
          .StoneChargeNum = answer.stone_charge_num,
          .LastCheckTime = PrjUtil::ConvertTimeToDateTime(answer.last_check_datetime)};
}

}  // namespace ORVFW::Login
