#include <cstdio>

#include "app/AppOptions.h"
#include "app/Commands.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

// Until the window lands, the game runs headless for the frames asked (or ten seconds).
int runPlayCommand(const std::vector<std::string>& args) {
    std::string error;
    auto options = AppOptions::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "novela: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    options->applyToProcess();
    try {
        engine::Engine engine(options->resolvedContentDir());
        const int index = options->scene.empty() ? 0 : engine.sceneIndex(options->scene);
        if (index < 0) {
            std::fprintf(stderr, "novela: no scene %s in the build list\n", options->scene.c_str());
            return 2;
        }
        engine.loadSceneNow(index);
        const int frames = options->frames > 0 ? options->frames : 600;
        for (int i = 0; i < frames && !engine.quitRequested(); ++i) engine.frame(1.0 / 60);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "novela: %s\n", e.what());
        return 1;
    }
    return 0;
}
