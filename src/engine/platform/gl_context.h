// The process's one OpenGL ES 3 context.
#pragma once

namespace platform {

// Makes sure that a context is current on the main thread: the window's, or else an offscreen one that needs no display
// and lasts until the process ends. Only the window's has a default framebuffer worth drawing to. Throws when the
// machine cannot give one.
void EnsureGlContext();

// Grows by one with each context that the process makes. The objects of a context live as long as it does, so two
// worlds that see one number may share them.
int GlContextNumber();

}  // namespace platform
