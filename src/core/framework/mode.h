// Mode<State>: runs an owner's Init, Proc and Term handlers as it moves between the members of an enumeration.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/log/verbose.h"
#include "engine/base/collections.h"
#include "engine/base/enums.h"

namespace ORVFW::Common {

struct ModeVerbose : Verbose<ModeVerbose> {};

// It starts in the state of value 0, which is not initialised until the first `init` or `proc`.
template <NamedEnum State>
class Mode {
 public:
  // By the state's name and "_Init", "_Proc" or "_Term", as in "Wait_Proc". A state needs none of them.
  using Handlers = std::map<std::string, Callback<>>;

  static Mode create(Handlers handlers) { return Mode(std::move(handlers)); }
  explicit Mode(Handlers handlers) : handlers_(std::move(handlers)) {}

  // No handler runs until the next `init` or `proc`.
  void set(State state) { current_ = state; }
  void init(State state) {
    set(state);
    Settle();
  }
  void proc() {
    Settle();
    Run(current_, "_Proc");
  }
  void term() {
    if (previous_) Run(*previous_, "_Term");
    previous_.reset();
  }

  State get() const { return current_; }
  static std::string_view getName(int value) { return TableOfEnum(State{}).NameOf(value); }
  bool isState(State state) const { return current_ == state; }

  bool enabledChangeStateLog = false;

 private:
  // An Init handler may set another state, which is then entered in the same call.
  void Settle() {
    while (previous_ != current_) {
      term();
      previous_ = current_;
      if (enabledChangeStateLog) ModeVerbose::LogFormat("entering {}", current_);
      Run(current_, "_Init");
    }
  }

  void Run(State state, const char* suffix) const { ValueOr(handlers_, EnumName(state) + suffix)(); }

  Handlers handlers_;
  // The state whose Init has run and whose Term has not.
  std::optional<State> previous_;
  State current_{};
};

}  // namespace ORVFW::Common
