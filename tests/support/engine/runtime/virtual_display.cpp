/*
 * Runs an Xvfb server as a child on a pipe, points this process's environment at it, and reads
 * pixels out of the screen file that the server keeps in a temporary folder. The constructor takes
 * the server's process id and display number from the pipe, and the destructor ends it by that id.
 * Read loads the file anew at each call, so it shows the screen of that moment.
 */
#include "tests/support/engine/runtime/virtual_display.h"

#include <bit>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <dlfcn.h>
#include <link.h>

#include "engine/base/error.h"

namespace {

// The fields of an X window dump that reading its pixels needs, by their place among its leading 32-bit words.
enum DumpField {
  kHeaderSize = 0,
  kVersion = 1,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColours = 19,
  kFieldCount = 25,
};
constexpr std::uint32_t kDumpVersion = 7;
constexpr std::size_t kColourEntrySize = 12;
constexpr int kReadBitsPerPixel = 32;

// Gathers four bytes, the most significant first: 07 00 00 00 in little-endian order is read from
// offset 3 down to 0 and gives 7. An offset past the end throws.
std::uint32_t Word(const std::string& bytes, std::size_t offset, bool bigEndian) {
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes.at(offset + (bigEndian ? i : 3 - i)));
    word = (word << 8) | byte;
  }
  return word;
}

// Scales a masked channel to 0..1: pixel 0x123456 with mask 0xFF00 gives 0x34 / 0xFF, about 0.2.
// The mask must have a bit set.
float Channel(std::uint32_t pixel, std::uint32_t mask) {
  return static_cast<float>((pixel & mask) >> std::countr_zero(mask)) /
         static_cast<float>(mask >> std::countr_zero(mask));
}

// The server ends with the test program, also with one that crashes: left running, it would hold the program's
// output open, and whoever reads that output to its end would wait for ever.
std::string ServerCommand(const std::filesystem::path& screens) {
  // exec keeps the shell's process id, so the number echoed first is the server's own. The display
  // number follows on the same pipe.
  return "echo $$; exec setpriv --pdeathsig TERM Xvfb -displayfd 1 -screen 0 1920x1200x24 -nolisten tcp -fbdir " +
         screens.string();
}

}  // namespace

VirtualDisplay::VirtualDisplay() : server_(popen(ServerCommand(screens_.Path()).c_str(), "r")) {
  int number = 0;
  // Blocks until both numbers have come, or until the pipe closes because the server ended.
  if (!server_ || fscanf(server_, "%d %d", &id_, &number) != 2) Fail("Xvfb did not start");
  setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
}

VirtualDisplay::~VirtualDisplay() {
  // The signal must come first, as pclose waits for the server to end.
  kill(id_, SIGTERM);
  pclose(server_);
}

gfx::Picture VirtualDisplay::Read(Vec2Int corner, Vec2Int size) const {
  std::ifstream file(screens_ / "Xvfb_screen0", std::ios::binary);
  const std::string dump{std::istreambuf_iterator<char>(file), {}};
  if (dump.size() < kFieldCount * 4) Fail("the screen cannot be read");
  // The version tells the header's byte order: if it does not read as 7 in big-endian, the header
  // is taken as little-endian.
  const bool bigEndian = Word(dump, kVersion * 4, true) == kDumpVersion;
  const auto field = [&](DumpField which) { return Word(dump, which * 4, bigEndian); };
  if (field(kBitsPerPixel) != kReadBitsPerPixel) Fail("the screen has {} bits a pixel", field(kBitsPerPixel));
  const Vec2Int screen(static_cast<int>(field(kWidth)), static_cast<int>(field(kHeight)));
  if (glm::any(glm::lessThan(corner, Vec2Int(0))) || glm::any(glm::greaterThan(corner + size, screen))) {
    Fail("the area lies outside the screen");
  }
  const std::size_t pixels = field(kHeaderSize) + field(kColours) * kColourEntrySize;
  // Pixels have a byte order of their own, which may differ from the header's.
  const bool pixelsBigEndian = field(kByteOrder) != 0;

  gfx::Picture picture = gfx::Picture::Blank(size);
  for (int y = 0; y < size.y; ++y) {
    const std::size_t row = pixels + static_cast<std::size_t>(corner.y + y) * field(kBytesPerLine);
    for (int x = 0; x < size.x; ++x) {
      const std::uint32_t pixel = Word(dump, row + static_cast<std::size_t>(corner.x + x) * 4, pixelsBigEndian);
      picture.Set(
          x, size.y - 1 - y,
          {Channel(pixel, field(kRedMask)), Channel(pixel, field(kGreenMask)), Channel(pixel, field(kBlueMask)), 1});
    }
  }
  return picture;
}

bool Xdotool(const std::string& title, const std::string& commands) {
  return std::system(fmt::format("xdotool search --name '^{}$' {}", title, commands).c_str()) == 0;
}

void KeepLibrariesLoaded() {
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    // RTLD_NOLOAD finds only what is loaded already, so call this while the driver still is. The
    // handles are never closed.
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}
