/*
 * Holds the state that the test components share and registers their types so that scenes can name
 * them.
 */
#include "TestComponents.h"

namespace enginetest {

std::vector<std::string>& journal() {
    static std::vector<std::string> all;
    return all;
}

bool Everything::sharedFlag = false;

NOVELA_REGISTER(Recorder)
NOVELA_REGISTER(Everything)
NOVELA_REGISTER(Waiter)
NOVELA_REGISTER_RECORD(Actor)

} // namespace enginetest
