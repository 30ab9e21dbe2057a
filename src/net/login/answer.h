// Answer<Cmd>: lets a routine wait for the callback of one of LoginManager's operations.
#pragma once

#include "engine/base/waits.h"
#include "net/typed_command.h"

template <class Cmd>
class Answer {
 public:
  using Response = std::remove_cvref_t<decltype(std::declval<const Cmd&>().GetResponse())>;

  Callback<void(const Cmd&)> Listener() const {
    return Unowned([response = response_](const Cmd& cmd) { response.Set(cmd.GetResponse()); });
  }
  Task<Response> Get() const { return response_.Get(); }

 private:
  Pending<Response> response_;
};
