#pragma once
#include <SDL.h>

#include <string>

#include "engine/ui/Canvas.h"

namespace engine {
class Engine;
}

namespace sdlfront {

// Screenshots as PNG files. Neither needs a window or a display.

/// The largest screenshot drawn, on either side.
inline constexpr int kMaxScreenshotSide = 8192;

/// Draws the engine's current scene with SDL's software renderer at WIDTH x HEIGHT pixels (the
/// canvas letterboxed into them, as a window of that size shows it) and writes it to PNGFILE;
/// false with a reason when the size, the fonts or the file fail. The scenario runner and
/// `novela --frames N --screenshot FILE` use it, at the full 1920x1080 canvas unless told.
bool writeScreenshot(engine::Engine& engine, const std::string& pngFile, std::string& error,
                     int width = int(engine::Canvas::kWidth), int height = int(engine::Canvas::kHeight));

/// Writes what RENDERER has drawn so far (call before presenting) to PNGFILE; false with a reason.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& pngFile, std::string& error);

} // namespace sdlfront
