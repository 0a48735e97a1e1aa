#include "story/Story.h"

#include "story/Machine.h"
#include "story/ProgramLoader.h"
#include "story/StoryError.h"

#include <simdjson.h>

namespace story {

Story::Story(std::string_view json) : program_(ProgramLoader::load(json)) { start(); }

Story Story::fromFile(const std::string& path) {
    simdjson::padded_string text;
    if (simdjson::padded_string::load(path).get(text) != simdjson::SUCCESS)
        throw StoryError("cannot read the file");
    Story story;
    story.program_ = ProgramLoader::load(std::string_view(text.data(), text.size()), true);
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
