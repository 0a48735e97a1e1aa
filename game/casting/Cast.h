#pragma once
#include <memory>
#include <vector>

#include "engine/scene/SceneCodecs.h"
#include "game/casting/Person.h"

namespace game {

/// Actors are shared, never copied: the roster's lists and the casting screen's refer to the
/// same records.
using Cast = std::vector<std::shared_ptr<Person>>;

/// A list of actors that several components hold as the very same list object: the casting
/// screen's working lists become the roster's own, so emptying one empties the other.
using CastList = std::shared_ptr<Cast>;

} // namespace game

namespace engine {

/// An actor reads as its record (scenarios look at `maleCast[0].name`); only the roster makes
/// actors, so a scene or a scenario cannot write one.
template <> struct FieldCodec<std::shared_ptr<game::Person>> {
    static Value get(std::shared_ptr<game::Person>& f) {
        return f ? Value(Value::Record{&typeInfoOf<game::Person>(), f.get()}) : Value();
    }
    static void set(std::shared_ptr<game::Person>&, const Value&, ValueContext&) {
        throw FieldError("actors are made by the cast roster and cannot be written");
    }
};

/// A shared list reads as the list it points to.
template <> struct FieldCodec<game::CastList> {
    static Value get(game::CastList& f) { return f ? FieldCodec<game::Cast>::get(*f) : Value(Value::List{}); }
    static void set(game::CastList&, const Value&, ValueContext&) {
        throw FieldError("cast lists are built by the cast roster and cannot be written");
    }
};

} // namespace engine
