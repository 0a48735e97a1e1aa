#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/random/Draw.h"

namespace game {

class FeelingsControl;
class PhaseChange;

/// The production option draw: after the script is written, two positive options of the day's
/// novela type, two negative ones and, for a corrupt script or on the tutorial day, two
/// corruption options are dealt face up onto the production board in random order.
/// `FinalListOrder` keeps their tags (1 positive, 2 negative, 3 corruption) in selector order.
class ShowOptions : public engine::Component {
    NOVELA_COMPONENT(ShowOptions)
public:
    using Pictures = std::vector<std::shared_ptr<engine::Picture>>;

    engine::Button* selector1 = nullptr;
    engine::Button* selector2 = nullptr;
    engine::Button* selector3 = nullptr;
    engine::Button* selector4 = nullptr;
    engine::Button* selector5 = nullptr;
    engine::Button* selector6 = nullptr;
    std::vector<engine::Button*> selectors;
    engine::SceneObject* AcptBtn = nullptr;
    FeelingsControl* corrupted = nullptr;
    PhaseChange* phase = nullptr;
    Pictures RomanceList, SuspenseList, DramaList, ComedyList;
    Pictures NegativeList;
    Pictures CorruptionList;
    /// The four positive lists by novela type - 1.
    std::vector<Pictures> PositiveList;
    std::int32_t activeButtons = 0;
    std::vector<std::int32_t> FinalListOrder;

    /// Makes the generator of each draw; tests hand in fixed ones.
    DrawMaker generators = ownGenerators(*this);

    /// Draws the day's options and deals them onto the first four or six selectors.
    void ChangeImage();
    /// Shows or hides selectors 5 and 6 for the opening production phase.
    void PrepareOptions();
    /// Shows selectors 5 and 6 when corruption options were drawn (a corrupt script, or the tutorial).
    void ShowEverything(bool corruption);
    /// The image on which a selector shows its option, or null.
    static engine::Image* pictureOf(const engine::Button* selector);
    /// The kind of option (its tag) that a picture stands for: negative or corruption when one
    /// of those lists holds it, otherwise positive.
    std::int32_t kindOf(const std::shared_ptr<engine::Picture>& picture) const;

    void awake() override;
    void start() override;

private:
    bool corruptionDrawn(bool corruption) const;
};

} // namespace game
