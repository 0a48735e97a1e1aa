#include <cstdio>
#include <iostream>
#include <memory>

#include "app/AppOptions.h"
#include "app/Commands.h"
#include "app/PlaySession.h"
#include "app/StandardOutput.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserLoop.h"
#endif

namespace {

int play(const AppOptions& options) {
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: it shows a frame when it draws the page. The session outlives
    // this call, which never returns.
    auto session = std::make_shared<PlaySession>(options);
    if (auto failed = session->start()) {
        web::reportGameOver(*failed);
        return *failed;
    }
    web::runBrowserLoop([session] { return session->step(); }, [session] { return session->finish(); });
#else
    PlaySession session(options);
    if (auto failed = session.start()) return *failed;
    while (session.step()) session.rest();
    return session.finish();
#endif
}

} // namespace

int runPlayCommand(const std::vector<std::string>& args) {
    std::string error;
    auto options = AppOptions::parse(args, AppCommand::Play, error);
    if (!options) {
        std::fprintf(stderr, "novela: %s\n%s", error.c_str(), playUsage().c_str());
        return 2;
    }
    // The game's own standard output is only its log's echo; the help text is what was asked for.
    if (options->help) {
        StandardOutput out;
        std::cout << playUsage();
        return out.finish(0);
    }
    if (!options->files.empty()) {
        std::fprintf(stderr, "novela: unexpected %s\n%s", options->files.front().c_str(), playUsage().c_str());
        return 2;
    }
    try {
        return play(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "novela: %s\n", e.what());
        return 1;
    }
}
