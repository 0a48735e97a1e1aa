#include "story/OutputStream.h"

#include "story/TextFlags.h"
#include "story/StoryError.h"

#include <algorithm>

namespace story {
namespace {

constexpr char kNewline[] = "\n";

bool isInline(char c) { return c == ' ' || c == '\t'; }
bool isWhitespace(char c) { return isInline(c) || c == '\n'; }

// The flags an entry keeps: whether it is a line break or only inline whitespace.
std::uint8_t entryFlags(std::uint8_t textFlags) { return textFlags & (TextNewline | TextInlineWhitespace); }

bool isNewline(std::uint8_t flags) { return flags & TextNewline; }
bool isNonWhitespace(std::uint8_t flags) { return !(flags & (TextNewline | TextInlineWhitespace)); }

TextPiece sub(const TextPiece& p, std::size_t from, std::size_t to) {
    // from and to count from the start of the piece. A piece in the buffer moves its offset:
    // offset 10 cut from 2 to 5 becomes offset 12, length 3.
    TextPiece r = p;
    if (r.data) r.data += from;
    else r.offset += static_cast<std::uint32_t>(from);
    r.length = static_cast<std::uint32_t>(to - from);
    return r;
}

} // namespace

const OutputStream::Links OutputStream::kNoLinks{};

void OutputStream::clear() {
    dropMark();
    lowestChange_ = 0;
    entries_.clear();
    buffer_.clear();
    ++version_;
}

TextPiece OutputStream::own(std::string_view text) {
    TextPiece p;
    // Stored as an offset because a later append may move the buffer. The piece stays readable
    // until clear empties the buffer.
    p.offset = static_cast<std::uint32_t>(buffer_.size());
    p.length = static_cast<std::uint32_t>(text.size());
    buffer_.append(text);
    return p;
}

void OutputStream::pushText(TextPiece piece, std::uint8_t flags, std::vector<Frame>& frames) {
    if ((flags & TextNewline) || !(flags & TextHasEdgeNewline)) {
        pushPart(piece, entryFlags(flags), frames);
        return;
    }
    // Line breaks at the edges of a text become entries of their own, so glue and the
    // newline rules can act on them separately from the words.
    const std::string_view s = view(piece);
    const std::size_t n = s.size();
    // For two spaces, two breaks, "Hi", a break and a space, the scans give headFirst 2, headLast
    // 3, and 6 for both tail values. The parts pushed are two spaces, one break, "Hi", one break
    // and one space: a run of breaks at an edge becomes a single entry.
    long headFirst = -1, headLast = -1, tailLast = -1, tailFirst = -1;
    for (std::size_t i = 0; i < n; ++i) {
        if (s[i] == '\n') {
            if (headFirst == -1) headFirst = static_cast<long>(i);
            headLast = static_cast<long>(i);
        } else if (!isInline(s[i])) {
            break;
        }
    }
    for (std::size_t i = n; i-- > 0;) {
        if (s[i] == '\n') {
            if (tailLast == -1) tailLast = static_cast<long>(i);
            tailFirst = static_cast<long>(i);
        } else if (!isInline(s[i])) {
            break;
        }
    }
    const TextPiece newline{kNewline, 0, 1};
    std::size_t innerStart = 0, innerEnd = n;
    if (headFirst != -1) {
        if (headFirst > 0) {
            TextPiece lead = sub(piece, 0, static_cast<std::size_t>(headFirst));
            pushPart(lead, entryFlags(textFlagsOf(view(lead))), frames);
        }
        pushPart(newline, TextNewline, frames);
        innerStart = static_cast<std::size_t>(headLast + 1);
    }
    if (tailLast != -1) innerEnd = static_cast<std::size_t>(tailFirst);
    if (innerEnd > innerStart) {
        TextPiece inner = sub(piece, innerStart, innerEnd);
        pushPart(inner, entryFlags(textFlagsOf(view(inner))), frames);
    }
    // In a text of only whitespace both scans find the same breaks, so tailFirst is not past
    // headLast and the break is not pushed twice. Without a break at the head, headLast is -1 and
    // the test passes.
    if (tailLast != -1 && tailFirst > headLast) {
        pushPart(newline, TextNewline, frames);
        if (static_cast<std::size_t>(tailLast) < n - 1) {
            TextPiece trail = sub(piece, static_cast<std::size_t>(tailLast + 1), n);
            pushPart(trail, entryFlags(textFlagsOf(view(trail))), frames);
        }
    }
}

void OutputStream::append(Kind kind, std::uint8_t flags, TextPiece piece) {
    entries_.push_back({kind, flags, piece, {}});
    link(entries_.size() - 1);
    ++version_;
}

void OutputStream::link(std::size_t index) {
    Entry& e = entries_[index];
    e.links = index > 0 ? entries_[index - 1].links : Links{};
    const auto at = static_cast<std::int32_t>(index);
    Links& l = e.links;
    switch (e.kind) {
    case Kind::Glue: l.glue = at; break;
    case Kind::BeginString: l.string = l.marker = at; break;
    case Kind::BeginTag:
        // A tag begun inside another ends the first, when it has text.
        if (l.inTag && l.tagPending) ++l.tags;
        l.marker = at;
        l.inTag = true;
        l.tagPending = false;
        break;
    case Kind::EndTag:
        if (l.tagPending) ++l.tags;
        l.marker = at;
        l.inTag = l.tagPending = false;
        break;
    case Kind::Text:
        l.text = at;
        if (isNewline(e.flags)) l.newline = at;
        else if (isNonWhitespace(e.flags)) l.words = at;
        if (l.inTag) l.tagPending = l.tagPending || e.piece.length > 0;
        else if (!(e.flags & TextInlineWhitespace)) ++l.visible;
        break;
    case Kind::Tag:
        if (!l.inTag && e.piece.length > 0) ++l.tags;
        break;
    }
}

void OutputStream::pushPart(TextPiece piece, std::uint8_t flags, std::vector<Frame>& frames) {
    // Text written by a function up to its first words, and text after glue, is trimmed of
    // line breaks, so "{f()}" and "a <> b" join lines the way writers expect. Glue counts when
    // it is later than the last string start; a string start keeps a function from trimming
    // what lies before the string.
    long functionTrim = -1;
    if (frames.back().type == FrameType::Function) functionTrim = frames.back().functionStartInOutput;
    const Links l = last();
    long glueTrim = -1;
    if (l.glue > l.string) glueTrim = l.glue;
    else if (l.string >= 0 && l.string >= functionTrim) functionTrim = -1;
    long trim = -1;
    if (glueTrim != -1 && functionTrim != -1) trim = std::min(functionTrim, glueTrim);
    else if (glueTrim != -1) trim = glueTrim;
    else trim = functionTrim;

    if (trim != -1) {
        if (isNewline(flags)) return;
        if (isNonWhitespace(flags)) {
            if (glueTrim > -1) removeGlue();
            if (functionTrim > -1) {
                for (auto it = frames.rbegin(); it != frames.rend() && it->type == FrameType::Function; ++it)
                    it->functionStartInOutput = -1;
            }
        }
    } else if (isNewline(flags)) {
        if (endsInNewline() || l.text < 0) return;
    }
    append(Kind::Text, flags, piece);
}

void OutputStream::pushGlue() {
    trimNewlines();
    append(Kind::Glue, 0, {});
}

void OutputStream::pushMarker(Kind kind) { append(kind, 0, {}); }

void OutputStream::pushTag(TextPiece piece) { append(Kind::Tag, 0, piece); }

void OutputStream::removeFrom(std::size_t index, Kind kind) {
    std::size_t kept = index;
    for (std::size_t i = index; i < entries_.size(); ++i) {
        if (entries_[i].kind == kind) {
            // Nothing has moved yet at the first removal, so the line up to the mark is whole.
            if (kept == i) keepMarkedFrom(i, kind == Kind::Text);
            lowestChange_ = std::min(lowestChange_, kept);
            continue;
        }
        if (kept != i) entries_[kept] = entries_[i];
        link(kept++);
    }
    if (kept == entries_.size()) return;
    entries_.resize(kept);
    ++version_;
}

void OutputStream::truncate(std::size_t size) {
    keepMarkedFrom(size, true);
    lowestChange_ = std::min(lowestChange_, size);
    entries_.resize(size);
    ++version_;
}

void OutputStream::trimNewlines() {
    // Every text from the first line break after the last words or marker goes.
    const Links l = last();
    const std::int32_t solid = std::max(l.marker, l.words);
    std::int32_t first = l.newline;
    if (first <= solid) return;
    while (first > 0 && entries_[static_cast<std::size_t>(first) - 1].links.newline > solid)
        first = entries_[static_cast<std::size_t>(first) - 1].links.newline;
    removeFrom(static_cast<std::size_t>(first), Kind::Text);
}

void OutputStream::removeGlue() {
    // The glue after the last marker goes.
    const Links l = last();
    std::int32_t lowest = -1;
    for (std::int32_t g = l.glue; g > l.marker; g = g > 0 ? entries_[static_cast<std::size_t>(g) - 1].links.glue : -1)
        lowest = g;
    if (lowest >= 0) removeFrom(static_cast<std::size_t>(lowest), Kind::Glue);
}

void OutputStream::trimFunctionEnd(std::int32_t start) {
    // The text after the function's last words goes, whitespace and line breaks alike.
    const std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start);
    const auto afterWords = static_cast<std::size_t>(last().words + 1);
    removeFrom(std::max(from, afterWords), Kind::Text);
}

