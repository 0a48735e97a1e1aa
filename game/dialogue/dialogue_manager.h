#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/input/PlayerInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/dialogue/StudioFunctions.h"
#include "story/Story.h"

namespace game {

/// Plays one story at a time in the dialogue panel, line by line: the speaker's name, the
/// portrait and the panel layout come from tags on the lines ("locutor", "portrait", "layout"),
/// choices go on the choice slots, and the panel closes 0.2 s of game time after the story has no
/// more to say. A tap (the "Tap" action of the input component on the runner's object) or Space
/// moves the story on. While choices wait, a click on a choice slot makes the choice and moves on
/// in the same press, and so do the keys 1, 2 and 3 for the first, second and third choice shown.
/// A story may ask for the day's stats and novela type through EXTERNAL functions
/// (StudioFunctions). The runner reads one line ahead of the one on screen, so a line after
/// which the story asks a question says so. A story the player cannot see (its panel under an
/// ending) does not move on, and a press on another button above the panel (the pause button)
/// is that button's, not a tap. There is one runner per scene, reached through getInstance() by
/// the engine that runs it.
class dialogue_manager : public engine::Component {
    NOVELA_COMPONENT(dialogue_manager)
public:
    static inline const std::string LOCUTOR = "locutor";
    static inline const std::string LAYOUT = "layout";
    static inline const std::string PORTRAIT = "portrait";

    engine::SceneObject* dialoguePanel = nullptr;
    engine::SceneObject* blockadePanel = nullptr;
    engine::Text* dialogueText = nullptr;
    engine::Text* displayNameText = nullptr;
    engine::Animator* portraitAnimator = nullptr;
    engine::Animator* layoutAnimator = nullptr;
    std::vector<engine::SceneObject*> choices;
    std::vector<engine::Text*> choicesText;
    /// The "tap to go on" mark: shown while a line waits for a tap, hidden while choices wait.
    engine::SceneObject* tapCue = nullptr;
    /// Shown on a line whose next line brings answers, so a player who reads on with Space sees
    /// the question coming (Space at the answers closes the call).
    engine::SceneObject* questionCue = nullptr;
    bool dialogueIsPlaying = false;
    bool onChoices = false;
    engine::PlayerInput* playerInput = nullptr;
    engine::InputAction* touchAction = nullptr;
    /// The single runner of the scene that SERVICES' engine runs: the one created last, null
    /// once it is destroyed. Each engine has its own.
    static dialogue_manager* getInstance(engine::Services& services);
    /// The same, for the engine that runs this runner (what scenes and scenarios read as
    /// "instance": the engine's, not the process's).
    dialogue_manager* instanceOfItsEngine() const { return getInstance(services()); }
    /// Starts playing a story at once (replacing one that plays) and shows its first line.
    void EnteringDialogueMode(std::shared_ptr<engine::TextAsset> storyJSON);
    /// Takes the story's choice at this index (the clicked slot's). Called on its own it leaves
    /// the screen as it is; when it comes from the click that completes a held-back tap, that tap
    /// then moves the story on.
    void MakeChoice(int choiceIndex);
    /// A tap: moves the story on unless choices wait.
    void TouchPressed(const engine::InputActionContext& context);
    /// Shows the next line, or starts closing when there is none.
    void ContinueStory();
    /// Calls LISTENER each time a story's line gives way to the next one (its first line does not
    /// count: that is the story beginning). The listener must live as long as this runner.
    void onLineMovedOn(std::function<void()> listener) { lineListeners_.push_back(std::move(listener)); }
    /// Hands the value of every tag KEY on the lines shown from now on to LISTENER: the tags a
    /// story carries for the game rather than for the panel, such as a caller's reaction to the
    /// answer. One listener a key; a second replaces the first.
    void listenForTag(std::string key, std::function<void(std::string_view value)> listener);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    /// A line as the story gave it, read before it is shown: its text and tags, or why the
    /// story stopped there.
    struct ReadLine {
        std::string text;
        std::vector<std::string> tags;
        std::optional<std::string> fault;
    };

    void DisplayChoices();
    void HandleTags(const std::vector<std::string>& currentTags);
    engine::Routine SelectFirstChoice();
    engine::Routine ExitDialogueMode();
    /// A tap from a scenario or a button, without an input event.
    void TapFromScene() { TouchPressed({}); }
    /// The "Tap" action's press and release: a press that choices hold back waits for its release.
    void onTapPerformed(const engine::InputActionContext& context);
    void onTapCanceled();
    /// The story's twin in the player's language ("stories/x.en.json" beside "stories/x.json"),
    /// or, with a log line, the story itself when it has none.
    std::shared_ptr<engine::TextAsset> inPlayerLanguage(std::shared_ptr<engine::TextAsset> story);
    /// Makes the choice; false (with a log line) when the story refuses it.
    bool takeChoice(int choiceIndex);
    /// Number keys pick the choice shown at that place and move on at once; true when one did.
    bool chooseFromKeys();
    /// The story's next line, or nothing when it cannot continue.
    std::optional<ReadLine> readLine();
    /// The choices the line on screen offers: none while a line is read ahead of it.
    const std::vector<story::Choice>& choicesOnScreen();
    /// Whether the line read ahead brings answers with it.
    bool questionAhead();
    /// Whether the player can see the story: its panel is on screen (or the scene has none).
    bool panelOnScreen() const;
    /// Whether the pointer's press reached a button that is not one of the choice slots.
    bool pressReachesAnotherButton() const;

    std::optional<story::Story> currentStory;
    // The line after the one on screen, read when that one was shown; the story stands at its end.
    std::optional<ReadLine> lineAhead_;
    std::vector<std::pair<std::string, std::function<void(std::string_view)>>> tagListeners_;
    std::optional<engine::InputAction::Subscription> tapSubscription_;
    std::optional<engine::InputAction::Subscription> releaseSubscription_;
    // One press on a choice slot is handled as its click first and as a tap second: the tap that
    // the waiting choices held back is kept until the press ends, and the slot's click (which the
    // release completes, before the action hears the release) makes the choice and then moves on.
    bool heldBackTap_ = false;
    // How many slots the current line fills, so a number key past them does nothing.
    size_t choicesShown_ = 0;
    // Entering a story starts a new one of these; a close only completes for the story it began in.
    std::uint64_t storyGeneration_ = 0;
    // Whether the story entered last has shown a line yet, and who hears of the lines after it.
    bool lineShown_ = false;
    std::vector<std::function<void()>> lineListeners_;
    // The functions through which stories ask about the studio, made at the first story.
    std::optional<StudioFunctions> studio_;
};

} // namespace game
