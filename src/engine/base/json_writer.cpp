/*
 * Walks a Value by its kind and appends JSON to a single string. Lists, maps and records write a
 * comma after each item and leave it to Close to settle the last one, while all text, member names
 * included, goes through WriteString for escaping. WriteJson and QuoteJson each use a fresh Writer
 * and move its text out.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/base/utf16.h"

namespace {

using Kind = Value::Kind;

bool IsPrintable(char16_t unit) { return unit >= ' ' && unit <= '~'; }

class Writer {
 public:
  void Write(Value value) {
    switch (value.GetKind()) {
      case Kind::kBool:
        return Put("{}", value.As<bool>());
      case Kind::kInteger:
        // Read as unsigned, since the upper half of that range would come out negative as a signed
        // number.
        return value.Is<std::uint64_t>() ? Put("{}", value.As<std::uint64_t>()) : Put("{}", value.GetInteger());
      case Kind::kFloat:
        return WriteFloating(value.As<float>());
      case Kind::kDouble:
        return WriteFloating(value.As<double>());
      case Kind::kString:
        return WriteString(value.As<std::string>());
      case Kind::kDateTime:
        if (dates == JsonDates::kIsoText) return WriteString(value.As<DateTime>().Format("yyyy-MM-ddTHH:mm:ss"));
        return Put("{}", value.As<DateTime>().ticks);
      case Kind::kFloats:
        return WriteList(value.Floats().size(), [&](std::size_t i) { WriteFloating(value.Floats()[i]); });
      case Kind::kList:
        return WriteList(value.Size(), [&](std::size_t i) { Write(value.Element(i)); });
      case Kind::kOptional:
        // An optional leaves no trace of its own: either null or the bare value inside it.
        return value.Size() == 0 ? Put("null") : Write(value.Element(0));
      case Kind::kMap:
        text += '{';
        value.ForEachEntry([this](Value key, Value entry) {
          // JSON allows only strings as member names, so an integer key 7 is written as "7".
          WriteMember(key.GetKind() == Kind::kString ? key.As<std::string>() : std::to_string(key.GetInteger()), entry);
        });
        return Close('}');
      case Kind::kRecord:
        text += '{';
        for (const FieldInfo& field : value.Fields()) WriteMember(field.name, value.Field(field));
        return Close('}');
      case Kind::kRef:
      case Kind::kAsset:
        Fail("{} cannot be written as JSON", TypeName(*value.Type().info));
    }
  }

  // A byte below 0x80 is a character of its own and never part of another, so only the runs of other bytes between
  // them go through UTF-16, each character, or each byte that begins none, as they would in the whole text.
  void WriteString(std::string_view string) {
    text += '"';
    for (std::size_t at = 0; at < string.size();) {
      if (IsAscii(string[at])) {
        WriteUnit(static_cast<char16_t>(string[at++]));
        continue;
      }
      const std::size_t from = at;
      while (at < string.size() && !IsAscii(string[at])) ++at;
      for (const char16_t unit : ToUtf16(string.substr(from, at - from))) WriteUnit(unit);
    }
    text += '"';
  }

  std::string text;
  JsonDates dates = JsonDates::kTicks;

 private:
  static bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

  void WriteUnit(char16_t unit) {
    // The two lists run in parallel: a newline is at index 4 of the first, and index 4 of the
    // second is n. They must keep the same order.
    constexpr std::u16string_view kEscaped = u"\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // Tested before IsPrintable, because the quote and the backslash are printable and would
    // otherwise go out unescaped.
    if (const std::size_t escape = kEscaped.find(unit); escape != std::u16string_view::npos) {
      text += '\\';
      text += kEscapeLetters[escape];
    } else if (IsPrintable(unit)) {
      text += static_cast<char>(unit);
    } else {
      text += "\\u";
      // Takes four bits at a time from the top, so there are always four digits: 0xE9 gives 00E9.
      for (int shift = 12; shift >= 0; shift -= 4) text += kDigits[(unit >> shift) & 0xFU];
    }
  }

  template <class... Args>
  void Put(fmt::format_string<Args...> format, Args&&... args) {
    fmt::format_to(std::back_inserter(text), format, std::forward<Args>(args)...);
  }

  template <class F>
  void WriteFloating(F number) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(number)) Fail("{} cannot be written as JSON", number);
    const std::string digits = ToUpper(fmt::to_string(number));
    text += digits;
    // Keeps the number recognisable as floating-point: 5 becomes 5.0, while 1E+20 already has its
    // exponent.
    if (digits.find_first_of(".E") == std::string::npos) text += ".0";
  }

  template <class WriteItem>
  void WriteList(std::size_t count, WriteItem writeItem) {
    text += '[';
    for (std::size_t i = 0; i < count; ++i) {
      writeItem(i);
      text += ',';
    }
    Close(']');
  }

  void WriteMember(std::string_view name, Value value) {
    WriteString(name);
    text += ':';
    Write(value);
    text += ',';
  }

  // Every item is followed by a comma; the bracket takes the place of the last.
  void Close(char bracket) {
    // An empty container ends in its opening bracket, so nothing is removed. A comma inside a text
    // cannot be mistaken for a separator, since a written text ends in a quote.
    if (text.back() == ',') text.pop_back();
    text += bracket;
  }
};

}  // namespace

std::string WriteJson(Value value, JsonDates dates) {
  Writer writer;
  writer.dates = dates;
  writer.Write(value);
  // A member is not moved by a plain return, so without std::move the whole text would be copied.
  return std::move(writer.text);
}

std::string QuoteJson(std::string_view text) {
  Writer writer;
  writer.WriteString(text);
  return std::move(writer.text);
}
