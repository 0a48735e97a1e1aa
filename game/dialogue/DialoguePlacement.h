#pragma once
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/dialogue/DialoguePlace.h"

namespace game {

/// Moves the dialogue panel to the place that the phase on screen leaves free for it, so a story
/// never hides the text it talks about. The first listed place whose phase is visible wins; with
/// none visible the panel stands where the scene put it. Checked every frame, since phases come
/// and go while a story plays (answering the phone opens the script board under the call); the
/// dialogue runner on the same object also asks for it when a story starts, so a story started
/// by a routine after this frame's check is drawn in its place at once.
class DialoguePlacement : public engine::Component {
    NOVELA_COMPONENT(DialoguePlacement)
public:
    engine::SceneObject* dialoguePanel = nullptr;
    std::vector<DialoguePlace> places;

    /// Puts the panel in its place for the phases on screen now.
    void place();

    void awake() override;
    void update() override { place(); }

private:
    /// Where the scene put the panel: its place while no listed phase is up.
    std::optional<engine::Vec2> scenePosition_;
};

} // namespace game
