#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/input/PlayerInput.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Text.h"
#include "story/Story.h"

namespace game {

/// Plays one story at a time in the dialogue panel, line by line: the speaker's name, the
/// portrait and the panel layout come from tags on the lines ("locutor", "portrait", "layout"),
/// choices go on the choice slots, and the panel closes 0.2 s of game time after the story has no
/// more to say. A tap (the "Tap" action of the input component on the runner's object) or Space
/// moves the story on. There is one runner per scene, reached through getInstance().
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
    bool dialogueIsPlaying = false;
    bool onChoices = false;
    engine::PlayerInput* playerInput = nullptr;
    engine::InputAction* touchAction = nullptr;
    /// The runner created last (null once it is destroyed).
    static dialogue_manager* instance;

    /// The single runner of the scene.
    static dialogue_manager* getInstance() { return instance; }
    /// Starts playing a story at once (replacing one that plays) and shows its first line.
    void EnteringDialogueMode(std::shared_ptr<engine::TextAsset> storyJSON);
    /// Takes the story's choice at this index (the clicked slot's).
    void MakeChoice(int choiceIndex);
    /// A tap: moves the story on unless choices wait.
    void TouchPressed(const engine::InputActionContext& context);
    /// Shows the next line, or starts closing when there is none.
    void ContinueStory();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    static void describe(engine::Describe<dialogue_manager>& d);

private:
    void DisplayChoices();
    void HandleTags(const std::vector<std::string>& currentTags);
    engine::Routine SelectFirstChoice();
    engine::Routine ExitDialogueMode();
    /// A tap from a scenario or a button, without an input event.
    void TapFromScene() { TouchPressed({}); }

    std::optional<story::Story> currentStory;
    std::optional<engine::InputAction::Subscription> tapSubscription_;
    // Entering a story starts a new one of these; a close only completes for the story it began in.
    std::uint64_t storyGeneration_ = 0;
};

} // namespace game
