/*
 * Walks the line once from left to right and collects a quoted or a bare token at each stop; a
 * line of blanks gives an empty list, not an error.
 */
#include "platform/headless/ScenarioLine.h"

namespace headless {

std::optional<std::vector<Token>> tokenize(const std::string& line, std::string& error) {
    std::vector<Token> tokens;
    size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        Token token;
        // A quote counts only at the start of a token: a"b is one bare token with the quote in it,
        // while "a"b gives two, a quoted and b bare.
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    token.text += c;
                    continue;
                }
                // A lone backslash at the end of the line leaves closed false, so it is reported
                // as an unclosed quote.
                if (i >= line.size()) break;
                const char e = line[i++];
                if (e == '"' || e == '\\') token.text += e;
                else if (e == 'n') token.text += '\n';
                else {
                    error = std::string("unknown escape \\") + e + " in a quoted token";
                    return std::nullopt;
                }
            }
            if (!closed) {
                error = "a quoted token is not closed";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && !blank(line[i])) token.text += line[i++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

} // namespace headless
