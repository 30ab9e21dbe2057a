// The plays whose props are not passed around: the hop-scotch's mat on the ground (Kenkenpa), the balloons at the
// friends' hands (Balloon), the rope train round the field with its whistle and notes (Train), the fireworks over the
// stage with the watchers on their sheets (FireWork), and the snowball rolled before its roller (Snow).
#pragma once

#include <vector>

#include "core/sound/sound_manager.h"
#include "picnic/plays/prop_routine.h"

namespace picnic {

class Kenkenpa final : public PropRoutine {
 public:
  using PropRoutine::PropRoutine;
  void Advance() override;
  void Clear() override { PropField::Destroy(kenpaEff); }

 private:
  Shared<EffectData> kenpaEff;
};

class Balloon final : public PropRoutine {
 public:
  using PropRoutine::PropRoutine;
  void Advance() override;
  void Clear() override;
};

class Train final : public PropRoutine {
 public:
  using PropRoutine::PropRoutine;
  void Advance() override;
  // Places the ropes between the cars' hands.
  void Pin() override;
  void Clear() override;

 private:
  void Notes(bool running);
  void Whistle(const Ref<Node>& parent);

  std::vector<Shared<EffectData>> trainEff;
  Shared<EffectData> trWhistleEff;
  bool trainSE = false;
  SoundManager::Playback trainSEhdl;
};

// One launched firework.
struct FirWrk {
  Shared<EffectData> eff;
  int no = 0;      // Its launch in the cycle: 1 to 6 small ones, 7 the pattern firework.
  float time = 0;  // Seconds to its burst, when the watchers react.
};

class FireWork final : public PropRoutine {
 public:
  using PropRoutine::PropRoutine;
  void Advance() override;
  void Clear() override;

 private:
  void Seat();
  void Launch();
  void React(int burst);
  void ClearSheets();

  std::vector<FirWrk> fwEff;
  int fwCnt = 0;
  float fwTim = 0;
  std::vector<Shared<EffectData>> emoEff;
  std::vector<Shared<EffectData>> sheetEff;
};

class Snow final : public PropRoutine {
 public:
  using PropRoutine::PropRoutine;
  void Advance() override;
  void Clear() override;

 private:
  Shared<EffectData> snowEff;
  Shared<EffectData> snowShadowEff;
};

}  // namespace picnic
