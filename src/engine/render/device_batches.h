// What the software device keeps of the batches of drawing that it was handed.
#pragma once

namespace gfx {

// The software device draws each batch that it is handed (at a flush, or as drawing moves to another target) while the
// next one is gathered, in a batch of its own. It keeps what a batch drew with and into, pictures and targets, until
// it takes that batch up again for new work, which it does lowest first: a batch beyond the first is taken up only
// while all before it are still being drawn. So a batch that was needed only once, while the device lagged behind,
// holds what it drew with, also after the game has deleted it, until the device lags as far behind again; and how far
// it lagged depends on the load of the machine. This hands it a batch that keeps it busy, then small batches until
// each of those it may have made has been taken up again and has let go, and waits until they are drawn: a few
// milliseconds of the device's time. Only where drawing is done in software, with the context current.
void LetDeviceBatchesGo();
// As a scene is left: the next frame that is drawn lets them go once it has deleted what was dropped, and so does the
// first that is drawn once the targets that the scene's cameras kept and borrowed have gone unused long enough to go.
void LetDeviceBatchesGoSoon();
// The display's call, as a frame that is drawn begins: whether they are owed now.
bool TakeDeviceBatchesOwed();

// The frames after which a target that the passes keep, or that the pool lends, goes when nothing has used it.
inline constexpr int kFramesUntilIdleTargetsGo = 120;

// How many batches LetDeviceBatchesGo takes up at least, beyond the one that keeps the device busy.
inline constexpr int kBatchesTakenUp = 8;

}  // namespace gfx
