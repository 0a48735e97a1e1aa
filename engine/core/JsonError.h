#pragma once
#include "engine/core/Error.h"

namespace engine {

/// JSON text that cannot be taken in; the text says where ("line 3, column 14") and why, without
/// the file's name, which the caller puts in front the way its messages name files.
class JsonError : public Error {
public:
    using Error::Error;
};

} // namespace engine
