/*
 * Drives a story in a loop: continue until it can't, list the open choices, pick one, repeat.
 * Records pass through a buffer that reaches the stream in large pieces and is emptied by its
 * destructor. Play ends with END when no choice is open, or with LIMIT at the line limit.
 */
#include "story/TranscriptPlayer.h"

#include "story/Story.h"

#include <string>

namespace story {
namespace {

// Records are gathered in a buffer and written in large pieces: a long story prints a hundred
// thousand short records, and a stream write apiece costs more than playing them.
class RecordBuffer {
public:
    explicit RecordBuffer(std::ostream& out) : out_(out) { text_.reserve(kFlushAt + 4096); }
    // Writes the rest on every way out of play(), so when a StoryError is thrown the records
    // before it still reach the stream.
    ~RecordBuffer() { flush(); }
    RecordBuffer(const RecordBuffer&) = delete;
    RecordBuffer& operator=(const RecordBuffer&) = delete;

    void record(std::string_view kind, std::string_view text) {
        text_.append(kind);
        text_ += ' ';
        text_.append(text);
        text_ += '\n';
        if (text_.size() >= kFlushAt) flush();
    }
    void record(std::string_view kind, std::size_t number, std::string_view text) {
        text_.append(kind);
        text_ += ' ';
        text_.append(std::to_string(number));
        // A CHOICE keeps the space after its number even when its text is empty; CHOSE passes no
        // text and ends at the number.
        if (!text.empty() || kind == "CHOICE") {
            text_ += ' ';
            text_.append(text);
        }
        text_ += '\n';
        if (text_.size() >= kFlushAt) flush();
    }
    void line(std::string_view text) {
        text_.append(text);
        text_ += '\n';
    }
    void flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr std::size_t kFlushAt = 64 * 1024;
    std::ostream& out_;
    std::string text_;
};

} // namespace

void TranscriptPlayer::play(Story& story, const Policy& policy, std::ostream& out) {
    RecordBuffer records(out);
    std::size_t lines = 0;
    std::size_t turn = 0;
    std::size_t next = 0;
    for (;;) {
        while (story.canContinue()) {
            std::string_view shown = story.continueLine();
            // The record adds its own newline, so keeping the line's would leave a blank line in
            // the transcript.
            if (!shown.empty() && shown.back() == '\n') shown.remove_suffix(1);
            records.record("LINE", shown);
            for (const std::string& tag : story.currentTags()) records.record("TAG", tag);
            // Checked after the line's tags are written, so the last line before LIMIT is
            // complete.
            if (++lines >= lineLimit) {
                records.line("LIMIT");
                return;
            }
        }
        const auto& choices = story.currentChoices();
        if (choices.empty()) {
            records.line("END");
            return;
        }
        for (const auto& c : choices) records.record("CHOICE", static_cast<std::size_t>(c.index), c.text);
        // In modulo mode turn 5 with 3 open choices picks 5 % 3 = 2. In list mode an entry is used
        // up at each choice point, and an exhausted list gives 0.
        std::size_t pick = policy.modulo ? turn % choices.size()
                                         : (next < policy.list.size() ? static_cast<std::size_t>(policy.list[next++]) : 0);
        // A pick past the end becomes the last choice: 7 with 3 open gives 2. A negative list
        // entry wraps to a huge number in the cast and ends there too.
        if (pick >= choices.size()) pick = choices.size() - 1;
        records.record("CHOSE", pick, {});
        story.choose(static_cast<int>(pick));
        ++turn;
    }
}

} // namespace story
