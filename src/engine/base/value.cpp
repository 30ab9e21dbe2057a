/*
 * Carries out the operations of Value through the function table in its ValueType. Integers of
 * every width pass through a 64-bit number and its low bytes. Copying descends through records,
 * lists, optionals and maps until it reaches a kind with a plain assignment, and
 * FieldCollector::Add supplies the offsets by which records are walked.
 */
#include "engine/base/value.h"

#include <bit>
#include <cstring>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace {

constexpr int kBitsPerByte = 8;

// The number that the low `size` bytes of `bits` stand for.
std::int64_t Narrowed(std::uint64_t bits, const ValueType& type) {
  // Shifting up and back down drops the unused high bytes and extends the sign: for the single
  // byte 0xFF the shift is 56, giving -1 when signed and 255 when not.
  const auto spare = static_cast<int>(sizeof bits - type.size) * kBitsPerByte;
  bits <<= spare;
  return type.isSigned ? static_cast<std::int64_t>(bits) >> spare : static_cast<std::int64_t>(bits >> spare);
}

void SetKey(Value key, std::string_view text) {
  if (key.GetKind() == Value::Kind::kString) {
    key.As<std::string>() = text;
    return;
  }
  auto number = key.Type().names ? key.Type().names().ValueOf(text) : std::nullopt;
  if (!number) number = ParseLong(text);
  if (!number || !key.Fits(*number)) Fail("\"{}\" is no {}", text, TypeName(*key.Type().info));
  key.SetInteger(*number);
}

}  // namespace

static_assert(std::endian::native == std::endian::little, "integers are reached through their low bytes");

std::int64_t Value::GetInteger() const {
  std::uint64_t bits = 0;
  std::memcpy(&bits, address_, type_->size);
  return Narrowed(bits, *type_);
}

void Value::SetInteger(std::int64_t number) const {
  if (type_->size == sizeof(std::int32_t)) {
    std::memcpy(address_, &number, sizeof(std::int32_t));  // By far the commonest, and a plain store.
  } else {
    std::memcpy(address_, &number, type_->size);
  }
}

bool Value::Fits(std::int64_t number) const {
  // 300 in one unsigned byte comes back as 44 and is refused. The sign test matters for unsigned
  // 64-bit types, where -1 would come back unchanged.
  return (type_->isSigned || number >= 0) && Narrowed(number, *type_) == number;
}

Value Value::Emplace() const {
  Resize(1);
  return Element(0);
}

Value Value::Entry(std::string_view key) const {
  // The key is filled before the map is touched, so text that is refused adds no entry.
  return {type_->insert(address_, [key](Value slot) { SetKey(slot, key); }), type_->elementType()};
}

std::optional<Value> Value::FindField(std::string_view name) const {
  for (const FieldInfo& field : Fields()) {
    if (field.name == name) return Field(field);
  }
  return std::nullopt;
}

void Value::CopyFrom(Value source) const {
  // Without this, a map would be emptied before it is read as the source.
  if (source.address_ == address_) return;
  switch (GetKind()) {
    case Kind::kRecord:
      for (const FieldInfo& field : Fields()) Field(field).CopyFrom(source.Field(field));
      break;
    case Kind::kList:
    case Kind::kOptional:
      Resize(source.Size());
      for (std::size_t i = 0, count = Size(); i < count; ++i) Element(i).CopyFrom(source.Element(i));
      break;
    case Kind::kMap:
      Resize(0);
      source.ForEachEntry([this](Value key, Value entry) {
        void* slot = type_->insert(address_, [key](Value newKey) { newKey.CopyFrom(key); });
        Value(slot, entry.Type()).CopyFrom(entry);
      });
      break;
    default:
      type_->assign(address_, source.address_);
  }
}

void detail::FieldCollector::Add(std::string_view names, std::initializer_list<Value> members) {
  const std::vector<std::string_view> listed = SplitViews(names, ",");
  for (std::size_t i = 0; const Value& member : members) {
    std::string_view name = Trim(listed.at(i++));
    // A member `speed_` is listed as `speed`, while `_x_` keeps its name.
    if (name.ends_with('_') && !name.starts_with('_')) name.remove_suffix(1);
    fields.push_back({name, static_cast<const char*>(member.Address()) - object_, &member.Type()});
  }
}
