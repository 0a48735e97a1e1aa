#pragma once

// Marks on the texts a player may read that stand in tables or constants rather than in a
// Message::words or Message::plural call: scripts/update-catalogs finds them (and those calls)
// and keeps po/*.po up to date. Each mark gives its text back unchanged.

/// A catalog text.
constexpr const char* N_(const char* text) { return text; }
/// A catalog text in a context, for a text that reads differently where it stands.
constexpr const char* NC_(const char* /*context*/, const char* text) { return text; }
/// A word said of an actor, which the catalogs translate in the contexts "Male" and "Female"
/// (the actor's gender): "Flirty" is "Coqueto" for a man and "Coqueta" for a woman.
constexpr const char* NG_(const char* text) { return text; }
