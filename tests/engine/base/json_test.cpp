/*
 * Tests the reflection that NAMED_ENUM and RECORD give to plain types, and the JSON reader, writer
 * and deep copy built on it. The sample records below cover a base with fields, optional and
 * shared members, enums and authored values such as colours and dates. Many checks go through text
 * and back, comparing the JSON of two values instead of the values themselves.
 */
#include "engine/base/json.h"

#include <gmock/gmock.h>

#include "engine/base/collections.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// GLAD and HAPPY are both 2 and WILD is 16, which leaves gaps: a repeated value, a negative one
// and numbers without a name can all be tried.
NAMED_ENUM(Mood, INVALID = -1, CALM = 1, GLAD, HAPPY = GLAD, WILD = 1 << 4);

struct Stack {
  int id = 0;
  // Not zero, so that a member missing from the JSON can be told from one read as 0.
  int count = 7;
  RECORD(id, count);
};

struct Header {
  std::int64_t _tm_ = 0;
  RECORD(_tm_);
};

struct Answer : Header {
  std::string name;
  double wait = 0;
  // The key in the JSON is "default", without the trailing underscore, while _tm_ keeps both of
  // its own.
  bool default_ = false;
  Mood mood = Mood::CALM;
  // Optional, so that an absent or null list stays apart from an empty one.
  std::optional<std::vector<Stack>> stacks;
  Shared<Stack> bonus;
  DERIVED_RECORD(Header, name, wait, default_, mood, stacks, bonus);
};

struct Authored {
  Vec3 place;
  Color tint;
  DateTime opens;
  std::array<int, 2> pair{};
  OrderedMap<Mood, std::vector<float>> curves;
  std::uint64_t mask = 0;
  RECORD(place, tint, opens, pair, curves, mask);
};

// What RECORD asserts: a list that leaves out a field, wherever it lies, does not make up the struct.
struct Three {
  int a;
  std::string b;
  int c;
};
static_assert(detail::MadeOf<Three, int, std::string, int>);
static_assert(!detail::MadeOf<Three, int, std::string> && !detail::MadeOf<Three, int, int>);

TEST(Enums, NamesGoBothWaysAndTheFirstOfARepeatedValueWins) {
  EXPECT_EQ(EnumName(Mood::HAPPY), "GLAD");
  EXPECT_EQ(ParseEnum<Mood>("HAPPY"), Mood::GLAD);
  EXPECT_EQ(ParseEnum<Mood>("WILD"), Mood::WILD);
  EXPECT_EQ(ParseEnum<Mood>("glad"), std::nullopt);
  EXPECT_EQ(fmt::format("{} {}", Mood::INVALID, Mood{9}), "INVALID 9");
  // The list follows the declaration, not the distinct values, so 2 appears twice, as GLAD and as
  // HAPPY.
  EXPECT_THAT(EnumValues<Mood>(), ElementsAre(Mood::INVALID, Mood::CALM, Mood::GLAD, Mood::HAPPY, Mood::WILD));
}

TEST(Enums, BitsAreSetClearedAndAskedForSeparately) {
  // 1 | 16 is 17. GLAD is 2 and shares no bit with it, while GLAD | CALM is 3 and shares the 1,
  // which is enough for HasAny. A mask of 0 has no bit to share.
  Mood bits = Mood::CALM | Mood::WILD;
  EXPECT_TRUE(HasAny(bits, Mood::WILD));
  EXPECT_TRUE(HasAny(bits, Mood::GLAD | Mood::CALM));
  EXPECT_FALSE(HasAny(bits, Mood::GLAD));
  EXPECT_FALSE(HasAny(bits, Mood{0}));
  bits &= ~Mood::CALM;
  EXPECT_EQ(bits, Mood::WILD);
  bits |= Mood::GLAD;
  EXPECT_EQ(ToInt(bits), (1 << 4) | 2);
  EXPECT_EQ(bits & Mood::GLAD, Mood::GLAD);
}

