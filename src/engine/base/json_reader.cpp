/*
 * Parses a JSON text into a tree and walks it alongside the target Value, whose kind decides how
 * each element is read. ReadJson strips the byte order mark, parses with a depth limit and starts
 * a Reader, whose Read calls itself through lists, maps, optionals and records. A value that does
 * not fit throws a Misfit, which gathers its path on the way out and becomes one Error in
 * ReadJson. Values stored before the misfit stay stored.
 */
#include <bit>

#include <simdjson.h>

#include "engine/base/json.h"

namespace {

using Element = simdjson::dom::element;
using Kind = Value::Kind;

// Deeper text is refused by the parser, which bounds the recursion below.
constexpr std::size_t kMaxDepth = 128;

// Thrown from the value that does not fit; each container on the way out puts its step in front of the path.
struct Misfit {
  // The reason is fixed where the misfit is thrown, while the path grows from the inside out:
  // ".item_id", then "[2].item_id", then ".items[2].item_id".
  std::string reason;
  std::string path;
};

[[noreturn]] void Refuse(Element element, Value into) {
  constexpr std::size_t kShownLength = 40;
  // A text may be a secret, and a container may hold one.
  const std::string shown = element.is_string()   ? "a text"
                            : element.is_object() ? "an object"
                            : element.is_array()  ? "this list"
                                                  : simdjson::minify(element).substr(0, kShownLength);
  throw Misfit{fmt::format("{} does not fit {}", shown, TypeName(*into.Type().info))};
}

// The parser's typed access does the checking: a double accepts a whole number, but an integer
// refuses a fraction and a bool refuses a number.
template <class T>
T Take(Element element, Value into) {
  T value{};
  if (element.get(value) != simdjson::SUCCESS) Refuse(element, into);
  return value;
}

// The parser's own count stops at 2^24 - 1.
std::size_t LengthOf(simdjson::dom::array array) {
  constexpr std::size_t kSaturated = 0xFFFFFF;
  // A count at the cap may stand for a longer array, so only then are the items counted one by
  // one.
  return array.size() < kSaturated ? array.size() : std::distance(array.begin(), array.end());
}

class Reader {
 public:
  Reader(UnknownKeys unknownKeys, const LinkReader& readLink) : unknownKeys_(unknownKeys), readLink_(readLink) {}

  // Null is handled kind by kind: it empties a text, list, map or optional, leaves a nested record
  // as it was, reaches the link reader as an empty link, and is refused by numbers, bools, dates
  // and vectors.
  void Read(Element element, Value into) const {
    switch (into.GetKind()) {
      case Kind::kInteger:
        return ReadInteger(element, into);
      case Kind::kBool:
        into.As<bool>() = Take<bool>(element, into);
        return;
      case Kind::kFloat:
        into.As<float>() = static_cast<float>(Take<double>(element, into));
        return;
      case Kind::kDouble:
        into.As<double>() = Take<double>(element, into);
        return;
      case Kind::kString:
        into.As<std::string>() = element.is_null() ? std::string_view() : Take<std::string_view>(element, into);
        return;
      case Kind::kDateTime:
        return ReadDateTime(element, into);
      case Kind::kFloats:
        return ReadFloats(element, into);
      case Kind::kList:
        return element.is_null() ? into.Resize(0) : ReadList(element, into);
      case Kind::kMap:
        return element.is_null() ? into.Resize(0) : ReadMap(element, into);
      case Kind::kOptional:
        // Emplace supplies the value inside the optional, which is then read by its own kind.
        return element.is_null() ? into.Resize(0) : Read(element, into.Emplace());
      case Kind::kRecord:
        if (!element.is_null()) ReadRecord(element, into);
        return;
      case Kind::kRef:
      case Kind::kAsset:
        // Without a link reader even null is refused here.
        if (!readLink_) Refuse(element, into);
        return readLink_(into, element.is_null() ? std::string_view() : Take<std::string_view>(element, into));
    }
  }

 private:
  // A signed 64-bit number is tried first, then a name for an enumeration, and last the upper half
  // of the unsigned range. The order matters, since the last case is reached only by numbers too
  // large for the first, or by values that Take then refuses.
  static void ReadInteger(Element element, Value into) {
    std::int64_t number = 0;
    if (element.get(number) == simdjson::SUCCESS) {
      if (!into.Fits(number)) Refuse(element, into);
    } else if (element.is_string() && into.Type().names) {
      const auto name = Take<std::string_view>(element, into);
      const auto named = into.Type().names().ValueOf(name);
      if (!named) throw Misfit{fmt::format("{} has no member {}", TypeName(*into.Type().info), name)};
      number = *named;
    } else if (into.Is<std::uint64_t>()) {
      // SetInteger is given a signed number, so the bits are carried over unchanged:
      // 18446744073709551615 travels as -1.
      number = std::bit_cast<std::int64_t>(Take<std::uint64_t>(element, into));
    } else {
      Refuse(element, into);
    }
    into.SetInteger(number);
  }

