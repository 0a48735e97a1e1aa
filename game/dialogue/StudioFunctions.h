#pragma once

namespace engine {
class Scene;
}
namespace story {
class Story;
}

namespace game {

/// Binds the functions a story of the game may call to ask how the studio is doing: the five
/// stats of the day, `reputation()`, `money()`, `rating()`, `goodActions()` and `cycle()`, and the
/// day's novela type, `tipoNovela()` (0 until the script is written, then 1 romance, 2 drama,
/// 3 suspense, 4 comedy). Each answers from the scene's PlayerVariables or FeelingsControl at the
/// moment the story asks; in a scene without one, its functions stay unbound and the story's
/// own functions of those names answer instead (docs/stories.md).
void bindStudioFunctions(story::Story& story, const engine::Scene& scene);

} // namespace game
