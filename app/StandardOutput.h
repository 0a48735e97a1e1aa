#pragma once
#include <array>
#include <cstddef>
#include <streambuf>

/// Standard output for a command whose output is its report (`story`, `scenario`, `sim` and
/// every --help): while it lives, std::cout writes straight to the file descriptor and every
/// write is checked, so a report that never arrived (a full disk, /dev/full) is never a success.
class StandardOutput {
public:
    /// Puts std::cout on the checked buffer until this goes.
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    /// Flushes and closes standard output. When a write or the close failed it says so in one
    /// line on standard error and returns 1 if STATUS was 0; otherwise returns STATUS. Call it
    /// once, as the command ends.
    int finish(int status);

private:
    /// Holds what std::cout writes and hands it to the descriptor when full, at each line's end
    /// on a terminal, and at a flush; the first failure's reason is kept, and from then on
    /// everything is dropped.
    class Buffer : public std::streambuf {
    public:
        Buffer();
        /// The errno of the first write that failed, or 0.
        int error() const { return error_; }

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;
        int sync() override;

    private:
        bool put(const char* text, std::size_t count);
        bool drain();

        std::array<char, 1 << 16> bytes_{};
        std::size_t used_ = 0;
        bool byLine_ = false;
        int error_ = 0;
    };

    Buffer buffer_;
    std::streambuf* earlier_;
};
