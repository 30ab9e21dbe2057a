/*
 * Cuts a node's name or an event's text at the double underscores and reads the pieces by
 * position, turning frame numbers into seconds.
 */
#include "render/production/auth_params.h"

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace {

enum Field : std::uint8_t { kName, kIndex, kControl, kStart, kEnd };

// One character, and then a number of frames.
float SecondsIn(const std::vector<std::string>& fields, Field field) {
  if (fields.size() <= field || fields[field].empty()) return 0;
  // The leading letter is dropped, so "s45" gives 45 / 30 = 1.5 seconds.
  return static_cast<float>(ParseInt(fields[field].substr(1)).value_or(0)) * AbstractAuthParam::kSecondsPerFrame;
}

}  // namespace

AuthEffectParam::AuthEffectParam(const std::string& text) : strParam(text) {
  const std::vector<std::string> fields = Split(text, SPLIT_STR);
  effectName = fields[kName];
  if (fields.size() > kIndex) index = fields[kIndex];
  if (fields.size() > kControl) ctrlParam = fields[kControl];
  // The times stay out of the locator's name: "Ef_a__1__x__s30__e90" gives "Ef_a__1__x", and with
  // EFNONE as its control just "Ef_a__1".
  locaterName = Join({effectName, index}, SPLIT_STR);
  if (ctrlParam != AUTH_EF_CTRL_INVALID) locaterName = Join({locaterName, ctrlParam}, SPLIT_STR);
  startTime = SecondsIn(fields, kStart);
  endTime = SecondsIn(fields, kEnd);
}

AuthSoundParam::AuthSoundParam(const std::string& text) {
  const std::vector<std::string> fields = Split(text, SPLIT_STR);
  effectName = fields[kName];
  if (fields.size() > kControl) ctrlParam = fields[kControl];
  startTime = SecondsIn(fields, kStart);
  // "s30" and "e90" give a start of 1 and a length of 3 - 1 = 2 seconds.
  endTime = SecondsIn(fields, kEnd) - startTime;
}
