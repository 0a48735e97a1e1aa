#include "platform/web/BrowserLoop.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <utility>

// The page's hooks (platform/web/page/index.html); either may be missing.
EM_JS(void, tellPageFirstFrame, (), { if (Module.onFirstFrame) Module.onFirstFrame(); });
EM_JS(void, tellPageGameOver, (int status), { if (Module.onGameOver) Module.onGameOver(status); });

namespace web {
namespace {

struct Loop {
    std::function<bool()> step;
    std::function<int()> finish;
    bool firstFrameDrawn = false;
};

void frame(void* argument) {
    auto* loop = static_cast<Loop*>(argument);
    bool more = false;
    int status = 0;
    try {
        more = loop->step();
        if (!more) status = loop->finish();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "novela: %s\n", e.what());
        status = 1;
    }
    if (!loop->firstFrameDrawn) {
        loop->firstFrameDrawn = true;
        tellPageFirstFrame();
    }
    if (more) return;
    emscripten_cancel_main_loop();
    // The loop and its session stay: closing the window would blank the canvas, and the page
    // keeps showing the last frame.
    reportGameOver(status);
}

} // namespace

void reportGameOver(int status) { tellPageGameOver(status); }

void runBrowserLoop(std::function<bool()> step, std::function<int()> finish) {
    // 0 frames a second: the browser's own pace (requestAnimationFrame). The last argument stops
    // this call here for good, without unwinding it.
    emscripten_set_main_loop_arg(frame, new Loop{std::move(step), std::move(finish)}, 0, true);
    __builtin_unreachable();
}

} // namespace web
