// The first tutorial screen's check of a name: it judges only the answer to its own send, never an earlier one that
// the profile's manager still holds, such as a step's save.
#pragma once

#include "data/user/data_manager_user_info.h"
#include "engine/base/routine.h"

// Await it in the frame of the send, with the result that the manager held before it. False when the send failed or
// the server refused the name.
Task<bool> IsNameAccepted(Shared<DataManagerUserInfo::UpdateStringResult> before);
