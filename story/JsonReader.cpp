/*
 * Reads JSON piece by piece as the caller asks for it, from a text in memory or from a file
 * through one reused chunk buffer. The caller may peek at the type, then reads the value; inside
 * an array or object it calls nextElement or nextKey before each value until that returns false.
 * Strings are checked while they are read and handed out in place when they are plain and lie
 * within one chunk. Malformed input and read errors end in a StoryError thrown by fail. After the
 * last value, finish checks that nothing else follows.
 */
#include "story/JsonReader.h"

#include "story/StoryError.h"

#include <cstring>

namespace story {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

bool isSpace(int c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// True when one of the eight bytes is a quote, a backslash, a control character or not ASCII.
bool hasSpecialByte(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    // Subtracting 1 sets the top bit of a zero byte, and the XOR below turns each byte equal to
    // the wanted character into zero. A borrow can wrongly mark a higher neighbour, but only when
    // a lower byte is a true match, so the answer for the whole word is still right.
    auto hasZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    // The same trick with 0x20: 0x1F wraps round to 0xFF and is marked, while 0x20 becomes 0 and
    // is not.
    const std::uint64_t belowSpace = (w - ones * 0x20) & ~w & highs;
    return ((w & highs) | hasZero(w ^ (ones * '"')) | hasZero(w ^ (ones * '\\')) | belowSpace) != 0;
}
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Bytes that can be copied straight out of a string: not a quote, a backslash, a control
// character or part of a multi-byte character (which is checked on its own).
struct PlainBytes {
    bool plain[256] = {};
    // 0x7F counts as plain. hasSpecialByte draws the same line eight bytes at a time, so the two
    // have to change together.
    constexpr PlainBytes() {
        for (int b = 0x20; b < 0x80; ++b) plain[b] = b != '"' && b != '\\';
    }
};
constexpr PlainBytes kPlain;

// Encodes as UTF-8, six bits to each following byte: U+00E9 becomes 0xC3 0xA9. Surrogates are not
// checked here; readRestOfString refuses them before calling.
void appendCodePoint(std::uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

// The text is not copied, so it has to outlive the reader and the views taken from it.
JsonReader::JsonReader(std::string_view text) : begin_(text.data()), cur_(text.data()), end_(text.data() + text.size()) {
    open();
}

JsonReader::JsonReader(std::FILE* file) : file_(file), chunk_(kChunkBytes) {
    // Three equal pointers make an empty chunk, so the first byte has to come from refill.
    begin_ = cur_ = end_ = chunk_.data();
    open();
}

void JsonReader::open() {
    // Some tools write a byte order mark before the JSON; it is not part of the value.
    if (peekByte() == 0xEF) {
        // No JSON value starts with 0xEF, so the other two bytes of the mark must follow.
        ++cur_;
        if (nextByte() != 0xBB || nextByte() != 0xBF) fail("unexpected byte at the start");
    }
}

bool JsonReader::refill() {
    if (!file_) return false;
    // Has to come before the pointers move, as it counts what was used of the old chunk.
    consumedBefore_ += static_cast<std::size_t>(cur_ - begin_);
    // This overwrites the old chunk, so views into it end here and a string that crosses the edge
    // must be copied out first.
    const std::size_t got = std::fread(chunk_.data(), 1, chunk_.size(), file_);
    begin_ = cur_ = chunk_.data();
    end_ = begin_ + got;
    // Zero bytes can mean the end of the file or an error; only ferror tells them apart.
    if (got == 0 && std::ferror(file_)) fail("the file could not be read to its end");
    return got > 0;
}

void JsonReader::fail(const std::string& message) const {
    throw StoryError("not valid JSON at byte " + std::to_string(offset()) + ": " + message);
}

// Returns the first byte that is not a space without consuming it. The end of the text is
// negative, so it stops the loop too.
int JsonReader::skipSpace() {
    for (;;) {
        const int c = peekByte();
        if (!isSpace(c)) return c;
        ++cur_;
    }
}

void JsonReader::expected(const char* what) const { fail(std::string("expected ") + what); }

void JsonReader::expectWord(std::string_view word) {
    for (char c : word)
        if (nextByte() != static_cast<unsigned char>(c)) fail("expected " + std::string(word));
}

// Judges by the first byte alone; the read methods check the rest.
JsonReader::Type JsonReader::peek() {
    const int c = peekSignificant();
    switch (c) {
    case '[': return Type::Array;
    case '{': return Type::Object;
    case '"': return Type::String;
    case 't':
    case 'f': return Type::Bool;
    case 'n': return Type::Null;
    default:
        if (c == '-' || isDigit(c)) return Type::Number;
        fail(c < 0 ? "the text ends where a value should be" : "expected a value");
    }
}

void JsonReader::beginArray() {
    // Arrays and objects share this stack, so the limit is on their combined depth. It also bounds
    // the recursion of skipValue.
    if (firstInScope_.size() >= maxDepth) fail("arrays and objects nest too deeply");
    expect('[', "an array");
    firstInScope_.push_back(1);
}

bool JsonReader::nextElement() {
    const int c = peekSignificant();
    if (c == ']') {
        ++cur_;
        firstInScope_.pop_back();
        return false;
    }
    // A comma is required before every element but the first. In "[1,]" the comma is taken and
    // true returned, and the read that follows fails on the ']'.
    if (!firstInScope_.back()) {
        if (c != ',') fail("expected ',' or ']' in an array");
        ++cur_;
    }
    firstInScope_.back() = 0;
    return true;
}

void JsonReader::beginObject() {
    if (firstInScope_.size() >= maxDepth) fail("arrays and objects nest too deeply");
    expect('{', "an object");
    firstInScope_.push_back(1);
    // Keys of all open objects share keys_, the innermost last, so each object remembers where its
    // own begin. The empty entry below means it has no set of its own yet.
    objectKeysFrom_.push_back(keys_.size());
    bigObjectKeys_.emplace_back();
}

bool JsonReader::nextKey(std::string& key) {
    const int c = peekSignificant();
    if (c == '}') {
        ++cur_;
        firstInScope_.pop_back();
        const std::size_t from = objectKeysFrom_.back();
        objectKeysFrom_.pop_back();
        bigObjectKeys_.pop_back();
        // The text is cut before the entries, because the cut position is read from the object's
        // first entry. When the keys have moved to a set there is nothing to cut.
        if (from < keys_.size()) keyText_.resize(keys_[from].at);
        keys_.resize(from);
        return false;
    }
    if (!firstInScope_.back()) {
        if (c != ',') fail("expected ',' or '}' in an object");
        ++cur_;
    }
    firstInScope_.back() = 0;
    // This also refuses a comma before the closing brace, as in {"a":1,}.
    if (peekSignificant() != '"') fail("expected a key in quotes");
    readString(key);
    noteKey(key);
    expect(':', "':' after a key");
    return true;
}

void JsonReader::noteKey(std::string_view key) {
    const auto refuse = [&] {
        constexpr std::size_t kShown = 40;
        fail("the key \"" + std::string(key.substr(0, kShown)) + (key.size() > kShown ? "…" : "") +
             "\" is given twice in one object");
    };
    // Once an object has a set, its keys are looked up and added there alone.
    if (auto& big = bigObjectKeys_.back()) {
        if (!big->emplace(key).second) refuse();
        return;
    }
    const std::size_t from = objectKeysFrom_.back();
    // FNV-1a: cheap, and only a first sieve before the texts are compared.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    for (std::size_t i = from; i < keys_.size(); ++i) {
        const KeySeen& seen = keys_[i];
        if (seen.hash == hash && std::string_view(keyText_).substr(seen.at, seen.size) == key) refuse();
    }
    if (keys_.size() - from < kKeysScanned) {
        // Stores a position rather than a pointer, as keyText_ may move when it grows.
        keys_.push_back({hash, keyText_.size(), key.size()});
        keyText_.append(key);
        return;
    }
    // Too many to scan: this object's keys move into a set of their own.
    auto big = std::make_unique<std::unordered_set<std::string>>();
    for (std::size_t i = from; i < keys_.size(); ++i) big->emplace(keyText_.substr(keys_[i].at, keys_[i].size));
    // The scan above found no equal key, so this insertion cannot meet a duplicate.
    big->emplace(key);
    // Cutting back to where this object began leaves the keys of the enclosing objects at the end
    // of the shared lists, as they were before it opened.
    if (from < keys_.size()) keyText_.resize(keys_[from].at);
    keys_.resize(from);
    bigObjectKeys_.back() = std::move(big);
}

void JsonReader::readString(std::string& out) {
    const std::string_view text = readStringView(out);
    // The view points either into out, which is then complete, or at the source, from which it is
    // copied.
    if (text.data() != out.data()) out.assign(text);
}

// The view lies in the source text, the current chunk or scratch, so use it or copy it before
// reading on or changing scratch.
std::string_view JsonReader::readStringView(std::string& scratch) {
    expect('"', "a string");
    // Most strings are plain and lie inside the chunk read last: hand them out where they are.
    const char* start = cur_;
    for (;;) {
        while (cur_ != end_ && kPlain.plain[static_cast<unsigned char>(*cur_)]) ++cur_;
        if (cur_ == end_) break;
        const auto c = static_cast<unsigned char>(*cur_);
        if (c == '"') {
            const std::string_view text(start, static_cast<std::size_t>(cur_ - start));
            ++cur_;
            return text;
        }
        // An escape, a control character or a character split by the chunk's end leaves the quick
        // path, with cur_ still on that byte.
        if (c < 0x80 || !skipUtf8InChunk()) break;
    }
    // Saves what was passed so far before a refill can overwrite it.
    scratch.assign(start, static_cast<std::size_t>(cur_ - start));
    readRestOfString(scratch);
    return scratch;
}

bool JsonReader::skipUtf8InChunk() {
    const auto lead = static_cast<unsigned char>(*cur_);
    // Only an estimate from the lead byte: a stray 0x80 gets 2 here and is then refused by
    // readUtf8Sequence.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (static_cast<std::size_t>(end_ - cur_) < length) return false;  // split by the chunk's end
    char bytes[4];
    // The bytes are checked and dropped, since the view already covers them. All of them are in
    // the chunk, so no refill can invalidate the start of that view.
    readUtf8Sequence(nextByte(), bytes);
    return true;
}

// Appends without clearing, because out already holds the beginning of the string.
void JsonReader::readRestOfString(std::string& out) {
    for (;;) {
        // Copy plain runs in one go; only quotes, escapes, control and non-ASCII bytes stop it.
        // Eight bytes are checked at once while they are all plain.
        const char* run = cur_;
        while (end_ - cur_ >= 8) {
            std::uint64_t w;
            // memcpy, because cur_ need not be aligned for a 64-bit read.
            std::memcpy(&w, cur_, 8);
            if (hasSpecialByte(w)) break;
            cur_ += 8;
        }
        while (cur_ != end_ && kPlain.plain[static_cast<unsigned char>(*cur_)]) ++cur_;
        out.append(run, static_cast<std::size_t>(cur_ - run));
        if (cur_ == end_) {
            // The run has been appended by now, so the chunk it points into may be replaced.
            if (!refill()) fail("a string is not closed");
            continue;
        }
        const int c = nextByte();
        if (c == '"') return;
        if (c < 0x20) fail("a control character inside a string");
        if (c >= 0x80) {
            appendUtf8Sequence(c, out);
            continue;
        }
        // A backslash.
        const int e = nextByte();
        switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            std::uint32_t cp = readHex4();
            if (cp >= 0xD800 && cp < 0xDC00) {
                // A pair of UTF-16 escapes spells one character beyond the first 65536.
                if (nextByte() != '\\' || nextByte() != 'u') fail("a lone UTF-16 surrogate in a string");
                const std::uint32_t low = readHex4();
                if (low < 0xDC00 || low >= 0xE000) fail("a lone UTF-16 surrogate in a string");
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else if (cp >= 0xDC00 && cp < 0xE000) {
                fail("a lone UTF-16 surrogate in a string");
            }
            appendCodePoint(cp, out);
            break;
        }
        default: fail("an unknown escape in a string");
        }
    }
}

void JsonReader::appendUtf8Sequence(int lead, std::string& out) {
    char bytes[4];
    out.append(bytes, readUtf8Sequence(lead, bytes));
}

std::size_t JsonReader::readUtf8Sequence(int lead, char* bytes) {
    std::size_t more;
    std::uint32_t cp;
    // 0xC0 and 0xC1 could only start overlong forms, 0x80 to 0xBF only continue a character, and
    // leads above 0xF4 pass U+10FFFF. They all fall through to the failure, which is why the
    // overlong test below can leave out two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        cp = static_cast<std::uint32_t>(lead & 0x1F);
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        cp = static_cast<std::uint32_t>(lead & 0x0F);
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        cp = static_cast<std::uint32_t>(lead & 0x07);
    } else {
        fail("text is not valid UTF-8");
    }
    bytes[0] = static_cast<char>(lead);
    for (std::size_t i = 1; i <= more; ++i) {
        const int c = nextByte();
        if (c < 0x80 || c > 0xBF) fail("text is not valid UTF-8");
        cp = (cp << 6) | static_cast<std::uint32_t>(c & 0x3F);
        bytes[i] = static_cast<char>(c);
    }
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not characters.
    const bool overlong = (more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000);
    // The bytes E0 80 AF spell 0x2F in three bytes where one would do, so they are refused.
    if (overlong || (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF) fail("text is not valid UTF-8");
    return more + 1;
}

std::uint32_t JsonReader::readHex4() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const int c = nextByte();
        v <<= 4;
        if (isDigit(c)) v |= static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') v |= static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v |= static_cast<std::uint32_t>(c - 'A' + 10);
        else fail("a \\u escape needs four hex digits");
    }
    return v;
}

