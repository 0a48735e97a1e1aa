#include "app/StandardOutput.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

// A terminal shows each line as it comes, as stdio would; a file or a pipe gets whole blocks.
StandardOutput::Buffer::Buffer() : byLine_(::isatty(STDOUT_FILENO) == 1) {}

bool StandardOutput::Buffer::drain() {
    for (std::size_t from = 0; error_ == 0 && from < used_;) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes_.data() + from, used_ - from);
        if (n >= 0) from += std::size_t(n);
        else if (errno != EINTR) error_ = errno;
    }
    used_ = 0;
    return error_ == 0;
}

bool StandardOutput::Buffer::put(const char* text, std::size_t count) {
    bool lineEnded = false;
    while (error_ == 0 && count > 0) {
        const std::size_t n = std::min(count, bytes_.size() - used_);
        std::memcpy(bytes_.data() + used_, text, n);
        lineEnded = lineEnded || std::memchr(text, '\n', n) != nullptr;
        used_ += n;
        text += n;
        count -= n;
        if (used_ == bytes_.size()) drain();
    }
    if (byLine_ && lineEnded) drain();
    return error_ == 0;
}

StandardOutput::Buffer::int_type StandardOutput::Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return put(&ch, 1) ? c : traits_type::eof();
}

std::streamsize StandardOutput::Buffer::xsputn(const char* text, std::streamsize count) {
    return put(text, std::size_t(count)) ? count : 0;
}

int StandardOutput::Buffer::sync() { return drain() ? 0 : -1; }

StandardOutput::StandardOutput() : earlier_(std::cout.rdbuf(&buffer_)) {}

StandardOutput::~StandardOutput() { std::cout.rdbuf(earlier_); }

int StandardOutput::finish(int status) {
    std::cout.flush();
    int error = buffer_.error();
    // Whatever went through stdio instead is settled by its close, which also closes the
    // descriptor and so reports what only a close can (a network file system's late failure).
    errno = 0;
    const bool stdioFailed = std::ferror(stdout) != 0;
    if (std::fclose(stdout) != 0 && error == 0) error = errno;
    if (error == 0 && !stdioFailed) return status;
    std::fprintf(stderr, "novela: cannot write the standard output: %s\n",
                 error != 0 ? std::strerror(error) : "a write failed");
    return status != 0 ? status : 1;
}
