#pragma once
// SDL2 and SDL2_ttf, opened when first wanted instead of linked: SDL2 and the
// fifty libraries it brings are most of what a process would load before main,
// and a headless run draws nothing. The headers still give the types, macros and
// constants; every function comes through a table here, with its header's type.
// Opening the font library opens SDL2 too (the same instance, by its soname).

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

// Every SDL2 function the engine calls, by its name without the prefix.
// clang-format off
#define ENGINE_SDL_FUNCTIONS(X)                                                          \
  X(SetHint) X(GetError) X(SetError) X(InitSubSystem) X(QuitSubSystem) X(PollEvent)     \
  X(CreateWindow) X(DestroyWindow) X(GetWindowSize)                                     \
  X(CreateRenderer) X(CreateSoftwareRenderer) X(DestroyRenderer) X(GetRendererInfo)     \
  X(CreateTexture) X(CreateTextureFromSurface) X(DestroyTexture) X(QueryTexture)        \
  X(SetTextureBlendMode) X(SetRenderTarget) X(GetRenderTarget) X(SetRenderDrawColor)    \
  X(SetRenderDrawBlendMode) X(GetRenderDrawBlendMode)                                   \
  X(RenderSetClipRect) X(RenderGetClipRect) X(RenderIsClipEnabled)                      \
  X(RenderClear) X(RenderCopy) X(RenderFillRect) X(RenderDrawLineF) X(RenderDrawLinesF) \
  X(RenderGeometry) X(RenderReadPixels) X(RenderFlush) X(RenderPresent)                 \
  X(CreateRGBSurfaceWithFormat) X(CreateRGBSurfaceWithFormatFrom) X(FreeSurface)        \
  X(ConvertSurfaceFormat) X(LockSurface) X(UnlockSurface) X(HasColorKey)                \
  X(IntersectRect) X(RWFromConstMem)

// Every SDL2_ttf function the engine calls, by its name without the prefix.
#define ENGINE_TTF_FUNCTIONS(X)                                                          \
  X(Init) X(Quit) X(OpenFont) X(OpenFontRW) X(CloseFont) X(SetFontOutline)              \
  X(FontLineSkip) X(SizeUTF8) X(RenderUTF8_Blended)
// clang-format on

#define ENGINE_TABLE_ENTRY(prefix, name) decltype(&::prefix##name) name = nullptr;
#define ENGINE_SDL_ENTRY(name) ENGINE_TABLE_ENTRY(SDL_, name)
#define ENGINE_TTF_ENTRY(name) ENGINE_TABLE_ENTRY(TTF_, name)

struct SdlLibrary {
  ENGINE_SDL_FUNCTIONS(ENGINE_SDL_ENTRY)
};

struct TtfLibrary {
  ENGINE_TTF_FUNCTIONS(ENGINE_TTF_ENTRY)
};

#undef ENGINE_TTF_ENTRY
#undef ENGINE_SDL_ENTRY
#undef ENGINE_TABLE_ENTRY

// SDL2, opened on the first call (concurrent first calls wait for it); nullptr, after one console
// line, when it cannot be. SDL is told to leave SIGINT and SIGTERM alone: the programs that draw
// through it take them themselves.
const SdlLibrary* sdlLibrary();

// SDL2 once open: for code that runs only where it is (a renderer, a surface, a font exists).
const SdlLibrary& sdl();

// SDL's message about the last failure ("no SDL library" when it is not open).
const char* sdlError();

// SDL2_ttf, opened on the first call alike, after SDL2; nullptr, after one console line, when it
// or SDL2 cannot be.
const TtfLibrary* ttfLibrary();

// SDL2_ttf once open: for code that runs only where it is (a font was opened).
const TtfLibrary& ttf();

}  // namespace engine
