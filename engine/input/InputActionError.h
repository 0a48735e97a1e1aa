#pragma once
#include "engine/core/Error.h"

namespace engine {

/// An action set that cannot be built or a map or action that is not there; the text names the
/// set's source and what is wrong ("input/Dialogue.json: no action map \"Gameplay\"").
class InputActionError : public Error {
public:
    using Error::Error;
};

} // namespace engine
