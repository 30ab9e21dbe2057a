/*
 * Examines one row of a story script and describes the first fault found, as text for a log or an
 * error message. FaultOf goes from the general to the particular: the row index, the command, the
 * per-character arrays for commands that place characters, then the slots of that one command. The
 * helpers return an empty optional for "no fault", which FaultOf turns into an empty string.
 */
#include "story/script/scenario_script_check.h"

#include <optional>

#include <fmt/format.h>

namespace ScenarioScriptCheck {
namespace {

using TYPE = ScenarioDefine::TYPE;

// The sign is tested before the cast to an unsigned type, which would turn -1 into a huge number.
bool Within(int value, std::size_t count) { return value >= 0 && static_cast<std::size_t>(value) < count; }

template <NamedEnum E>
bool Named(E value) {
  return IsDefined(value);
}

template <NamedEnum E>
std::optional<std::string> SlotFault(const ScenarioRowData& row, int slot, const char* what) {
  const int value = row.mIntParams[slot];
  if (Named(static_cast<E>(value))) return std::nullopt;
  return fmt::format("int{} is no {} ({})", slot, what, value);
}

// A row past the last one ends the story, as the end of the rows does.
std::optional<std::string> JumpFault(const ScenarioRowData& row, int slot) {
  const int target = row.mIntParams[slot];
  if (target >= 0) return std::nullopt;
  return fmt::format("int{} jumps to row {}, before the first row", slot, target);
}

// A line looks its speaker up only by a number of 0 or more: for the name when it has none of its own, and for the
// icon of the second form. An introduction always looks its member up.
std::optional<std::string> SpeakerFault(const ScenarioScriptData& script, const ScenarioRowData& row) {
  const bool veyla = row.mType == TYPE::SERIF_VEYLA;
  const auto& speakers = veyla ? script.veylaDatas : script.charaDatas;
  const int id = row.mSerifCharaID;
  // With a cast of 3, a SERIF row with speaker 5 passes if it brings its own name and fails if it
  // does not. Speaker -1 passes for both dialogue forms but fails for INTRODUCE.
  const bool looksUp = row.mType == TYPE::INTRODUCE || (id >= 0 && (veyla || row.mSerifCharaName.empty()));
  if (!looksUp || Within(id, speakers.size())) return std::nullopt;
  return fmt::format("speaker {} is not in the {} of {}", id, veyla ? "veylaDatas" : "cast", speakers.size());
}

std::optional<std::string> CastFault(const ScenarioScriptData& script, const ScenarioRowData& row) {
  // The player places a character for each entry of ID, whatever arrayNum says.
  if (!row.ArraysAreWhole()) return fmt::format("the per-character arrays are shorter than the {} IDs", row.ID.size());
  // The entries can be indexed from here on because ArraysAreWhole has vouched for the lengths;
  // MotionFade and CharaEffect supply a default for entries their arrays lack.
  for (int i = 0; i < std::ssize(row.ID); ++i) {
    const std::string entry = fmt::format("entry {}: ", i);
    if (!Within(row.ID[i], script.charaDatas.size()))
      return entry + fmt::format("cast slot {} is not in the cast of {}", row.ID[i], script.charaDatas.size());
    if (!Named(row.MotionFade(i))) return entry + fmt::format("no motion fade {}", ToInt(row.MotionFade(i)));
    // Effect numbers are 1-based and 0 means none, hence the extra one: with 2 effects in the
    // list, 0, 1 and 2 pass and 3 is a fault.
    if (!Within(row.CharaEffect(i), script.effectSheetList.size() + 1))
      return entry +
             fmt::format("effect {} is not in the {} effects", row.CharaEffect(i), script.effectSheetList.size());
  }
  return std::nullopt;
}

std::optional<std::string> IntroductionFault(const ScenarioRowData& row) {
  // PlacesCharacters is false for INTRODUCE, so CastFault does not look at these arrays and their
  // first entries must be ensured here.
  if (row.mModelMotion.empty() || row.mModelFaceId.empty()) return "an introduction needs a motion and a face";
  return std::nullopt;
}

std::optional<std::string> CommandFault(const ScenarioScriptData& script, const ScenarioRowData& row) {
  using D = ScenarioDefine;
  switch (row.mType) {
    case TYPE::SERIF:
    case TYPE::SERIF_VEYLA:
      return SpeakerFault(script, row);
    case TYPE::INTRODUCE:
      if (auto fault = SpeakerFault(script, row)) return fault;
      return IntroductionFault(row);
    case TYPE::BGM: {
      const int fade = row.mIntParams[1];
      const bool fades = fade == ToInt(D::BGM_FADE_TYPE::FADE_IN) || fade == ToInt(D::BGM_FADE_TYPE::FADE_OUT);
      // The speed slot is judged just for a fade in or out; with another fade value, an odd number
      // in it is no fault.
      return fades ? SlotFault<D::BGM_SPEED_TYPE>(row, 2, "music fade speed") : std::nullopt;
    }
    case TYPE::SELECT:
      if (auto fault = JumpFault(row, 2)) return fault;
      // The second target is checked when the first float is 0 or less; above 0, a negative number
      // in slot 3 passes.
      return row.mFloatParams[0] > 0 ? std::nullopt : JumpFault(row, 3);
    case TYPE::JUMP:
      return JumpFault(row, 1);
    default:
      return std::nullopt;
  }
}

}  // namespace

bool PlacesCharacters(ScenarioDefine::TYPE type) {
  return type == TYPE::INITIALISE || type == TYPE::SERIF || type == TYPE::SERIF_VEYLA || type == TYPE::CHARA_CTRL;
}

std::string FaultOf(const ScenarioScriptData& script, int row) {
  if (!Within(row, script.rowDatas.size())) return fmt::format("there is no row {}", row);
  const ScenarioRowData& data = script.rowDatas[row];
  // The command must be known before the steps below choose their checks by it: an undefined value
  // would fall to the default case of CommandFault and pass as faultless.
  if (!Named(data.mType)) return fmt::format("no command {}", ToInt(data.mType));
  if (PlacesCharacters(data.mType)) {
    if (auto fault = CastFault(script, data)) return *fault;
  }
  return CommandFault(script, data).value_or("");
}

}  // namespace ScenarioScriptCheck
