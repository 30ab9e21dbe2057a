// How each C++ type becomes a ValueType. Included by value.h only.
#pragma once

#include <deque>
#include <initializer_list>

namespace detail {

// Collects the names, places and types of one type's fields from its field list.
class FieldCollector {
 public:
  explicit FieldCollector(const void* object) : object_(static_cast<const char*>(object)) {}

  // For lists that must be complete: a field left out stops the compilation here. AddSome takes a
  // list without that check.
  template <class Base, class Self, class... Members>
  void AddAll(Self* self, std::string_view names, Members&... members) {
    if constexpr (std::is_void_v<Base>) {
      static_assert(MadeOf<Self, Members...>, "RECORD lists every field of a plain struct, in order");
    } else {
      static_assert(MadeOf<Self, Base, Members...>, "DERIVED_RECORD lists every field of a plain struct, in order");
    }
    AddSome<Base>(self, names, members...);
  }

  template <class Base, class Self, class... Members>
  void AddSome(Self* self, std::string_view names, Members&... members) {
    // The base's fields come first. They go into this same collector, so their offsets also count
    // from the start of the derived object.
    if constexpr (HasFields<Base>) self->Base::ListFields(*this);
    Add(names, {Value(&members, TypeOf<Members>())...});
  }

  // The names are views, so the text of the field list must live as long as this.
  std::vector<FieldInfo> fields;

 private:
  void Add(std::string_view names, std::initializer_list<Value> members);

