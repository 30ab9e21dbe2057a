// What a request may hold is what the game sends: a list beyond what a player can have, a field that no request has,
// a number beyond its field or a text that is no request are refused as the client's fault, and change nothing; what
// the store keeps of a long request is bounded.
#include <future>
#include <optional>

#include "net/protocol/gacha.h"
#include "net/protocol/home.h"
#include "net/protocol/player.h"
#include "net/protocol/purchase.h"
#include "net/protocol/quest.h"
#include "sandbox/frame/request_bounds.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// The flags from `first` on, one of each id.
std::vector<NewFlg> Flags(int count, int first = 1, int category = 1) {
  std::vector<NewFlg> flags;
  for (int id = first; id < first + count; ++id)
    flags.push_back({.any_id = id, .category = category, .new_mgmt_flg = 1});
  return flags;
}

class BoundsTest : public SandboxTest {
 protected:
  BoundsTest() { Register(); }

  // A request of the command whose JSON is `json`, signed as the client signs it.
  template <class Descriptor>
  Message Written(const std::string& json) {
    Message message = Compose<Descriptor>();
    const std::string& key = Descriptor::kEndpoint.key == Key::kAccount ? me.account_id : options.secrets.defaultKey;
    (Descriptor::kEndpoint.method == Method::kPost ? message.body : message.query) =
        "param=" + ORVFW::Http::Scramble(json, key, options.secrets.padding);
    return message;
  }

  int ErrorOf(const Message& message) {
    const Response answer = Deliver(message);
    return answer.IsError() ? answer.error_code->id : 0;
  }

  std::size_t MostFlags() {
    std::size_t rows = 0;
    Apply([&](Call& call) { rows = call.server.master.RowCount(); });
    return rows + 14 * 256;
  }

  std::string Base() {
    return fmt::format(R"("_tm_":{},"account":"{}","platform":0)", 1000 + ++written_, me.account_id);
  }

 private:
  int written_ = 0;
};

TEST_F(BoundsTest, TheFlagsAreBoundedByWhatAPlayerCanHoldAndMergedById) {
  const int most = static_cast<int>(MostFlags());
  const int kBadRequest = ToInt(ErrorId::kBadRequest);
  const struct {
    std::string_view name;
    std::vector<NewFlg> flags;
    int error;
  } cases[] = {
      {"more flags at once than a player can hold", Flags(most + 1), kBadRequest},
      {"a category that the game does not have", Flags(1, 1, 15), kBadRequest},
      {"the request for every category", Flags(1, 1, 0), kBadRequest},
      {"half of them", Flags(most / 2), 0},
      {"the same again, changed", Flags(most / 2), 0},
      {"the other half, and one more", Flags(most / 2 + 2, most / 2 + 1), kBadRequest},
      {"the other half", Flags(most - most / 2, most / 2 + 1), 0},
      {"one more", Flags(1, most + 1), kBadRequest},
  };
  for (const auto& [name, flags, error] : cases) {
    const std::size_t before = Stored().profile.flags.size();
    EXPECT_EQ(ErrorOf(Compose<NewFlgUpdateDescriptor>({.new_flg_list = flags})), error) << name;
    if (error != 0) EXPECT_EQ(Stored().profile.flags.size(), before) << name;
  }
  EXPECT_EQ(Stored().profile.flags.size(), static_cast<std::size_t>(most));
}

// Each of these, signed as the game signs its requests, is no request of the game's.
TEST_F(BoundsTest, ARequestThatTheGameWouldNotSendIsTheClientsFault) {
  const std::string kHuge(1 << 20, 'x');
  const struct {
    std::string_view name;
    Message message;
  } cases[] = {
      {"an unknown field of a megabyte",
       Written<HomeCheckDescriptor>(fmt::format(R"({{{},"extra":"{}"}})", Base(), kHuge))},
      {"an integer beyond its field",
       Written<GachaExecDescriptor>(fmt::format(R"({{{},"gacha_id":99999999999999,"gacha_type":1}})", Base()))},
      {"a fraction for an integer", Written<GachaExecDescriptor>(fmt::format(R"({{{},"gacha_id":1.5}})", Base()))},
      {"a text that is no JSON", Written<HomeCheckDescriptor>("not a request")},
      {"a list for a number",
       Written<HomeCheckDescriptor>(fmt::format(R"({{"_tm_":[1],"account":"{}"}})", me.account_id))},
  };
  const std::string before = ToJson(Stored());
  for (const auto& [name, message] : cases) EXPECT_EQ(ErrorOf(message), ToInt(ErrorId::kBadRequest)) << name;
  EXPECT_EQ(ToJson(Stored()), before);

  // A body changed on the way.
  Message changed = Compose<HomeCheckDescriptor>();
  changed.body[changed.body.size() / 2] = changed.body[changed.body.size() / 2] == '0' ? '1' : '0';
  EXPECT_EQ(ErrorOf(changed), ToInt(ErrorId::kBadRequest));
}

