/*
 * Sends whole messages to a sandbox server and checks how it answers and what it keeps. A test
 * composes a valid request, then alters it, repeats it or sends it again after a restart. Options
 * are read at a start, so tests set them before calling Restart.
 */
#include "net/protocol/system.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using FrameTest = SandboxTest;

TEST_F(FrameTest, RefusesAnEnvelopeThatDoesNotFitItsEndpoint) {
  Register();
  // Composes a fresh message on each call, so the changes don't add up and each is tried alone.
  const auto tampered = [&](auto change) {
    Message message = Compose<OptionGetDescriptor>();
    change(message);
    return Deliver(message).IsError();
  };
  // The unchanged message must pass, or the refusals below would prove nothing.
  EXPECT_FALSE(tampered([](Message&) {}));
  EXPECT_TRUE(tampered([](Message& message) { message.body.back() ^= 1; }));
  EXPECT_TRUE(tampered([](Message& message) { message.body[20] = 'x'; }));
  EXPECT_TRUE(tampered([](Message& message) { message.body.resize(11); }));
  EXPECT_TRUE(tampered([](Message& message) { message = {"GET", message.path, message.body}; }));
  // The default key does not open an account's endpoint, nor the other way round.
  EXPECT_TRUE(tampered([&](Message& message) { message.body = Compose<StatusCheckDescriptor>().body; }));
  EXPECT_TRUE(tampered([](Message& message) { message.path = "/corvelsv/common/StatusCheck.do"; }));

  // Later requests carry this identity too, so this case stands last.
  me.account_id = "nobody at all";
  EXPECT_TRUE(IsRefused<OptionGetDescriptor>());
}

TEST_F(FrameTest, AnEndpointWithoutAFunctionAnswersARefreshError) {
  EXPECT_EQ(Deliver({"POST", "/corvelsv_local/NoSuchCommand.do"}).error_code->typ, ToInt(ActionTypeMask::REFRESH));
}

TEST_F(FrameTest, ARetriedRegistrationGetsTheSameAccountEvenAfterARestart) {
  // Composed once and delivered twice: a retry is the same message, while Send further down
  // composes a new one.
  const Message message = Compose<RegistAccountDescriptor>();
  const std::string first = Deliver<RegistAccountResponse>(message).account_id;
  Restart();
  EXPECT_EQ(Deliver<RegistAccountResponse>(message).account_id, first);
  // The restarted server draws from the same seed again.
  EXPECT_NE(Send<RegistAccountDescriptor>().account_id, first);
  EXPECT_TRUE(server->accounts.Find(first));
}

TEST_F(FrameTest, ARefusedCallLeavesNoTrace) {
  Register();
  const std::string before = ToJson(Stored());
  PlayerInfo wanted = Stored().holdings.player;
  wanted.player_name = "新名字";
  wanted.favorite_chara_id = 999;
  // Name and favourite travel in one request, so a name written before the refusal would show in
  // the comparison.
  EXPECT_TRUE(IsRefused<PlayerInfoChangeDescriptor>({.playerInfo = wanted}));
  EXPECT_EQ(ToJson(Stored()), before);
}

TEST_F(FrameTest, TheSameSeedGivesTheSameAnswersInAFreshState) {
  const TemporaryFolder otherState;
  const Message message = Compose<RegistAccountDescriptor>();
  const std::string first = server->Answer(message).body;
  // In the old folder the message would count as a retry and get its stored account, whatever the
  // seed.
  options.stateFolder = otherState.Path();
  Restart();
  EXPECT_EQ(server->Answer(message).body, first);
}

TEST_F(FrameTest, ADamagedAccountFileStopsTheStart) {
  WriteFile(state / "accounts/1.json", "{\"identity\":");
  EXPECT_THROW(Restart(), Error);
}

TEST_F(FrameTest, TheAssetHostStaysInsideItsFolder) {
  options.contentFolder = state / "content";
  WriteFile(state / "content/server/assets/assets/a", "bundle");
  WriteFile(state / "content/server/secret", "secret");
  Restart();
  // The title shows the release folder, the last segment of the address.
  EXPECT_THAT(Send<GetUrlDescriptor>().asset_bundle_url, testing::EndsWith("/AssetBundles/r1"));
  // The part after "ja/" is looked up in content/server/assets: "assets/a" is assets/assets/a
  // there, and "../secret" would be the file beside it.
  const auto get = [&](const std::string& file) {
    return server->Answer({"GET", "/AssetBundles/r1/Android/1/ja/" + file});
  };
  EXPECT_EQ(BytesOf(get("assets/a")), "bundle");
  // Readers at the same time share the file; one changed meanwhile is read again for the next reader.
  const Reply reading = get("assets/a");
  EXPECT_EQ(get("assets/a").file, reading.file);
  const std::filesystem::path file = state / "content/server/assets/assets/a";
  WriteFile(file, "bundle 2");
  // Moves the time well past the old one, so that a coarse file clock can't hide the change.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  EXPECT_EQ(BytesOf(get("assets/a")), "bundle 2");
  EXPECT_EQ(BytesOf(reading), "bundle");
  // Replaced, or written over in place, with the same size and modification time, while a reader holds its copy.
  const Reply holding = get("assets/a");
  const auto time = std::filesystem::last_write_time(file);
  WriteFile(state / "content/server/assets/assets/b", "bundle 3");
  // Rename keeps the modification time and both texts have 8 bytes, so neither size nor time tells
  // the new file from the old.
  std::filesystem::last_write_time(state / "content/server/assets/assets/b", time);
  std::filesystem::rename(state / "content/server/assets/assets/b", file);
  EXPECT_EQ(BytesOf(get("assets/a")), "bundle 3");
  const Reply holdingAgain = get("assets/a");
  WriteFile(file, "bundle 4");
  std::filesystem::last_write_time(file, time);
  EXPECT_EQ(BytesOf(get("assets/a")), "bundle 4");
  EXPECT_EQ(BytesOf(holding), "bundle 2");
  EXPECT_EQ(BytesOf(holdingAgain), "bundle 3");
  EXPECT_EQ(server->Answer({"GET", "/AssetBundles/r0/Android/1/ja/assets/a"}).status, Reply::kNotFound);
  // A step out of the folder, a folder instead of a file, and a full path, which would replace the
  // folder when joined to it if it is absolute.
  for (const std::string& file : {std::string("../secret"), std::string("assets"), (state / "server_id").string()}) {
    EXPECT_EQ(get(file).status, Reply::kNotFound) << file;
  }
}

}  // namespace
}  // namespace sandbox
