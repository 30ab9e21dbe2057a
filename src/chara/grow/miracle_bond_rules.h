// The rules of the growth screen's miracle and bond tabs as plain functions: the miracle's note and counts, and the
// bond cap with what its release needs.
#pragma once

#include <string>

namespace chara_grow {

inline constexpr std::string_view kShortColour = "#FF0000FF";
inline constexpr int kBondReleaseItemId = 17101;
inline constexpr int kBondReleaseItemNum = 1;

// The line below the miracle's materials: the bond level the next miracle level needs, against hers.
struct MiracleNote {
  bool shown = false;
  std::string text;
  bool caution = false;
};
MiracleNote MiracleNoteOf(int artsLevel, int bondLevel);

// The colour of a material's count: red while fewer are owned than needed, else the text's own (`#RRGGBBAA`).
std::string CountColour(int owned, int needed, const std::string& ownColour);

// Her bond cap and what the bond tab offers at it.
struct BondCap {
  int cap = 0;
  // The level table has a level above the cap for her.
  bool hasNext = false;
  // She stands at the cap with a ribbon in hand.
  bool canRelease = false;
};
// `ordinaryMax` is the highest bond level without releases; `nextExists` whether her table goes on above the cap.
BondCap BondCapOf(int ordinaryMax, int bondLevel, int releases, bool nextExists, int ribbons);
// The cap only, for asking the table about the level above it.
int BondCapLevel(int ordinaryMax, int bondLevel, int releases);

// "<color=red>0</color>" for none held.
std::string RibbonCountText(int owned);

}  // namespace chara_grow
