/*
 * Draws random capital letters from an engine that each thread seeds once, and maps a byte to the
 * character that displays it.
 */
#include "Modules/Foundation/Utilities/small_utilities.h"

#include <random>

namespace HX::Foundation::Utilities::StringHelper {

std::string GenerateRadomString(int count) {
  struct Generator {
    std::mt19937 engine{std::random_device()()};
  };
  std::uniform_int_distribution<int> letter('A', 'Z');
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>(letter(ThreadSingletonBase<Generator>::Instance().engine));
  return text;
}

char32_t GetAsciiSymbol(std::uint8_t val) {
  constexpr std::u32string_view kFrom128 = U"€.‚ƒ„…†‡ˆ‰Š‹Œ.Ž..‘’“”•–—˜™š›œ.žŸ";
  constexpr int kDelete = 127;
  constexpr int kSoftHyphen = 173;
  if (val < ' ' || val == kDelete || val == kSoftHyphen) return U'.';
  // Below 128 the subtraction wraps to a huge index, so 65 comes back as 'A'. 128 gives the euro
  // sign, and from 160 on the index is past the table.
  const std::size_t index = val - std::size_t{128};
  return index < kFrom128.size() ? kFrom128[index] : val;
}

}  // namespace HX::Foundation::Utilities::StringHelper
