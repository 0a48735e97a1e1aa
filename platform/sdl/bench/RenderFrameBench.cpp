// What one frame costs the SDL front end when drawn with the software renderer at the full
// 1920x1080 canvas (the slowest way the game ever draws: CI, screenshots, machines without a GPU).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/LabelCache.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/Renderer.h"

namespace {

struct SoftwareCanvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareCanvas() {
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
    }
};

std::unique_ptr<engine::Engine> sandbox() {
    auto engine = std::make_unique<engine::Engine>(NOVELA_CONTENT);
    engine->loadSceneNow(engine->sceneIndex("Sandbox"));
    engine->frame(1.0 / 60);
    return engine;
}

// A steady frame: every label and picture comes from the caches.
void BM_SandboxFrame(benchmark::State& state) {
    SoftwareCanvas canvas;
    auto engine = sandbox();
    std::string error;
    {
        auto renderer = sdlfront::Renderer::create(canvas.target, engine->log(), error);
        if (!renderer) return state.SkipWithError(error.c_str());
        renderer->draw(*engine);
        for (auto _ : state) {
            renderer->draw(*engine);
            SDL_RenderPresent(canvas.target);
        }
        state.counters["labelRenders"] = renderer->labels().renders();
    }
}
BENCHMARK(BM_SandboxFrame)->Unit(benchmark::kMillisecond);

// The first frame of a scene, or the one after the device lost its textures: every label is laid
// out and rendered anew.
void BM_SandboxFrameFromEmptyCaches(benchmark::State& state) {
    SoftwareCanvas canvas;
    auto engine = sandbox();
    std::string error;
    auto renderer = sdlfront::Renderer::create(canvas.target, engine->log(), error);
    if (!renderer) return state.SkipWithError(error.c_str());
    for (auto _ : state) {
        renderer->forgetTextures();
        renderer->draw(*engine);
        SDL_RenderPresent(canvas.target);
    }
}
BENCHMARK(BM_SandboxFrameFromEmptyCaches)->Unit(benchmark::kMillisecond);

// What a window resize costs per picture: a full-screen backdrop rasterised at a new size.
void BM_RasteriseBackdrop(benchmark::State& state) {
    SoftwareCanvas canvas;
    const std::string file = std::string(NOVELA_CONTENT) + "/art/office_tutorial.svg";
    int width = int(state.range(0));
    engine::Log log;
    for (auto _ : state) {
        sdlfront::PictureCache pictures(canvas.target, log);
        benchmark::DoNotOptimize(pictures.get(file, width, width * 9 / 16));
    }
}
BENCHMARK(BM_RasteriseBackdrop)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);

// The worst one label can cost: a line of the given length laid out anew at the Sandbox title's
// size and a dialogue's width. Past the label limit the cost stays that of the limit.
void BM_LongLabel(benchmark::State& state) {
    SoftwareCanvas canvas;
    sdlfront::FontLibrary fonts;
    std::string error;
    if (!fonts.open(error)) return state.SkipWithError(error.c_str());
    sdlfront::LabelKey key;
    while (key.text.size() < std::size_t(state.range(0))) key.text += "palabra ";
    key.pixelSize = 84;
    key.wrapWidth = 1400;
    engine::Log log;
    engine::LogCapture quiet(log); // the cut is logged once per cache
    for (auto _ : state) {
        sdlfront::LabelCache labels(canvas.target, fonts, log);
        benchmark::DoNotOptimize(labels.get(key));
    }
}
BENCHMARK(BM_LongLabel)->Arg(100)->Arg(1000)->Arg(100000)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

// A picture drawn 100000 pixels wide: only the window's part of it is rasterised.
void BM_RasteriseFarLargerThanTheWindow(benchmark::State& state) {
    SoftwareCanvas canvas;
    const std::string file = std::string(NOVELA_CONTENT) + "/art/office_tutorial.svg";
    engine::Log log;
    for (auto _ : state) {
        sdlfront::PictureCache pictures(canvas.target, log);
        benchmark::DoNotOptimize(pictures.piece(file, {-50000, -50000, 100000, 100000}, {0, 0, 1920, 1080}, {1920, 1080}));
    }
}
BENCHMARK(BM_RasteriseFarLargerThanTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
