#include "game/daycycle/PhaseChange.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "game/dialogue/dialogue_manager.h"

namespace game {
namespace {

using engine::setShownIfThere;

void write(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

engine::Text* labelAt(engine::SceneObject* o) { return o ? o->getComponent<engine::Text>() : nullptr; }

constexpr double kDayWait = 5;

} // namespace

engine::SceneObject* PhaseChange::lookUp(const char* name) const { return find(name); }

void PhaseChange::start() {
    ratings = labelAt(lookUp("Raitings/Points"));
    reputation = labelAt(lookUp("Reputacion/Points"));
    money = labelAt(lookUp("Dineros/Points"));
    cycle = labelAt(lookUp("Day/ResumeTitle"));

    ProductionMinigame = lookUp("ProductionMinigame");
    ScriptingMinigame = lookUp("ScriptingMinigame");
    CastingMinigame = lookUp("CastingMinigame");
    auto* statObject = lookUp("PlayerVariables");
    playerVariables = statObject ? statObject->getComponent<PlayerVariables>() : nullptr;
    castMinigame = CastingMinigame ? CastingMinigame->getComponent<UICastingMinigame>() : nullptr;
    Production = lookUp("SelectProduction");
    Resume = lookUp("Resume");
    Day = lookUp("Day");
    Music = lookUp("SelectMusic");
    payUp1 = lookUp("PayUP1");
    payUp2 = lookUp("PayUP2");

    setShownIfThere(ProductionMinigame, false);
    setShownIfThere(CastingMinigame, false);
    setShownIfThere(ScriptingMinigame, false);
    setShownIfThere(Resume, false);

    Tutorial = lookUp("Tutorial");
    Oficina_Tutorial = lookUp("Oficina_Tutorial");
    Oficina_Telefono = lookUp("Oficina_Telefono");
    setShownIfThere(Oficina_Tutorial, false);
    setShownIfThere(Oficina_Telefono, false);

    goodConversations = {fanCallGood1, fanCallGood2};
    badConversations = {fanCallBad1, fanCallBad2, corruption1, corruption2};

    setShownIfThere(Day, false);
    onTutorial = true;
    setShownIfThere(Tutorial, true);
    startRoutine(Wait5Tutorial());
}

void PhaseChange::update() {
    if (!playerVariables) return;
    write(ratings, engine::numberText(playerVariables->rating));
    write(reputation, engine::numberText(playerVariables->reputation));
    write(money, engine::numberText(playerVariables->money));
    write(cycle, "Day: " + engine::numberText(playerVariables->cycle));
}

engine::Routine PhaseChange::Wait5Tutorial() {
    co_await engine::waitRealSeconds(kDayWait);
    setShownIfThere(Oficina_Tutorial, true);
    setShownIfThere(Tutorial, false);
    play(tutorialInicio);
}

engine::Routine PhaseChange::Wait5() {
    co_await engine::waitRealSeconds(kDayWait);
    setShownIfThere(Day, false);
    setShownIfThere(Oficina_Telefono, true);
    play(thePhoneIsRinging);
}

void PhaseChange::play(const Story& story) const {
    if (!story) return;
    if (auto* runner = dialogue_manager::getInstance()) runner->EnteringDialogueMode(story);
}

void PhaseChange::OnTutorialFinish() { startRoutine(Wait5Tutorial()); }

void PhaseChange::OnDayFinish() { startRoutine(Wait5()); }

void PhaseChange::onComputer_Tutorial_clicked() {
    engine::Log::info("Computer clicked");
    setShownIfThere(ScriptingMinigame, true);
    setShownIfThere(Oficina_Tutorial, false);
    if (FC) FC->ResetBoard();
    play(tutorialScripting);
}

void PhaseChange::onComputer_clicked() {
    engine::Log::info("Computer clicked");
    setShownIfThere(ScriptingMinigame, true);
    setShownIfThere(Oficina_Telefono, false);
    if (FC) FC->ResetBoard();
}

void PhaseChange::onPhoneHanged() {
    engine::Log::info("Phone Answered");
    setShownIfThere(ScriptingMinigame, true);
    setShownIfThere(Oficina_Telefono, false);
    if (FC) FC->ResetBoard();
}

void PhaseChange::onPhoneAnswered() {
    const bool goodDay = playerVariables && (playerVariables->reputation > 0 || playerVariables->cycle < 2);
    if (goodDay) play(goodConversations[size_t(engine::Random::range(0, int(goodConversations.size())))]);
    else play(badConversations[size_t(engine::Random::range(0, int(badConversations.size())))]);
    onPhoneHanged();
}

void PhaseChange::OnScriptingFinish() {
    setShownIfThere(ScriptingMinigame, false);
    setShownIfThere(CastingMinigame, true);
    if (castMinigame) castMinigame->CastMinigameStart();
    if (onTutorial) play(tutorialCasting);
    if (shop) shop->ChangeImage();
}

void PhaseChange::OnCastingFinish() {
    setShownIfThere(CastingMinigame, false);
    setShownIfThere(ProductionMinigame, true);
    setShownIfThere(Music, false);
    if (shop) shop->PrepareOptions();
    setShownIfThere(Production, true);
    if (production) production->ResetSelection();
    setShownIfThere(AceptBtn, true);
    if (onTutorial) play(tutorialProduction);
}

void PhaseChange::OnProductionFinish() {
    // The day's figures and payments come with the results panel; this opens it.
    setShownIfThere(payUp1, true);
    setShownIfThere(payUp2, true);
    setShownIfThere(ProductionMinigame, false);
    setShownIfThere(PauseButton, false);
    setShownIfThere(Resume, true);
    if (onTutorial) {
        play(tutorialStandby);
        onTutorial = false;
        if (playerVariables) playerVariables->cycle = 0;
    }
}

void PhaseChange::PayUp(std::int32_t) {}

void PhaseChange::OnResumeFinish() {
    setShownIfThere(Resume, false);
    setShownIfThere(PauseButton, true);
    setShownIfThere(Day, true);
    if (playerVariables) playerVariables->AddCycle();
    menosdos = -2;
    startRoutine(Wait5());
}

void PhaseChange::SkipTutorial() {
    stopAllRoutines();
    onTutorial = false;
    setShownIfThere(Tutorial, false);
    setShownIfThere(Day, true);
    startRoutine(Wait5());
}

void PhaseChange::RetryButton() { engine().requestSceneLoad(engine().activeSceneIndex() - 1); }

void PhaseChange::describe(engine::Describe<PhaseChange>& d) {
    d.field("ProductionMinigame", &PhaseChange::ProductionMinigame)
        .field("ScriptingMinigame", &PhaseChange::ScriptingMinigame)
        .field("CastingMinigame", &PhaseChange::CastingMinigame)
        .field("PauseButton", &PhaseChange::PauseButton)
        .field("Music", &PhaseChange::Music)
        .field("Production", &PhaseChange::Production)
        .field("castMinigame", &PhaseChange::castMinigame)
        .field("production", &PhaseChange::production)
        .field("Resume", &PhaseChange::Resume)
        .field("Day", &PhaseChange::Day)
        .field("Tutorial", &PhaseChange::Tutorial)
        .field("Oficina_Tutorial", &PhaseChange::Oficina_Tutorial)
        .field("Oficina_Telefono", &PhaseChange::Oficina_Telefono)
        .field("AceptBtn", &PhaseChange::AceptBtn)
        .field("shop", &PhaseChange::shop)
        .field("FC", &PhaseChange::FC)
        .field("playerVariables", &PhaseChange::playerVariables)
        .field("EarndRaitings", &PhaseChange::EarndRaitings)
        .field("EarndRevenue", &PhaseChange::EarndRevenue)
        .field("EarntActor", &PhaseChange::EarntActor)
        .field("EarntProduction", &PhaseChange::EarntProduction)
        .field("EarndReputation", &PhaseChange::EarndReputation)
        .field("TotalEarnings", &PhaseChange::TotalEarnings)
        .field("ratings", &PhaseChange::ratings)
        .field("reputation", &PhaseChange::reputation)
        .field("money", &PhaseChange::money)
        .field("cycle", &PhaseChange::cycle)
        .field("tutorialInicio", &PhaseChange::tutorialInicio)
        .field("tutorialScripting", &PhaseChange::tutorialScripting)
        .field("tutorialCasting", &PhaseChange::tutorialCasting)
        .field("tutorialProduction", &PhaseChange::tutorialProduction)
        .field("tutorialStandby", &PhaseChange::tutorialStandby)
        .field("thePhoneIsRinging", &PhaseChange::thePhoneIsRinging)
        .field("fanCallGood1", &PhaseChange::fanCallGood1)
        .field("fanCallGood2", &PhaseChange::fanCallGood2)
        .field("fanCallBad1", &PhaseChange::fanCallBad1)
        .field("fanCallBad2", &PhaseChange::fanCallBad2)
        .field("corruption1", &PhaseChange::corruption1)
        .field("corruption2", &PhaseChange::corruption2)
        .field("goodConversations", &PhaseChange::goodConversations)
        .field("badConversations", &PhaseChange::badConversations)
        .field("payUp1", &PhaseChange::payUp1)
        .field("payUp2", &PhaseChange::payUp2)
        .field("actorCost", &PhaseChange::actorCost)
        .field("reve", &PhaseChange::reve)
        .field("menosdos", &PhaseChange::menosdos)
        .field("reytins", &PhaseChange::reytins)
        .field("actualrep", &PhaseChange::actualrep)
        .field("onTutorial", &PhaseChange::onTutorial)
        .field("ccop", &PhaseChange::ccop);
    d.op("OnTutorialFinish", &PhaseChange::OnTutorialFinish)
        .op("OnDayFinish", &PhaseChange::OnDayFinish)
        .op("onComputer_Tutorial_clicked", &PhaseChange::onComputer_Tutorial_clicked)
        .op("onComputer_clicked", &PhaseChange::onComputer_clicked)
        .op("onPhoneAnswered", &PhaseChange::onPhoneAnswered)
        .op("onPhoneHanged", &PhaseChange::onPhoneHanged)
        .op("OnScriptingFinish", &PhaseChange::OnScriptingFinish)
        .op("OnCastingFinish", &PhaseChange::OnCastingFinish)
        .op("OnProductionFinish", &PhaseChange::OnProductionFinish)
        .op("PayUp", &PhaseChange::PayUp)
        .op("OnResumeFinish", &PhaseChange::OnResumeFinish)
        .op("SkipTutorial", &PhaseChange::SkipTutorial)
        .op("RetryButton", &PhaseChange::RetryButton);
}

NOVELA_REGISTER(PhaseChange)

} // namespace game
