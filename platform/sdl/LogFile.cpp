#include "platform/sdl/LogFile.h"

#include <ctime>

namespace sdlfront {

LogFile::LogFile(const std::string& folder) {
    const std::string file = folder + "/" + kFileName;
    file_ = std::fopen(file.c_str(), "w");
    if (file_) path_ = file;
    sink_ = engine::Log::addSink([this](engine::LogLevel level, std::string_view line) { write(level, line); });
    if (!file_) engine::Log::info("Warning: cannot write the log file " + file + "; logging to the console only");
}

LogFile::~LogFile() {
    engine::Log::removeSink(sink_);
    if (file_) std::fclose(file_);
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
    std::fprintf(file_, "%s %s %.*s\n", stamp, error ? "error" : "info", n, line.data());
    std::fflush(file_);
}

} // namespace sdlfront