TEST(Json, WritesCompactAsciiWithBaseFieldsFirst) {
  // The number is 2^53 + 1, which a double cannot hold: passing through one would turn the last
  // digit into 2. The emoji lies beyond 16 bits and so is written as two escapes.
  const Answer answer{{9'007'199'254'740'993}, "葉\"\\\n\x7f😀", 2, true, Mood::WILD, std::vector<Stack>{{1, 2}}};
  EXPECT_EQ(ToJson(answer),
            R"({"_tm_":9007199254740993,"name":"\u8449\"\\\n\u007F\uD83D\uDE00","wait":2.0,"default":true,)"
            R"("mood":16,"stacks":[{"id":1,"count":2}],"bonus":null})");
  EXPECT_EQ(ToJson(FromJson<Answer>(ToJson(answer))), ToJson(answer));
  EXPECT_EQ(ToJson(std::vector{0.25, 1e30, -3.0}), "[0.25,1E+30,-3.0]");
}

TEST(Json, QuotesEveryCharacterAsciiAndEveryByteThatBeginsNoneAsTheReplacement) {
  // The entry of control characters gives its length, 4, because its first byte is zero and would
  // otherwise end the text at once.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", R"("")"},
      {"plain text 1/2", R"("plain text 1/2")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\t\r\n\b\f", R"("\t\r\n\b\f")"},
      {std::string("\x00\x01\x1f\x7f", 4), R"("\u0000\u0001\u001F\u007F")"},
      {"葉 and 😀", R"("\u8449 and \uD83D\uDE00")"},
      // A character cut short before a letter, at the end, and bytes that begin none.
      {"\xe8\x91"
       "a",
       R"("\uFFFD\uFFFDa")"},
      {"葉\xe8", R"("\u8449\uFFFD")"},
      {"\x80\x80葉\xc0\xaf", R"("\uFFFD\uFFFD\u8449\uFFFD\uFFFD")"},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(QuoteJson(text), quoted) << text;
}

TEST(Json, KeepsAbsentAndEmptyApartAndSkipsUnknownMembers) {
  // Names are matched by case, so "Stacks" is one more unknown member and is skipped.
  EXPECT_FALSE(FromJson<Answer>(R"({"Stacks":[],"other":{"a":[1]}})").stacks);
  EXPECT_FALSE(FromJson<Answer>(R"({"stacks":null,"name":null})").stacks);
  EXPECT_TRUE(FromJson<Answer>(R"({"stacks":[]})").stacks);
  EXPECT_EQ(FromJson<Answer>(R"({"bonus":{"id":3}})").bonus->count, 7);
  EXPECT_THROW(FromJson<Answer>(R"({"other":1})", UnknownKeys::kFail), Error);
}

TEST(Json, RefusesWhatDoesNotFitAndNamesTheField) {
  // The nesting sits in an unknown member, so even skipping must limit its depth and throw before
  // the stack runs out.
  const std::string deep = R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& text : std::vector<std::string>{
           "", "null", "[]", "{", deep, R"({"_tm_":1.5})", R"({"_tm_":"1"})", R"({"_tm_":null})", R"({"name":1})",
           R"({"mood":"SAD"})", R"({"_tm_":9223372036854775808})", R"({"stacks":{}})"}) {
    EXPECT_THROW(FromJson<Answer>(text), Error) << text.substr(0, 40);
  }
  // 4294967297 is 2^32 + 1, which would become 1 if it were cut to 32 bits.
  EXPECT_THAT([] { FromJson<Answer>(R"({"stacks":[{},{"id":4294967297}]})"); },
              ThrowsMessage<Error>(HasSubstr(".stacks[1].id: 4294967297 does not fit int")));
}

TEST(Json, ReadsAuthoredForms) {
  // The short pair leaves its second place at 0. Keys of curves may be names or numbers, so "1" is
  // CALM, and they keep the order of the text: WILD, 16, stays before CALM.
  const auto read = FromJson<Authored>(R"({"place":[1,2,3.5],"tint":"#f00","opens":"2026/1/2 03:04","pair":[5],
      "curves":{"WILD":[1],"1":[]},"mask":18446744073709551615})");
  EXPECT_EQ(read.place, Vec3(1, 2, 3.5));
  EXPECT_EQ(read.tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(read.opens, DateTime::Of(2026, 1, 2, 3, 4));
  EXPECT_THAT(read.pair, ElementsAre(5, 0));
  EXPECT_THAT(KeysOf(read.curves), ElementsAre(Mood::WILD, Mood::CALM));
  EXPECT_EQ(read.mask, UINT64_MAX);
  EXPECT_EQ(ToJson(FromJson<Authored>(ToJson(read))), ToJson(DeepCopy(read)));
  EXPECT_THROW(FromJson<Authored>(R"({"pair":[1,2,3]})"), Error);
}

TEST(Records, ADeepCopySharesNoRecord) {
  Answer original;
  original.bonus = Share(Stack{1, 2});
  const Answer copy = DeepCopy(original);
  original.bonus->count = 3;
  EXPECT_EQ(copy.bonus->count, 2);
}

}  // namespace
