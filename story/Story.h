#pragma once

#include "story/Choice.h"
#include "story/Machine.h"
#include "story/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace story {

class Program;

/// Told a global variable's name and new value after a change (Story::observeVariable).
using VariableObserver = std::function<void(std::string_view name, const Value& value)>;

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

    /// Binds a C++ function to the story's EXTERNAL function of this name (a name the story does
    /// not declare is let be). It may run while the story looks past a line's end and run again
    /// when that look is undone, so it should only read, not change things.
    void bindExternalFunction(std::string_view name, ExternalFunction fn);
    /// Whether an unbound EXTERNAL function runs the story's own ink function of that name
    /// (the default). Either way the first continueLine() fails, before any line, when an
    /// EXTERNAL function can be neither called nor stood in for.
    void setAllowExternalFallbacks(bool allow);
    /// Moves the flow to the start of a knot or stitch ("knot.stitch"), leaving where it was
    /// and any open choices; the next continueLine() plays from there.
    void choosePath(std::string_view path);
    /// Runs the story's ink function of this name with these arguments (bools, numbers,
    /// strings or lists) and returns its value and printed text; the story's own place, last
    /// line and choices stay as they were.
    FunctionResult evaluateFunction(std::string_view name, const std::vector<Value>& args = {});
    /// The value of a global variable (VAR or LIST); throws StoryError for a name the story lacks.
    Value variable(std::string_view name) const;
    /// Sets a global variable to a bool, number, string or list.
    void setVariable(std::string_view name, Value value);
    /// Calls observer with the variable's value whenever it has changed: after the line (or the
    /// evaluated function, or setVariable) that changed it, once, with the value it has then.
    void observeVariable(std::string_view name, VariableObserver observer);
    /// Prints a value as the story would ("red, blue" for a list).
    std::string textOf(const Value& value) const;

private:
    struct Observer {
        std::int32_t slot;
        std::string name;
        VariableObserver notify;
        Value seen;
    };

    Story() = default;
    void start();
    void tellObservers();

    std::shared_ptr<const Program> program_;
    std::unique_ptr<Machine> machine_;
    std::vector<Observer> observers_;
};

} // namespace story
