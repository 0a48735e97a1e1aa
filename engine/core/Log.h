#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

/// An engine's log: plain lines, info or error. Lines go to every sink attached to it; with no
/// sink attached they go to standard error. Each engine has its own, so two engines in one
/// process (the simulator's jobs, a test) never hear each other.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using SinkId = int;

    /// Writes one info line.
    void info(std::string_view line) { write(LogLevel::Info, line); }
    /// Writes one error line.
    void error(std::string_view line) { write(LogLevel::Error, line); }
    /// Attaches a sink; the returned id detaches it again.
    SinkId addSink(Sink sink);
    /// Detaches a sink added before.
    void removeSink(SinkId id);
    /// Whether the fault named KEY comes up for the first time on this log: a fault that every
    /// frame or every renderer meets again is one line, not one each time.
    bool firstReport(const std::string& key) { return reported_.insert(key).second; }

private:
    struct SinkEntry {
        SinkId id;
        Sink sink;
    };
    void write(LogLevel level, std::string_view line);

    std::vector<SinkEntry> sinks_;
    SinkId nextSink_ = 1;
    std::set<std::string> reported_;
};

/// Collects every line written to a log while it lives (tests read them).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines seen so far, oldest first.
    const std::vector<Line>& lines() const { return lines_; }
    /// Whether some line equals text.
    bool contains(std::string_view text) const;
    /// How many lines equal text.
    int count(std::string_view text) const;
    /// How many lines begin with prefix.
    int countStartingWith(std::string_view prefix) const;
    /// Forgets the lines seen so far.
    void clear() { lines_.clear(); }

private:
    Log& log_;
    std::vector<Line> lines_;
    Log::SinkId id_;
};

} // namespace engine
