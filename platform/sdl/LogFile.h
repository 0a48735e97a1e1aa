#pragma once
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace sdlfront {

/// Where the game's log goes while it runs: the console (info lines on standard output, errors
/// on standard error) and FOLDER/novela.log, with the level and the time, one line written
/// through at a time so nothing is lost when the game dies. The file holds the latest run. When
/// the file stops being writable (a full disk) the console says so once and logging goes on there.
class LogFile {
public:
    static constexpr const char* kFileName = "novela.log";

    /// Attaches the sinks to LOG; the console alone when the file cannot be written (and says so).
    LogFile(engine::Log& log, const std::string& folder);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// The log file, or empty when there is none.
    const std::string& path() const { return path_; }

private:
    void write(engine::LogLevel level, std::string_view line);
    /// Stops writing the file once a write to it failed, saying so on the console.
    void giveUp();

    engine::Log& log_;
    std::string path_;
    std::FILE* file_ = nullptr;
    engine::Log::SinkId sink_ = 0;
};

} // namespace sdlfront
