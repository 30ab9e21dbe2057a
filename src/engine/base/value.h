// Value: a field, or any part of one, reached without knowing its C++ type. Readers and writers are written once
// against it, and each record costs the compiler only its list of fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/asset.h"
#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/enums.h"
#include "engine/base/geometry.h"
#include "engine/base/record.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"

class Value;
struct FieldInfo;

// A Tracked object that a Ref field may point at: a node or a component.
class SceneObject : public Tracked {
 public:
  virtual ~SceneObject() = default;
};

// What can be done with one C++ type. Only the operations of its kind are set.
struct ValueType {
  enum class Kind : std::uint8_t {
    kBool,
    kInteger,  // Also enumerations, which may have `names`.
    kFloat,
    kDouble,
    kString,
    kDateTime,
    kFloats,    // Vec2, Vec3, Vec4, Quat (x, y, z, w), Color and Rect.
    kList,      // std::vector, and with a fixed size std::array and the integer vectors.
    kMap,       // With text, integer or enumeration keys.
    kOptional,  // std::optional, and Shared of a record.
    kRecord,
    kRef,
    kAsset,
  };

  Kind kind;
  std::size_t size;
  const std::type_info* info;
  void (*assign)(void* to, const void* from);
  bool isSigned = false;
  const EnumTable& (*names)() = nullptr;
  const std::vector<FieldInfo>& (*fields)(void* record) = nullptr;

  // Lists, maps and optionals. `resize` leaves a fixed-size list as it is; a map can only be resized to 0.
  const ValueType& (*elementType)() = nullptr;
  std::size_t (*count)(void* container) = nullptr;
  void (*resize)(void* container, std::size_t count) = nullptr;
  void* (*element)(void* container, std::size_t index) = nullptr;
  void (*forEachEntry)(void* map, const std::function<void(Value key, Value value)>& visit) = nullptr;
  void* (*insert)(void* map, const std::function<void(Value key)>& fillKey) = nullptr;

  // Refs and assets. The setters refuse a target of another type than `target`.
  const std::type_info* target = nullptr;
  SceneObject* (*getRef)(void* ref) = nullptr;
  bool (*setRef)(void* ref, SceneObject* target) = nullptr;
  bool (*setAsset)(void* handle, const Shared<Asset>& asset) = nullptr;
};

struct FieldInfo {
  std::string_view name;
  std::ptrdiff_t offset;
  const ValueType* type;
};

template <class T>
const ValueType& TypeOf();

// Points into an object that must outlive it. Calling an operation of another kind is a programming error.
class Value {
 public:
  using Kind = ValueType::Kind;

  Value(void* address, const ValueType& type) : address_(address), type_(&type) {}
  template <class T>
  static Value Of(T& object) {
    return {const_cast<std::remove_const_t<T>*>(&object), TypeOf<std::remove_const_t<T>>()};
  }

  Kind GetKind() const { return type_->kind; }
  const ValueType& Type() const { return *type_; }
  void* Address() const { return address_; }

  template <class T>
  bool Is() const {
    return *type_->info == typeid(T);
  }
  template <class T>
  T& As() const {
    return *static_cast<T*>(address_);
  }

  // An unsigned 64-bit integer keeps its bit pattern.
  std::int64_t GetInteger() const;
  // Keeps the low bits of a number that does not fit.
  void SetInteger(std::int64_t number) const;
  bool Fits(std::int64_t number) const;
  std::span<float> Floats() const { return {static_cast<float*>(address_), type_->size / sizeof(float)}; }

  // An optional is a list of at most one element.
  std::size_t Size() const { return type_->count(address_); }
  void Resize(std::size_t count) const { type_->resize(address_, count); }
  Value Element(std::size_t index) const { return {type_->element(address_, index), type_->elementType()}; }
  // Replaces the content of an optional by a new default value.
  Value Emplace() const;

  void ForEachEntry(const std::function<void(Value key, Value value)>& visit) const {
    type_->forEachEntry(address_, visit);
  }
  // The entry under a key that is given as text, added if need be. Throws when the text is no such key.
  Value Entry(std::string_view key) const;

  const std::vector<FieldInfo>& Fields() const { return type_->fields(address_); }
  Value Field(const FieldInfo& field) const { return {static_cast<char*>(address_) + field.offset, *field.type}; }
  std::optional<Value> FindField(std::string_view name) const;

  SceneObject* GetRef() const { return type_->getRef(address_); }
  bool SetRef(SceneObject* target) const { return type_->setRef(address_, target); }
  bool SetAsset(const Shared<Asset>& asset) const { return type_->setAsset(address_, asset); }

  // Copies a value of the same type, field by field for a record. Shared records inside it are copied too; refs and
  // assets keep pointing at their targets.
  void CopyFrom(Value source) const;

 private:
  void* address_;
  const ValueType* type_;
};

// A copy of a record that shares no Shared record with the original.
template <class T>
T DeepCopy(const T& original) {
  T copy{};
  Value::Of(copy).CopyFrom(Value::Of(original));
  return copy;
}

#include "engine/base/value_types.h"
