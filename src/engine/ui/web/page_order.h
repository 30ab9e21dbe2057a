// PageOrder: what crosses between the game and a page's process as plain bytes, a field after another, each its length
// in eight bytes and the bytes as they are: nothing is escaped, so that an order is as long as what it carries.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Of one field's length.
inline constexpr std::size_t kFieldHeader = 8;

// The pieces of an order, which the large fields only view: whoever writes one keeps what they name until it is sent.
class PageOrderWriter {
 public:
  // Viewed, not copied.
  void Add(std::string_view bytes);
  void AddNumber(std::int64_t number);

  const std::vector<std::string_view>& Pieces() const { return pieces_; }
  std::size_t Size() const { return size_; }

 private:
  // The headers and numbers, which stay where they are as more are added.
  std::deque<std::string> owned_;
  std::vector<std::string_view> pieces_;
  std::size_t size_ = 0;
};

// Reads an order's fields in their order. A field past the end of the bytes, or a number that is not one within its
// bounds, throws Error.
class PageOrderReader {
 public:
  explicit PageOrderReader(std::string_view bytes) : bytes_(bytes) {}

  std::string_view Next();
  std::int64_t Number(std::int64_t least, std::int64_t most);
  bool IsAtEnd() const { return bytes_.empty(); }

 private:
  std::string_view bytes_;
};

// Of a field of `bytes` once written.
constexpr std::size_t FieldSize(std::size_t bytes) { return kFieldHeader + bytes; }

}  // namespace ui
