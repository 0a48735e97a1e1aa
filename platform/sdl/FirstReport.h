#pragma once
#include <string>

namespace sdlfront {

/// Whether the fault named KEY comes up for the first time in this run. The window, each
/// screenshot and the benchmark draw through renderers and caches of their own, and a fault of
/// the scene or of a file they share is one line in the log, not one per renderer.
bool firstReport(const std::string& key);

} // namespace sdlfront