  static void ReadDateTime(Element element, Value into) {
    // Anything but a text must be a whole number of ticks, so null is refused by Take.
    const auto time = element.is_string() ? DateTime::Parse(Take<std::string_view>(element, into))
                                          : DateTime{Take<std::int64_t>(element, into)};
    if (!time) Refuse(element, into);
    into.As<DateTime>() = *time;
  }

  static void ReadFloats(Element element, Value into) {
    if (element.is_string() && into.Is<Color>()) {
      const auto color = Color::Parse(Take<std::string_view>(element, into));
      if (!color) Refuse(element, into);
      into.As<Color>() = *color;
      return;
    }
    const auto array = Take<simdjson::dom::array>(element, into);
    // The count must match exactly: a Vec3 takes three numbers, neither two nor four.
    if (array.size() != into.Floats().size()) Refuse(element, into);
    for (std::size_t i = 0; const Element item : array)
      into.Floats()[i++] = static_cast<float>(Take<double>(item, into));
  }

  void ReadList(Element element, Value into) const {
    const auto array = Take<simdjson::dom::array>(element, into);
    const std::size_t length = LengthOf(array);
    // Emptying first drops the old items. ReadRecord leaves fields without a member alone, so a
    // reused item would mix old values with new ones.
    into.Resize(0);
    into.Resize(length);
    // A target that cannot grow to the text's length stays shorter and is refused; one that stays
    // longer is accepted.
    if (into.Size() < length) Refuse(element, into);
    std::size_t index = 0;
    try {
      for (const Element item : array) {
        Read(item, into.Element(index));
        ++index;
      }
    } catch (Misfit& misfit) {
      misfit.path.insert(0, fmt::format("[{}]", index));
      // Rethrows the same Misfit, caught by reference, so the step just added is kept for the next
      // container.
      throw;
    }
  }

  void ReadMap(Element element, Value into) const {
    into.Resize(0);
    for (const auto [key, member] : Take<simdjson::dom::object>(element, into))
      ReadMember(key, member, into.Entry(key));
  }

  // A member that occurs twice is read twice into the same field, so for a plain value the last
  // one wins.
  void ReadRecord(Element element, Value into) const {
    const std::vector<FieldInfo>& fields = into.Fields();
    // Members mostly come in the order of the fields, so the search starts after the last match.
    std::size_t next = 0;
    for (const auto [key, member] : Take<simdjson::dom::object>(element, into)) {
      const FieldInfo* match = nullptr;
      // Each field is tried at most once per member. With fields a, b, c and a just matched, a
      // member c tries b, then c, and the next search wraps round to a. An unknown name goes full
      // circle and leaves the starting place unchanged.
      for (std::size_t tried = 0; tried < fields.size() && !match; ++tried) {
        if (fields[next].name == key) match = &fields[next];
        if (++next == fields.size()) next = 0;
      }
      if (match) {
        ReadMember(key, member, into.Field(*match));
      } else if (unknownKeys_ == UnknownKeys::kFail) {
        // Thrown outside ReadMember, so the path ends at the record and the unknown name stands in
        // the reason.
        throw Misfit{fmt::format("{} has no field {}", TypeName(*into.Type().info), key)};
      }
    }
  }

  void ReadMember(std::string_view key, Element member, Value into) const {
    try {
      Read(member, into);
    } catch (Misfit& misfit) {
      misfit.path.insert(0, fmt::format(".{}", key));
      throw;
    }
  }

  UnknownKeys unknownKeys_;
  // Held by reference, so a Reader must not outlive the call that was given the link reader.
  const LinkReader& readLink_;
};

}  // namespace

void ReadJson(std::string_view text, Value into, UnknownKeys unknownKeys, const LinkReader& readLink) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Tested after the mark is removed, so a text of nothing but the mark counts as empty too.
  if (text.empty()) Fail("not JSON: the text is empty");

  // The elements and the string views taken from them point into the parser, so it has to live
  // until reading is done.
  simdjson::dom::parser parser;
  Element root;
  // This call sets the depth limit, so it has to come before parse; the library's own default is
  // deeper.
  simdjson::error_code error = parser.allocate(text.size(), kMaxDepth);
  if (!error) error = parser.parse(text.data(), text.size()).get(root);
  if (error) Fail("not JSON: {}", simdjson::error_message(error));
  try {
    // Read passes over a null record, which suits a nested field; at the root it would let the
    // text "null" pass as a record with nothing in it.
    if (root.is_null() && into.GetKind() == Kind::kRecord) Refuse(root, into);
    Reader(unknownKeys, readLink).Read(root, into);
  } catch (const Misfit& misfit) {
    Fail("JSON{}: {}", misfit.path, misfit.reason);
  }
}
