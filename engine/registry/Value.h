#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class SceneObject;
class Component;
struct TypeInfo;

/// A field's or an argument's value as the generic side of the engine sees it: the scene
/// loader (from JSON), the scenario runner and debug views. Components keep their own typed
/// fields; codecs convert between the two.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;
    /// A registered record (such as an actor) inside some component.
    struct Record {
        const TypeInfo* type = nullptr;
        void* address = nullptr;
        friend bool operator==(const Record&, const Record&) = default;
    };
    using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, SceneObject*,
                              Component*, Record, List, Map>;

    Value() = default;
    Value(bool b) : data_(b) {}
    Value(int i) : data_(std::int64_t(i)) {}
    Value(std::int64_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(SceneObject* o) : data_(o) {}
    Value(Component* c) : data_(c) {}
    Value(Record r) : data_(r) {}
    Value(List l) : data_(std::move(l)) {}
    Value(Map m) : data_(std::move(m)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isNumber() const { return isInt() || std::holds_alternative<double>(data_); }
    bool isString() const { return std::holds_alternative<std::string>(data_); }
    bool isObject() const { return std::holds_alternative<SceneObject*>(data_); }
    bool isComponent() const { return std::holds_alternative<Component*>(data_); }
    bool isRecord() const { return std::holds_alternative<Record>(data_); }
    bool isList() const { return std::holds_alternative<List>(data_); }
    bool isMap() const { return std::holds_alternative<Map>(data_); }

    bool asBool() const { return std::get<bool>(data_); }
    std::int64_t asInt() const { return std::get<std::int64_t>(data_); }
    /// The number as a double, whether it is stored as an integer or not.
    double asNumber() const { return isInt() ? double(asInt()) : std::get<double>(data_); }
    const std::string& asString() const { return std::get<std::string>(data_); }
    SceneObject* asObject() const { return std::get<SceneObject*>(data_); }
    Component* asComponent() const { return std::get<Component*>(data_); }
    const Record& asRecord() const { return std::get<Record>(data_); }
    const List& asList() const { return std::get<List>(data_); }
    const Map& asMap() const { return std::get<Map>(data_); }

    /// A short name of what this holds ("a number", "a string", ...) for messages.
    std::string kindName() const;

    const Data& data() const { return data_; }
    friend bool operator==(const Value&, const Value&) = default;

private:
    Data data_;
};

} // namespace engine
