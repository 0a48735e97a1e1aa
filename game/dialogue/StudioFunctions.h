#pragma once

namespace engine {
class Scene;
}
namespace story {
class Story;
}

namespace game {

class FeelingsControl;
class PlayerVariables;

/// The functions a story of the game may call to ask how the studio is doing: the five stats of
/// the day, `reputation()`, `money()`, `rating()`, `goodActions()` and `cycle()`, and the day's
/// novela type, `tipoNovela()` (0 until the script is written, then 1 romance, 2 drama,
/// 3 suspense, 4 comedy). Each answers from the scene's PlayerVariables or FeelingsControl at the
/// moment the story asks; in a scene without one, its functions stay unbound and the story's own
/// functions of those names answer instead (docs/stories.md).
class StudioFunctions {
public:
    /// The functions of SCENE's PlayerVariables and FeelingsControl (hidden ones too), found once:
    /// the scene's dialogue runner keeps them for every story it plays. Components go only with
    /// their scene, and so does the runner.
    explicit StudioFunctions(const engine::Scene& scene);

    /// Binds the functions to STORY, which must not outlive the scene.
    void bind(story::Story& story) const;

private:
    const PlayerVariables* stats_;
    const FeelingsControl* board_;
};

} // namespace game
