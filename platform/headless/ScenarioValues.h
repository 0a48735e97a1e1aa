#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/registry/Value.h"
#include "platform/headless/ScenarioLine.h"

namespace headless {

/// A command that cannot run; printed as FILE:LINE: error: WHY.
struct CommandError : engine::Error {
    using engine::Error::Error;
};

/// The words of a line after its command's name (and after `expect`'s check name).
using Args = std::vector<Token>;

/// TEXT as a whole number of type T; nothing unless all of it is one.
template <class T> std::optional<T> number(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A VALUE word: an integer, a finite decimal number, true, false, none or a "string"; throws
/// CommandError for anything else.
engine::Value literal(const Token& token);
/// A true|false word; throws CommandError for anything else.
bool flag(const Token& token);
/// Compares a field's value with the expected one by OP (`==` `!=` `<` `<=` `>` `>=` `~=`);
/// nothing when the two cannot be compared that way.
std::optional<bool> compare(const engine::Value& found, const std::string& op, const engine::Value& expected);
/// The words from FROM on as they were written, quotes put back.
std::string joined(const Args& words, size_t from);

} // namespace headless
