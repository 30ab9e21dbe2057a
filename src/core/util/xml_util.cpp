/*
 * Converts reflected values to XML and back by walking the value and the element tree together.
 * WriteInto and ReadFrom recurse over the same kinds and must stay mirror images, or a written
 * document won't read back. ElementName supplies the root's name on both sides, so a document is
 * accepted only for the type name that it was written from.
 */
#include "core/util/xml_util.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/base/json.h"

namespace ORVFW::Common::XmlUtil {
namespace {

using Kind = Value::Kind;

// Template arguments are cut before the namespace, since they may hold colons too: "a::Box<b::C>"
// becomes "a::Box", then "Box". Without a colon, rfind gives npos, and adding 1 wraps to 0, which
// keeps the whole name.
std::string ElementName(const ValueType& type) {
  if (type.kind == Kind::kList) return "ArrayOf" + ElementName(type.elementType());
  if (type.kind == Kind::kOptional) return ElementName(type.elementType());
  if (type.kind != Kind::kRecord) return "Item";
  std::string name = TypeName(*type.info);
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

void WriteInto(pugi::xml_node element, Value value) {
  if (value.GetKind() == Kind::kRecord) {
    for (const FieldInfo& field : value.Fields()) {
      WriteInto(element.append_child(std::string(field.name).c_str()), value.Field(field));
    }
  } else if (value.GetKind() == Kind::kList) {
    const std::string name = ElementName(value.Type().elementType());
    for (std::size_t i = 0; i < value.Size(); ++i) WriteInto(element.append_child(name.c_str()), value.Element(i));
  } else if (value.GetKind() != Kind::kOptional) {
    // Strings go in as they are, because JSON would put quotes around them; the other scalars use
    // their JSON form.
    element.text() = (value.GetKind() == Kind::kString ? value.As<std::string>() : WriteJson(value)).c_str();
  } else if (value.Size() > 0) {
    // A filled optional adds no element of its own; its content goes straight into the field's
    // element.
    WriteInto(element, value.Element(0));
  } else {
    element.append_attribute("nil") = true;
  }
}

// Fields are matched by element name, so their order is free, unknown elements are skipped and a
// field without an element keeps its value.
void ReadFrom(pugi::xml_node element, Value value) {
  if (value.GetKind() == Kind::kRecord) {
    for (const pugi::xml_node child : element) {
      if (const auto field = value.FindField(child.name())) ReadFrom(child, *field);
    }
  } else if (value.GetKind() == Kind::kList) {
    // "*" selects child elements alone, so text and comments between the items don't count towards
    // the size. The items' names aren't checked.
    const pugi::xpath_node_set items = element.select_nodes("*");
    value.Resize(items.size());
    // The size is read again after Resize, so a list that didn't take the requested size is never
    // indexed past its end.
    for (std::size_t i = 0; i < std::min(items.size(), value.Size()); ++i) ReadFrom(items[i].node(), value.Element(i));
  } else if (value.GetKind() == Kind::kString) {
    value.As<std::string>() = element.text().get();
  } else if (value.GetKind() != Kind::kOptional) {
    ReadJson(element.text().get(), value);
  } else if (element.attribute("nil")) {
    // The attribute's presence decides, not its value.
    value.Resize(0);
  } else {
    ReadFrom(element, value.Emplace());
  }
}

}  // namespace

std::string Write(Value object) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  try {
    WriteInto(document.append_child(ElementName(object.Type()).c_str()), object);
  } catch (const Error&) {
    return "";
  }
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

bool Read(std::string_view xmlText, Value into) {
  pugi::xml_document document;
  // The whitespace flag keeps a text made only of spaces when it is an element's sole child, while
  // indentation between elements is still dropped.
  if (!document.load_buffer(xmlText.data(), xmlText.size(), pugi::parse_default | pugi::parse_ws_pcdata_single) ||
      document.document_element().name() != ElementName(into.Type())) {
    return false;
  }
  // An Error midway leaves the fields read so far changed in the target, so a caller should
  // discard it on false.
  try {
    ReadFrom(document.document_element(), into);
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace ORVFW::Common::XmlUtil
