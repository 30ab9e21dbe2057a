// LogReading: what a database's write-ahead log holds, read before SQLite opens it. SQLite takes a log whose header or
// frames fail their checksums for one that ends there, and says nothing: this tells the start what was lost.
#pragma once

#include <cstddef>
#include <string_view>

namespace sandbox {

struct LogReading {
  enum class State {
    // No log, or an empty one, as a clean stop leaves.
    kNone,
    // Its header is whole and every frame of its header's run is too.
    kWhole,
    // Its header is damaged or cut: SQLite ignores everything in it.
    kHeaderDamaged,
    // A frame of its run fails its checksum: SQLite ignores it and every frame after it.
    kFramesDamaged,
  };
  State state = State::kNone;
  // The frames of its header's run that SQLite takes, up to the last commit among them.
  std::size_t committedFrames = 0;
  // Of its header's run, from the first damaged frame on, and what lies past its last whole frame.
  std::size_t lostFrames = 0;
};

// Reads a log as SQLite writes it: a 32-byte header, then frames of a 24-byte header and a page, each with the
// checksum of all before it, and the header's salts.
LogReading ReadLog(std::string_view bytes);

}  // namespace sandbox
