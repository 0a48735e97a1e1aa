/*
 * Runs a day as a chain of panels: title, office, scripting, casting, production, results, then
 * the title again. The visible panels are the state that phaseShownBy() reads. The score is the
 * casting's success plus what callers' reactions added, and OnProductionFinish() turns it into
 * costs and revenue. PayUp() then takes each cost once, and OnResumeFinish() settles money and
 * standing before it moves the day count. The good day's bar and the costs depend on that count,
 * so they must be read before it changes.
 */
#include "game/daycycle/PhaseChange.h"

#include <algorithm>
#include <cmath>

#include "game/casting/CastingController.h"
#include "game/casting/UICastingMinigame.h"
#include "game/production/OnProductionSelect.h"
#include "game/production/ShowOptions.h"
#include "game/scripting/FeelingsControl.h"
#include "game/standing/PlayerVariables.h"
#include "game/standing/RunRecord.h"

#include "engine/services/Services.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "game/daycycle/CallerReaction.h"
#include "game/dialogue/dialogue_manager.h"

namespace game {
namespace {

using engine::setShownIfThere;
using engine::showIfThere;

// Passes a failed find() through as null, so start() can look labels up without checking each
// object first.
engine::Text* labelAt(engine::SceneObject* o) { return o ? o->getComponent<engine::Text>() : nullptr; }

const engine::Color kUnpaidRed{0.8f, 0.1803f, 0.07058824f, 1};
const engine::Color kPaidGreen{0.2574502f, 0.6886792f, 0, 1};

void paint(engine::Text* label, const engine::Color& colour) {
    if (label) label->color = colour;
}

// Brings the button back into view whatever its state; only whether it can be pressed depends on
// `payable`.
void setPayable(engine::SceneObject* payButton, bool payable) {
    if (!payButton) return;
    payButton->setShown(true);
    if (auto* button = payButton->getComponent<engine::Button>()) button->interactable = payable;
}

/// The positive part of a figure: a score of 0 or less earns nothing.
double earned(double v) { return v > 0 ? v : 0; }

} // namespace

// Looks up the panels and labels by name, replacing whatever those fields held, even with null
// when nothing is found. Then it hides all but the tutorial's opening and starts its wait.
void PhaseChange::start() {
    ratings = labelAt(find("Raitings/Points"));
    reputation = labelAt(find("Reputacion/Points"));
    money = labelAt(find("Dineros/Points"));
    cycle = labelAt(find("Day/ResumeTitle"));

    ProductionMinigame = find("ProductionMinigame");
    ScriptingMinigame = find("ScriptingMinigame");
    CastingMinigame = find("CastingMinigame");
    auto* statObject = find("PlayerVariables");
    playerVariables = statObject ? statObject->getComponent<PlayerVariables>() : nullptr;
    castMinigame = CastingMinigame ? CastingMinigame->getComponent<UICastingMinigame>() : nullptr;
    Production = find("SelectProduction");
    Resume = find("Resume");
    Day = find("Day");
    Music = find("SelectMusic");
    payUp1 = find("PayUP1");
    payUp2 = find("PayUP2");

    setShownIfThere(ProductionMinigame, false);
    setShownIfThere(CastingMinigame, false);
    setShownIfThere(ScriptingMinigame, false);
    setShownIfThere(Resume, false);

    Tutorial = find("Tutorial");
    Oficina_Tutorial = find("Oficina_Tutorial");
    Oficina_Telefono = find("Oficina_Telefono");
    setShownIfThere(Oficina_Tutorial, false);
    setShownIfThere(Oficina_Telefono, false);

    // Both lists are rebuilt here from the single story fields, so entries set on the lists
    // themselves beforehand are lost. The fan calls with answers stay apart in answeredCalls.
    goodConversations = {fanCallGood1, fanCallGood2};
    badConversations = {fanCallBad1, fanCallBad2, corruption1, corruption2};

    setShownIfThere(Day, false);
    onTutorial = true;
    setShownIfThere(Tutorial, true);
    startRoutine(Wait5Tutorial());
    // This must come after the tutorial's wait has started: SkipTutorial() stops that routine, and
    // a loaded run goes on from the day title instead.
    if (playerVariables && playerVariables->fromSave) SkipTutorial();

    // Every value of the tag is passed on, known or not; OnCallerReaction() decides whether it
    // counts.
    if (auto* runner = dialogue_manager::getInstance(services()))
        runner->listenForTag(std::string(kReactionTag), [this](std::string_view word) { OnCallerReaction(std::string(word)); });
}

// Copies the four stats to the status bar on every frame, so the methods that change a stat
// needn't refresh its label.
void PhaseChange::update() {
    if (!playerVariables) return;
    ratingShown_.show(ratings, playerVariables->rating);
    reputationShown_.show(reputation, playerVariables->reputation);
    moneyShown_.show(money, playerVariables->money);
    cycleShown_.show(cycle, playerVariables->cycle);
}

// After the wait, swaps the tutorial's opening for its office. The office is shown before the
// opening is hidden, and phaseShownBy() tests the office first, so it reads the new phase even
// between the two calls.
engine::Routine PhaseChange::Wait5Tutorial() {
    co_await engine::waitRealSeconds(rules().dayWaitSeconds);
    setShownIfThere(Oficina_Tutorial, true);
    setShownIfThere(Tutorial, false);
    play(tutorialInicio);
}

// The start of every real day: after the wait the day title gives way to the office, where the
// phone rings. Both OnResumeFinish() and SkipTutorial() end here.
engine::Routine PhaseChange::Wait5() {
    co_await engine::waitRealSeconds(rules().dayWaitSeconds);
    setShownIfThere(Day, false);
    setShownIfThere(Oficina_Telefono, true);
    play(thePhoneIsRinging);
}

// A story that isn't set, or a scene without a dialogue runner, means silence; the phase moves on
// all the same.
void PhaseChange::play(const Story& story) const {
    if (!story) return;
    if (auto* runner = dialogue_manager::getInstance(services())) runner->EnteringDialogueMode(story);
}

// Picks the Desafío telling only when the run is in that mode and the story is set; otherwise, and
// without stats, the Clásico one. The result refers to the argument itself, so pass members, not
// temporaries.
const PhaseChange::Story& PhaseChange::told(const Story& clasico, const Story& desafio) const {
    const bool isDesafio = playerVariables && playerVariables->mode == GameMode::Desafio;
    return isDesafio && desafio ? desafio : clasico;
}

void PhaseChange::OnTutorialFinish() { startRoutine(Wait5Tutorial()); }

void PhaseChange::OnDayFinish() { startRoutine(Wait5()); }

// Shared by the computer and the phone, so each way out of an office leads to scripting with a
// reset board.
void PhaseChange::openScriptingFrom(engine::SceneObject* office) {
    setShownIfThere(ScriptingMinigame, true);
    setShownIfThere(office, false);
    if (FC) FC->ResetBoard();
}

void PhaseChange::onComputer_Tutorial_clicked() {
    log().info("Computer clicked");
    openScriptingFrom(Oficina_Tutorial);
    play(tutorialScripting);
}

void PhaseChange::onComputer_clicked() {
    log().info("Computer clicked");
    openScriptingFrom(Oficina_Telefono);
}

void PhaseChange::onPhoneHanged() {
    log().info("Phone Answered");
    openScriptingFrom(Oficina_Telefono);
}

// Chooses the call by the run's standing, then opens scripting at once through onPhoneHanged(), so
// the conversation plays over that panel. High reputation or an early day is enough for a good
// call: with a threshold of 3 and bad calls from day 4, day 2 gets a good one even at reputation
// 0. Without stats the call is a bad one.
void PhaseChange::onPhoneAnswered() {
    const GameRules& r = rules();
    const bool goodDay = playerVariables && (playerVariables->reputation > r.badCallsAtReputation ||
                                             playerVariables->cycle < r.badCallsFromDay);
    // Calls with answers replace the plain fan calls only where answers count and at least one is
    // set, so no index is drawn from an empty list.
    if (goodDay && r.fanAnswersCount && !answeredCalls.empty()) play(answeredCalls[indexIn(answeredCalls.size(), draw)]);
    else if (goodDay) play(goodConversations[indexIn(goodConversations.size(), draw)]);
    else play(badConversations[indexIn(badConversations.size(), draw)]);
    onPhoneHanged();
}

// Applies a caller's reaction to the day under way. Applause and boos change callScore, which
// dayScore() adds to the casting's success; praise and complaints change the reputation at once.
void PhaseChange::OnCallerReaction(const std::string& word) {
    const GameRules& r = rules();
    // Clásico's callers change nothing, whatever a story says.
    if (!r.fanAnswersCount) return;
    const std::optional<CallerReaction> reaction = reactionNamed(word);
    if (!reaction) {
        log().info("Reacción desconocida: " + word);
        return;
    }
    log().info("Reacción: " + word);
    switch (*reaction) {
    case CallerReaction::Applause: callScore += r.applauseScore; break;
    // The boo score is added like the applause, so its sign has to come from the rule.
    case CallerReaction::Boos: callScore += r.booScore; break;
    case CallerReaction::Praise:
        // The stats move one step per call, so the rule's number is the count of steps; zero or
        // less does nothing, and so do missing stats.
        for (std::int32_t i = 0; playerVariables && i < r.praiseReputation; ++i) playerVariables->AddReputation();
        break;
    case CallerReaction::Complaint:
        for (std::int32_t i = 0; playerVariables && i < r.complaintReputation; ++i) playerVariables->DecreaseReputation();
        break;
    }
}

void PhaseChange::OnScriptingFinish() {
    setShownIfThere(ScriptingMinigame, false);
    setShownIfThere(CastingMinigame, true);
    if (castMinigame) castMinigame->CastMinigameStart();
    if (onTutorial) play(tutorialCasting);
    if (shop) shop->ChangeImage();
}

// Music is hidden before the options appear, because phaseShownBy() would otherwise report the
// music phase as soon as the production panel is up. The shop prepares its options before their
// panel is shown.
void PhaseChange::OnCastingFinish() {
    setShownIfThere(CastingMinigame, false);
    setShownIfThere(ProductionMinigame, true);
    setShownIfThere(Music, false);
    if (shop) shop->PrepareOptions();
    setShownIfThere(Production, true);
    if (production) production->ResetSelection();
    setShownIfThere(AceptBtn, true);
    if (onTutorial) play(told(tutorialProduction, tutorialProductionDesafio));
}

const GameRules& PhaseChange::rules() const { return rulesOfRun(playerVariables); }

// Reaching the bar exactly is enough: with a bar of 60, a score of 60 makes a good day and 59
// doesn't.
bool PhaseChange::isGoodDay() const { return dayScore() >= goodDayBar(); }

double PhaseChange::dayScore() const { return (castMinigame ? castMinigame->successPercent : 0) + callScore; }

// The casting's actor cost is a sum of values; the fees the results show are multiples of it.
double PhaseChange::castValue() const { return castMinigame ? castMinigame->actorCost : 0; }

// Day 1 gives 0 and day 4 gives 3. The tutorial's results set the count to 0, which would give -1,
// so the floor keeps its costs and bar at the first day's level.
std::int32_t PhaseChange::daysSinceTheFirst() const {
    return std::max(0, (playerVariables ? playerVariables->cycle : 1) - 1);
}

// Growth is linear, not compound: at a rate of 0.1 a day, day 4 costs 1.3 times the first day's
// price.
double PhaseChange::costGrowth() const { return 1 + rules().costGrowthPerDay * daysSinceTheFirst(); }

double PhaseChange::goodDayBar() const { return rules().goodDayScore + rules().goodDayScorePerDay * daysSinceTheFirst(); }

// Money is whole: a cost that grew by a fraction of a day is rounded (Clásico's costs are whole already).
double PhaseChange::productionCost() const { return std::round(castValue() * rules().productionCostPerValue * costGrowth()); }

// Closes the episode and fills the results panel. The costs are only shown here; they leave the
// money in payOnce(), and the revenue comes in when OnResumeFinish() closes the panel.
void PhaseChange::OnProductionFinish() {
    const GameRules& r = rules();
    const double score = dayScore();
    const double value = castValue();
    // The squared term makes a dear cast cost more than in proportion. With rates of 10 and 2, a
    // value of 5 costs 50 + 50 = 100, and growth of 1.3 makes it 130. The result is kept, so the
    // fee paid is the fee shown.
    actorCost = std::round((value * r.actorFeePerValue + value * value * r.actorFeePerValueSquared) * costGrowth());
    paint(EarntActor, kUnpaidRed);
    paint(EarntProduction, kUnpaidRed);
    // Both costs can be paid again, once each, for the new day.
    actorsPaid = productionPaid = false;
    setPayable(payUp1, true);
    setPayable(payUp2, true);
    // The reputation figure starts from the payments still owed, as a negative count, and gains
    // one for a good day and one for each payment. From -2, a good day shows -1 at first and 1
    // once both costs are paid.
    actualrep = std::int32_t(menosdos);
    if (isGoodDay()) ++actualrep;
    setShownIfThere(ProductionMinigame, false);
    setShownIfThere(PauseButton, false);
    // Corruption costs a good action here, whether or not the day is a success. The day is marked
    // before onTutorial is cleared below, since the flag decides whether it is recorded as day 0.
    if (FC && FC->isCorrupted && playerVariables) {
        playerVariables->DecreaseGoodActions();
        // The tutorial's day is day 0, though the count only says so once its results are up.
        if (record) record->markCorrupt(onTutorial ? 0 : playerVariables->cycle);
    }
    showIfThere(EarntActor, engine::Message::number(actorCost));
    showIfThere(EarntProduction, engine::Message::number(productionCost()));
    reytins = earned(score * r.ratingPerScore);
    showIfThere(EarndRaitings, engine::Message::number(reytins));
    // The two start equal and then part: payments lower reve, the total on show, while revenue
    // stays whole until the day closes. With revenue 200 and a cost of 130 the total shows 70,
    // which is also the net change in money: 130 out now, 200 in later.
    revenue = reve = earned(score * r.revenuePerScore);
    showIfThere(EarndRevenue, engine::Message::number(revenue));
    showIfThere(EarndReputation, engine::Message::number(actualrep));
    showIfThere(TotalEarnings, engine::Message::number(reve));
    setShownIfThere(Resume, true);
    if (onTutorial) {
        play(told(tutorialStandby, tutorialStandbyDesafio));
        onTutorial = false;
        // Closing the tutorial's results brings the first real day to 1.
        if (playerVariables) playerVariables->cycle = 0;
    }
}

// Settles one cost and updates everything that follows from it: the button, the label's colour,
// the money, the total and the reputation figure. The total may go below zero when the costs
// exceed the revenue.
void PhaseChange::payOnce(bool& paid, engine::SceneObject* button, engine::Text* label, double cost) {
    // A cost is paid once a day; its button stays in view, greyed, to show it is done.
    if (paid) return;
    // The flag is the caller's own, taken by reference, and stays set until OnProductionFinish()
    // clears it for the next episode.
    paid = true;
    setPayable(button, false);
    paint(label, kPaidGreen);
    // The cast drops nothing, because both costs were rounded to whole numbers when they were
    // worked out.
    if (playerVariables) playerVariables->DecreaseMoney(std::int32_t(cost));
    reve -= cost;
    showIfThere(TotalEarnings, engine::Message::number(reve));
    ++actualrep;
    showIfThere(EarndReputation, engine::Message::number(actualrep));
    // Counts toward zero, which OnResumeFinish() reads as everything paid.
    ++menosdos;
}

// 0 pays the actors and any other number the production. The production cost is worked out again
// here and matches the one shown, because neither the casting's value nor the cost growth changes
// while the results are open.
void PhaseChange::PayUp(std::int32_t var) {
    if (var == 0) payOnce(actorsPaid, payUp1, EarntActor, actorCost);
    else payOnce(productionPaid, payUp2, EarntProduction, productionCost());
}

// Closes the day: revenue in, standing settled, scandal weighed, count moved on, and then the wait
// for the next day.
void PhaseChange::OnResumeFinish() {
    // The costs already left the money when they were paid: only the revenue comes in now.
    if (playerVariables) playerVariables->AddMoney(std::int32_t(revenue));
    setShownIfThere(Resume, false);
    setShownIfThere(PauseButton, true);
    setShownIfThere(Day, true);
    // The day's standing changes before the day count moves on, so the last day's good action
    // counts toward the ending.
    if (playerVariables) {
        // The number is kept because AddCycle() runs before closeDay(): the record gets the day
        // that ended, together with the stats as they stand after it.
        const std::int32_t closing = playerVariables->cycle;
        const GameRules& r = rules();
        // Read once, before AddCycle() can raise the bar and before callScore is cleared below.
        const bool goodDay = isGoodDay();
        if (goodDay) {
            playerVariables->AddReputation();
            playerVariables->AddRating();
        } else {
            playerVariables->DecreaseRating();
        }
        // With everything paid, a bad day still earns the good action unless the rules ask for a
        // good day too. With a cost left unpaid, even a good day loses a good action, and its
        // reputation point is taken back.
        if (menosdos == 0) {
            if (goodDay || !r.goodActionNeedsGoodDay) playerVariables->AddGoodActions();
        } else {
            playerVariables->DecreaseGoodActions();
            playerVariables->DecreaseReputation();
        }
        weighScandal();
        playerVariables->AddCycle();
        if (record) record->closeDay(closing);
    }
    // Both belong to one day only. Resetting them any earlier would change the good day test and
    // the payment check above.
    menosdos = kPaymentsOwed;
    callScore = 0;
    startRoutine(Wait5());
}

// May break a scandal as the day closes, with a chance that grows with the corrupt days since the
// last one. It uses playerVariables unchecked, so call it only where the stats are known to exist,
// as OnResumeFinish() does.
void PhaseChange::weighScandal() {
    const GameRules& r = rules();
    // Today is counted before the chance is worked out, so a first corrupt day can already break.
    // At 0.1 a day with a cap of 0.25, two days give 0.2 and three give 0.25.
    if (FC && FC->isCorrupted) ++corruptDays;
    const double chance = std::min(r.scandalChanceMost, corruptDays * r.scandalChancePerCorruptDay);
    // No draw while nothing can break, so a run without corruption (and all of Clásico) draws
    // exactly what it did before there were scandals.
    if (!(chance > 0)) return;
    // The draw is a whole number, so the chance is scaled to the same steps: with 1000 steps and a
    // chance of 0.25, a draw below 250 breaks the scandal and 250 doesn't.
    if (scandalDraw(0, kChanceSteps) >= chance * kChanceSteps) return;
    // The press has told that story: the next one needs corrupt days of its own.
    corruptDays = 0;
    log().info("Escándalo");
    for (std::int32_t i = 0; i < r.scandalReputationLoss; ++i) playerVariables->DecreaseReputation();
    playerVariables->DecreaseMoney(r.scandalMoneyLoss);
    play(scandalStory);
}

// Goes straight to the first real day's title. The routines are stopped first, or the tutorial's
// wait would still end by opening its office and playing its story.
void PhaseChange::SkipTutorial() {
    stopAllRoutines();
    onTutorial = false;
    setShownIfThere(Tutorial, false);
    setShownIfThere(Day, true);
    startRoutine(Wait5());
}

// Loads the scene one place before the active one, so it depends on the order of the scenes.
void PhaseChange::RetryButton() { services().requestSceneLoad(services().activeSceneIndex() - 1); }

// Registers the members under string names, which don't follow a member when it is renamed.
// PauseButton, AceptBtn, production, shop, FC, record and the results labels are not looked up by
// start(), so they have to be set from outside; each is checked for null where it is used.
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
        .field("tutorialProductionDesafio", &PhaseChange::tutorialProductionDesafio)
        .field("tutorialStandbyDesafio", &PhaseChange::tutorialStandbyDesafio)
        .field("thePhoneIsRinging", &PhaseChange::thePhoneIsRinging)
        .field("fanCallGood1", &PhaseChange::fanCallGood1)
        .field("fanCallGood2", &PhaseChange::fanCallGood2)
        .field("fanCallBad1", &PhaseChange::fanCallBad1)
        .field("fanCallBad2", &PhaseChange::fanCallBad2)
        .field("corruption1", &PhaseChange::corruption1)
        .field("corruption2", &PhaseChange::corruption2)
        .field("goodConversations", &PhaseChange::goodConversations)
        .field("badConversations", &PhaseChange::badConversations)
        .field("answeredCalls", &PhaseChange::answeredCalls)
        .field("scandalStory", &PhaseChange::scandalStory)
        .field("payUp1", &PhaseChange::payUp1)
        .field("payUp2", &PhaseChange::payUp2)
        .field("actorCost", &PhaseChange::actorCost)
        .field("reve", &PhaseChange::reve)
        .field("menosdos", &PhaseChange::menosdos)
        .field("reytins", &PhaseChange::reytins)
        .field("actualrep", &PhaseChange::actualrep)
        .field("onTutorial", &PhaseChange::onTutorial)
        .field("revenue", &PhaseChange::revenue)
        .field("actorsPaid", &PhaseChange::actorsPaid)
        .field("productionPaid", &PhaseChange::productionPaid)
        .field("ccop", &PhaseChange::ccop)
        .field("record", &PhaseChange::record)
        .field("callScore", &PhaseChange::callScore)
        .field("corruptDays", &PhaseChange::corruptDays);
    // Operations named through OpName share their string with other code that refers to it; the
    // rest are spelled out here alone.
    d.op("OnTutorialFinish", &PhaseChange::OnTutorialFinish)
        .op("OnDayFinish", &PhaseChange::OnDayFinish)
        .op(OpName::onComputer_Tutorial_clicked, &PhaseChange::onComputer_Tutorial_clicked)
        .op("onComputer_clicked", &PhaseChange::onComputer_clicked)
        .op(OpName::onPhoneAnswered, &PhaseChange::onPhoneAnswered)
        .op("onPhoneHanged", &PhaseChange::onPhoneHanged)
        .op("OnScriptingFinish", &PhaseChange::OnScriptingFinish)
        .op("OnCastingFinish", &PhaseChange::OnCastingFinish)
        .op("OnProductionFinish", &PhaseChange::OnProductionFinish)
        .op(OpName::PayUp, &PhaseChange::PayUp)
        .op(OpName::OnResumeFinish, &PhaseChange::OnResumeFinish)
        .op(OpName::SkipTutorial, &PhaseChange::SkipTutorial)
        .op(OpName::RetryButton, &PhaseChange::RetryButton)
        .op("OnCallerReaction", &PhaseChange::OnCallerReaction);
}

NOVELA_REGISTER(PhaseChange)

} // namespace game
