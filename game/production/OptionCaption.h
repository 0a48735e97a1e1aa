#pragma once
#include <memory>
#include <string>

#include "engine/assets/Picture.h"
#include "engine/i18n/Marks.h"
#include "engine/registry/TypeInfo.h"

namespace game {

/// What a production option's picture shows, in a few words under it ("Boda de ensueño"); the
/// catalogs translate it as the label draws it.
struct OptionCaption {
    NOVELA_RECORD(OptionCaption)
public:
    std::shared_ptr<engine::Picture> picture;
    std::string text = N_("");
};

} // namespace game