void OutputStream::endString(std::string& out) {
    const auto begin = static_cast<std::size_t>(last().string + 1);
    const std::size_t consumedFrom = begin > 0 ? begin - 1 : 0;
    out.clear();
    // Tags met inside the string stay in the stream; they go back last-first, as the reference does.
    std::vector<Entry> rescued;
    for (std::size_t i = begin; i < entries_.size(); ++i) {
        if (entries_[i].kind == Kind::Text) out.append(view(entries_[i].piece));
        else if (entries_[i].kind == Kind::Tag) rescued.push_back(entries_[i]);
        if (out.size() > Value::maxStringBytes)
            throw StoryError("a string grew past " + std::to_string(Value::maxStringBytes >> 20) + " MB");
    }
    truncate(consumedFrom);
    for (auto it = rescued.rbegin(); it != rescued.rend(); ++it) append(Kind::Tag, 0, it->piece);
}

void OutputStream::endTagInString(std::string& out) {
    const std::int32_t marker = last().marker;
    if (marker >= 0 && entries_[static_cast<std::size_t>(marker)].kind != Kind::BeginTag)
        throw StoryError("unexpected control command while reading a tag of a choice");
    const auto begin = static_cast<std::size_t>(marker + 1);
    scratch_.clear();
    for (std::size_t i = begin; i < entries_.size(); ++i)
        if (entries_[i].kind == Kind::Text) scratch_.append(view(entries_[i].piece));
    truncate(begin > 0 ? begin - 1 : 0);
    out.clear();
    cleanWhitespace(scratch_, out);
}

