// The record of a shot: what a player sees on the screen, in words, so that two runs of a journey can be compared line
// by line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

// A thing that shows: the path of its node and what it shows there.
struct RecordLine {
  bool operator==(const RecordLine&) const = default;

  std::string path;
  std::string words;
};

// A line for each thing that shows, in the order in which it is drawn, after the scene: a label's text, a picture's
// sprite and how far it is filled, a button's or a toggle's state, a list's count of rows. Places and sizes are left
// out, and so is all that a run does not repeat. With `lastRows`, each list whose last row is out of sight has that row
// told at the end, under a line "last row N" that names the list, as a drag to the list's end shows it: the list is
// taken there and back between two frames, which binds its rows anew, so that a mark's clip starts again and a list
// that asks for more at its end asks, and the rest of the run may go otherwise.
std::vector<RecordLine> RecordScreen(std::string_view scene, bool lastRows = false);

// As a file: the first line names the scene, "scene SceneShop"; each further line is indented by two blanks for each
// name of its path that it shares with the line above, followed by the rest of the path, two blanks and the words:
//
//   MainCanvasFront/SceneShop/GUI_Shop/Window1/Title/Txt  "錢錢雜貨店"
//             Icon_Item  [icon_item_30101]
//           ItemOwnBase/Num_Own  "1,010,000"
std::string WrittenRecord(const std::vector<RecordLine>& lines);
// Each line with its whole path again.
std::vector<RecordLine> ReadRecord(std::string_view record);

}  // namespace drive
