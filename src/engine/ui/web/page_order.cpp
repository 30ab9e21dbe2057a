/*
 * Packs fields into an order and reads them back, each as its length, lowest byte first, and then
 * its bytes. Nothing marks a field's kind, so the reader has to ask for them in the order they
 * were added. Numbers travel as decimal text.
 */
#include "engine/ui/web/page_order.h"

#include <charconv>

#include "engine/base/error.h"

namespace ui {

void PageOrderWriter::Add(std::string_view bytes) {
  std::string& header = owned_.emplace_back(kFieldHeader, '\0');
  for (std::size_t i = 0; i < kFieldHeader; ++i) header[i] = static_cast<char>((bytes.size() >> (8 * i)) & 0xFF);
  pieces_.push_back(header);
  pieces_.push_back(bytes);
  size_ += FieldSize(bytes.size());
}

void PageOrderWriter::AddNumber(std::int64_t number) { Add(owned_.emplace_back(std::to_string(number))); }

std::string_view PageOrderReader::Next() {
  if (bytes_.size() < kFieldHeader) Fail("an order that ends inside a field's length");
  std::uint64_t length = 0;
  // Without the unsigned cast, a byte of 0x80 or more could widen as negative and set all the
  // higher bits.
  for (std::size_t i = 0; i < kFieldHeader; ++i)
    length |= std::uint64_t{static_cast<unsigned char>(bytes_[i])} << (8 * i);
  bytes_.remove_prefix(kFieldHeader);
  if (length > bytes_.size()) Fail("an order whose field of {} bytes runs past its end", length);
  const std::string_view field = bytes_.substr(0, length);
  bytes_.remove_prefix(length);
  return field;
}

std::int64_t PageOrderReader::Number(std::int64_t least, std::int64_t most) {
  const std::string_view field = Next();
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
  // Empty and overflowing text set `error`, while "12x" stops short of the field's end; both
  // limits are themselves allowed.
  if (error != std::errc() || end != field.data() + field.size() || number < least || number > most) {
    Fail("an order's number that is not one from {} to {}", least, most);
  }
  return number;
}

}  // namespace ui