void OutputStream::mark() {
    markSize_ = entries_.size();
    markBuffer_ = buffer_.size();
    lowestChange_ = markSize_;
    markInTag_ = last().inTag;
    marked_ = true;
    markedFrom_ = markSize_;
    markedTail_.clear();
    markNewline_ = last().newline;
    newlineRemoved_ = false;
}

void OutputStream::keepMarkedFrom(std::size_t index, bool removesText) {
    if (!marked_ || index >= markedFrom_) return;
    // Text removed from the line's last break on takes the break with it: the line goes on.
    if (markedFrom_ == markSize_ && removesText && markNewline_ >= 0 && index <= static_cast<std::size_t>(markNewline_))
        newlineRemoved_ = true;
    markedTail_.insert(markedTail_.begin(), entries_.begin() + static_cast<long>(index),
                       entries_.begin() + static_cast<long>(markedFrom_));
    markedFrom_ = index;
}

void OutputStream::backToMark() {
    // Text the stream owns is only ever appended, so what lay before the mark is still there.
    entries_.resize(markedFrom_);
    entries_.insert(entries_.end(), markedTail_.begin(), markedTail_.end());
    buffer_.resize(markBuffer_);
    dropMark();
    ++version_;
}

void OutputStream::dropMark() {
    marked_ = false;
    markedTail_.clear();
    markSize_ = markedFrom_ = 0;
}

