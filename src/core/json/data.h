// Data: one value of the framework's JSON tree, which the text tables and the store's messages are read through.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "core/json/token.h"
#include "engine/base/collections.h"
#include "engine/base/shared.h"
#include "engine/base/value.h"

namespace ORVFW::Common::Json {

NAMED_ENUM(Type, Invalid = -1, Null, Dictionary, Array, String, Floating, Integer, Boolean);

// A container operation turns an Invalid value into that container, and throws "Json Type Mismatch" on any other kind.
// Members and items are shared: one value may stand under two keys.
class Data : public ScalarReadings<Data> {
 public:
  using Members = OrderedMap<std::string, Shared<Data>>;
  using Items = std::vector<Shared<Data>>;

  explicit Data(Type type = Type::Invalid) : jsonType_(type) {}
  Data(Members members) : jsonType_(Type::Dictionary), dict_(std::move(members)) {}
  Data(Items items) : jsonType_(Type::Array), list_(std::move(items)) {}
  Data(std::string text) { SetString(std::move(text)); }
  Data(const char* text) { SetString(text); }
  Data(double number) { SetDouble(number); }
  Data(bool flag) { SetBool(flag); }
  template <std::integral I>
  Data(I number) {
    SetLong(static_cast<std::int64_t>(number));
  }

  static Shared<Data> CreateDictionary() { return MakeShared<Data>(Type::Dictionary); }
  static Shared<Data> CreateArray() { return MakeShared<Data>(Type::Array); }
  static Shared<Data> CreateFromJsonText(std::string text);
  // A parsed null is Invalid; the kind Null, which only SetNull makes, is not.
  static bool IsNullOrInvalid(const Shared<Data>& value) { return !value || value->jsonType_ == Type::Invalid; }

  Type JsonType() const { return jsonType_; }
  int Count() const { return ::Count(dict_) + ::Count(list_); }
  int Length() const { return Count(); }

  Members& Dict();
  Items& List();
  // A missing member, and every item up to a missing one, is added as Invalid. Assign to it to replace its value.
  Data& operator[](const std::string& key);
  Data& operator[](int index);
  Shared<Data> Find(const std::string& name);
  // Removes the member and gives it.
  Shared<Data> Pickout(const std::string& name);
  Data& Add(const std::string& name, Shared<Data> value);
  Data& Add(Shared<Data> value);

  std::string GetString() const { return Scalar().GetString(); }
  double GetDouble() const { return Scalar().GetDouble(); }
  std::int64_t GetLong() const { return Scalar().GetLong(); }
  bool GetBool() const { return Scalar().GetBool(); }

  // These replace the kind, whatever it was.
  Data& SetString(std::string text);
  Data& SetDouble(double number);
  Data& SetLong(std::int64_t number);
  Data& SetBool(bool flag);
  Data& SetNull();

  // A record or list filled by field name; nothing for a missing, Invalid or Null value. Scalars convert into one
  // another, and a text may hold the JSON of a record. Throws for an enumerator that does not exist.
  template <class T>
  static Shared<T> ToObject(const Shared<Data>& data) {
    Shared<T> object;
    if (data) Convert(*data, Value::Of(object), 0);
    return object;
  }
  template <class T>
  static Shared<T> ToObject(std::string jsonText) {
    return ToObject<T>(CreateFromJsonText(std::move(jsonText)));
  }
  // Sets the fields that a Dictionary has members for; any other kind changes nothing.
  template <class T>
  static void Load(T& object, const Data& data) {
    LoadFields(data, Value::Of(object), 0);
  }

 private:
  void Assume(Type kind);
  Data& Become(Type kind);
  Token Scalar() const;
  static void Convert(const Data& data, Value into, int depth);
  static void ConvertScalar(const Data& data, Value into);
  static void LoadFields(const Data& data, Value record, int depth);

  Type jsonType_ = Type::Invalid;
  Members dict_;
  Items list_;
  std::string stringValue_;
  double doubleValue_ = 0;
  std::int64_t longValue_ = 0;
  bool boolValue_ = false;
};

}  // namespace ORVFW::Common::Json
