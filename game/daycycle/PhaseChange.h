#pragma once
#include <array>
#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/i18n/Marks.h"
#include "engine/scene/Component.h"
#include "engine/ui/ShownFigure.h"
#include "engine/ui/Text.h"
#include "game/random/Draw.h"

namespace game {

// The minigames the day cycle drives; they see the cycle, so it only points to them.
class CastingController;
class FeelingsControl;
class OnProductionSelect;
class PlayerVariables;
class RunRecord;
class ShowOptions;
class UICastingMinigame;

/// The spine of the game scene: it leads the player through the tutorial and then through each
/// day's phases — phone office, scripting, casting, production, results, day title — by showing
/// and hiding their panels, starting each minigame and the stories that play at fixed points,
/// and keeping the status labels current. The phase is simply which panel is shown.
class PhaseChange : public engine::Component {
    NOVELA_COMPONENT(PhaseChange)
public:
    using Story = std::shared_ptr<engine::TextAsset>;

    engine::SceneObject* ProductionMinigame = nullptr;
    engine::SceneObject* ScriptingMinigame = nullptr;
    engine::SceneObject* CastingMinigame = nullptr;
    engine::SceneObject* PauseButton = nullptr;
    engine::SceneObject* Music = nullptr;
    engine::SceneObject* Production = nullptr;
    UICastingMinigame* castMinigame = nullptr;
    OnProductionSelect* production = nullptr;
    engine::SceneObject* Resume = nullptr;
    engine::SceneObject* Day = nullptr;
    engine::SceneObject* Tutorial = nullptr;
    engine::SceneObject* Oficina_Tutorial = nullptr;
    engine::SceneObject* Oficina_Telefono = nullptr;
    engine::SceneObject* AceptBtn = nullptr;
    ShowOptions* shop = nullptr;
    FeelingsControl* FC = nullptr;
    PlayerVariables* playerVariables = nullptr;
    engine::Text* EarndRaitings = nullptr;
    engine::Text* EarndRevenue = nullptr;
    engine::Text* EarntActor = nullptr;
    engine::Text* EarntProduction = nullptr;
    engine::Text* EarndReputation = nullptr;
    engine::Text* TotalEarnings = nullptr;
    engine::Text* ratings = nullptr;
    engine::Text* reputation = nullptr;
    engine::Text* money = nullptr;
    engine::Text* cycle = nullptr;
    Story tutorialInicio, tutorialScripting, tutorialCasting, tutorialProduction, tutorialStandby;
    Story thePhoneIsRinging;
    Story fanCallGood1, fanCallGood2;
    Story fanCallBad1, fanCallBad2;
    Story corruption1, corruption2;
    std::array<Story, 2> goodConversations;
    std::array<Story, 4> badConversations;
    engine::SceneObject* payUp1 = nullptr;
    engine::SceneObject* payUp2 = nullptr;
    double actorCost = 0;
    double reve = 0;
    /// The payment counter starts each day two short of both costs paid.
    static constexpr double kPaymentsOwed = -2;

    double menosdos = kPaymentsOwed;
    double reytins = 0;
    std::int32_t actualrep = 0;
    bool onTutorial = false;
    /// The day's revenue as the results panel shows it; closing the results credits it.
    double revenue = 0;
    /// Which of the day's two costs have been paid; each can be paid once a day.
    bool actorsPaid = false;
    bool productionPaid = false;
    CastingController* ccop = nullptr;
    /// Told of each corrupt day and each close, for the run's summary and its save.
    RunRecord* record = nullptr;

    /// Which call the phone brings; tests hand in fixed draws.
    Draw draw = engineDraw(*this);

    /// Starts the 5-second wait that leads to the tutorial office.
    void OnTutorialFinish();
    /// Starts the 5-second wait that leads to the phone office.
    void OnDayFinish();
    /// The tutorial office's computer: on to scripting, with its tutorial story.
    void onComputer_Tutorial_clicked();
    /// The phone office's computer: on to scripting without a call.
    void onComputer_clicked();
    /// The phone: a good or bad conversation plays, and scripting opens under it.
    void onPhoneAnswered();
    /// Hanging up: on to scripting.
    void onPhoneHanged();
    /// The genre board is done: on to casting.
    void OnScriptingFinish();
    /// The second actor is picked: on to production.
    void OnCastingFinish();
    /// The music is picked: on to the results (and the end of the tutorial day).
    void OnProductionFinish();
    /// A pay button: 0 pays the actors, anything else the production, each once a day. The cost
    /// comes off the money at once and off the total shown.
    void PayUp(std::int32_t var);
    /// The results are closed: the revenue is credited, the day's reputation, rating and good
    /// actions change, and the next day (or the ending) follows.
    void OnResumeFinish();
    /// Leaves the tutorial intro for the first day's title.
    void SkipTutorial();
    /// Leaves the run for the scene one below in build order (the main menu).
    void RetryButton();
    /// Whether the day's score, as it stands, makes a good day (reputation and rating go up).
    bool isGoodDay() const;
    /// The day's success percentage, from the casting and the production.
    double dayScore() const;

    /// The names its buttons' operations are registered under, which the balance simulator
    /// looks for among the buttons' bindings.
    struct OpName {
        static constexpr const char* onComputer_Tutorial_clicked = "onComputer_Tutorial_clicked";
        static constexpr const char* onPhoneAnswered = "onPhoneAnswered";
        static constexpr const char* PayUp = "PayUp";
        static constexpr const char* OnResumeFinish = "OnResumeFinish";
        static constexpr const char* SkipTutorial = "SkipTutorial";
        static constexpr const char* RetryButton = "RetryButton";
    };

    /// Finds the panels and starts the tutorial intro; a run continued from the save goes
    /// straight to its day's title instead, as SkipTutorial does.
    void start() override;
    void update() override;

private:
    // The status bar's four figures, brought up to date at every frame.
    engine::ShownFigure ratingShown_, reputationShown_, moneyShown_, cycleShown_{N_("Day: ")};

    engine::Routine Wait5Tutorial();
    engine::Routine Wait5();
    void play(const Story& story) const;
    void payOnce(bool& paid, engine::SceneObject* button, engine::Text* label, double cost);
    /// Shows the genre board with a fresh script and hides the office it was opened from.
    void openScriptingFrom(engine::SceneObject* office);
    /// What the production costs: a multiple of the picked actors' summed value.
    double productionCost() const;
};

} // namespace game
