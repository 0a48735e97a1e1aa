#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Which of a catalog's plural forms a count takes: gettext's "Plural-Forms" header, such as
/// `nplurals=2; plural=(n != 1);`, whose expression is a small piece of C over the count n.
/// Parsed once, bounded in length and nesting; evaluated as gettext does, on unsigned integers,
/// with a division by zero giving 0.
class PluralRule {
public:
    /// The longest expression read and the deepest nesting; real languages need a tenth of each.
    static constexpr std::size_t kMaxLength = 512;
    static constexpr int kMaxDepth = 32;
    /// The most forms a language may have (Arabic has six).
    static constexpr unsigned kMaxForms = 16;

    /// One form for every count: what a catalog without the header means.
    PluralRule() = default;

    /// The rule a header value gives, or nothing with `error` saying why.
    static std::optional<PluralRule> parse(std::string_view header, std::string& error);

    /// How many forms a plural entry holds.
    unsigned forms() const { return forms_; }
    /// The form for COUNT, from 0 to forms() - 1 (an expression that points past them gives 0).
    unsigned formFor(std::uint64_t count) const;

private:
    struct Node {
        enum class Op : std::uint8_t { Count, Constant, Not, Multiply, Divide, Remainder, Add, Subtract,
                                       Less, Greater, LessEqual, GreaterEqual, Equal, NotEqual, And, Or, Choose };
        Op op;
        std::uint64_t value = 0;     // a constant's
        std::int32_t a = -1, b = -1, c = -1; // operands, as places in nodes_
    };
    class Parser;

    std::uint64_t evaluate(std::int32_t node, std::uint64_t n) const;

    unsigned forms_ = 1;
    std::vector<Node> nodes_; // the expression, its root last; empty means form 0
};

} // namespace engine
