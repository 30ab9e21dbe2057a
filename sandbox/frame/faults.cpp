#include "sandbox/frame/faults.h"

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "net/protocol/payload.h"

namespace sandbox {

bool Faults::Arm(std::string_view order) {
  const std::vector<std::string> words = Split(Trim(order), " ");
  const auto kind = words.size() >= 2 ? ParseEnum<Fault::Kind>(words[1]) : std::nullopt;
  if (!kind || words.size() != (kind == Fault::Kind::error ? 3 : 2)) return false;
  std::optional<int> errorType = 0;
  if (kind == Fault::Kind::error) {
    const auto bit = ParseEnum<ORVFW::Http::ActionTypeMask>(words[2]);
    errorType = bit ? ToInt(*bit) : ParseInt(words[2]);
  }
  if (errorType) armed_.push_back({words[0], *kind, *errorType});
  return errorType.has_value();
}

std::optional<Fault> Faults::Take(std::string_view path) {
  const std::string closed = std::string(path) + "/";
  const auto found = std::ranges::find_if(armed_, [&](const Fault& fault) {
    return HasText(closed, "/" + fault.endpoint + "/") || HasText(closed, "/" + fault.endpoint + ".do/");
  });
  if (found == armed_.end()) return std::nullopt;
  const Fault fault = *found;
  armed_.erase(found);
  return fault;
}

}  // namespace sandbox
