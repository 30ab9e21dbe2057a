// The player's own data in the server's answers, handed to a data root that has built the sample tables: the login's
// data, the assets that most answers carry, and the server's list of new-flags.
//
// Input: "Login\n<LoginResponse>", "Assets\n<the assets of an answer>" or "NewFlgGetList\n<NewFlgGetListResponse>",
// each a JSON body as the server sends it.

#include "net/protocol/player.h"

#include "engine/base/json.h"
#include "net/protocol/account.h"
#include "net/typed_command.h"
#include "tests/fuzz/sample_client.h"

namespace {

fuzz::SampleClient* client = nullptr;

// As the command reads it; nothing for a body that is not its answer.
template <class Cmd>
Shared<typename Cmd::ResponseType> Read(std::string_view body) {
  return std::static_pointer_cast<typename Cmd::ResponseType>(MakeShared<Cmd>()->Parse(body).Pointer());
}

void Apply(const FuzzInput& input) {
  if (input.kind == "Login") {
    const auto login = Read<LoginCmd>(input.rest);
    if (login) DataManager::UpdateUserAssetByLogin(*login);
  } else if (input.kind == "Assets") {
    Protocol::Assets assets;
    try {
      ReadJson(input.rest, Value::Of(assets));
    } catch (const Error&) {
      return;
    }
    DataManager::UpdateUserAssetByAssets(assets);
  } else if (const auto flags = Read<NewFlgGetListCmd>(input.rest)) {
    DataManager::InsertNewList(flags->new_flg_list);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static fuzz::SampleClient sample;
  QuietClient();
  client = &sample;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input(data, size);
  constexpr std::string_view kKinds[] = {"Login", "Assets", "NewFlgGetList"};
  if (std::ranges::find(kKinds, input.kind) == std::end(kKinds)) return -1;
  // Each login finds a data root as fresh as after a restart.
  client->Build();
  // What a callback throws, the command reports and goes on from.
  Guarded([&] { Apply(input); }, [&] { return std::string(input.kind); });
  return 0;
}
