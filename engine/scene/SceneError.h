#pragma once
#include "engine/core/Error.h"

namespace engine {

/// A scene file (or the build list) that cannot be loaded; the text names the file, the object
/// and the field.
class SceneError : public Error {
public:
    using Error::Error;
};

} // namespace engine
