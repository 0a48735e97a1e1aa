#include "platform/sim/GameTable.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/TreeWalk.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/casting/UICastingMinigame.h"
#include "game/daycycle/PhaseChange.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/ends/EndOfRun.h"
#include "game/menus/Confirmation.h"
#include "game/standing/PlayerVariables.h"

namespace sim {

GameTable::GameTable(const std::string& contentDir, game::GameMode mode) : engine_(contentDir), mode_(mode) {
    gameScene_ = engine_.sceneIndex("Game");
    if (gameScene_ < 0) throw engine::SceneError("the build list of " + contentDir + " has no scene Game");
    logSink_ = engine_.log().addSink([this](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Error) ++errors_;
    });
}

GameTable::~GameTable() { engine_.log().removeSink(logSink_); }

void GameTable::begin(std::uint64_t seed) {
    engine_.random().reseed(seed);
    // The clocks belong to the engine, not the scene: each run starts them from nothing, so
    // that its deadlines are the same sums whatever ran before it, and at full speed.
    engine_.clock() = engine::Clock{};
    // As the main menu would have chosen it; set at every run, since a loaded save changes it.
    engine_.carried<game::ChosenMode>().mode = mode_;
    engine_.loadSceneNow(gameScene_);
    buttons_.clear();
    buttonIndex_.clear();
    stats_ = nullptr;
    phases_ = nullptr;
    dialogue_ = nullptr;
    // One walk finds every button and the three parts of the game the table reads.
    engine::walkBelow(scene().root(), [&](engine::SceneObject& o) {
        bool hasButton = false;
        for (auto& c : o.components()) {
            if (engine::Button* b = c->as<engine::Button>(); b && !hasButton) {
                hasButton = true;
                buttonIndex_.emplace(b, buttons_.size());
                buttons_.push_back(b);
            }
            if (!stats_) stats_ = c->as<game::PlayerVariables>();
            if (!phases_) phases_ = c->as<game::PhaseChange>();
            if (!dialogue_) dialogue_ = c->as<game::dialogue_manager>();
        }
    });
    reachFrame_ = -1;
    lineEnded_ = false;
    frames_ = 0;
    errors_ = 0;
    frame();
}

void GameTable::frame() {
    engine_.frame(kFrame);
    ++frames_;
}

GamePhase GameTable::phase() const { return game::phaseShownBy(phases_); }

std::optional<Outcome> GameTable::outcome() const {
    using Failure = game::PlayerVariables::Failure;
    using Ending = game::PlayerVariables::Ending;
    const game::PlayerVariables* s = stats_;
    if (!s) return std::nullopt;
    // A failure screen lies on top of an ending (closing the last day can show both), so the
    // player sees the failure.
    if (const auto failure = s->failureShown()) {
        switch (*failure) {
        case Failure::Reputation: return Outcome::FailedReputation;
        case Failure::Money: return Outcome::FailedMoney;
        case Failure::Rating: return Outcome::FailedRating;
        }
    }
    if (const auto ending = s->endingShown()) {
        switch (*ending) {
        case Ending::Good: return Outcome::Good;
        case Ending::Neutral: return Outcome::Neutral;
        case Ending::Bad: return Outcome::Bad;
        }
    }
    return std::nullopt;
}

bool GameTable::canPress(const engine::Button* button) const {
    if (!button || !button->interactable || !button->object().visible()) return false;
    const auto known = buttonIndex_.find(button);
    if (known == buttonIndex_.end())
        return engine_.ui().buttonAt(scene(), button->object().screenRect().centre()) == button;
    // Nothing on screen changes between frames but through the table, so a button's answer
    // holds until the next frame, however often a strategy asks.
    if (reachFrame_ != frames_) {
        reach_.assign(buttons_.size(), Reach::Unknown);
        reachFrame_ = frames_;
    }
    Reach& r = reach_[known->second];
    if (r == Reach::Unknown)
        r = engine_.ui().buttonAt(scene(), button->object().screenRect().centre()) == button ? Reach::Yes
                                                                                                     : Reach::No;
    return r == Reach::Yes;
}

engine::Button* GameTable::pressableAt(std::string_view path) const {
    engine::SceneObject* o = scene().find(path);
    auto* b = o ? o->getComponent<engine::Button>() : nullptr;
    return canPress(b) ? b : nullptr;
}

engine::Button* GameTable::boundButton(std::string_view op, std::optional<int> arg) const {
    for (engine::Button* b : buttons_)
        for (const auto& binding : b->onClick)
            if (binding.op == op && (!arg || (binding.arg.isInt() && binding.arg.asInt() == *arg)))
                if (canPress(b)) return b;
    return nullptr;
}

bool GameTable::leavesTheRun(const engine::Button& button) const {
    // "Empezar de nuevo" asks first ("Ask"); the end screens' "Jugar otra vez" starts over.
    for (const auto& binding : button.onClick)
        if (binding.op == game::PhaseChange::OpName::RetryButton ||
            binding.op == game::UICastingMinigame::OpName::RestartButton || binding.op == game::Confirmation::OpName::Ask ||
            binding.op == game::EndOfRun::OpName::PlayAgain)
            return true;
    for (const engine::SceneObject* o = &button.object(); o; o = o->parent())
        if (phases_ && o == phases_->PauseButton) return true;
    return false;
}

std::vector<engine::Button*> GameTable::pressable() const {
    std::vector<engine::Button*> within;
    for (engine::Button* b : buttons_)
        if (canPress(b) && !leavesTheRun(*b)) within.push_back(b);
    return within;
}

void GameTable::press(engine::Button& button) {
    using Kind = engine::InputEvent::Kind;
    const engine::Vec2 at = button.object().screenRect().centre();
    engine_.input().queue({Kind::MouseDown, at, ""});
    engine_.input().queue({Kind::MouseUp, at, ""});
    frame();
}

std::string_view GameTable::storyLine() const {
    return dialogue_ && dialogue_->dialogueText ? std::string_view(dialogue_->dialogueText->text) : std::string_view();
}

bool GameTable::storyWaitsToGoOn() const {
    if (!dialogue_ || !dialogue_->dialogueIsPlaying || dialogue_->onChoices) return false;
    // Reading on that leaves the line as it was has reached the story's end: the panel closes
    // by itself a moment later, and a player waits for that rather than pressing on.
    if (lineEnded_ && endedLine_ == storyLine() && somethingWaits()) return false;
    return true;
}

std::vector<engine::Button*> GameTable::storyChoices() const {
    std::vector<engine::Button*> open;
    if (!dialogue_ || !dialogue_->dialogueIsPlaying || !dialogue_->onChoices) return open;
    for (engine::SceneObject* c : dialogue_->choices) {
        auto* b = c ? c->getComponent<engine::Button>() : nullptr;
        if (canPress(b)) open.push_back(b);
    }
    return open;
}

void GameTable::readOn() {
    using Kind = engine::InputEvent::Kind;
    lineBefore_.assign(storyLine());
    engine_.input().queue({Kind::KeyDown, {}, "space"});
    engine_.input().queue({Kind::KeyUp, {}, "space"});
    frame();
    lineEnded_ = dialogue_ && dialogue_->dialogueIsPlaying && storyLine() == lineBefore_;
    if (lineEnded_) endedLine_ = lineBefore_;
}

bool GameTable::wait() {
    const auto wake = engine_.routines().nextWakeTime();
    if (!wake) return false;
    // Land the jump one frame short, so that the frame that follows is the one the routine
    // wakes in, exactly as if every frame had been run.
    engine_.clock().jumpTo(*wake - kFrame);
    frame();
    return true;
}

} // namespace sim
