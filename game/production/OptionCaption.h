#pragma once
#include <memory>
#include <string>

#include "engine/assets/Picture.h"
#include "engine/scene/Describe.h"

namespace game {

/// What a production option's picture shows, in a few words under it ("Boda de ensueño").
struct OptionCaption {
    NOVELA_RECORD(OptionCaption)
public:
    std::shared_ptr<engine::Picture> picture;
    std::string text;

    static void describe(engine::Describe<OptionCaption>& d) {
        d.field("picture", &OptionCaption::picture).field("text", &OptionCaption::text);
    }
};

} // namespace game
