#pragma once

#include "story/StoryError.h"

#include <string>

namespace storytest {

/// The error message of f(), or "" when it does not throw StoryError.
template <class F> std::string errorOf(F f) {
    try {
        f();
    } catch (const story::StoryError& e) {
        return e.what();
    }
    return "";
}

} // namespace storytest