OutputStream::Tail OutputStream::sinceMark() const {
    Tail tail;
    tail.newlineRemoved = newlineRemoved_;
    if (lowestChange_ < markSize_ || markInTag_) return tail;
    tail.intact = true;
    const Links& before = markSize_ > 0 ? entries_[markSize_ - 1].links : kNoLinks;
    const Links& now = last();
    tail.tags = static_cast<std::size_t>(now.tags - before.tags + (now.tagPending ? 1 : 0));
    tail.visibleText = now.visible > before.visible;
    return tail;
}

void OutputStream::appendText(const Entry* begin, const Entry* end, bool& inTag) const {
    for (const Entry* e = begin; e != end; ++e) {
        if (e->kind == Kind::Text) {
            if (!inTag) scratch_.append(view(e->piece));
        } else if (e->kind == Kind::BeginTag) {
            inTag = true;
        } else if (e->kind == Kind::EndTag) {
            inTag = false;
        }
    }
}

void OutputStream::markedText(std::string& out) const {
    scratch_.clear();
    bool inTag = false;
    appendText(entries_.data(), entries_.data() + std::min(markedFrom_, entries_.size()), inTag);
    appendText(markedTail_.data(), markedTail_.data() + markedTail_.size(), inTag);
    out.clear();
    cleanWhitespace(scratch_, out);
}

std::size_t OutputStream::markedTagCount() const {
    if (markSize_ == 0) return 0;
    const Links& l = markedTail_.empty() ? entries_[markSize_ - 1].links : markedTail_.back().links;
    return static_cast<std::size_t>(l.tags + (l.tagPending ? 1 : 0));
}

void OutputStream::text(std::string& out) const {
    scratch_.clear();
    bool inTag = false;
    appendText(entries_.data(), entries_.data() + entries_.size(), inTag);
    out.clear();
    cleanWhitespace(scratch_, out);
}

void OutputStream::tags(std::vector<std::string>& out) const {
    out.clear();
    bool inTag = false;
    scratch_.clear();
    auto flush = [&] {
        std::string cleaned;
        cleanWhitespace(scratch_, cleaned);
        out.push_back(std::move(cleaned));
        scratch_.clear();
    };
    for (const Entry& e : entries_) {
        if (e.kind == Kind::BeginTag) {
            // A tag that begins inside an open one closes it. Emptiness is tested before cleaning,
            // so a tag of only spaces still yields an empty string.
            if (inTag && !scratch_.empty()) flush();
            inTag = true;
        } else if (e.kind == Kind::EndTag) {
            if (!scratch_.empty()) flush();
            inTag = false;
        } else if (inTag) {
            if (e.kind == Kind::Text) scratch_.append(view(e.piece));
        } else if (e.kind == Kind::Tag && e.piece.length > 0) {
            out.emplace_back(view(e.piece));
        }
    }
    if (!scratch_.empty()) flush();
}

std::size_t OutputStream::tagCount() const {
    const Links& l = last();
    return static_cast<std::size_t>(l.tags + (l.tagPending ? 1 : 0));
}

void OutputStream::cleanWhitespace(std::string_view in, std::string& out) {
    // Runs of spaces and tabs become one space, and vanish at the start and end of a line.
    // This runs on every line, so it writes through a pointer into room made up front, and
    // copies the stretches between spaces with one test a character.
    const std::size_t base = out.size();
    out.resize(base + in.size());
    char* w = out.data() + base;
    const char* r = in.data();
    const char* const end = r + in.size();
    const char* lineStart = r;
    while (r != end) {
        while (r != end && !isWhitespace(*r)) *w++ = *r++;
        if (r == end) break;
        if (*r == '\n') {
            *w++ = '\n';
            lineStart = ++r;
            continue;
        }
        const char* const runStart = r;
        while (r != end && isInline(*r)) ++r;
        if (r == end || *r == '\n') continue; // at the end of a line
        // A run that opens a line is dropped, and one inside it becomes one space: space, "a",
        // space, tab, "b" gives "a b".
        if (runStart != lineStart) *w++ = ' ';
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

} // namespace story
