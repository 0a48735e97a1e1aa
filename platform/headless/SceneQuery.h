#pragma once
#include <string>

#include "engine/core/Error.h"
#include "engine/registry/Value.h"

namespace engine {
class Component;
class Engine;
class SceneObject;
} // namespace engine

namespace headless {

/// A name in a scenario file that finds nothing or does not fit; the text says why.
class QueryError : public engine::Error {
public:
    using engine::Error::Error;
};

/// What a TARGET names: an object, and the component when it was named through a field that
/// refers to one.
struct Target {
    engine::SceneObject* object = nullptr;
    engine::Component* component = nullptr;
};

/// Reaches the active scene's components through the registry, by the names scenario files use:
///   REF    TYPE (the first component of that class, hidden objects included) or PATH#TYPE
///   FIELD  a registered field, then any of .count, [I] and .SUBFIELD
///   TARGET PATH (hidden objects found too), or REF.FIELD referring to an object or component
class SceneQuery {
public:
    explicit SceneQuery(engine::Engine& engine) : engine_(engine) {}

    /// The component named by REF.
    engine::Component& component(const std::string& ref) const;
    /// The value of REF.FIELD...
    engine::Value read(const std::string& refField) const;
    /// Writes REF.FIELD (or REF.FIELD[I].SUBFIELD) through the field's own conversion.
    void write(const std::string& refField, const engine::Value& value) const;
    /// Runs REF.OP with an argument (null for none).
    void call(const std::string& refOperation, const engine::Value& argument) const;
    /// The object (and component) that TARGET names.
    Target target(const std::string& target) const;

private:
    struct Split {
        std::string ref;
        std::string rest; // FIELD and what follows
    };
    Split split(const std::string& text) const;
    bool looksLikeField(const std::string& text) const;

    engine::Engine& engine_;
};

} // namespace headless
