#pragma once

#include "story/Frame.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace story {

/// A stretch of text held by the output stream: story text in place, or text the stream made
/// itself (printed values) in its own buffer.
struct TextPiece {
    const char* data = nullptr; ///< story text, or nullptr for text in the stream's buffer
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

/// What the current line is made of so far. Text passes through the same glue, newline and
/// function-whitespace rules as in the reference player; the line's text and tags are read
/// out at the end. It holds one line at a time, so it never grows with the story.
///
/// Those rules look back along the line (for the last glue, the last string start, a line break
/// since the last words). Every entry keeps where the last of each of those lies up to itself,
/// so each piece costs the same however long the line is.
class OutputStream {
public:
    enum class Kind : std::uint8_t { Text, Glue, BeginString, BeginTag, EndTag, Tag };

    /// Empties the stream for the next line.
    void clear();
    /// Adds text, split at leading and trailing line breaks; flags are the text's TextFlags.
    void pushText(TextPiece piece, std::uint8_t flags, std::vector<Frame>& frames);
    /// Copies text the story computed into the stream's buffer and returns it as a piece.
    TextPiece own(std::string_view text);
    /// Adds glue, which first removes the line breaks at the end.
    void pushGlue();
    /// Adds a marker: BeginString, BeginTag or EndTag.
    void pushMarker(Kind kind);
    /// Adds a finished tag.
    void pushTag(TextPiece piece);
    /// True when the stream ends in a line break (ignoring trailing spaces).
    bool endsInNewline() const {
        const Links& l = last();
        return l.newline > std::max(l.marker, l.words);
    }
    /// True while a string is being built ("str" ... "/str").
    bool inStringEvaluation() const { return last().string >= 0; }
    /// Number of entries, which functions remember to trim their own whitespace.
    std::int32_t size() const { return static_cast<std::int32_t>(entries_.size()); }
    /// Bytes of text the stream made itself (printed values) for this line.
    std::size_t bufferBytes() const { return buffer_.size(); }
    /// Removes trailing whitespace a function wrote since start.
    void trimFunctionEnd(std::int32_t start);
    /// Closes "/str": removes everything since the matching BeginString and returns its text.
    void endString(std::string& out);
    /// Closes a tag inside a string: removes it and returns its cleaned text.
    void endTagInString(std::string& out);
    /// The line so far, whitespace cleaned as the reference does.
    void text(std::string& out) const;
    /// The tags of the line so far.
    void tags(std::vector<std::string>& out) const;
    /// Number of tags text() would find.
    std::size_t tagCount() const;
    /// What was written after mark(), read without rebuilding the line.
    struct Tail {
        bool intact = false;      ///< nothing before the mark changed (otherwise the rest says nothing)
        bool newlineRemoved = false; ///< the line break that ended the line at the mark is gone
        bool visibleText = false; ///< text other than spaces and tabs, outside tags
        std::size_t tags = 0;     ///< tags finished or begun
    };
    /// Remembers the end of the stream, for sinceMark() and backToMark().
    void mark();
    /// What the stream gained after mark().
    Tail sinceMark() const;
    /// Puts the stream back as it was at mark(), and forgets the mark.
    void backToMark();
    /// Forgets the mark, keeping what came after it.
    void dropMark();
    /// The line's text as it was at mark(), whitespace cleaned.
    void markedText(std::string& out) const;
    /// Number of tags the line had at mark().
    std::size_t markedTagCount() const;
    /// Changes whenever the stream changes, so callers can cache what they read from it.
    std::uint64_t version() const { return version_; }
    /// Collapses runs of spaces and drops them at line ends, as the reference does.
    static void cleanWhitespace(std::string_view in, std::string& out);

private:
    /// Index of the last entry of each sort at or before an entry, or -1; and how many tags
    /// and visible texts the stream holds up to it.
    struct Links {
        std::int32_t glue = -1;
        std::int32_t string = -1; ///< BeginString
        std::int32_t marker = -1; ///< BeginString, BeginTag or EndTag
        std::int32_t words = -1;  ///< text other than whitespace
        std::int32_t newline = -1;
        std::int32_t text = -1;   ///< any text
        std::int32_t tags = 0;    ///< tags finished
        std::int32_t visible = 0; ///< texts outside tags with more than spaces and tabs
        bool inTag = false;       ///< between BeginTag and EndTag
        bool tagPending = false;  ///< in a tag that already has text
    };
    struct Entry {
        Kind kind;
        std::uint8_t flags;
        TextPiece piece;
        Links links;
    };

    std::string_view view(const TextPiece& p) const {
        return p.data ? std::string_view(p.data, p.length) : std::string_view(buffer_.data() + p.offset, p.length);
    }
    const Links& last() const { return entries_.empty() ? kNoLinks : entries_.back().links; }
    static const Links kNoLinks;
    void append(Kind kind, std::uint8_t flags, TextPiece piece);
    void link(std::size_t index);
    void pushPart(TextPiece piece, std::uint8_t flags, std::vector<Frame>& frames);
    void trimNewlines();
    void removeGlue();
    /// Removes the entries of this kind from index on, in one pass.
    void removeFrom(std::size_t index, Kind kind);
    void truncate(std::size_t size);
    static bool isMarker(Kind k) { return k == Kind::BeginString || k == Kind::BeginTag || k == Kind::EndTag; }

    std::vector<Entry> entries_;
    std::string buffer_;
    mutable std::string scratch_;
    std::size_t markSize_ = 0;
    std::size_t markBuffer_ = 0;
    bool marked_ = false;
    // Only the end of a line changes while looking past it: entries from markedFrom_ to the mark
    // are kept in markedTail_ once something there is about to change, and no earlier ones.
    std::size_t markedFrom_ = 0;
    std::vector<Entry> markedTail_;
    std::int32_t markNewline_ = -1; ///< the line break that ended the line at the mark
    bool newlineRemoved_ = false;
    void keepMarkedFrom(std::size_t index, bool removesText);
    void appendText(const Entry* begin, const Entry* end, bool& inTag) const;
    std::size_t lowestChange_ = 0; ///< lowest entry index removed since mark()
    bool markInTag_ = true;        ///< the mark fell inside a tag, so the tail cannot be read alone
    std::uint64_t version_ = 0;
};

} // namespace story
