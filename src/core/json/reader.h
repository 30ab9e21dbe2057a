// Reader: a pull tokenizer for JSON with comments, trailing commas and character literals.
#pragma once

#include <string>
#include <string_view>

#include "core/json/token.h"
#include "core/log/verbose.h"

namespace ORVFW::Common::Json {

struct Verbose : Common::Verbose<Verbose> {};

// A fault of shape sets the error flag; a number or \u escape that does not read throws.
class Reader {
 public:
  explicit Reader(std::string text);

  // Steps over commas and colons as over blanks.
  Token GetToken();
  // Skips one value, a container with all that is in it, but stops at the end of the text or at a fault.
  void SkipValue();
  bool IsError() const { return isError_; }

 private:
  friend class Maker;

  // Skips blanks and comments, and tells whether a token follows.
  bool FindToken();
  // Takes the next token when it is this one character.
  bool Take(char punctuation);
  Token ReadToken();
  Token ReadString();
  Token ReadCharacter();
  Token ReadNumber();
  Token ReadLiteral();
  Token Fault();
  std::string_view Rest() const { return std::string_view(text_).substr(p_); }

  std::string text_;
  std::size_t p_ = 0;
  bool isError_ = false;
  // Stuck at a "/" right after a comment, which must not count as the start of another.
  bool afterComment_ = false;
};

}  // namespace ORVFW::Common::Json
