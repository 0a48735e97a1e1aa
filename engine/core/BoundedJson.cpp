#include "engine/core/BoundedJson.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <filesystem>

#include "engine/core/TextPosition.h"
#include "engine/core/WholeFile.h"

namespace engine {
namespace {

using Json = BoundedJson::Json;

// The parser's error for a number that overflows a double; every other one is a syntax error.
constexpr int kNumberOverflow = 406;

/// Where the first bracket that opens one level too many is, found by counting brackets outside
/// strings; nothing when the text stays within the depth.
std::optional<std::size_t> firstTooDeep(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

/// Where the Nth key of TEXT (from 0) starts: its opening quote. The parser has accepted the text
/// up to that key, so a string followed by a colon is a key.
std::size_t nthKeyStart(std::string_view text, std::size_t n) {
    std::size_t start = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
                std::size_t next = i + 1;
                while (next < text.size() && (text[next] == ' ' || text[next] == '\t' || text[next] == '\n' || text[next] == '\r'))
                    ++next;
                if (next < text.size() && text[next] == ':' && n-- == 0) return start;
            }
        } else if (c == '"') {
            inString = true;
            start = i;
        }
    }
    return text.size();
}

/// Builds the document from the parser's events, keeping the path to the value being read so
/// that an error can say which one it was. A key given twice in one object is an error: a
/// parser would keep one of the two values without a word, and the file's author meant one.
class Builder {
public:
    explicit Builder(std::string_view text) : text_(text) {}

    bool null() { return add(nullptr); }
    bool boolean(bool b) { return add(b); }
    bool number_integer(Json::number_integer_t n) { return add(n); }
    bool number_unsigned(Json::number_unsigned_t n) { return add(n); }
    bool number_float(Json::number_float_t n, const Json::string_t&) { return add(n); }
    bool string(Json::string_t& s) { return add(std::move(s)); }
    bool binary(Json::binary_t& b) { return add(std::move(b)); }
    bool key(Json::string_t& k) {
        Open& object = open_.back();
        if (!object.keys.insert(k).second) {
            const std::string path = pathBelow(open_.size() - 1);
            failure_ = lineAndColumn(text_, nthKeyStart(text_, keysRead_) + 1) + ": " + (path.empty() ? "" : path + ": ") +
                       "the key \"" + k + "\" is given twice";
            return false;
        }
        ++keysRead_;
        object.key = std::move(k);
        return true;
    }
    bool start_object(std::size_t) { return openWith(Json::object()); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return openWith(Json::array()); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t position, const std::string& token, const Json::exception& e) {
        if (e.id != kNumberOverflow) {
            failure_ = "JSON syntax error at " + lineAndColumn(text_, position);
            return false;
        }
        // The position is past the number; the message points at its first character.
        const std::size_t start = position >= token.size() ? position - token.size() + 1 : position;
        const std::string path = pathBelow(open_.size());
        failure_ = lineAndColumn(text_, start) + ": " + (path.empty() ? "" : path + ": ") + "the number " + token +
                   " is out of range";
        return false;
    }

    Json take() { return std::move(root_); }
    const std::string& failure() const { return failure_; }

private:
    struct Open {
        Json* node;
        std::string key;                      // the latest key, in an object
        std::unordered_set<std::string> keys; // every key so far, in an object
    };

    Json* place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        // Only the innermost open container grows, so the pointers to the outer ones stay valid.
        Open& parent = open_.back();
        if (parent.node->is_array()) {
            parent.node->push_back(std::move(value));
            return &parent.node->back();
        }
        // The key is new (key() saw to that), so the value goes at the end without a search,
        // which for an object of many keys would cost time in the square of their number.
        auto& members = static_cast<Json::object_t::Container&>(parent.node->get_ref<Json::object_t&>());
        return &members.emplace_back(parent.key, std::move(value)).second;
    }
    bool add(Json value) {
        place(std::move(value));
        return true;
    }
    bool openWith(Json container) {
        open_.push_back({place(std::move(container)), {}, {}});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    /// "objects[2].position[0]": the keys and indices through the LEVELS outermost open containers,
    /// down to the value the parser is reading in the last of them (all of them: the next value;
    /// one fewer: the innermost container itself).
    std::string pathBelow(std::size_t levels) const {
        std::string path;
        for (std::size_t i = 0; i < levels; ++i) {
            const Json& node = *open_[i].node;
            if (node.is_array()) {
                // Outer arrays already hold the open child; the innermost has not added it yet.
                const std::size_t index = i + 1 < open_.size() ? node.size() - 1 : node.size();
                path += "[" + std::to_string(index) + "]";
            } else {
                path += (path.empty() ? "" : ".") + open_[i].key;
            }
        }
        return path;
    }

    std::string_view text_;
    Json root_;
    std::vector<Open> open_;
    std::size_t keysRead_ = 0;
    std::string failure_;
};

} // namespace

Json BoundedJson::parse(std::string_view text, std::size_t maxDepth) {
    if (const auto at = firstTooDeep(text, maxDepth))
        throw JsonError(lineAndColumn(text, *at + 1) + ": nested deeper than " + std::to_string(maxDepth) + " levels");
    Builder builder(text);
    if (!Json::sax_parse(text.data(), text.data() + text.size(), &builder)) throw JsonError(builder.failure());
    return builder.take();
}

BoundedJson::FileRead BoundedJson::readFile(const std::string& path, std::size_t maxBytes, std::size_t maxDepth) {
    FileRead read;
    std::string text;
    try {
        text = readWholeFile(path, maxBytes);
    } catch (const FileError& e) {
        // Nothing there (a link to nothing too) is no fault; anything else is worth a line.
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) read.missing = true;
        else read.problem = e.what();
        return read;
    }
    try {
        read.doc = parse(text, maxDepth);
    } catch (const JsonError& e) {
        read.problem = e.what();
    }
    return read;
}

} // namespace engine
