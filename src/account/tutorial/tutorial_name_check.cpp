/*
 * Waits until requests are answered, then accepts only a successful result that differs from the
 * one held before the send.
 */
#include "account/tutorial/tutorial_name_check.h"

#include "data/data_manager.h"

Task<bool> IsNameAccepted(Shared<DataManagerUserInfo::UpdateStringResult> before) {
  const bool answered = co_await RequestsAnswered();
  const Shared<DataManagerUserInfo::UpdateStringResult> result = DataManager::DmUserInfo().GetUpdateNameResult();
  co_return answered&& result&& result != before && result->isSuccess;
}
