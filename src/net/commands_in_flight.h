// The queue's busy test: whether a command is still running, a paused one too. Only what drives the requests asks it:
// the data root (DataManager::IsServerRequesting, which RequestsAnswered awaits), the driver and the tests. A screen
// awaits RequestsAnswered and handles a refusal there; check-rooms refuses this header above data/.
#pragma once

namespace ORVFW::Http {

bool IsCmdProcessing();

}  // namespace ORVFW::Http