// Checks the form and returns the digits as text, leaving conversion to the caller. The view is
// into number_, which the next call clears.
std::string_view JsonReader::readNumber() {
    number_.clear();
    // Called only to skip the spaces before the number.
    peekSignificant();
    auto take = [&] { number_ += static_cast<char>(nextByte()); };
    auto digits = [&] {
        if (!isDigit(peekByte())) fail("a digit is missing in a number");
        while (isDigit(peekByte())) take();
    };
    if (peekByte() == '-') take();
    // A leading zero stands alone: of "012" only "0" is taken, and the "12" left over fails at the
    // next step.
    if (peekByte() == '0') take();
    else digits();
    if (peekByte() == '.') {
        take();
        digits();
    }
    if (peekByte() == 'e' || peekByte() == 'E') {
        take();
        if (peekByte() == '+' || peekByte() == '-') take();
        digits();
    }
    return number_;
}

bool JsonReader::readBool() {
    const int c = peekSignificant();
    if (c == 't') {
        expectWord("true");
        return true;
    }
    if (c == 'f') {
        expectWord("false");
        return false;
    }
    fail("expected true or false");
}

void JsonReader::readNull() {
    peekSignificant();
    expectWord("null");
}

// Goes through the ordinary read methods, so a skipped value is still checked in full, repeated
// keys included.
void JsonReader::skipValue() {
    std::string scratch;
    switch (peek()) {
    case Type::Array:
        beginArray();
        while (nextElement()) skipValue();
        break;
    case Type::Object:
        beginObject();
        while (nextKey(scratch)) skipValue();
        break;
    case Type::String: readString(scratch); break;
    case Type::Number: readNumber(); break;
    case Type::Bool: readBool(); break;
    case Type::Null: readNull(); break;
    }
}

void JsonReader::finish() {
    // Spaces may follow the value; a negative result means the end was reached.
    if (peekSignificant() >= 0) fail("more text after the end of the story");
}

} // namespace story
