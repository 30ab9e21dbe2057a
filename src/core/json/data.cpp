/*
 * Holds a JSON value as a kind plus one slot for each sort of content, and fills typed objects
 * from it. Container calls go through Assume, which checks the kind, while the setters go through
 * Become, which replaces it. Scalar readings pass through a Token. Convert follows the type of the
 * target, recursing through LoadFields for records and ending in ConvertScalar.
 */
#include "core/json/data.h"

#include "core/json/maker.h"

namespace ORVFW::Common::Json {

Shared<Data> Data::CreateFromJsonText(std::string text) { return Maker().Make(std::move(text)); }

Data::Members& Data::Dict() {
  Assume(Type::Dictionary);
  return dict_;
}

Data::Items& Data::List() {
  Assume(Type::Array);
  return list_;
}

Data& Data::operator[](const std::string& key) {
  Shared<Data>& member = Dict()[key];
  if (!member) member = MakeShared<Data>();
  return *member;
}

// Index 2 on a list of one item appends two Invalid items. A negative index appends nothing, and
// at() throws.
Data& Data::operator[](int index) {
  while (index >= ::Count(List())) list_.push_back(MakeShared<Data>());
  return *list_.at(index);
}

Shared<Data> Data::Find(const std::string& name) { return ValueOr(Dict(), name); }

Shared<Data> Data::Pickout(const std::string& name) {
  Shared<Data> member = Find(name);
  // Find has already run Assume, so dict_ can be used directly; the pointer it gave keeps the
  // member alive.
  dict_.erase(name);
  return member;
}

Data& Data::Add(const std::string& name, Shared<Data> value) {
  Dict()[name] = std::move(value);
  return *this;
}

Data& Data::Add(Shared<Data> value) {
  List().push_back(std::move(value));
  return *this;
}

Data& Data::SetString(std::string text) {
  stringValue_ = std::move(text);
  return Become(Type::String);
}

Data& Data::SetDouble(double number) {
  doubleValue_ = number;
  return Become(Type::Floating);
}

Data& Data::SetLong(std::int64_t number) {
  longValue_ = number;
  return Become(Type::Integer);
}

Data& Data::SetBool(bool flag) {
  boolValue_ = flag;
  return Become(Type::Boolean);
}

Data& Data::SetNull() { return Become(Type::Null); }

void Data::Assume(Type kind) {
  if (jsonType_ == Type::Invalid) jsonType_ = kind;
  if (jsonType_ != kind) FailTypeMismatch();
}

// Drops members and items, so a reference got from operator[] dangles unless something else shares
// that value. Old scalar slots stay filled, but Scalar looks only at the one for the current kind.
Data& Data::Become(Type kind) {
  jsonType_ = kind;
  dict_.clear();
  list_.clear();
  return *this;
}

Token Data::Scalar() const {
  switch (jsonType_) {
    case Type::Invalid:
      return {};
    case Type::Null:
      return {.type = Token::Type::Null};
    case Type::String:
      return {.type = Token::Type::String, .stringValue = stringValue_};
    case Type::Floating:
      return {.type = Token::Type::Floating, .doubleValue = doubleValue_};
    case Type::Integer:
      return {.type = Token::Type::Integer, .longValue = longValue_};
    case Type::Boolean:
      return {.type = Token::Type::Boolean, .boolValue = boolValue_};
    default:
      FailTypeMismatch();
  }
}

void Data::Convert(const Data& data, Value into, int depth) {
  // Stepping into an optional and parsing a text each cost a level too, so an optional record uses
  // two.
  if (depth > Maker::kMaxDepth) Fail("JSON nested too deeply");
  const Value::Kind kind = into.GetKind();
  const bool compound = kind == Value::Kind::kOptional || kind == Value::Kind::kList || kind == Value::Kind::kRecord;
  if (!compound) return ConvertScalar(data, into);

  // An optional scalar takes the text itself; a list, a record or an optional of either takes it
  // as JSON. The text "[1,2]" thus fills a list with two items.
  const bool holdsText = kind == Value::Kind::kOptional && into.Type().elementType().kind != Value::Kind::kList &&
                         into.Type().elementType().kind != Value::Kind::kRecord;
  if (data.jsonType_ == Type::String && !holdsText) {
    const Shared<Data> inner = CreateFromJsonText(data.stringValue_);
    return Convert(inner ? *inner : Data(), into, depth + 1);
  }
  if (kind == Value::Kind::kRecord) return LoadFields(data, into, depth);

  // Old content goes first, so an Invalid or Null value leaves the target empty.
  into.Resize(0);
  if (kind == Value::Kind::kList) {
    into.Resize(data.list_.size());
    for (std::size_t i = 0; i < std::min(data.list_.size(), into.Size()); ++i) {
      if (data.list_[i]) Convert(*data.list_[i], into.Element(i), depth + 1);
    }
    return;
  }
  const Value::Kind element = into.Type().elementType().kind;
  if (data.jsonType_ == Type::Invalid || data.jsonType_ == Type::Null) return;
  if (data.jsonType_ == Type::Array && element != Value::Kind::kList) return;
  // The number 5 throws for an optional record, though LoadFields would ignore it for a bare one.
  if (data.jsonType_ != Type::Dictionary && element == Value::Kind::kRecord) FailTypeMismatch();
  Convert(data, into.Emplace(), depth + 1);
}

void Data::ConvertScalar(const Data& data, Value into) {
  switch (into.GetKind()) {
    case Value::Kind::kString:
      // GetString would give the word "null" here.
      into.As<std::string>() = data.jsonType_ == Type::Null ? "" : data.GetString();
      return;
    case Value::Kind::kBool:
      into.As<bool>() = data.GetBool();
      return;
    case Value::Kind::kFloat:
      into.As<float>() = data.Float();
      return;
    case Value::Kind::kDouble:
      into.As<double>() = data.GetDouble();
      return;
    case Value::Kind::kInteger:
      // Text for a type with names must be one of them, so "3" fails unless an enumerator is
      // called that.
      if (data.jsonType_ != Type::String || !into.Type().names) return into.SetInteger(data.GetLong());
      if (const auto named = into.Type().names().ValueOf(data.stringValue_)) return into.SetInteger(*named);
      Fail("{} has no member {}", TypeName(*into.Type().info), data.stringValue_);
    default:
      FailTypeMismatch();
  }
}

// Members without a matching field are skipped, and fields without a member keep their value. A
// parsed null does overwrite: a number becomes 0, a string or list empty.
void Data::LoadFields(const Data& data, Value record, int depth) {
  for (const auto& [name, member] : data.dict_) {
    if (const auto field = record.FindField(name)) Convert(member ? *member : Data(), *field, depth + 1);
  }
}

}  // namespace ORVFW::Common::Json
