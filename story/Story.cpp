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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        ::close(fd);
        throw StoryError(std::string("cannot read the file: ") + std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw StoryError(std::string("cannot read the file: ") + std::strerror(errno));
    if (S_ISDIR(info.st_mode)) throw StoryError("is a directory, not a file");
    if (!S_ISREG(info.st_mode)) throw StoryError("is not a regular file");
    if (std::uint64_t(info.st_size) > kMaxFileBytes)
        throw StoryError("is larger than " + std::to_string(kMaxFileBytes) + " bytes");
    // Read as it goes, so a big story never sits in memory twice (as text and as program).
    JsonReader reader(file.get());
    Story story;
    story.program_ = ProgramLoader::load(reader);
    story.start();
    return story;
}

void Story::start() { machine_ = std::make_unique<Machine>(*program_); }

Story::Story(Story&&) noexcept = default;
Story& Story::operator=(Story&&) noexcept = default;
Story::~Story() = default;

bool Story::canContinue() const { return machine_->canContinue(); }
const std::string& Story::continueLine() { return machine_->continueLine(); }
const std::vector<std::string>& Story::currentTags() const { return machine_->tags(); }
const std::vector<Choice>& Story::currentChoices() { return machine_->choices(); }
void Story::choose(int index) { machine_->choose(index); }
std::int64_t Story::seed() const { return machine_->seed(); }
void Story::setSeed(std::int64_t seed) { machine_->setSeed(seed); }
void Story::setStepLimit(std::uint64_t steps) { machine_->setStepLimit(steps); }

} // namespace story
