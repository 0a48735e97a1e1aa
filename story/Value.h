#pragma once

#include <cstdint>
#include <string>

namespace story {

class Program;
struct InkList;

/// What a value on the evaluation stack or in a variable holds.
/// The order of Bool..VariablePointer is the order in which mixed operands are promoted
/// (a list never mixes with other kinds but in the few ways NativeListOps allows).
enum class ValueKind : std::uint8_t {
    None,  ///< no value: a variable that was never set
    Void,  ///< what a function without a return value leaves
    Tag,   ///< a tag collected for a choice
    Bool,
    Int,
    Float,
    List,
    String,
    DivertTarget,
    VariablePointer,
};

/// The name of a kind, as error messages give it ("Int", "List").
const char* valueKindName(ValueKind kind);

/// A runtime value. Numbers are doubles, as in the reference player, so whole results of float
/// arithmetic become ints there and here alike.
struct Value {
    ValueKind kind = ValueKind::None;
    double number = 0;        ///< Bool (0 or 1), Int, Float
    std::int32_t id = 0;      ///< DivertTarget: divert target id; VariablePointer: name id
    std::int32_t context = -1; ///< VariablePointer: 0 for a global, else call stack depth of the frame
    /// String and Tag; for a List its items packed (InkList::pack), so that a value without a
    /// list costs no more than before lists existed.
    std::string text;

    /// Longest string a story may build; far beyond any line, short of exhausting memory.
    static constexpr std::size_t maxStringBytes = 16u << 20;

    /// An int value.
    static Value makeInt(double n) { return make(ValueKind::Int, n); }
    /// A float value.
    static Value makeFloat(double n) { return make(ValueKind::Float, n); }
    /// A bool value.
    static Value makeBool(bool b) { return make(ValueKind::Bool, b ? 1.0 : 0.0); }
    /// A string value.
    static Value makeString(std::string s) {
        Value v;
        v.kind = ValueKind::String;
        v.text = std::move(s);
        return v;
    }
    /// A number whose kind follows from the result: whole numbers are ints, others floats.
    static Value makeNumber(double n);
    /// A list value.
    static Value makeList(const InkList& list);
    /// The items of a List value.
    InkList list() const;
    /// True for a List value without items.
    bool isEmptyList() const;

    /// True for Bool, Int and Float.
    bool isNumeric() const { return kind == ValueKind::Bool || kind == ValueKind::Int || kind == ValueKind::Float; }
    /// Appends the value as printed text.
    void appendText(const Program& program, std::string& out) const;
    /// True when both hold the same: the same kind and the same number, text, target or items.
    bool sameAs(const Value& other) const;

private:
    static Value make(ValueKind k, double n) {
        Value v;
        v.kind = k;
        v.number = n;
        return v;
    }
};

} // namespace story
