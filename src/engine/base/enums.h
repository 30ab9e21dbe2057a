// Enumerations that know the names of their members.
//
//   NAMED_ENUM(Rarity, INVALID = -1, STAR1 = 1, STAR2);   // in a namespace
//   MEMBER_ENUM(Mode, INVALID, PRESENT, HISTORY);         // in a class
//
// The list takes no trailing comma. Members may repeat a value; the first of them gives the value's name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

class EnumTable {
 public:
  struct Member {
    std::string_view name;
    std::int64_t value;
  };

  // Declaring one variable of this type for each member has the compiler work out the values:
  // `Slot A = 1, B, C = A;` notes 1, 2 and 1.
  struct Slot {
    Slot();
    Slot(std::int64_t value);
    Slot(const Slot& other) : Slot(other.value) {}
    operator std::int64_t() const { return value; }
    std::int64_t value;
  };

  EnumTable(std::string_view declaration, void (*declareSlots)());

  const std::vector<Member>& Members() const { return members_; }
  // Empty for a value that no member has.
  std::string_view NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view name) const;

 private:
  std::vector<Member> members_;
  std::unordered_map<std::string_view, std::int64_t> values_;
  std::unordered_map<std::int64_t, std::string_view> names_;
};

#define QUORREL_ENUM(linkage, Name, Underlying, ...)                                                  \
  enum class Name : Underlying { __VA_ARGS__ };                                                       \
  [[maybe_unused]] linkage const EnumTable& TableOfEnum(Name) {                                       \
    static const EnumTable table(#__VA_ARGS__, [] { [[maybe_unused]] EnumTable::Slot __VA_ARGS__; }); \
    return table;                                                                                     \
  }                                                                                                   \
  static_assert(true)

#define NAMED_ENUM(Name, ...) QUORREL_ENUM(inline, Name, int, __VA_ARGS__)
#define MEMBER_ENUM(Name, ...) QUORREL_ENUM(friend, Name, int, __VA_ARGS__)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { TableOfEnum(value); };

template <class E>
  requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToInt(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

template <NamedEnum E>
bool IsDefined(E value) {
  return !TableOfEnum(value).NameOf(ToInt(value)).empty();
}

// The member's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
  const std::string_view name = TableOfEnum(value).NameOf(ToInt(value));
  return name.empty() ? std::to_string(ToInt(value)) : std::string(name);
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = TableOfEnum(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : TableOfEnum(E{}).Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string>::format(EnumName(value), context);
  }
};

// For enumerations of bits.
template <NamedEnum E>
constexpr E operator|(E a, E b) {
  return static_cast<E>(ToInt(a) | ToInt(b));
}
template <NamedEnum E>
constexpr E operator&(E a, E b) {
  return static_cast<E>(ToInt(a) & ToInt(b));
}
template <NamedEnum E>
constexpr E operator~(E a) {
  return static_cast<E>(~ToInt(a));
}
template <NamedEnum E>
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}
template <NamedEnum E>
constexpr E& operator&=(E& a, E b) {
  return a = a & b;
}
template <NamedEnum E>
constexpr bool HasAny(E bits, E wanted) {
  return (ToInt(bits) & ToInt(wanted)) != 0;
}
