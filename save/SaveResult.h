#pragma once

#include <string>
#include <utility>

namespace save {

/// What came of writing a save: either the new file is on disk in full, or it failed and
/// `reason` says why in one line (the file, the step and the system's error text).
class [[nodiscard]] SaveResult {
public:
    static SaveResult saved() { return SaveResult(std::string()); }
    static SaveResult failed(std::string reason) { return SaveResult(std::move(reason)); }

    bool ok() const { return reason_.empty(); }
    const std::string& reason() const { return reason_; }

private:
    explicit SaveResult(std::string reason) : reason_(std::move(reason)) {}

    std::string reason_;
};

} // namespace save