// A text longer than any of the game's is refused before the request is read, whatever field holds it; one as long as
// a store's receipt may be goes on to its command, which judges it.
TEST_F(BoundsTest, ATextLongerThanAnyOfTheGamesIsTheClientsFault) {
  constexpr std::size_t kLongest = std::size_t{256} << 10;
  const int kBadRequest = ToInt(ErrorId::kBadRequest);
  const auto receipt = [&](const std::string& text) {
    return ErrorOf(Written<PurchaseDescriptor>(fmt::format(R"({{{},"receipt":"{}"}})", Base(), text)));
  };
  EXPECT_EQ(receipt(std::string(kLongest + 1, 'x')), kBadRequest);
  EXPECT_NE(receipt(std::string(kLongest, 'x')), kBadRequest);
  EXPECT_NE(receipt(std::string(kLongest - 64, 'x') + R"(\"\\)" + std::string(60, 'y')), kBadRequest);
  // Escaped quotes end no text.
  std::string quotes;
  for (std::size_t k = 0; k <= kLongest / 2; ++k) quotes += R"(\")";
  EXPECT_EQ(receipt(quotes), kBadRequest);
  // Blanks between the fields are no field.
  EXPECT_EQ(ErrorOf(Written<HomeCheckDescriptor>(fmt::format(R"({{{}{}}})", std::string(2 * kLongest, ' '), Base()))),
            0);
  // Nor is a number, or a name, any longer.
  EXPECT_EQ(
      ErrorOf(Written<HomeCheckDescriptor>(fmt::format(R"({{{},"x":{}}})", Base(), std::string(kLongest + 1, '7')))),
      kBadRequest);
  EXPECT_EQ(
      ErrorOf(Written<HomeCheckDescriptor>(fmt::format(R"({{{},"{}":1}})", Base(), std::string(kLongest + 1, 'n')))),
      kBadRequest);
}

// What a request holds is told from its JSON in one pass, before it is read: each bound and the one just within it.
TEST(RequestBoundsTest, ARequestHoldsNoMoreThanTheGamesLargest) {
  const RequestBounds bounds{.items = 4, .values = 12};
  const auto text = [](std::size_t length) { return '"' + std::string(length, 'x') + '"'; };
  const auto number = [](std::size_t length) { return std::string(length, '7'); };
  const struct {
    std::string json;
    bool isBeyond;
  } cases[] = {
      {R"({"a":[1,2,3,4]})", false},
      {R"({"a":[1,2,3,4,5]})", true},
      // Items of a list nested in an item count for the inner list, and every value counts once.
      {R"({"a":[[1,2,3,4],[1,2]]})", false},
      {R"({"a":[{"b":1,"c":2},{"b":1},{},[]]})", false},
      {R"({"a":[1,2,3,4],"b":[1,2,3,4],"c":[1]})", true},
      // Names are no values; blanks and text that is no JSON are let through for the reader.
      {R"({ "a" : 1 , "b" : 2 , "c" : 3 , "d" : 4 , "e" : 5 , "f" : 6 , "g" : 7 , "h" : 8 , "i" : 9 , "j" : 10 })",
       false},
      {"not a request", false},
      {fmt::format(R"({{"a":{}}})", text(kLongestText)), false},
      {fmt::format(R"({{"a":{}}})", text(kLongestText + 1)), true},
      {fmt::format(R"({{"a":[{},{}]}})", text(kLongestText), text(kMostTextInAll - kLongestText)), false},
      {fmt::format(R"({{"a":[{},{},"x"]}})", text(kLongestText), text(kMostTextInAll - kLongestText)), true},
      // An escaped quote ends no text, and is counted.
      {fmt::format(R"({{"a":"{}\"{}"}})", std::string(kLongestText / 2, 'x'), std::string(kLongestText / 2, 'x')),
       true},
      {fmt::format(R"({{{}:1}})", text(kLongestName)), false},
      {fmt::format(R"({{{}:1}})", text(kLongestName + 1)), true},
      {fmt::format(R"({{"a":{},"b":[1,{}]}})", text(kLongestName + 1), text(kLongestName + 1)), false},
      {fmt::format(R"({{"a":{}}})", number(kLongestNumber)), false},
      {fmt::format(R"({{"a":{}}})", number(kLongestNumber + 1)), true},
  };
  for (const auto& [json, isBeyond] : cases) {
    EXPECT_EQ(HoldsMoreThanTheGame(json, bounds), isBeyond) << json.substr(0, 80);
  }
  const RequestBounds roomy{.items = 4, .values = 1000};
  EXPECT_FALSE(HoldsMoreThanTheGame(std::string(kDeepest, '[') + std::string(kDeepest, ']'), roomy));
  EXPECT_TRUE(HoldsMoreThanTheGame(std::string(kDeepest + 1, '[') + std::string(kDeepest + 1, ']'), roomy));
}

