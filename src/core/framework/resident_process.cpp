/*
 * Moves from Init or Resume to CustomSchemeAnalyze, whose Proc repeats at each update until the
 * analysis answers true, and then rests in Wait.
 */
#include "core/framework/resident_process.h"

#include "core/native/custom_scheme.h"

namespace ORVFW::Common::ResidentProcess {

void Manager::OnSingletonAwake() {
  Verbose::Enabled = true;
  mode_.enabledChangeStateLog = true;
  mode_.set(State::Init);
}

void Manager::OnPause(bool paused) {
  if (!paused) mode_.set(State::Resume);
}

void Manager::CustomSchemeAnalyze_Proc() {
  if (NativePlugin::CustomScheme::AnalyzeCustomScheme()) mode_.set(State::Wait);
}

}  // namespace ORVFW::Common::ResidentProcess
