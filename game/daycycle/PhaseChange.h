#pragma once
#include <array>
#include <memory>
#include <string_view>
#include <vector>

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
struct GameRules;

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
    /// The tutorial's production and results stories as Desafío tells them, with its rules and
    /// numbers; Clásico's play when these are empty.
    Story tutorialProductionDesafio, tutorialStandbyDesafio;
    Story thePhoneIsRinging;
    Story fanCallGood1, fanCallGood2;
    Story fanCallBad1, fanCallBad2;
    Story corruption1, corruption2;
    std::array<Story, 2> goodConversations;
    std::array<Story, 4> badConversations;
    /// The fan calls whose answers count, which the phone brings instead of the good
    /// conversations when the rules say so (Desafío); a reaction tag on a line says what an
    /// answer did (CallerReaction).
    std::vector<Story> answeredCalls;
    /// Plays when a scandal breaks.
    Story scandalStory;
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
    /// What the day's caller made of the answers, added to the day's score.
    double callScore = 0;
    /// Corrupt days closed since the last scandal broke; each one makes the next more likely.
    std::int32_t corruptDays = 0;

    /// Which call the phone brings; tests hand in fixed draws.
    Draw draw = engineDraw(*this);
    /// Whether a scandal breaks, in ten-thousandths; drawn only while one can.
    Draw scandalDraw = engineDraw(*this);
    static constexpr int kChanceSteps = 10000;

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
    /// The day's success percentage, from the casting and the production, and the day's call.
    double dayScore() const;
    /// The score this day needs to be a good day, in the run's mode.
    double goodDayBar() const;
    /// The rules this run plays by.
    const GameRules& rules() const;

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

    /// What a caller's reaction to the answer does to the day (a story's `reaccion` tag).
    void OnCallerReaction(const std::string& word);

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
    /// A tutorial story as the run's mode tells it.
    const Story& told(const Story& clasico, const Story& desafio) const;
    void payOnce(bool& paid, engine::SceneObject* button, engine::Text* label, double cost);
    /// Shows the genre board with a fresh script and hides the office it was opened from.
    void openScriptingFrom(engine::SceneObject* office);
    /// The picked actors' summed value (Person::value), which the day's costs are multiples of.
    double castValue() const;
    /// Days since the first (0 on the first day and the tutorial's).
    std::int32_t daysSinceTheFirst() const;
    /// How much this day's costs have grown since the first day's.
    double costGrowth() const;
    /// What the production costs.
    double productionCost() const;
    /// At a day's close: counts a corrupt day, and sees whether a scandal breaks.
    void weighScandal();
};

} // namespace game