// The requests being read share the budget: two halves fit at once, a third waits until one is done, and a reading
// longer than the whole budget goes on alone.
TEST(RequestBoundsTest, ReadingsShareTheirBudget) {
  using std::chrono::seconds;
  ReadingBudget budget;
  constexpr std::size_t kHalf = ReadingBudget::kBytes / 2;
  const auto share = [&](std::size_t bytes) {
    return std::async(std::launch::async, [&budget, bytes] { const ReadingBudget::Share taken(budget, bytes); });
  };
  // Each share is let go before the futures that wait for it end, whatever a wait found.
  auto first = std::make_unique<ReadingBudget::Share>(budget, kHalf);
  auto second = std::make_unique<ReadingBudget::Share>(budget, kHalf);
  std::future<void> third = share(1);
  EXPECT_EQ(third.wait_for(seconds(1)), std::future_status::timeout) << "the budget is spent";
  second.reset();
  EXPECT_EQ(third.wait_for(seconds(10)), std::future_status::ready);
  std::future<void> whole = share(4 * ReadingBudget::kBytes);
  EXPECT_EQ(whole.wait_for(seconds(1)), std::future_status::timeout) << "a longer one waits to be alone";
  first.reset();
  EXPECT_EQ(whole.wait_for(seconds(10)), std::future_status::ready);
}

// A start names the helper's photos, one for each of her four pockets at most; the battle keeps what it names.
TEST_F(BoundsTest, AStartNamesNoMorePhotosThanAHelperHasPockets) {
  constexpr int kFirstQuest = 10010101;
  const struct {
    std::string_view name;
    std::vector<std::int64_t> photos;
    int error;
  } cases[] = {
      {"a photo for each pocket", {1, 2, 3, 4}, 0},
      {"one more than the pockets", {1, 2, 3, 4, 5}, ToInt(ErrorId::kBadRequest)},
      {"a hundred thousand", std::vector<std::int64_t>(100'000, 7), ToInt(ErrorId::kBadRequest)},
      {"none", {}, 0},
  };
  for (const auto& [name, photos, error] : cases) {
    const std::string before = ToJson(Stored());
    EXPECT_EQ(ErrorOf(Compose<QuestStartDescriptor>({.quest_id = kFirstQuest, .deck_id = 1, .photo_id_List = photos})),
              error)
        << name;
    if (error != 0) {
      EXPECT_EQ(ToJson(Stored()), before) << name;
    } else {
      EXPECT_EQ(Stored().quest.running_start.photo_id_List, photos) << name;
    }
  }
}

// A long request of the game's is kept by its digest, and its retry is still known.
TEST_F(BoundsTest, TheStoreKeepsALongRequestByItsDigest) {
  const Message update = Compose<NewFlgUpdateDescriptor>({.new_flg_list = Flags(2000)});
  ASSERT_GT(update.body.size(), std::size_t{100'000});
  ASSERT_EQ(ErrorOf(update), 0);
  const Database database(state / AccountStore::kFileName, Database::Access::kReadOnly);
  Statement kept = database.Prepare("SELECT length(request), json_extract(request, '$._tm_') FROM exchanges");
  ASSERT_TRUE(kept.Step());
  EXPECT_LT(kept.Integer(0), 200);
  EXPECT_GT(kept.Integer(1), 0);
  EXPECT_EQ(ErrorOf(update), 0);
  EXPECT_EQ(Stored().profile.flags.size(), 2000U);
}

}  // namespace
}  // namespace sandbox
