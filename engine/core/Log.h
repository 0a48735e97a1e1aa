#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

/// The engine's log: plain lines, info or error. Lines go to every sink that is attached;
/// with no sink attached they go to standard error.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using SinkId = int;

    /// Writes one info line.
    static void info(std::string_view line);
    /// Writes one error line.
    static void error(std::string_view line);
    /// Attaches a sink; the returned id detaches it again.
    static SinkId addSink(Sink sink);
    /// Detaches a sink added before.
    static void removeSink(SinkId id);
};

/// Collects every line written while it lives (tests read them).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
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
    std::vector<Line> lines_;
    Log::SinkId id_;
};

} // namespace engine
