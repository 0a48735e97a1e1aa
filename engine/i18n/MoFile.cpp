/*
 * Turns the bytes of a compiled gettext catalog into a Catalog, or throws CatalogError at the
 * first thing that does not fit. Reader settles the byte order from the magic number, checks that
 * the tables lie inside the bytes, and then collects the strings as views. The header entry is
 * read before the others are checked, because its plural rule says how many forms a plural entry
 * must have. Texts are copied only when they are added to the catalog.
 */
#include "engine/i18n/MoFile.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// What the magic number of a big-endian file looks like when word() reads it as little-endian,
// which it does until swapped_ is set.
constexpr std::uint32_t kMagicSwapped = 0xde120495;
// Seven words of four bytes, the last at offset 24, so a file of this size can answer each word()
// call that reads the header fields.
constexpr std::size_t kHeaderBytes = 28;

// Whether TEXT is well-formed UTF-8: no stray continuation byte, no overlong or surrogate form,
// nothing above U+10FFFF.
bool isUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        std::uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only begin overlong forms, and F5 and above would pass U+10FFFF, so no
        // range takes them. The mask keeps the lead byte's own bits of the code point.
        if (c >= 0xC2 && c <= 0xDF) length = 2, point = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) length = 3, point = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) length = 4, point = c & 0x07;
        else return false;
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 80 AF starts as 2, becomes 0x80 and then
            // 0x202F.
            point = (point << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test here, since a lead byte of C2 already gives at least 0x80.
        if ((length == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
            (length == 4 && (point < 0x10000 || point > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}

// Gives one part more than there are NULs, so an empty string yields one empty part and front() on
// the result is valid.
std::vector<std::string_view> splitAtNul(std::string_view s) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = s.find('\0', start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A header field's value ("Plural-Forms: nplurals=2; plural=(n != 1);" gives what follows the
// colon), or nothing. Fields are one a line.
std::optional<std::string_view> headerField(std::string_view header, std::string_view name) {
    for (size_t start = 0; start < header.size();) {
        size_t end = header.find('\n', start);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view line = header.substr(start, end - start);
        // The length test comes first so that the character after the name exists. The name must
        // match in case, the first matching line wins, and a space after the colon stays in the
        // value.
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':')
            return line.substr(name.size() + 1);
        start = end + 1;
    }
    return std::nullopt;
}

// Reads one file. It only views the bytes, so they must outlive it, and swapped_ has to be set
// from the magic number before any other word is read.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    Catalog read() {
        if (bytes_.size() > MoFile::kMaxBytes)
            fail("is larger than " + std::to_string(MoFile::kMaxBytes) + " bytes");
        if (bytes_.size() < kHeaderBytes) fail("is too short to be a compiled catalog");
        const std::uint32_t magic = word(0);
        if (magic == kMagicSwapped) swapped_ = true;
        else if (magic != kMagic) fail("is not a compiled catalog (.mo): its first four bytes are not gettext's");
        const std::uint32_t revision = word(4);
        // The upper half is the major revision and must be 0; a minor one is accepted, so
        // 0x00000001 passes and 0x00010000 does not.
        if ((revision >> 16) != 0)
            fail("has the format revision " + std::to_string(revision >> 16) + "." + std::to_string(revision & 0xffff) +
                 ", which is not read");
        const std::uint32_t count = word(8);
        if (count > MoFile::kMaxEntries) fail("has more than " + std::to_string(MoFile::kMaxEntries) + " entries");
        const std::uint32_t originals = word(12);
        const std::uint32_t translations = word(16);
        const std::uint32_t hashSlots = word(20);
        const std::uint32_t hashTable = word(24);
        // Each table row is a length and an offset, eight bytes. The product is taken in 64 bits
        // so it cannot wrap, and the check must come before string() reads the rows, because
        // word() does not test its offset.
        inside(originals, std::uint64_t(count) * 8, "the table of texts");
        inside(translations, std::uint64_t(count) * 8, "the table of translations");
        if (hashSlots > MoFile::kMaxHashSlots)
            fail("has a hash table of more than " + std::to_string(MoFile::kMaxHashSlots) + " slots");
        // The hash table only has to lie inside the file; its slots are not read, since Catalog
        // keeps a map of its own.
        if (hashSlots > 0) inside(hashTable, std::uint64_t(hashSlots) * 4, "the hash table");

        struct Entry {
            std::string_view original, translation;
        };
        std::vector<Entry> entries(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            // The tables run in parallel: row i of one is the translation of row i of the other.
            entries[i] = {string(originals + 8 * i, i, "text"), string(translations + 8 * i, i, "translation")};
        }

        // The header is the translation of the empty text; it says the charset and the plural rule.
        Catalog catalog;
        PluralRule rule;
        // This pass is separate so that the rule is known before any plural entry is checked,
        // wherever the header stands. Without a Plural-Forms field the default rule stays.
        for (std::uint32_t i = 0; i < count; ++i) {
            if (!entries[i].original.empty()) continue;
            const std::string_view header = entries[i].translation;
            if (auto type = headerField(header, "Content-Type")) {
                const size_t charset = type->find("charset=");
                // A header that names no charset is let through; the entries must still pass
                // isUtf8 below.
                if (charset != std::string_view::npos) {
                    std::string name(type->substr(charset + 8));
                    while (!name.empty() && (name.back() == ' ' || name.back() == ';')) name.pop_back();
                    for (char& ch : name) ch = char(std::toupper(static_cast<unsigned char>(ch)));
                    if (name != "UTF-8") fail("is written in the charset " + name + "; only UTF-8 is read");
                }
            }
            if (auto forms = headerField(header, "Plural-Forms")) {
                std::string why;
                auto parsed = PluralRule::parse(*forms, why);
                if (!parsed) fail("header: " + why);
                rule = *parsed;
            }
        }

        for (std::uint32_t i = 0; i < count; ++i) {
            const auto [original, translation] = entries[i];
            if (original.empty()) continue;
            if (!isUtf8(original) || !isUtf8(translation)) fail(at(i) + "is not UTF-8");
            std::string_view context;
            std::string_view ids = original;
            // "Female", kContextEnd and "Flirty" split into the context "Female" and the text
            // "Flirty".
            if (const size_t end = original.find(Catalog::kContextEnd); end != std::string_view::npos) {
                context = original.substr(0, end);
                ids = original.substr(end + 1);
            }
            const auto texts = splitAtNul(ids);
            if (texts.size() > 2) fail(at(i) + "has more than a singular and a plural text");
            const auto forms = splitAtNul(translation);
            if (texts.size() == 1 && forms.size() != 1) fail(at(i) + "has plural forms but no plural text");
            // With nplurals=2, a singular and a plural text need a translation of exactly two
            // parts.
            if (texts.size() == 2 && forms.size() != rule.forms())
                fail(at(i) + "has " + std::to_string(forms.size()) + " plural forms where the header asks for " +
                     std::to_string(rule.forms()));
            if (texts.front().empty()) fail(at(i) + "has a context but no text");
            // msgfmt leaves untranslated entries out; one that came in anyway shows its own text.
            if (translation.empty()) continue;
            // Only the singular becomes the key, so a plain entry and a plural one with the same
            // context and first text count as a repeat.
            if (!catalog.add(context, texts.front(), std::vector<std::string>(forms.begin(), forms.end())))
                fail(at(i) + "repeats the text of an earlier entry");
        }
        catalog.setPluralRule(std::move(rule));
        return catalog;
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw CatalogError(why); }
    static std::string at(std::uint32_t i) { return "entry " + std::to_string(i) + ": "; }

    // Puts the word together byte by byte, so neither the machine's byte order nor the alignment
    // of the offset matters. The caller must know that all four bytes lie inside the file.
    std::uint32_t word(std::uint64_t offset) const {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
        if (swapped_) return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
        return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
    }

    void inside(std::uint64_t offset, std::uint64_t length, const char* what) const {
        // The first test keeps the subtraction from wrapping. In a file of 100 bytes, offset 96
        // has room for a length of 4 but not of 5.
        if (offset > bytes_.size() || length > bytes_.size() - offset)
            fail(std::string(what) + " runs past the end of the file");
    }

    // The string that the descriptor (length, offset) at DESCRIPTOR points at; it must end in a NUL.
    std::string_view string(std::uint64_t descriptor, std::uint32_t index, const char* what) const {
        const std::uint64_t length = word(descriptor);
        const std::uint64_t offset = word(descriptor + 4);
        // The length must be smaller than what is left, to leave room for the NUL: with 10 bytes
        // left, 9 is the longest.
        if (offset > bytes_.size() || length >= bytes_.size() - offset)
            fail(at(index) + "its " + what + " runs past the end of the file");
        // Both fit a size_t now, even a 32-bit one (the browser build's): they lie inside the file.
        const auto start = std::size_t(offset), size = std::size_t(length);
        if (bytes_[start + size] != '\0') fail(at(index) + "its " + what + " does not end where the file says");
        // The view leaves out the closing NUL but keeps those inside, where splitAtNul later
        // divides plural texts and forms.
        return bytes_.substr(start, size);
    }

    std::string_view bytes_;
    bool swapped_ = false;
};

} // namespace

Catalog MoFile::read(std::string_view bytes) { return Reader(bytes).read(); }

} // namespace engine
