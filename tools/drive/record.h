// The record of a shot: what a player sees on the screen, in words, so that two runs of a journey can be compared line
// by line.
#pragma once

#include <string>
#include <string_view>

namespace drive {

// A line for each thing that shows, in the order in which it is drawn: a label's text, a picture's sprite and how far
// it is filled, a button's or a toggle's state, a list's count of rows; each after its node's path. Places and sizes
// are left out, and so is all that a run does not repeat.
std::string RecordScreen(std::string_view scene);

}  // namespace drive
