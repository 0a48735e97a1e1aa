#pragma once
#include <optional>
#include <string>
#include <vector>

namespace headless {

/// One token of a scenario line, and whether it was written in double quotes (so "3" stays a
/// string and "true" is not a boolean).
struct Token {
    std::string text;
    bool quoted = false;
};

/// Splits a scenario line into tokens: blanks separate them; a token in double quotes may hold
/// blanks and the escapes \" \\ and \n. Returns nothing and sets `error` for an unclosed quote or
/// an unknown escape.
std::optional<std::vector<Token>> tokenize(const std::string& line, std::string& error);

} // namespace headless
