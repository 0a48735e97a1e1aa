#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/DoubleText.h"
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

/// TEXT as a number of type T (a whole one, or a double); nothing unless all of it is one.
template <class T> std::optional<T> number(const std::string& text) {
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<T>)
        read = base::readDouble(first, last, value);
    else
        read = std::from_chars(first, last, value);
    if (read.ec != std::errc() || read.ptr != last) return std::nullopt;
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
