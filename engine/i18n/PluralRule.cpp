#include "engine/i18n/PluralRule.h"

#include <cctype>
#include <charconv>

namespace engine {

// Recursive descent over C's precedence levels; each level loops over its operators, so only
// parentheses, `!` and `?:` nest, and those are counted against kMaxDepth.
class PluralRule::Parser {
public:
    Parser(std::string_view text, std::vector<Node>& nodes) : text_(text), nodes_(nodes) {}

    std::int32_t expression(int depth) {
        if (depth > kMaxDepth) return fail("is nested too deeply");
        const std::int32_t condition = binary(0, depth);
        if (!eat("?")) return condition;
        const std::int32_t yes = expression(depth + 1);
        if (!eat(":")) return fail("has a `?` without its `:`");
        const std::int32_t no = expression(depth + 1);
        return add({Node::Op::Choose, 0, condition, yes, no});
    }

    bool atEnd() {
        skipBlanks();
        return at_ == text_.size();
    }
    const std::string& error() const { return error_; }

private:
    struct Operator {
        const char* text;
        Node::Op op;
    };
    // Lowest precedence first; longer spellings before their prefixes ("<=" before "<").
    static constexpr int kLevels = 6;
    static constexpr Operator kOperators[kLevels][4] = {
        {{"||", Node::Op::Or}},
        {{"&&", Node::Op::And}},
        {{"==", Node::Op::Equal}, {"!=", Node::Op::NotEqual}},
        {{"<=", Node::Op::LessEqual}, {">=", Node::Op::GreaterEqual}, {"<", Node::Op::Less}, {">", Node::Op::Greater}},
        {{"+", Node::Op::Add}, {"-", Node::Op::Subtract}},
        {{"*", Node::Op::Multiply}, {"/", Node::Op::Divide}, {"%", Node::Op::Remainder}},
    };

    std::int32_t binary(int level, int depth) {
        if (level == kLevels) return unary(depth);
        std::int32_t left = binary(level + 1, depth);
        for (;;) {
            const Operator* found = nullptr;
            for (const Operator& o : kOperators[level])
                if (o.text && eat(o.text)) {
                    found = &o;
                    break;
                }
            if (!found) return left;
            const std::int32_t right = binary(level + 1, depth);
            left = add({found->op, 0, left, right});
        }
    }

    std::int32_t unary(int depth) {
        if (depth > kMaxDepth) return fail("is nested too deeply");
        // "!=" is an operator of its own, read by the level above.
        skipBlanks();
        if (at_ + 1 < text_.size() && text_[at_] == '!' && text_[at_ + 1] == '=')
            return fail("has a `!=` with nothing before it");
        if (eat("!")) return add({Node::Op::Not, 0, unary(depth + 1)});
        if (eat("(")) {
            const std::int32_t inside = expression(depth + 1);
            if (!eat(")")) return fail("has a `(` without its `)`");
            return inside;
        }
        if (eat("n")) return add({Node::Op::Count});
        skipBlanks();
        std::uint64_t value = 0;
        const char* first = text_.data() + at_;
        const auto [end, ec] = std::from_chars(first, text_.data() + text_.size(), value);
        if (ec != std::errc() || end == first) return fail("has something that is neither n, a number nor a bracket");
        at_ += size_t(end - first);
        return add({Node::Op::Constant, value});
    }

    void skipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool eat(std::string_view token) {
        skipBlanks();
        if (text_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }
    std::int32_t add(Node node) {
        if (!error_.empty()) return 0;
        for (std::int32_t operand : {node.a, node.b, node.c})
            if (operand >= std::int32_t(nodes_.size())) return fail("is malformed");
        nodes_.push_back(node);
        return std::int32_t(nodes_.size() - 1);
    }
    std::int32_t fail(const char* why) {
        if (error_.empty()) error_ = std::string("the plural expression ") + why;
        at_ = text_.size();
        return 0;
    }

    std::string_view text_;
    std::vector<Node>& nodes_;
    size_t at_ = 0;
    std::string error_;
};

namespace {

// The value after `key=` in a header such as "nplurals=2; plural=(n != 1);", up to its `;`.
std::optional<std::string_view> headerValue(std::string_view header, std::string_view key) {
    for (size_t at = header.find(key); at != std::string_view::npos; at = header.find(key, at + 1)) {
        // A whole word: "plural" must not be found inside "nplurals".
        if (at > 0 && std::isalpha(static_cast<unsigned char>(header[at - 1]))) continue;
        size_t value = at + key.size();
        while (value < header.size() && header[value] == ' ') ++value;
        if (value >= header.size() || header[value] != '=') continue;
        ++value;
        const size_t end = header.find(';', value);
        return header.substr(value, end == std::string_view::npos ? std::string_view::npos : end - value);
    }
    return std::nullopt;
}

} // namespace

std::optional<PluralRule> PluralRule::parse(std::string_view header, std::string& error) {
    const auto count = headerValue(header, "nplurals");
    const auto expression = headerValue(header, "plural");
    if (!count || !expression) {
        error = "the plural forms need both nplurals= and plural=";
        return std::nullopt;
    }
    if (expression->size() > kMaxLength) {
        error = "the plural expression is longer than " + std::to_string(kMaxLength) + " characters";
        return std::nullopt;
    }
    PluralRule rule;
    std::string_view digits = *count;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), rule.forms_);
    if (ec != std::errc() || end != digits.data() + digits.size() || rule.forms_ < 1 || rule.forms_ > kMaxForms) {
        error = "nplurals must be a whole number from 1 to " + std::to_string(kMaxForms);
        return std::nullopt;
    }
    Parser parser(*expression, rule.nodes_);
    parser.expression(0);
    if (parser.error().empty() && !parser.atEnd()) {
        error = "the plural expression has more after its end";
        return std::nullopt;
    }
    if (!parser.error().empty()) {
        error = parser.error();
        return std::nullopt;
    }
    return rule;
}

unsigned PluralRule::formFor(std::uint64_t count) const {
    if (nodes_.empty()) return 0;
    const std::uint64_t form = evaluate(std::int32_t(nodes_.size() - 1), count);
    return form < forms_ ? unsigned(form) : 0;
}

std::uint64_t PluralRule::evaluate(std::int32_t at, std::uint64_t n) const {
    const Node& node = nodes_[size_t(at)];
    auto a = [&] { return evaluate(node.a, n); };
    auto b = [&] { return evaluate(node.b, n); };
    switch (node.op) {
    case Node::Op::Count: return n;
    case Node::Op::Constant: return node.value;
    case Node::Op::Not: return a() == 0;
    case Node::Op::Multiply: return a() * b();
    case Node::Op::Divide: {
        const std::uint64_t d = b();
        return d == 0 ? 0 : a() / d;
    }
    case Node::Op::Remainder: {
        const std::uint64_t d = b();
        return d == 0 ? 0 : a() % d;
    }
    case Node::Op::Add: return a() + b();
    case Node::Op::Subtract: return a() - b();
    case Node::Op::Less: return a() < b();
    case Node::Op::Greater: return a() > b();
    case Node::Op::LessEqual: return a() <= b();
    case Node::Op::GreaterEqual: return a() >= b();
    case Node::Op::Equal: return a() == b();
    case Node::Op::NotEqual: return a() != b();
    case Node::Op::And: return a() != 0 && b() != 0;
    case Node::Op::Or: return a() != 0 || b() != 0;
    case Node::Op::Choose: return a() != 0 ? b() : evaluate(node.c, n);
    }
    return 0;
}

} // namespace engine
