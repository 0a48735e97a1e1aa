#pragma once
#include <string>

#include "engine/i18n/Marks.h"
#include "engine/scene/Component.h"

namespace game {

/// Writes the game's version into the label on its object, after a caption from the scene, so
/// the version is said once, by the build.
class VersionLabel : public engine::Component {
    NOVELA_COMPONENT(VersionLabel)
public:
    std::string caption = N_("Versión ");

    /// The version this build was made as ("0.1.0").
    static const char* version();

    void start() override;
};

} // namespace game
