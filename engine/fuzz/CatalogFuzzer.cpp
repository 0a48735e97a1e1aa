// libFuzzer target: any bytes as a compiled catalog (.mo), and, when they read as one, lookups
// in it, its plural rule over a range of counts, and a message drawn with it. A CatalogError is a
// fine outcome; a crash, a read past the bytes, a hang or undefined behaviour is not.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/i18n/Language.h"
#include "engine/i18n/Message.h"
#include "engine/i18n/MoFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::Catalog catalog = engine::MoFile::read(std::string_view(reinterpret_cast<const char*>(data), size));
        for (std::uint64_t n : {0ull, 1ull, 2ull, 5ull, 11ull, 21ull, 101ull, 1000000ull, ~0ull})
            (void)catalog.pluralRule().formFor(n);
        const engine::Language language(engine::kLanguages.front(), std::move(catalog));
        const engine::Message m = engine::Message::words("Quality: ") + engine::Message::number(3.5) +
                                  engine::Message::words("Flirty", "Female") +
                                  engine::Message::plural("Le queda {0} toque.", "Le quedan {0} toques.", 3)
                                      .with({engine::Message::number(3)});
        (void)m.shown(language);
    } catch (const engine::CatalogError&) {
    }
    return 0;
}
