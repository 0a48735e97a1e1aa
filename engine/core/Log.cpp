/*
 * Passes each line to the attached sinks in the order they were added, or to standard error when
 * there are none. LogCapture is such a sink itself, attached from its constructor to its
 * destructor, and it keeps its own copy of each line.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Snapshot.h"

namespace engine {
namespace {

struct SinkEntry {
    Log::SinkId id;
    Log::Sink sink;
};

// Built on first use, so code that runs during static initialisation can already log or attach a
// sink.
std::vector<SinkEntry>& sinks() {
    static std::vector<SinkEntry> all;
    return all;
}

void write(LogLevel level, std::string_view line) {
    if (sinks().empty()) {
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                     int(line.size()), line.data());
        return;
    }
    // A sink may detach itself while it runs, so walk a copy.
    const Snapshot<Log::Sink, 4> current(sinks(), [](const SinkEntry& e) { return e.sink; });
    for (const Log::Sink& sink : current) sink(level, line);
}

} // namespace

void Log::info(std::string_view line) { write(LogLevel::Info, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

Log::SinkId Log::addSink(Sink sink) {
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot detach
    // a newer sink.
    static SinkId next = 1;
    sinks().push_back({next, std::move(sink)});
    return next++;
}

// An id that is not attached removes nothing.
void Log::removeSink(SinkId id) {
    auto& all = sinks();
    all.erase(std::remove_if(all.begin(), all.end(), [id](const SinkEntry& e) { return e.id == id; }),
              all.end());
}

LogCapture::LogCapture()
    : id_(Log::addSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::removeSink(id_); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

int LogCapture::count(std::string_view text) const {
    return int(std::count_if(lines_.begin(), lines_.end(),
                             [&](const Line& l) { return l.text == text; }));
}

int LogCapture::countStartingWith(std::string_view prefix) const {
    return int(std::count_if(lines_.begin(), lines_.end(),
                             [&](const Line& l) { return std::string_view(l.text).starts_with(prefix); }));
}

} // namespace engine
