/*
 * Builds a Data tree by recursive descent: MakeValue turns one token into a value or hands an
 * opening bracket to MakeArray or MakeObject, which call it again for their contents. A null
 * pointer means no value and makes the enclosing containers fail as well. Text after the first
 * value is not read.
 */
#include "core/json/maker.h"

#include "core/json/reader.h"

namespace ORVFW::Common::Json {

Shared<Data> Maker::Make(std::string text) {
  isError_ = false;
  Reader reader(std::move(text));
  // Punctuation at the start is a token, though no value.
  if (reader.Take(',') || reader.Take(':')) return nullptr;
  Shared<Data> root = MakeValue(reader, reader.ReadToken(), 0);
  isError_ = reader.IsError();
  return root;
}

Shared<Data> Maker::MakeValue(Reader& reader, Token first, int depth) {
  switch (first.type) {
    case Token::Type::String:
      return MakeShared<Data>(std::move(first.stringValue));
    case Token::Type::Floating:
      return MakeShared<Data>(first.doubleValue);
    case Token::Type::Integer:
      return MakeShared<Data>(first.longValue);
    case Token::Type::Boolean:
      return MakeShared<Data>(first.boolValue);
    case Token::Type::Null:
      // An Invalid Data rather than a null pointer, which the containers would take for a failure.
      return MakeShared<Data>();
    case Token::Type::ArrayBegin:
    case Token::Type::ObjectBegin: {
      const auto make = first.type == Token::Type::ArrayBegin ? &MakeArray : &MakeObject;
      // The root has depth 0, so 256 nested containers pass and the next one is refused.
      Shared<Data> container = depth < kMaxDepth ? make(reader, depth + 1) : nullptr;
      // A text such as [1 2] consists of readable tokens, so the reader has not raised its flag
      // yet.
      if (!container) reader.Fault();
      return container;
    }
    default:
      return nullptr;
  }
}

Shared<Data> Maker::MakeArray(Reader& reader, int depth) {
  Shared<Data> array = Data::CreateArray();
  while (!reader.Take(']')) {
    Shared<Data> item = MakeValue(reader, reader.ReadToken(), depth);
    if (!item) return nullptr;
    array->Add(std::move(item));
    // A comma leads back to the test for the bracket, so [1,] gives one item, while [,] fails.
    if (!reader.Take(',')) return reader.Take(']') ? array : nullptr;
  }
  return array;
}

Shared<Data> Maker::MakeObject(Reader& reader, int depth) {
  Shared<Data> object = Data::CreateDictionary();
  while (!reader.Take('}')) {
    const Token name = reader.ReadToken();
    if (name.type != Token::Type::String || !reader.Take(':')) return nullptr;
    Shared<Data> member = MakeValue(reader, reader.ReadToken(), depth);
    if (!member) return nullptr;
    // A repeated name replaces the earlier member: {"a":1,"a":2} keeps 2.
    object->Add(name.stringValue, std::move(member));
    if (!reader.Take(',')) return reader.Take('}') ? object : nullptr;
  }
  return object;
}

}  // namespace ORVFW::Common::Json
