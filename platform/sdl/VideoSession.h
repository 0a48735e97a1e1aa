#pragma once
#include <string>

namespace sdlfront {

/// SDL's video subsystem for the life of a window. Starting it is where a missing display shows
/// up, so that is where the player learns how to run without one.
class VideoSession {
public:
    VideoSession() = default;
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    /// Starts SDL video and events; false with one line that says how to run without a display.
    bool start(std::string& error);

private:
    bool started_ = false;
};

} // namespace sdlfront
