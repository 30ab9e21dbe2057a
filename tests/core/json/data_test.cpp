#include "core/json/data.h"

#include <gmock/gmock.h>

#include "core/json/maker.h"
#include "core/json/reader.h"

namespace ORVFW::Common::Json {
namespace {

// A tree as compact text, with "?" for an Invalid value and "-" for none.
std::string Show(const Shared<Data>& data) {
  if (!data) return "-";
  std::vector<std::string> parts;
  switch (data->JsonType()) {
    case Type::Invalid:
      return "?";
    case Type::Array:
      return fmt::format("[{}]", fmt::join(Select(data->List(), &Show), ","));
    case Type::Dictionary:
      for (const auto& [name, member] : data->Dict()) parts.push_back(name + ":" + Show(member));
      return fmt::format("{{{}}}", fmt::join(parts, ","));
    default:
      return EnumName(data->JsonType()).front() + data->GetString();
  }
}

TEST(JsonMaker, ReadsItsLenientForms) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "-"},
      {" /* c */ // to the end", "-"},
      {"]", "-"},
      {"nullx", "?"},
      {"123 456", "I123"},
      {"\u00EF\u00BB\u00BF[1,]", "[I1]"},
      {R"({"a":1,"b":[true,null],"a":"x",})", "{a:Sx,b:[Btrue,?]}"},
      {R"(['A','','\n','葉'])", "[I65,I0,I10,I33865]"},
      {"[1.5e2,007,-0]", "[F150,I7,I0]"},
      {R"("\u00e9\/😀")", "Sé/😀"},
      {"// a\n/* b */ 1", "I1"},
  };
  for (const auto& [text, expected] : cases) {
    Maker maker;
    EXPECT_EQ(Show(maker.Make(text)), expected) << text;
    EXPECT_FALSE(maker.IsError()) << text;
  }
}

TEST(JsonMaker, FlagsFaultsOfShapeAndThrowsForUnreadableNumbersAndEscapes) {
  for (const std::string& text : std::vector<std::string>{"\uFEFF1", "+1", "/*a*//*b*/1", "/* open", "[1 2]", "[,1]",
                                                          "[1", "{'a':1}", R"({"a" 1})", R"("open)", R"("\x")",
                                                          R"("\u12")", R"('\'')", "tru", std::string(1'000'000, '[')}) {
    Maker maker;
    EXPECT_FALSE(maker.Make(text)) << text.substr(0, 20);
    EXPECT_TRUE(maker.IsError()) << text.substr(0, 20);
  }
  for (const char* text : {"1e5", "-", "1.2.3", "9223372036854775808", R"("\uD83D\uDE00")", R"("\u00zz")"}) {
    EXPECT_THROW(Maker().Make(text), Error) << text;
  }
}

TEST(JsonReader, SkipsAValueAndStopsAtTheEndOfAnOpenOne) {
  Reader reader(R"({"a":[1,{"b":2}]}, "next" [[1)");
  reader.SkipValue();
  EXPECT_EQ(reader.GetToken().String(), "next");
  reader.SkipValue();
  EXPECT_EQ(reader.GetToken().type, Token::Type::End);

  Reader faulty("[1, @]");
  faulty.SkipValue();
  EXPECT_TRUE(faulty.IsError());
}

TEST(JsonData, ContainersGrowAndScalarsConvert) {
  const auto data = MakeShared<Data>();
  (*data)["list"][2] = "TRUE";
  EXPECT_EQ(Show(data), "{list:[?,?,STRUE]}");
  EXPECT_TRUE((*data)["list"][2].Bool());
  EXPECT_THROW((*data)["list"][-1], std::out_of_range);
  EXPECT_THAT([&] { data->List(); }, testing::ThrowsMessage<Error>("Json Type Mismatch"));
  EXPECT_THROW(data->GetLong(), Error);
  EXPECT_EQ(data->Pickout("list")->Count(), 3);
  EXPECT_FALSE(data->Find("list"));

  EXPECT_EQ(data->SetLong(4294967297).Int(), 1);
  EXPECT_THROW(data->Dict(), Error);
  EXPECT_EQ(Data("1.5").GetLong(), 0);
  EXPECT_EQ(Data(" 1.5 ").GetDouble(), 1.5);
  EXPECT_EQ(Data(-2.9).GetLong(), -2);
  EXPECT_FALSE(Data::IsNullOrInvalid(Share(Data().SetNull())));
}

NAMED_ENUM(Size, Small, Large);

struct Product {
  std::string id;
  int price = 5;
  Size size = Size::Small;
  Shared<Product> gift;
  std::vector<Product> extras;
  RECORD(id, price, size, gift, extras);
};

TEST(JsonData, FillsRecordsByNameEvenFromJsonInsideAText) {
  const auto product = Data::ToObject<Product>(
      R"({"id":"a","size":"Large","other":1,"gift":"{\"price\":\"12\"}","extras":[{"price":"{}"},7]})");
  EXPECT_EQ(product->price, 5);
  EXPECT_EQ(product->size, Size::Large);
  EXPECT_EQ(product->gift->price, 12);
  EXPECT_THAT(Select(product->extras, &Product::price), testing::ElementsAre(0, 5));

  EXPECT_FALSE(Data::ToObject<Product>("null"));
  EXPECT_FALSE(Data::ToObject<Product>("{"));
  EXPECT_THROW(Data::ToObject<Product>("3"), Error);
  EXPECT_THROW(Data::ToObject<Product>(R"({"size":"Huge"})"), Error);
}

}  // namespace
}  // namespace ORVFW::Common::Json
