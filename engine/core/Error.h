#pragma once
#include <stdexcept>

namespace engine {

/// The base of every error the engine reports (a bad scene, asset, field, input set or
/// registration), so a caller that only needs the message catches one type.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
