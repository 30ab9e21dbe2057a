/*
 * Evaluates a formula while reading it, by recursive descent. Sum, Product, Power and Atom each
 * call the next, tighter level, and Atom returns to Sum for brackets. They share `rest`, the text
 * still unread, which must be used up at the end.
 */
#include "tools/pack/master/formula.h"

#include <cctype>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace {

struct Parser {
  double Whole() {
    const double value = Sum();
    if (!Trim(rest).empty()) Refuse("an operator");
    // Only the final value is checked, so this is where "1/0" is refused.
    if (!std::isfinite(value)) place.Fail("\"{}\" gives no number", text);
    return value;
  }

  double Sum() {
    // Works from left to right: 10 - 3 - 2 is 5.
    for (double value = Product();;) {
      if (Take('+'))
        value += Product();
      else if (Take('-'))
        value -= Product();
      else
        return value;
    }
  }

  double Product() {
    for (double value = Power();;) {
      if (Take('*'))
        value *= Power();
      else if (Take('/'))
        value /= Power();
      else if (Take('%'))
        value = std::fmod(value, Power());
      else
        return value;
    }
  }

  double Power() {
    // The sign binds more loosely than the power, so -2^2 is -4, and 2^-1 is 0.5. Powers group
    // from the right: 2^3^2 is 2^9 = 512.
    if (Take('-')) return -Power();
    const double base = Atom();
    return Take('^') ? std::pow(base, Power()) : base;
  }

  double Atom() {
    // Take trims spaces even when it finds no bracket, so the word below starts at the front of
    // `rest`.
    if (Take('(')) return Closed(Sum());
    const auto end = std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '.'; });
    const std::string_view word(rest.begin(), end);
    if (word.empty()) Refuse("a number or a name");
    rest.remove_prefix(word.size());
    // A word that does not start with a letter must be a number as a whole, so "2x" fails.
    if (!std::isalpha(static_cast<unsigned char>(word[0]))) {
      const auto number = ParseDouble(word);
      if (!number) place.Fail("\"{}\" is no number", word);
      return *number;
    }
    return Take('(') ? Closed(Call(word)) : valueOf(word);
  }

  double Call(std::string_view function) {
    const double first = Sum();
    if (function == "floor") return std::floor(first);
    if (function != "min" && function != "max") place.Fail("\"{}\" is none of min, max, floor", function);
    // min and max take exactly two values; a third fails at the closing bracket.
    if (!Take(',')) Refuse("a comma");
    return function == "min" ? std::min(first, Sum()) : std::max(first, Sum());
  }

  double Closed(double value) {
    if (!Take(')')) Refuse("a closing bracket");
    return value;
  }

  bool Take(char sign) {
    rest = Trim(rest);
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(1);
    return true;
  }

  [[noreturn]] void Refuse(std::string_view wanted) const {
    place.Fail("\"{}\" needs {} at \"{}\"", text, wanted, rest);
  }

  std::string_view text;
  const Yaml& place;
  const std::function<double(std::string_view)>& valueOf;
  // Starts as a copy of `text`, which therefore has to be declared first.
  std::string_view rest = text;
};

}  // namespace

double EvaluateFormula(std::string_view text, const Yaml& place,
                       const std::function<double(std::string_view)>& valueOf) {
  return Parser{text, place, valueOf}.Whole();
}
