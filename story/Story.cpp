/*
 * Plays a story by pairing a shared, read-only program with a machine of its own that holds the
 * playing state. JSON text and files load by separate paths, but both end in start(), which must
 * run before the other methods because they use machine_ unchecked. Calls that play a line,
 * evaluate a function or set a variable also compare the observed globals with the values last
 * seen and report the differences.
 */
#include "story/Story.h"

#include "story/JsonReader.h"
#include "story/Machine.h"
#include "story/ProgramLoader.h"
#include "story/StoryError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace story {

Story::Story(std::string_view json) : Story(compile(json)) {}

std::shared_ptr<const Program> Story::compile(std::string_view json) {
    JsonReader reader(json);
    return ProgramLoader::load(reader);
}

Story::Story(std::shared_ptr<const Program> program) : program_(std::move(program)) { start(); }

Story Story::fromFile(const std::string& path) {
    // Non-blocking, so that a FIFO with no writer is refused at once instead of waiting; only a
    // regular file of bounded size is read, so /dev/zero or a huge file cannot exhaust memory.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw StoryError(std::string("cannot read the file: ") + std::strerror(errno));
    // Once fdopen() succeeds the FILE owns the descriptor, so the throws below close it through
    // the deleter; only when it fails is fd still ours to close.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        ::close(fd);
        throw StoryError(std::string("cannot read the file: ") + std::strerror(errno));
    }
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the checks hold for the very file
    // that is read, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) throw StoryError(std::string("cannot read the file: ") + std::strerror(errno));
    if (S_ISDIR(info.st_mode)) throw StoryError("is a directory, not a file");
    if (!S_ISREG(info.st_mode)) throw StoryError("is not a regular file");
    if (std::uint64_t(info.st_size) > kMaxFileBytes)
        throw StoryError("is larger than " + std::to_string(kMaxFileBytes) + " bytes");
    // Read as it goes, so a big story never sits in memory twice (as text and as program).
    JsonReader reader(file.get());
    // The private default constructor leaves both pointers null; program_ must be set before
    // start(), which dereferences it.
    Story story;
    story.program_ = ProgramLoader::load(reader);
    story.start();
    return story;
}

void Story::start() { machine_ = std::make_unique<Machine>(*program_); }

// A moved-from story has a null machine_, so it must be assigned to before it can play again.
Story::Story(Story&&) noexcept = default;
Story& Story::operator=(Story&&) noexcept = default;
Story::~Story() = default;

bool Story::canContinue() const { return machine_->canContinue(); }

const std::string& Story::continueLine() {
    const std::string& line = machine_->continueLine();
    tellObservers();
    return line;
}

const std::vector<std::string>& Story::currentTags() const { return machine_->tags(); }
const std::vector<Choice>& Story::currentChoices() { return machine_->choices(); }
void Story::choose(int index) { machine_->choose(index); }
std::int64_t Story::seed() const { return machine_->seed(); }
void Story::setSeed(std::int64_t seed) { machine_->setSeed(seed); }
void Story::setStepLimit(std::uint64_t steps) { machine_->setStepLimit(steps); }

} // namespace story

namespace story {

void Story::bindExternalFunction(std::string_view name, ExternalFunction fn) { machine_->bindExternal(name, std::move(fn)); }
void Story::setAllowExternalFallbacks(bool allow) { machine_->setAllowExternalFallbacks(allow); }
void Story::choosePath(std::string_view path) { machine_->choosePath(path); }

FunctionResult Story::evaluateFunction(std::string_view name, const std::vector<Value>& args) {
    FunctionResult result = machine_->evaluateFunction(name, args);
    tellObservers();
    return result;
}

Value Story::variable(std::string_view name) const { return machine_->global(machine_->globalSlot(name)); }

void Story::setVariable(std::string_view name, Value value) {
    machine_->setGlobal(machine_->globalSlot(name), std::move(value));
    tellObservers();
}

void Story::observeVariable(std::string_view name, VariableObserver observer) {
    const std::int32_t slot = machine_->globalSlot(name);
    // Storing the present value as seen means that registering alone notifies nobody.
    observers_.push_back({slot, std::string(name), std::move(observer), machine_->global(slot)});
}

std::string Story::textOf(const Value& value) const {
    std::string text;
    value.appendText(*program_, text);
    return text;
}

void Story::tellObservers() {
    if (observers_.empty()) return;
    // By index: an observer may add another.
    for (std::size_t i = 0; i < observers_.size(); ++i) {
        const Value& now = machine_->global(observers_[i].slot);
        // Only the net change counts: a variable that went 1, 2, 1 during a line is skipped, and
        // one that went 1, 2, 3 is told once, as 3.
        if (now.sameAs(observers_[i].seen)) continue;
        // Recorded before the call because an observer may use setVariable(), which re-enters this
        // method; the nested pass then finds this change already seen and does not report it
        // again.
        observers_[i].seen = now;
        Value told = now;
        observers_[i].notify(observers_[i].name, told);
    }
}

} // namespace story
