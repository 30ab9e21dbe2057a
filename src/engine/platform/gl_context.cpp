/*
 * Opens the SDL window, or the hidden offscreen surface, that carries the OpenGL ES 3 context, and
 * lets only one exist at a time. hasContext and contexts are shared by both ways in: constructing
 * an SdlSurface, and EnsureGlContext, which makes an offscreen one when there is none. So a window
 * must be opened before anything asks for a context, or its constructor fails.
 */
#include "engine/platform/gl_context.h"

#include <SDL.h>

#include "engine/base/error.h"
#include "engine/base/scope_guard.h"
#include "engine/platform/sdl_surface.h"

namespace platform {
namespace {

bool hasContext = false;
int contexts = 0;

}  // namespace

SdlSurface::SdlSurface(Kind kind, const std::string& title, Vec2Int size) {
  // Comes before the guard: Close here would quit SDL under the context that exists.
  if (hasContext) Fail("there is a drawing context already");
  ScopeGuard undo([this] { Close(); });
  const bool shown = kind == Kind::kShown;
  if (!shown) {
    // The driver is chosen in SDL_InitSubSystem, so the hints must come first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a window: {}", SDL_GetError());
  // Without a display SDL falls back on a driver whose window nobody could see.
  if (shown && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") Fail("cannot open a window: no display");

  // SDL reads these when it creates the window and the context; set later, they would not change
  // them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             flags | SDL_WINDOW_OPENGL);
  if (!window_) Fail("cannot open a window: {}", SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("OpenGL ES 3.0 is not available: {}", SDL_GetError());
  undo.Dismiss();
  hasContext = true;
  ++contexts;
}

SdlSurface::~SdlSurface() { Close(); }

void SdlSurface::Close() {
  hasContext = false;
  // The context goes before the window it was made for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void EnsureGlContext() {
  if (hasContext) return;
  // Never destroyed, so that a cached texture or program may go at any time.
  [[maybe_unused]] static SdlSurface* volatile offscreen = nullptr;
  // A throw leaves hasContext false, so the next call tries again.
  offscreen = new SdlSurface(SdlSurface::Kind::kOffscreen, "", Vec2Int(16));
}

int GlContextNumber() { return contexts; }

}  // namespace platform
