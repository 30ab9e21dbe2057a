// Faults: answers that have been ordered spoiled, to try the client's error handling.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enums.h"

namespace sandbox {

struct Fault {
  // What the client gets: `timeout` headers, then nothing until it hangs up; `drop` the headers of the whole answer,
  // then a hang-up; `truncated` half of its body too; `http500` a 500; `garbage` a page that is no answer; `error` an
  // error answer of the type; `hold` the headers, then nothing until the client hangs up, as `timeout` does, but
  // applied; `slow` the whole answer, after the command has held its accounts three seconds more than its work took.
  // The request is applied for `drop`, `truncated`, `hold` and `slow` only. An answer withheld, by `timeout` or
  // `hold`, is told in the log as it begins, so that a test can kill either side at that moment.
  MEMBER_ENUM(Kind, timeout, drop, http500, garbage, truncated, error, hold, slow);

  // A command's name with or without ".do", or a file or folder on a download's path, such as "assets".
  std::string endpoint;
  Kind kind;
  int errorType = 0;
};

class Faults {
 public:
  // Takes "ENDPOINT KIND" or "ENDPOINT error TYP", TYP being a number or the name of a bit. False for anything else.
  bool Arm(std::string_view order);
  // The oldest fault that waits for this path.
  std::optional<Fault> Take(std::string_view path);

 private:
  std::vector<Fault> armed_;
};

}  // namespace sandbox
