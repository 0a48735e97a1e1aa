#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class FeelingsControl;
class OnProductionSelect;
class PhaseChange;
class ShowOptions;
class UICastingMinigame;

/// Accepts the production and takes the music choice. On acceptance (the accept button, or by
/// itself after the third deletion) every kept option changes the day's success percentage by
/// its kind, and the script counts as corrupt exactly when a corruption option was kept; then
/// the music panel opens, and the music picked finishes the production.
class AceptScene : public engine::Component {
    NOVELA_COMPONENT(AceptScene)
public:
    static constexpr std::int32_t kDeletionsToAccept = 3;

    engine::SceneObject* Production = nullptr;
    engine::SceneObject* op1 = nullptr;
    engine::SceneObject* op2 = nullptr;
    engine::SceneObject* op3 = nullptr;
    engine::SceneObject* op4 = nullptr;
    engine::SceneObject* op5 = nullptr;
    engine::SceneObject* op6 = nullptr;
    engine::SceneObject* mp1 = nullptr;
    engine::SceneObject* mp2 = nullptr;
    engine::SceneObject* mp3 = nullptr;
    engine::SceneObject* mp4 = nullptr;
    engine::SceneObject* AcptBtn = nullptr;
    engine::SceneObject* SelectedMusic = nullptr;
    std::string typeSelectedMusic;
    double successPercent = 0;
    OnProductionSelect* prodSelect = nullptr;
    PhaseChange* phase = nullptr;
    ShowOptions* shop = nullptr;
    UICastingMinigame* porcentage = nullptr;
    FeelingsControl* feelingsControl = nullptr;

    /// Accepts by itself once, when the third deletion is made.
    void CheckDeleted();
    /// Scores the kept options, hides the board and the accept button and opens the music panel.
    void AcceptProduction();
    /// Adds each kept option's score to the casting's success percentage and settles the
    /// corruption flag from the kept options.
    void SelectProduction();
    /// The four music options: romance, drama, suspense and comedy.
    void OnMusicSelect1();
    void OnMusicSelect2();
    void OnMusicSelect3();
    void OnMusicSelect4();

    /// The names its buttons' operations are registered under, which the balance simulator
    /// looks for among the buttons' bindings.
    struct OpName {
        static constexpr const char* AcceptProduction = "AcceptProduction";
        static constexpr std::array<const char*, 4> OnMusicSelect{"OnMusicSelect1", "OnMusicSelect2", "OnMusicSelect3",
                                                                  "OnMusicSelect4"};
    };
    /// Takes the final percentage and hands the day over to its results.
    void AcceptFinal();
    /// Shows the first four options, and the last two when the script is corrupt.
    void Reset();

    void start() override;
    void update() override;

private:
    void pickMusic(engine::SceneObject* option, const char* genre, std::int32_t novelaType);
};

} // namespace game
