// ResidentProcess::Manager: has the scheme handler examine the launch, at the start and after each return.
#pragma once

#include "core/framework/mode.h"
#include "core/singleton.h"

namespace ORVFW::Common::ResidentProcess {

class Manager : public Singleton<Manager> {
 public:
  struct Verbose : Common::Verbose<Verbose> {};
  MEMBER_ENUM(State, None, Init, Wait, Resume, CustomSchemeAnalyze);

  void Update() override { mode_.proc(); }
  void OnPause(bool paused) override;

 private:
  void OnSingletonAwake() override;

  void BeginAnalysis() { mode_.set(State::CustomSchemeAnalyze); }
  void CustomSchemeAnalyze_Proc();

  Mode<State> mode_{{{"Init_Init", {this, &Manager::BeginAnalysis}},
                     {"Resume_Init", {this, &Manager::BeginAnalysis}},
                     {"CustomSchemeAnalyze_Proc", {this, &Manager::CustomSchemeAnalyze_Proc}}}};
};

}  // namespace ORVFW::Common::ResidentProcess
