#include "game/dialogue/dialogue_manager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Random.h"

#include "engine/services/Services.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/i18n/Language.h"
#include "engine/i18n/Marks.h"
#include "engine/input/InputActionError.h"
#include "engine/scene/Describe.h"
#include "game/dialogue/DialoguePlacement.h"
#include "game/menus/PauseMenu.h"
#include "story/StoryError.h"

namespace game {
namespace {

constexpr double kCloseDelay = 0.2;
// Keys "1" to "9" name the choice slots in order; slots past nine have no key.
constexpr size_t kChoiceKeys = 9;

using engine::setShownIfThere;
using engine::showIfThere;

// Returns a view into the given text, so that text must outlive the result; blank text gives an
// empty view.
std::string_view trimmed(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

/// A tag cut at its colons: how many parts it has, and the first two, trimmed. Every line of a
/// story has a few tags, so the parts are views into the tag rather than strings of their own.
struct TagParts {
    std::size_t count = 1;
    std::string_view key;
    std::string_view value;
};

// The count covers all parts, though only two are kept: "a: b : c" gives count 3, key "a" and
// value "b". "a:" gives count 2 with an empty value, and a tag without a colon gives count 1.
TagParts splitAtColons(std::string_view tag) {
    TagParts parts;
    const std::size_t first = tag.find(':');
    if (first == std::string_view::npos) {
        parts.key = trimmed(tag);
        return parts;
    }
    const std::string_view rest = tag.substr(first + 1);
    parts.count = 2 + std::size_t(std::count(rest.begin(), rest.end(), ':'));
    parts.key = trimmed(tag.substr(0, first));
    // With no second colon, find returns npos and substr takes the whole rest.
    parts.value = trimmed(rest.substr(0, rest.find(':')));
    return parts;
}

} // namespace

dialogue_manager* dialogue_manager::getInstance(engine::Services& services) {
    return services.instance<dialogue_manager>();
}

void dialogue_manager::awake() {
    if (getInstance(services())) log().info("Warning, more than one instance exists!!");
    services().setInstance(typeInfo(), this);
    playerInput = object().getComponent<engine::PlayerInput>();
    if (!playerInput) return;
    try {
        touchAction = &playerInput->actionSet().findAction("Tap");
    } catch (const engine::InputActionError& e) {
        log().error(e.what());
    }
}

void dialogue_manager::onDestroy() {
    if (getInstance(services()) == this) services().setInstance(typeInfo(), nullptr);
}

// Both the press and the release are needed: the release ends a tap that was held back for a
// choice.
void dialogue_manager::onEnable() {
    if (!touchAction) return;
    tapSubscription_ = touchAction->performed.subscribe(
        [this](const engine::InputActionContext& c) { onTapPerformed(c); });
    releaseSubscription_ = touchAction->canceled.subscribe([this](const engine::InputActionContext&) { onTapCanceled(); });
}

void dialogue_manager::onDisable() {
    if (touchAction && tapSubscription_) touchAction->unsubscribe(*tapSubscription_);
    if (touchAction && releaseSubscription_) touchAction->unsubscribe(*releaseSubscription_);
    tapSubscription_.reset();
    releaseSubscription_.reset();
    // A release during the disabled time goes unheard, so a held tap is dropped here.
    heldBackTap_ = false;
}

void dialogue_manager::start() {
    dialogueIsPlaying = false;
    setShownIfThere(dialoguePanel, false);
    setShownIfThere(blockadePanel, false);
    layoutAnimator = dialoguePanel ? dialoguePanel->getComponent<engine::Animator>() : nullptr;
    // Runs parallel to choices, with null where a slot or its label is missing. DisplayChoices
    // uses one index for both, so their lengths must stay equal.
    choicesText.assign(choices.size(), nullptr);
    for (size_t i = 0; i < choices.size(); ++i)
        choicesText[i] = choices[i] ? choices[i]->getComponentInChildren<engine::Text>(true) : nullptr;
}

void dialogue_manager::update() {
    // The pause menu lies over the story; its presses and keys are for its own buttons. A story
    // out of sight (an ending covers the game) waits where it is.
    if (PauseMenu::GameIsPaused || !panelOnScreen()) return;
    if (chooseFromKeys()) return;
    if (dialogueIsPlaying && services().input().keyDown("space")) {
        ContinueStory();
        log().info("Continuando");
    }
}

std::shared_ptr<engine::TextAsset> dialogue_manager::inPlayerLanguage(std::shared_ptr<engine::TextAsset> story) {
    const std::string twin = services().language().contentPath(story->name());
    if (twin == story->name()) return story;
    try {
        return services().assets().load<engine::TextAsset>(twin);
    } catch (const engine::AssetError& e) {
        log().info(std::string(e.what()) + "; playing " + story->name() + " instead");
        return story;
    }
}

void dialogue_manager::EnteringDialogueMode(std::shared_ptr<engine::TextAsset> storyJSON) {
    if (!storyJSON) return;
    storyJSON = inPlayerLanguage(std::move(storyJSON));
    try {
        // Each story asset is compiled on its first play only; every play after starts afresh
        // from the same program.
        currentStory.emplace(storyJSON->derived<story::Program>(
            [](const std::string& text) { return story::Story::compile(text); }));
    } catch (const story::StoryError& e) {
        log().error("Story " + storyJSON->name() + " cannot be played: " + e.what());
        return;
    }
    // The story runtime would seed its shuffles and RANDOM from the wall clock; taking the
    // engine's seed instead lets --seed replay a story's chances as it replays the game's.
    currentStory->setSeed(static_cast<std::int64_t>(services().random().seed() % 1000000007u));
    // A caller may react to how the studio is doing. The studio's parts are found at the first
    // story: finding them walks the whole scene, and a day plays several stories.
    if (!studio_) studio_.emplace(scene());
    studio_->bind(*currentStory);
    ++storyGeneration_;
    lineShown_ = false;
    lineAhead_.reset();
    if (auto* placement = object().getComponent<DialoguePlacement>()) placement->place();
    dialogueIsPlaying = true;
    setShownIfThere(dialoguePanel, true);
    setShownIfThere(blockadePanel, true);
    ContinueStory();
}

void dialogue_manager::ContinueStory() {
    if (!currentStory) return;
    std::optional<ReadLine> line = std::move(lineAhead_);
    lineAhead_.reset();
    if (!line) line = readLine();
    if (!line) {
        startRoutine(ExitDialogueMode());
        return;
    }
    if (line->fault) {
        log().error("The story stopped: " + *line->fault);
        startRoutine(ExitDialogueMode());
        return;
    }
    // The next line is read now, so this one can say whether a question follows it.
    lineAhead_ = readLine();
    log().info(line->text);
    // The story is in the player's language already: its lines are drawn as they are.
    showIfThere(dialogueText, engine::Message::verbatim(line->text));
    if (lineShown_)
        for (auto& listener : lineListeners_) listener();
    lineShown_ = true;
    DisplayChoices();
    HandleTags(line->tags);
}

std::optional<dialogue_manager::ReadLine> dialogue_manager::readLine() {
    ReadLine line;
    try {
        if (!currentStory->canContinue()) return std::nullopt;
        line.text = currentStory->continueLine();
        if (!line.text.empty() && line.text.back() == '\n') line.text.pop_back();
        line.tags = currentStory->currentTags();
    } catch (const story::StoryError& e) {
        line.fault = e.what();
    }
    return line;
}

const std::vector<story::Choice>& dialogue_manager::choicesOnScreen() {
    static const std::vector<story::Choice> kNone;
    // With a line read ahead the story stands past the one on screen, which could go on.
    if (!currentStory || lineAhead_) return kNone;
    return currentStory->currentChoices();
}

bool dialogue_manager::questionAhead() {
    if (!currentStory || !lineAhead_ || lineAhead_->fault) return false;
    return !currentStory->canContinue() && !currentStory->currentChoices().empty();
}

bool dialogue_manager::panelOnScreen() const { return !dialoguePanel || dialoguePanel->visible(); }

bool dialogue_manager::pressReachesAnotherButton() const {
    const engine::Button* reached = services().ui().buttonAt(scene(), services().input().mousePosition());
    if (!reached) return false;
    return std::find(choices.begin(), choices.end(), &reached->object()) == choices.end();
}

void dialogue_manager::DisplayChoices() {
    if (!currentStory) return;
    const auto& open = choicesOnScreen();
    if (open.size() > choices.size())
        log().info("More Choices Given than UI can support. Please create more in UI or validate number in story uwu");
    size_t i = 0;
    for (; i < open.size() && i < choices.size(); ++i) {
        setShownIfThere(choices[i], true);
        showIfThere(choicesText[i], engine::Message::verbatim(open[i].text));
    }
    // Choices on screen hold taps back; a line without any lets them through again.
    onChoices = i > 0;
    choicesShown_ = i;
    for (size_t j = i; j < choices.size(); ++j) setShownIfThere(choices[j], false);
    setShownIfThere(tapCue, i == 0);
    setShownIfThere(questionCue, i == 0 && questionAhead());
    startRoutine(SelectFirstChoice());
}

void dialogue_manager::HandleTags(const std::vector<std::string>& currentTags) {
    for (const std::string& tag : currentTags) {
        const TagParts parts = splitAtColons(tag);
        if (parts.count != 2) log().info("Favor de verificar las etiquetas");
        if (parts.count < 2) continue;
        const std::string_view key = parts.key;
        const std::string_view value = parts.value;
        if (key == LOCUTOR) {
            showIfThere(displayNameText, engine::Message::verbatim(std::string(value)));
        } else if (key == LAYOUT) {
            log().info(value);
            if (layoutAnimator) layoutAnimator->play(std::string(value));
        } else if (key == PORTRAIT) {
            if (portraitAnimator) portraitAnimator->play(std::string(value));
        } else if (const auto listener = std::find_if(tagListeners_.begin(), tagListeners_.end(),
                                                      [&](const auto& l) { return l.first == key; });
                   listener != tagListeners_.end()) {
            listener->second(value);
        } else {
            log().info("Tag came in but could not handle. please verify");
        }
    }
}

void dialogue_manager::listenForTag(std::string key, std::function<void(std::string_view)> listener) {
    for (auto& [known, heard] : tagListeners_)
        if (known == key) {
            heard = std::move(listener);
            return;
        }
    tagListeners_.emplace_back(std::move(key), std::move(listener));
}

engine::Routine dialogue_manager::SelectFirstChoice() {
    services().ui().clearSelected();
    co_await engine::endOfFrame();
    if (!choices.empty()) services().ui().setSelected(choices[0]);
}

engine::Routine dialogue_manager::ExitDialogueMode() {
    const std::uint64_t generation = storyGeneration_;
    co_await engine::waitGameSeconds(kCloseDelay);
    // A story entered while this close waited keeps the panel.
    if (generation != storyGeneration_) co_return;
    dialogueIsPlaying = false;
    setShownIfThere(dialoguePanel, false);
    setShownIfThere(blockadePanel, false);
    if (dialogueText) dialogueText->text = N_("Fin");
}

// One press on a slot can arrive both as a tap and as a click, in either order. If the tap comes
// first it is held back and replayed here after the choice; if the click comes first, the tap
// finds no open choices and moves the story on itself. Either way one line follows.
void dialogue_manager::MakeChoice(int choiceIndex) {
    // Read first, because takeChoice clears the flag.
    const bool tapWaits = heldBackTap_;
    if (takeChoice(choiceIndex) && tapWaits) TouchPressed({});
}

bool dialogue_manager::takeChoice(int choiceIndex) {
    onChoices = false;
    heldBackTap_ = false;
    if (!currentStory) return false;
    // The story stands at the end of the line read ahead; the line on screen offers nothing.
    if (lineAhead_) {
        log().error(std::string("Choice ") + std::to_string(choiceIndex) + " cannot be taken: the line on screen offers no choice");
        return false;
    }
    try {
        currentStory->choose(choiceIndex);
        return true;
    } catch (const story::StoryError& e) {
        log().error(std::string("Choice ") + std::to_string(choiceIndex) + " cannot be taken: " + e.what());
        return false;
    }
}

void dialogue_manager::TouchPressed(const engine::InputActionContext&) {
    if (dialogueIsPlaying && !onChoices) ContinueStory();
}

void dialogue_manager::onTapPerformed(const engine::InputActionContext& context) {
    if (PauseMenu::GameIsPaused || !panelOnScreen()) return;
    // The pause button stands above the story: pressing it pauses, it does not read on.
    if (pressReachesAnotherButton()) return;
    heldBackTap_ = dialogueIsPlaying && onChoices;
    TouchPressed(context);
}

// Once the finger is up, a later choice must not replay that tap.
void dialogue_manager::onTapCanceled() { heldBackTap_ = false; }

bool dialogue_manager::chooseFromKeys() {
    if (!dialogueIsPlaying || !onChoices) return false;
    for (size_t i = 0; i < choicesShown_ && i < kChoiceKeys; ++i) {
        if (!services().input().keyDown(std::to_string(i + 1))) continue;
        // As a click on the slot would: the choice, then the line that follows.
        if (takeChoice(int(i))) TouchPressed({});
        return true;
    }
    return false;
}

void dialogue_manager::describe(engine::Describe<dialogue_manager>& d) {
    d.field("dialoguePanel", &dialogue_manager::dialoguePanel)
        .field("blockadePanel", &dialogue_manager::blockadePanel)
        .field("dialogueText", &dialogue_manager::dialogueText)
        .field("displayNameText", &dialogue_manager::displayNameText)
        .field("portraitAnimator", &dialogue_manager::portraitAnimator)
        .field("layoutAnimator", &dialogue_manager::layoutAnimator)
        .field("choices", &dialogue_manager::choices)
        .field("choicesText", &dialogue_manager::choicesText)
        .field("tapCue", &dialogue_manager::tapCue)
        .field("questionCue", &dialogue_manager::questionCue)
        .field("dialogueIsPlaying", &dialogue_manager::dialogueIsPlaying)
        .field("onChoices", &dialogue_manager::onChoices)
        .field("playerInput", &dialogue_manager::playerInput)
        .property("instance", &dialogue_manager::instanceOfItsEngine)
        .constant("LOCUTOR", &dialogue_manager::LOCUTOR)
        .constant("LAYOUT", &dialogue_manager::LAYOUT)
        .constant("PORTRAIT", &dialogue_manager::PORTRAIT);
    d.op("EnteringDialogueMode", &dialogue_manager::EnteringDialogueMode)
        .op("MakeChoice", &dialogue_manager::MakeChoice)
        .op("TouchPressed", &dialogue_manager::TapFromScene)
        .op("ContinueStory", &dialogue_manager::ContinueStory)
        .op("DisplayChoices", &dialogue_manager::DisplayChoices);
}

NOVELA_REGISTER(dialogue_manager)

} // namespace game
