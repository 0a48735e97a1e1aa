#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/casting/Cast.h"
#include "game/random/Draw.h"

namespace game {

class ActorFaces;
class CastingController;
class FeelingsControl;
class PhaseChange;

/// The casting screen: three men are offered, then three women, and the player picks one of
/// each. At least one actor of every offer fits the day's novela type. The picks that fit give
/// the day's success percentage (ten times their summed value, 0 to 50); both picks give the
/// actor cost (their summed value).
class UICastingMinigame : public engine::Component {
    NOVELA_COMPONENT(UICastingMinigame)
public:
    static constexpr size_t kSlots = 3;

    std::int32_t genreType = 0;
    FeelingsControl* genre = nullptr;
    double totalSum = 0;
    double successPercent = 0;
    double actorCost = 0;
    CastingController* castControl = nullptr;
    engine::SceneObject* castController = nullptr;
    CastList maleCasting = std::make_shared<Cast>();
    CastList femaleCasting = std::make_shared<Cast>();
    Cast castOptions;
    std::vector<engine::Text*> gameTexts;
    std::vector<engine::Image*> bgList;
    std::vector<engine::Image*> characterImageList;
    std::vector<std::shared_ptr<engine::Picture>> femaleCastSprites;
    std::vector<std::shared_ptr<engine::Picture>> maleCastSprites;
    std::vector<engine::Image*> castImages;
    engine::Text* instructionsText = nullptr;
    std::int32_t counterSelected = 0;
    Cast selectedCast;
    PhaseChange* phase = nullptr;
    /// Each actor's own face, shown on the card in place of the dealt picture (which is still
    /// dealt, so every draw stays the same); without it the cards show the dealt pictures.
    ActorFaces* faces = nullptr;

    /// Makes the generators of each offer and each shuffle; tests hand in fixed ones.
    DrawMaker generators = ownGenerators(*this);

    /// Starts a casting: the roster is emptied and rebuilt for the reputation, and the men are offered.
    void CastMinigameStart();
    /// Offers three men.
    void InitiateMaleUI();
    /// Offers three women.
    void InitiateFemaleUI();
    /// Shuffles the list in place (Fisher and Yates, from the end) and returns that same list.
    Cast& ShuffleList(Cast& shuffleList);
    /// The player takes the actor of offer slot `num` (0 to 2).
    void ButtonsSelect(std::int32_t num);
    /// Starts a new run by loading the game scene again.
    void RestartButton();

    /// The names its buttons' operations are registered under, which the balance simulator
    /// looks for among the buttons' bindings.
    struct OpName {
        static constexpr const char* ButtonsSelect = "ButtonsSelect";
        static constexpr const char* RestartButton = "RestartButton";
    };

    void start() override;

private:
    using Pictures = std::vector<std::shared_ptr<engine::Picture>>;
    /// One offer of three actors from `working`, which becomes the roster's list `roster`.
    void offer(const char* instruction, const Pictures& pictures, CastList& working, const CastList& roster,
               bool settleType);
    void showInSlot(size_t slot, const Person& actor);
    void tintSlot(size_t slot, std::int32_t quality);
};

} // namespace game
