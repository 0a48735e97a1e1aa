#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace game {

class ShowOptions;

/// The production board's selector buttons: each press deletes the option it shows and counts
/// the deletion; the third deletion accepts the production (see `AceptScene`).
class OnProductionSelect : public engine::Component {
    NOVELA_COMPONENT(OnProductionSelect)
public:
    std::int32_t Deleted = 0;
    ShowOptions* shop = nullptr;

    /// A new production: no deletions, the first four selectors and the accept button shown.
    void ResetSelection();
    /// Deletes the option on selector `index` (0-based): its tag no longer counts.
    void OnSelect(std::int32_t index);
    /// Hide a selector and count a deletion, but leave its tag counting.
    void OnSelection1();
    void OnSelection2();
    void OnSelection3();
    void OnSelection4();
    void OnSelection5();
    void OnSelection6();

    void start() override;

private:
    void hideAndCount(std::int32_t selector, const char* line);
};

} // namespace game
