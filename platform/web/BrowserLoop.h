#pragma once
#include <functional>

namespace web {

/// Hands the page's frames to STEP, one call each time the browser draws the page, until STEP
/// returns false or throws; then FINISH gives the exit status, which goes to the page
/// (Module.onGameOver). The page also learns when the first frame is drawn (Module.onFirstFrame).
/// Never returns: from here on the browser owns the loop.
[[noreturn]] void runBrowserLoop(std::function<bool()> step, std::function<int()> finish);
/// Tells the page that the game is over with STATUS before its loop began (a failed start).
void reportGameOver(int status);

} // namespace web
