// XmlUtil: a record or a list as an XML document, with an element for each field. No failure reaches the caller.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/util/text_util.h"
#include "engine/base/value.h"

namespace ORVFW::Common::XmlUtil {

// Fields may be scalars, texts, date-times, vectors, records, lists and optionals. Empty or false on any failure.
std::string Write(Value object);
bool Read(std::string_view xmlText, Value into);

template <class T>
std::string ToXmlString(const T& exportObject) {
  return Write(Value::Of(exportObject));
}

template <class T>
void Export(const std::filesystem::path& xmlFilePath, const T& exportObject) {
  const std::string text = ToXmlString(exportObject);
  if (!text.empty()) TextUtil::WriteText(xmlFilePath, text, TextEncoding::Utf8WithoutMark());
}

template <class T>
std::optional<T> ImportFromString(std::string_view xmlText) {
  T object{};
  return Read(xmlText, Value::Of(object)) ? std::optional(std::move(object)) : std::nullopt;
}

template <class T>
std::optional<T> Import(const std::filesystem::path& xmlFilePath) {
  return ImportFromString<T>(TextUtil::ReadText(xmlFilePath));
}

}  // namespace ORVFW::Common::XmlUtil
