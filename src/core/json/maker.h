// Maker: parses lenient JSON (see Reader) into a tree of Data.
#pragma once

#include <string>

#include "core/json/data.h"

namespace ORVFW::Common::Json {

class Reader;

class Maker {
 public:
  // Containers that lie deeper than this count as a fault, so that no text overflows the stack.
  static constexpr int kMaxDepth = 256;

  // The first value of the text; nothing when there is none, or after a fault.
  Shared<Data> Make(std::string text);
  bool IsError() const { return isError_; }

 private:
  // Each gives nothing when the text does not hold such a value here.
  static Shared<Data> MakeValue(Reader& reader, Token first, int depth);
  static Shared<Data> MakeArray(Reader& reader, int depth);
  static Shared<Data> MakeObject(Reader& reader, int depth);

  bool isError_ = false;
};

}  // namespace ORVFW::Common::Json