  const char* object_;
};

template <class T>
const std::vector<FieldInfo>& FieldsOf(void* address) {
  // Built once, from the first object that asks. Only offsets are kept, so the list serves every
  // later object of the type, and that first one may go.
  static const std::vector<FieldInfo> fields = [](T& object) {
    FieldCollector collector(&object);
    if constexpr (HasFields<T>) {
      using Lister = std::remove_pointer_t<decltype(object.ListFields(collector))>;
      // Lister is the class whose field list was found. When T only inherits the list, it must add
      // no members, or they would be left out unnoticed.
      static_assert(std::is_same_v<Lister, T> || !std::is_aggregate_v<T> || MadeOf<T, Lister>,
                    "a record that adds fields to its base needs DERIVED_RECORD");
      object.ListFields(collector);
    }
    return std::move(collector.fields);
  }(*static_cast<T*>(address));
  return fields;
}

template <class T>
T& Cast(void* address) {
  return *static_cast<T*>(address);
}

// For values that are copied whole: Value::CopyFrom ends at this assignment, and refs and assets
// start from it too.
template <class T>
constexpr ValueType Plain(ValueType::Kind kind) {
  return {kind, sizeof(T), &typeid(T), [](void* to, const void* from) { Cast<T>(to) = *static_cast<const T*>(from); }};
}

// Has no `assign`, since CopyFrom goes through the fields instead.
template <class T>
constexpr ValueType RecordType() {
  return {.kind = ValueType::Kind::kRecord, .size = sizeof(T), .info = &typeid(T), .fields = &FieldsOf<T>};
}

// The element type is kept as a function and asked for only when needed, so a record may hold a
// list of its own type without an endless description.
template <class T, class Element>
constexpr ValueType Container(ValueType::Kind kind) {
  return {.kind = kind, .size = sizeof(T), .info = &typeid(T), .elementType = &TypeOf<Element>};
}

template <class T, class Element, std::size_t kCount>
constexpr ValueType FixedList() {
  ValueType type = Container<T, Element>(ValueType::Kind::kList);
  type.count = [](void*) { return kCount; };
  // The request is ignored, so code that has resized a list must ask for its size again before it
  // walks the elements.
  type.resize = [](void*, std::size_t) {};
  // Counts on the elements lying one after another from the very start of the object.
  type.element = [](void* list, std::size_t index) -> void* { return static_cast<Element*>(list) + index; };
  return type;
}

template <class T>
constexpr ValueType GrowingList() {
  ValueType type = Container<T, typename T::value_type>(ValueType::Kind::kList);
  type.count = [](void* list) { return Cast<T>(list).size(); };
  type.resize = [](void* list, std::size_t count) { Cast<T>(list).resize(count); };
  // Growing a vector may move its elements, so a Value of one must not be used after the next
  // resize.
  type.element = [](void* list, std::size_t index) -> void* { return &Cast<T>(list)[index]; };
  return type;
}

template <class T, class Element>
constexpr ValueType Optional() {
  ValueType type = Container<T, Element>(ValueType::Kind::kOptional);
  type.count = [](void* optional) -> std::size_t { return Cast<T>(optional) ? 1 : 0; };
  // The index plays no part. The optional must hold something, so test the count first.
  type.element = [](void* optional, std::size_t) -> void* { return &*Cast<T>(optional); };
  // Any count above 0 gives one new default element, even where one was held before;
  // Value::Emplace relies on this.
  type.resize = [](void* optional, std::size_t count) {
    if (count == 0) {
      Cast<T>(optional) = T();
    } else if constexpr (std::is_same_v<T, std::optional<Element>>) {
      Cast<T>(optional).emplace();
    } else {
      // A new record rather than a reset of the old one: other holders of the old one keep it
      // unchanged, which is what makes DeepCopy share nothing.
      Cast<T>(optional) = MakeShared<Element>();
    }
  };
  return type;
}

template <class T>
constexpr ValueType Map() {
  ValueType type = Container<T, typename T::mapped_type>(ValueType::Kind::kMap);
  type.count = [](void* map) { return Cast<T>(map).size(); };
  type.resize = [](void* map, std::size_t) { Cast<T>(map).clear(); };
  type.forEachEntry = [](void* map, const std::function<void(Value, Value)>& visit) {
    // Value::Of casts away the const of the key. A visitor may change the value, but must leave
    // the key alone, or the map could no longer find the entry.
    for (auto& entry : Cast<T>(map)) visit(Value::Of(entry.first), Value::Of(entry.second));
  };
  type.insert = [](void* map, const std::function<void(Value)>& fillKey) -> void* {
    // A key cannot be changed once it is in the map, so it is completed here first. An entry that
    // exists already is returned with its value kept.
    typename T::key_type key{};
    fillKey(Value::Of(key));
    return &Cast<T>(map)[key];
  };
  return type;
}

// The pointer is null and only selects an overload by its type. The narrower overloads below win
// over this one for vectors, arrays, optionals and handles.
template <class T>
constexpr ValueType Describe(T*) {
  using Kind = ValueType::Kind;
  // Tested before the integers, because bool is an integral type as well.
  if constexpr (std::is_same_v<T, bool>) {
    return Plain<T>(Kind::kBool);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    ValueType type = Plain<T>(Kind::kInteger);
    using Integer =
        typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    // std::is_signed is false for an enumeration itself, so its underlying type is asked.
    type.isSigned = std::is_signed_v<Integer>;
    if constexpr (NamedEnum<T>) type.names = []() -> const EnumTable& { return TableOfEnum(T{}); };
    return type;
  } else if constexpr (std::is_floating_point_v<T>) {
    return Plain<T>(std::is_same_v<T, float> ? Kind::kFloat : Kind::kDouble);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Plain<T>(Kind::kString);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return Plain<T>(Kind::kDateTime);
  } else if constexpr (std::is_same_v<T, Quat> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>) {
    // Value::Floats() spans the whole size of such a type, so it must consist of floats and
    // nothing else.
    return Plain<T>(Kind::kFloats);
  } else if constexpr (requires { typename T::mapped_type; }) {
    return Map<T>();
  } else {
    static_assert(HasFields<T>, "this type cannot be a field: give it a field list");
    return RecordType<T>();
  }
}

template <glm::length_t kLength, class Element>
constexpr ValueType Describe(glm::vec<kLength, Element>*) {
  using T = glm::vec<kLength, Element>;
  // Float vectors are one block of floats; a vector of three integers is a fixed list of three
  // elements.
  if constexpr (std::is_same_v<Element, float>) {
    return Plain<T>(ValueType::Kind::kFloats);
  } else {
    return FixedList<T, Element, kLength>();
  }
}

template <class Element, std::size_t kCount>
constexpr ValueType Describe(std::array<Element, kCount>*) {
  return FixedList<std::array<Element, kCount>, Element, kCount>();
}

template <class Element>
constexpr ValueType Describe(std::vector<Element>*) {
  static_assert(!std::is_same_v<Element, bool>, "std::vector<bool> has no addressable elements: use std::deque<bool>");
  return GrowingList<std::vector<Element>>();
}

template <class Element>
constexpr ValueType Describe(std::deque<Element>*) {
  return GrowingList<std::deque<Element>>();
}

template <class Element>
constexpr ValueType Describe(std::optional<Element>*) {
  return Optional<std::optional<Element>, Element>();
}

template <class Target>
constexpr ValueType Describe(Shared<Target>*) {
  using T = Shared<Target>;
  // Here the kinds of Shared part: an asset is copied as a handle to the same target, any other
  // record as an optional with content of its own.
  if constexpr (std::is_base_of_v<Asset, Target>) {
    ValueType type = Plain<T>(ValueType::Kind::kAsset);
    type.target = &typeid(Target);
    type.setAsset = [](void* handle, const Shared<Asset>& asset) {
      // An asset of another type leaves the handle empty and gives false; the former target is not
      // kept. Null clears the handle and gives true.
      return static_cast<bool>(Cast<T>(handle) = asset.As<Target>()) || !asset;
    };
    return type;
  } else {
    return Optional<T, Target>();
  }
}

template <class Target>
constexpr ValueType Describe(Ref<Target>*) {
  using T = Ref<Target>;
  ValueType type = Plain<T>(ValueType::Kind::kRef);
  type.target = &typeid(Target);
  type.getRef = [](void* ref) -> SceneObject* { return Cast<T>(ref).Get(); };
  type.setRef = [](void* ref, SceneObject* target) {
    // As with assets, a refused target clears the ref, while a null target clears it and counts as
    // success.
    return static_cast<bool>(Cast<T>(ref) = dynamic_cast<Target*>(target)) || !target;
  };
  return type;
}

}  // namespace detail

template <class T>
const ValueType& TypeOf() {
  // One constant for each type, so the pointer that a Value keeps to it stays valid for the whole
  // run.
  static constexpr ValueType type = detail::Describe(static_cast<T*>(nullptr));
  return type;
}
