/*
 * Copies each log line to the console and, while it can be written, to a file. The constructor
 * attaches write as a sink, and the destructor detaches it. A failed write or close ends in
 * giveUp, after which write serves the console alone.
 */
#include "platform/sdl/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace sdlfront {

LogFile::LogFile(engine::Log& log, const std::string& folder) : log_(log) {
    const std::string file = folder + "/" + kFileName;
    file_ = std::fopen(file.c_str(), "w");
    const std::string why = file_ ? "" : std::strerror(errno);
    if (file_) path_ = file;
    // Attached once the file has been tried, so the warning below passes through write and reaches
    // the console.
    sink_ = log_.addSink([this](engine::LogLevel level, std::string_view line) { write(level, line); });
    if (!file_) log_.info("Warning: cannot write the log file " + file + " (" + why + "); logging to the console only");
}

LogFile::~LogFile() {
    // Detached first, so that no line reaches write after the file is closed.
    log_.removeSink(sink_);
    if (file_ && std::fclose(file_) != 0) giveUp();
}

// Expects the file to be closed already and errno to hold the failure still.
void LogFile::giveUp() {
    // Said once, on the console only: the log itself is what cannot be written.
    std::fprintf(stderr, "warning: cannot write the log file %s (%s); logging to the console only\n", path_.c_str(),
                 std::strerror(errno));
    file_ = nullptr;
}

void LogFile::write(engine::LogLevel level, std::string_view line) {
    const bool error = level == engine::LogLevel::Error;
    const int n = int(line.size());
    if (error) std::fprintf(stderr, "error: %.*s\n", n, line.data());
    else std::fprintf(stdout, "%.*s\n", n, line.data());
    std::fflush(stdout);
    if (!file_) return;
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    const bool written = std::fprintf(file_, "%s %s %.*s\n", stamp, error ? "error" : "info", n, line.data()) >= 0;
    // A full disk shows at the flush at the latest.
    if (!written || std::fflush(file_) != 0) {
        // fclose may change errno, which giveUp reports.
        const int why = errno;
        std::fclose(file_);
        errno = why;
        giveUp();
    }
}

} // namespace sdlfront
