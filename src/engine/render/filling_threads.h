// FillingThreads: how many threads a device that draws in software fills pixels with. Its calling thread shades the
// vertices and sets up the triangles, which bounds a frame of the game, and wakes every filling thread at each
// hand-over (HandOver, gl.h). Beyond a few cores a filling thread more takes more from the calling thread than it
// gives.
#pragma once

namespace gfx {

// For so many cores: all of them up to kCoresAllFilling, and beyond that all but two.
inline constexpr int kCoresAllFilling = 6;
int FillingThreadsFor(int cores);
// The cores that this process may run on.
int UsableCores();
// Before the first GL context is made: has the software device fill with FillingThreadsFor(UsableCores()) threads,
// unless the player has set their number (LP_NUM_THREADS). A device that does not draw in software ignores it.
void ChooseFillingThreads();

}  // namespace gfx
