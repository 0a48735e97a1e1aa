/*
 * Translates the short strings of a compiled story's JSON into ops and keys, through lookup tables
 * built from the constant arrays here. Plain strings go to commandOf, which tries a packed-name
 * table and then a hash map. Object keys go to keyOf, which has a table of its own, so "#" can
 * begin a tag as a plain string and be a legacy tag as a key. Both sets of tables are filled on
 * first use and only read afterwards.
 */
#include "story/CommandNames.h"

#include "story/NativeOp.h"
#include "story/ShortNameTable.h"

#include <unordered_map>
#include <utility>

namespace story {
namespace {

using Key = CommandNames::Key;

struct CommandName {
    std::string_view text;
    OpCode code;
};

constexpr CommandName kCommands[] = {
    {"ev", OpCode::EvalStart},        {"out", OpCode::EvalOutput},         {"/ev", OpCode::EvalEnd},
    {"du", OpCode::Duplicate},        {"pop", OpCode::PopEvaluatedValue},  {"~ret", OpCode::PopFunction},
    {"->->", OpCode::PopTunnel},      {"str", OpCode::BeginString},        {"/str", OpCode::EndString},
    {"nop", OpCode::NoOp},            {"choiceCnt", OpCode::ChoiceCount},  {"turn", OpCode::Turns},
    {"turns", OpCode::TurnsSince},    {"readc", OpCode::ReadCount},        {"rnd", OpCode::Random},
    {"srnd", OpCode::SeedRandom},     {"visit", OpCode::VisitIndex},       {"seq", OpCode::SequenceShuffleIndex},
    {"thread", OpCode::StartThread},  {"done", OpCode::Done},              {"end", OpCode::End},
    {"#", OpCode::BeginTag},          {"/#", OpCode::EndTag},              {"<>", OpCode::Glue},
    {"void", OpCode::Void},           {"listInt", OpCode::ListFromInt},    {"range", OpCode::ListRange},
    {"lrnd", OpCode::ListRandom},
};

constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"->", Key::Divert}, {"f()", Key::FunctionCall}, {"->t->", Key::TunnelCall}, {"^->", Key::DivertTarget},
    {"^var", Key::VariablePointer}, {"*", Key::Choice}, {"VAR?", Key::VariableReference}, {"CNT?", Key::ReadCount},
    {"VAR=", Key::GlobalAssignment}, {"temp=", Key::TempAssignment}, {"#", Key::LegacyTag},
    {"c", Key::Conditional}, {"var", Key::VariableDivert}, {"re", Key::Reassignment}, {"flg", Key::ChoiceFlags},
    {"ci", Key::ContextIndex}, {"#f", Key::CountFlags}, {"#n", Key::Name}, {"x()", Key::External},
    {"exArgs", Key::ExternalArgs}, {"list", Key::ListValue}, {"origins", Key::ListOrigins}};

// Every plain string of a container that is not text: commands and operators. Looked up once
// per string of the story, so by packed name where it fits.
struct StringCommands {
    ShortNameTable<Op> shortOps;
    std::unordered_map<std::string_view, Op> longOps;

    // A packed value of 0 sends the name to the map. The map holds views, not copies, so the text
    // behind a name has to outlive the table.
    void add(std::string_view name, Op op) {
        if (ShortNameTable<Op>::pack(name) != 0) shortOps.add(name, op);
        else longOps.emplace(name, op);
    }

    StringCommands() {
        for (const auto& c : kCommands) add(c.text, Op{c.code, 0, 0, 0});
        // Operators share one OpCode and are told apart by the third field of the Op.
        for (const auto& n : kNativeOps) add(n.name, Op{OpCode::Native, 0, static_cast<std::int32_t>(n.op), 0});
    }
};

const StringCommands& stringCommands() {
    static const StringCommands table;
    return table;
}

} // namespace

Key CommandNames::keyOf(std::string_view key) {
    // There is no map to fall back on here, so a key added to kKeys has to be one that the short
    // table can pack.
    static const ShortNameTable<Key> keys = [] {
        ShortNameTable<Key> t;
        for (const auto& [name, k] : kKeys) t.add(name, k);
        return t;
    }();
    return keys.find(key).value_or(Key::Other);
}

std::string_view CommandNames::nameOf(Key key) {
    for (const auto& [name, k] : kKeys)
        if (k == key) return name;
    return {};
}

std::optional<Op> CommandNames::commandOf(std::string_view s) {
    const StringCommands& table = stringCommands();
    // add() puts a name in just one of the two tables, so the order of these lookups does not
    // affect the answer.
    if (auto command = table.shortOps.find(s)) return command;
    if (auto it = table.longOps.find(s); it != table.longOps.end()) return it->second;
    return std::nullopt;
}

} // namespace story
