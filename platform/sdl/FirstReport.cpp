/*
 * Keeps reported keys in one process-wide set; a successful insertion means new.
 */
#include "platform/sdl/FirstReport.h"

#include <set>

namespace sdlfront {

bool firstReport(const std::string& key) {
    static std::set<std::string> reported;
    return reported.insert(key).second;
}

} // namespace sdlfront
