#pragma once

#include "story/Choice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace story {

class Machine;
class Program;

/// A compiled ink story (JSON runtime format, version 21) being played.
/// Every method reports bad input or a runtime fault by throwing StoryError.
class Story {
public:
    /// Loads a story from the compiler's JSON text.
    explicit Story(std::string_view json);
    /// Reads the compiler's JSON text into a program that any number of stories can play at
    /// once, each with its own state; throws StoryError as the constructor does.
    static std::shared_ptr<const Program> compile(std::string_view json);
    /// Plays a program made by compile() from its start.
    explicit Story(std::shared_ptr<const Program> program);
    /// The largest story file read; the game's stories are a few kilobytes.
    static constexpr std::uint64_t kMaxFileBytes = 32u << 20;

    /// Loads a story straight from a JSON file, without an extra copy of the text. Only a
    /// regular file of at most kMaxFileBytes is read.
    static Story fromFile(const std::string& path);
    Story(Story&&) noexcept;
    Story& operator=(Story&&) noexcept;
    ~Story();

    /// True when continueLine() has another line to give.
    bool canContinue() const;
    /// Plays on to the end of the next line and returns it, with its trailing "\n" as ink gives it.
    const std::string& continueLine();
    /// Tags of the line continueLine() returned last.
    const std::vector<std::string>& currentTags() const;
    /// The choices open now (once the story cannot continue).
    const std::vector<Choice>& currentChoices();
    /// Takes the open choice with this index.
    void choose(int index);
    /// The seed RANDOM and shuffles start from.
    std::int64_t seed() const;
    /// Sets the seed RANDOM and shuffles start from; the same seed replays the same randomness.
    void setSeed(std::int64_t seed);
    /// Caps the steps one line may take, so content that loops without output ends with an error.
    void setStepLimit(std::uint64_t steps);

private:
    Story() = default;
    void start();

    std::shared_ptr<const Program> program_;
    std::unique_ptr<Machine> machine_;
};

} // namespace story
