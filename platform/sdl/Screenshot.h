#pragma once
#include <SDL.h>

#include <string>

namespace engine {
class Engine;
}

namespace sdlfront {

// Screenshots as PNG files. Neither needs a window or a display.

/// Draws the engine's current scene at the full 1920x1080 canvas with SDL's software renderer and
/// writes it to PNGFILE; false with a reason when the fonts or the file fail. The scenario
/// runner and `novela --frames N --screenshot FILE` use it.
bool writeScreenshot(engine::Engine& engine, const std::string& pngFile, std::string& error);

/// Writes what RENDERER has drawn so far (call before presenting) to PNGFILE; false with a reason.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& pngFile, std::string& error);

} // namespace sdlfront
