#include <gtest/gtest.h>

#include "engine/ui/web/page_sheet.h"

namespace ui {
namespace {

// Of three parts at most, four selectors in all, blocks two deep and content of three words and spaces.
constexpr SheetBounds kSmall{.parts = 3, .selectors = 4, .nesting = 2, .generated = 3};

TEST(WebSheetTest, RulesPastTheBoundsAreLeftOutAndTheRestKeptAsWritten) {
  struct Case {
    const char* sheet;
    const char* kept;
  };
  const Case cases[] = {
      {"", ""},
      {"a b c { x: 1 }", "a b c { x: 1 }"},
      {"a b c d { x: 1 } p { y: 2 }", " p { y: 2 }"},
      // Every combinator parts, and what a pseudo-class holds counts.
      {"a>b+c~d{x:1}p{}", "p{}"},
      {"a>b+c{x:1}", "a>b+c{x:1}"},
      {"a:not(b c){x:1}", "a:not(b c){x:1}"},
      {"a:not(b c d){x:1}", ""},
      {"a:not(:not(:not(b))){}", ""},
      // One long selector of a list takes the rule with it.
      {"p, a b c d { x: 1 }", ""},
      // Compounds of many simple selectors are one part each.
      {"div.a.b#c[d='e f g h'] p{}", "div.a.b#c[d='e f g h'] p{}"},
      // What is quoted, commented or escaped is no combinator, nor does it end the rule.
      {"a[t='} b c d']{}", "a[t='} b c d']{}"},
      {"a/* b c d */{} p{}", "a/* b c d */{} p{}"},
      {"a\\ b\\ c\\ d{}", "a\\ b\\ c\\ d{}"},
      {"a\\, b c d{} p{}", " p{}"},
      {"a[t=\"x y z\"] b {} c d e f {}", "a[t=\"x y z\"] b {} "},
      {"a[t='x\\' y z'] b {}", "a[t='x\\' y z'] b {}"},
      {"p { content: '}' } a b c d {}", "p { content: '}' } "},
      // Rules inside a media block are read as the sheet's own; other at-rules stand as written.
      {"@media screen { a b c d {} p {} } q {}", "@media screen {  p {} } q {}"},
      {"@media{a b c d{}}@media(min-width:1px){a b c d{}}", "@media{}@media(min-width:1px){}"},
      {"@mediate { a b c d {} }", "@mediate { a b c d {} }"},
      {"@import url(a b c d e.css); @font-face { a b c d e: 1 }",
       "@import url(a b c d e.css); @font-face { a b c d e: 1 }"},
      // A rule's declarations hold no blocks; blocks nest no deeper than the bound, whose past is left out whole.
      {"p { a { b c d e {} } } q {}", " q {}"},
      {"@media{@media{p{}}} q{}", "@media{@media{}} q{}"},
      {"@media{p{}@media{@media{p{}}}} q{}", "@media{p{}@media{}} q{}"},
      {"@font-face{a{b{}}} q{}", " q{}"},
      // Content that the engine would make again for each element is left out past its bound, with its separator.
      {"p::before{content:'a b'} p::after{color:red;content:'a b c d';color:blue}",
       "p::before{content:'a b'} p::after{color:red;;color:blue}"},
      {"p::after{ CONTENT : \"a b c d\" }", "p::after{}"},
      // Past four selectors in all, the rules are left out.
      {"a{} b, c{} d, e{} f{}", "a{} b, c{}  f{}"},
      // A sheet that ends part way, or closes what it never opened.
      {"} p { x: 1", "} p { x: 1"},
      {"@media screen { p {}", "@media screen { p {}"},
      {"a b c d", "a b c d"},
  };
  for (const auto& [sheet, kept] : cases) EXPECT_EQ(SheetReader(kSmall).Within(sheet), kept) << sheet;
}

TEST(WebSheetTest, TheBoundOnSelectorsHoldsForAllThePagesSheets) {
  SheetReader reader(kSmall);
  EXPECT_EQ(reader.Within("a, b, c {}"), "a, b, c {}");
  EXPECT_EQ(reader.Within("d, e {} f {}"), " f {}");
  EXPECT_EQ(reader.Within("g {}"), "");
}

}  // namespace
}  // namespace ui
