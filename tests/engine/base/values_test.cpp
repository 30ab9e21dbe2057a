/*
 * Tests the small value helpers of the engine: dates, number rounding and patterns, UTF-16
 * positions, sorting, random sources, codecs, colours and files. The tests share no state of their
 * own, but the game and rules random sources are global, so the test that uses them seeds them
 * again before each comparison. Most cases sit on an edge, such as a limit of a type, a half, a
 * cut character or a damaged input.
 */
#include <gmock/gmock.h>

#include "engine/base/codecs.h"
#include "engine/base/collections.h"
#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/utf16.h"
#include "tests/support/temporary_folder.h"

namespace {

TEST(DateTime, KnowsTheCalendarFromTheYearOne) {
  const DateTime time = DateTime::Of(2024, 1, 31, 15, 4, 5) + TimeSpan::FromMilliseconds(67);
  // A tick is 100 nanoseconds, so the 67 milliseconds are the 670,000 at the end.
  EXPECT_EQ(time.ticks, 638'423'102'450'670'000);
  EXPECT_EQ(time.Weekday(), DayOfWeek::Wednesday);
  // M and d print without padding, hh turns 15 into 03, and the backslash makes the last d a plain
  // letter.
  EXPECT_EQ(time.Format("yyyy/MM/dd HH:mm:ss.fff M月d日 hh \\d"), "2024/01/31 15:04:05.067 1月31日 03 d");
  // February 2024 has no 31st, so the day is held to the last of the month, the 29th.
  EXPECT_EQ(time.AddMonths(1).Date(), DateTime::Of(2024, 2, 29));
  EXPECT_EQ(DateTime().Format("yyyy/MM/dd"), "0001/01/01");
  EXPECT_EQ(DateTime::Max().Format("yyyy/MM/dd HH:mm:ss"), "9999/12/31 23:59:59");
  for (const char* text : {"2023/2/29", "2023/13/1", "2023/1", "2023/1/1 7", "2023/1/1 24:00", "2023/1/1x", ""}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

TEST(Numbers, RoundAndSaturate) {
  // A half goes to the even neighbour, 2 and not 3. Values outside the type stop at its limit, and
  // NaN becomes 0.
  EXPECT_EQ(RoundToInt(2.5F), 2);
  EXPECT_EQ(RoundToInt(-3.5), -4);
  EXPECT_EQ(TruncateToInt(3e9F), INT32_MAX);
  EXPECT_EQ(FloorToInt<std::int64_t>(-1e30), INT64_MIN);
  EXPECT_EQ(CeilToInt(NAN), 0);
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* text : {"", "1.5", "1x", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  EXPECT_EQ(ParseFloat("nan"), std::nullopt);
}

TEST(Numbers, FollowPatterns) {
  // 2.675 is stored slightly below that value and still gives 2.68. 999.96 carries into a new
  // group of digits, and -0.04 loses its sign once it has rounded to zero.
  const std::tuple<double, const char*, const char*> cases[] = {{7, "0000", "0007"},
                                                                {-1234567, "#,0", "-1,234,567"},
                                                                {999.96, "#,0.0", "1,000.0"},
                                                                {2.675, "0.00", "2.68"},
                                                                {0.5, "#.#", ".5"},
                                                                {3, "##.##", "3"},
                                                                {0, "#", ""},
                                                                {-0.04, "0.0", "0.0"}};
  for (const auto& [number, pattern, expected] : cases) EXPECT_EQ(FormatNumber(number, pattern), expected);
  // Widened to a double, 0.35F is about 0.34999999, which would round to 0.3, so a float has to be
  // rounded as a float.
  EXPECT_EQ(FormatNumber(0.35F, "0.0"), "0.4");
  // This value has no positive counterpart in 64 bits, so its digits cannot be had by simply
  // negating it.
  EXPECT_EQ(FormatNumber(INT64_MIN, "#,0"), "-9,223,372,036,854,775,808");
}

TEST(Utf16, CountsCutsAndOrdersByUnits) {
  // The units are 1 for the letter, 1 for 葉 and 2 for the emoji. A cut that falls inside the emoji
  // drops the half: three units leave "a葉", and starting at unit 1 of "😀葉b" leaves only 葉.
  EXPECT_EQ(Utf16Length("a葉😀"), 4);
  EXPECT_EQ(Utf16Prefix("a葉😀", 3), "a葉");
  EXPECT_EQ(Utf16Substring("😀葉b", 1, 2), "葉");
  // The emoji begins with the unit 0xD83D, below the 0xFF01 of the mark, although its code point
  // is the higher one.
  EXPECT_LT(CompareUtf16("😀", "！"), 0);
  EXPECT_LT(CompareUtf16("葉", "葉子"), 0);
  EXPECT_EQ(FromUtf16(ToUtf16("😀\xff") + char16_t{0xD800}), "😀\uFFFD\uFFFD");
}

TEST(Collections, SortingIsStableAndSurvivesAnInconsistentOrder) {
  std::vector<std::string> words = {"bb", "a", "cc", "d", "aa", "eee", "f"};
  SortByDescending(words, &std::string::size);
  EXPECT_THAT(words, testing::ElementsAre("eee", "bb", "cc", "aa", "a", "d", "f"));
  const auto before = words;
  // An order that always says true breaks the contract of std::sort, which may then run out of
  // bounds. Here the result may have any order but must keep every element.
  StableSort(words, [](const std::string&, const std::string&) { return true; });
  EXPECT_THAT(words, testing::UnorderedElementsAreArray(before));
}

TEST(Random, IntegerRangesExcludeTheirTop) {
  SeededRandom random(5);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // An empty range gives its lower bound. The widest one below spans 2^32 - 1 values, more than an
  // int can count.
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

// Screens draw from the game's source as often as their frames ask; the rules' source goes on as seeded.
TEST(Random, TheRulesSourceIgnoresTheGamesDraws) {
  const auto rulesAfter = [](int gameDraws) {
    SeedGameRandom(11);
    for (int i = 0; i < gameDraws; ++i) GameRandom().Value();
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(RulesRandom().Range(0, 0x7fffffff));
    return drawn;
  };
  EXPECT_EQ(rulesAfter(0), rulesAfter(1000));
  SeedGameRandom(11);
  std::vector<int> game;
  for (int i = 0; i < 8; ++i) game.push_back(GameRandom().Range(0, 0x7fffffff));
  // The same seed gives the two sources different sequences.
  EXPECT_NE(game, rulesAfter(0));
}

TEST(Codecs, MatchKnownValuesAndRefuseDamage) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(std::string_view("\x00\x09\x0a\x7f\x80\xf0\xff", 7)), "00090a7f80f0ff");
  EXPECT_EQ(ToHex(""), "");
  // The first checksum is passed on as the start of the second, so the result is that of
  // "123456789" in one piece.
  EXPECT_EQ(Crc32Of("6789", Crc32Of("12345")), 0xCBF43926);
  EXPECT_EQ(ToBase64("leaf"), "bGVhZg==");
  EXPECT_EQ(FromBase64("bGVh\nZg=="), "leaf");
  for (const char* text : {"bGVhZg=", "bG=hZg==", "bGV*"}) EXPECT_EQ(FromBase64(text), std::nullopt) << text;

  const std::string plain(200'000, 'q');
  const std::string packed = Gzip(plain);
  EXPECT_EQ(Gunzip(packed), plain);
  // The second argument limits the unpacked size. One byte too few gives nothing at all, not a
  // shortened text.
  EXPECT_EQ(Gunzip(packed, plain.size() - 1), std::nullopt);
  EXPECT_EQ(Gunzip(packed.substr(0, packed.size() - 1)), std::nullopt);
}

TEST(Colors, ReadDigitsAndNames) {
  EXPECT_EQ(Color::Parse("#1f6f7880")->ToHex(), "1F6F7880");
  EXPECT_EQ(Color::Parse("Red"), Color::Parse("#f00"));
  for (const char* text : {"#12", "#12345g", "f00"}) EXPECT_EQ(Color::Parse(text), std::nullopt) << text;
}

TEST(Files, AWriteReplacesTheFileOrLeavesNothingBehind) {
  const TemporaryFolder folder;
  WriteFile(folder / "a/b", "old");
  // The new permissions must hold even though the file already existed without them.
  WriteFile(folder / "a/b", "new", {.ownerOnly = true});
  EXPECT_EQ(ReadFile(folder / "a/b"), "new");
  EXPECT_EQ(status(folder / "a/b").permissions(), std::filesystem::perms{0600});
  EXPECT_THROW(WriteFile(folder / "a", "onto a folder"), Error);
  // The two entries are the folder a and the file a/b, so the failed write has left no other file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2);
  EXPECT_EQ(ReadFile(folder / "a"), std::nullopt);
  // A file that is read to be kept, as a bundle, is held once: the text is no larger than the file.
  const std::string large((1 << 20) + 1, 'z');
  WriteFile(folder / "large", large);
  const std::optional<std::string> read = ReadFile(folder / "large");
  EXPECT_EQ(read, large);
  EXPECT_LT(read->capacity(), large.size() + (1 << 16));
  for (const char* name : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace
