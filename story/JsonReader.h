#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace story {

/// Reads JSON one value at a time, from text in memory or straight from a file in small
/// chunks. A story's JSON is several megabytes; reading it as it goes means loading never holds
/// the whole file, nor an index of it, beside the program being built.
/// Every malformed input throws StoryError with the byte offset where reading stopped.
class JsonReader {
public:
    enum class Type : std::uint8_t { Array, Object, String, Number, Bool, Null };

    /// Reads text held by the caller, who keeps it alive while reading.
    explicit JsonReader(std::string_view text);
    /// Reads an open file from its current position; the caller closes it.
    explicit JsonReader(std::FILE* file);

    /// The type of the next value, without reading it.
    Type peek();
    /// Reads the "[" of an array.
    void beginArray();
    /// True when the array being read has another element; false once its "]" is read.
    /// Commas are taken care of here.
    bool nextElement();
    /// Reads the "{" of an object.
    void beginObject();
    /// Reads the next key and its colon into key; false once the closing "}" is read. A key
    /// given twice in one object is refused: which of the two counts would be a guess.
    bool nextKey(std::string& key);
    /// Reads a string value, unescaped, as UTF-8.
    void readString(std::string& out);
    /// Reads a string value and returns it, valid until the next read: in place when it can be,
    /// else unescaped into scratch.
    std::string_view readStringView(std::string& scratch);
    /// Reads a number and returns its text as written; valid until the next read.
    std::string_view readNumber();
    /// Reads true or false.
    bool readBool();
    /// Reads null.
    void readNull();
    /// Reads past the next value, whatever it holds.
    void skipValue();
    /// Checks that nothing but whitespace follows the value read last.
    void finish();
    /// Bytes read so far, for messages.
    std::size_t offset() const { return consumedBefore_ + static_cast<std::size_t>(cur_ - begin_); }

    /// Deepest nesting of arrays and objects accepted, so hostile input cannot exhaust the stack.
    static constexpr std::size_t maxDepth = 512;

private:
    int peekByte() {
        if (cur_ == end_ && !refill()) return -1;
        return static_cast<unsigned char>(*cur_);
    }
    int nextByte() {
        const int c = peekByte();
        if (c >= 0) ++cur_;
        return c;
    }
    bool refill();
    // Compiled stories hold no whitespace between tokens, so the common case stays inline.
    int peekSignificant() {
        if (cur_ != end_ && *cur_ != ' ' && *cur_ != '\n' && *cur_ != '\r' && *cur_ != '\t')
            return static_cast<unsigned char>(*cur_);
        return skipSpace();
    }
    int skipSpace();
    void expect(char c, const char* what) {
        if (peekSignificant() != static_cast<unsigned char>(c)) expected(what);
        ++cur_;
    }
    [[noreturn]] void expected(const char* what) const;
    void expectWord(std::string_view word);
    void open();
    void readRestOfString(std::string& out);
    bool skipUtf8InChunk();
    void appendUtf8Sequence(int lead, std::string& out);
    std::size_t readUtf8Sequence(int lead, char* bytes);
    std::uint32_t readHex4();
    [[noreturn]] void fail(const std::string& message) const;
    void noteKey(std::string_view key);

    const char* begin_ = nullptr;
    const char* cur_ = nullptr;
    const char* end_ = nullptr;
    std::size_t consumedBefore_ = 0;
    std::FILE* file_ = nullptr;
    std::vector<char> chunk_;
    std::string number_;
    std::vector<std::uint8_t> firstInScope_; ///< per open array or object: 1 while no element was read
    // The keys of the objects still open, to find one given twice: their text one after another,
    // each with its hash (compared first) and place, and where each open object's keys begin.
    struct KeySeen {
        std::uint64_t hash;
        std::size_t at;
        std::size_t size;
    };
    std::string keyText_;
    std::vector<KeySeen> keys_;
    std::vector<std::size_t> objectKeysFrom_;
    // An object with many keys (a story's knots, a long LIST) is checked through a set of its
    // keys instead, so its cost stays linear; null for the small objects that most are.
    std::vector<std::unique_ptr<std::unordered_set<std::string>>> bigObjectKeys_;
    static constexpr std::size_t kKeysScanned = 32;
};

} // namespace story
