/*
 * Passes each line to the attached sinks in the order they were added, or to standard error while
 * there are none. LogCapture is one such sink, attached for its own lifetime, and its queries scan
 * the lines it has stored.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Snapshot.h"

namespace engine {

void Log::write(LogLevel level, std::string_view line) {
    if (sinks_.empty()) {
        // A string_view need not end in a null character, so its length goes along as the
        // precision.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", int(line.size()), line.data());
        return;
    }
    // A sink may detach itself while it runs, so walk a copy.
    const Snapshot<Sink, 4> current(sinks_, [](const SinkEntry& e) { return e.sink; });
    // A sink detached by an earlier one still gets this line; one added meanwhile starts with the
    // next.
    for (const Sink& sink : current) sink(level, line);
}

Log::SinkId Log::addSink(Sink sink) {
    sinks_.push_back({nextSink_, std::move(sink)});
    return nextSink_++;
}

void Log::removeSink(SinkId id) {
    sinks_.erase(std::remove_if(sinks_.begin(), sinks_.end(), [id](const SinkEntry& e) { return e.id == id; }),
                 sinks_.end());
}

LogCapture::LogCapture(Log& log)
    : log_(log), id_(log.addSink([this](LogLevel level, std::string_view text) {
          // The view may not outlive the call, so the text is copied.
          lines_.push_back({level, std::string(text)});
      })) {}

// The sink holds this object's address, so it must go first; the log must therefore outlive the
// capture.
LogCapture::~LogCapture() { log_.removeSink(id_); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

int LogCapture::count(std::string_view text) const {
    return int(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

int LogCapture::countStartingWith(std::string_view prefix) const {
    return int(std::count_if(lines_.begin(), lines_.end(),
                             [&](const Line& l) { return std::string_view(l.text).starts_with(prefix); }));
}

} // namespace engine
