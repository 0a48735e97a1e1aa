#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/i18n/Catalog.h"

namespace engine {

/// A compiled catalog that cannot be used; the text says what is wrong and where ("entry 12: its
/// translation runs past the end of the file"), without the file's name, which the caller adds.
class CatalogError : public Error {
public:
    using Error::Error;
};

/// gettext's compiled catalog format (.mo), read by the game itself, so that the browser build,
/// whose C library has no gettext, reads the same files the same way.
struct MoFile {
    /// The largest catalog read; the game's are a few tens of kilobytes.
    static constexpr std::size_t kMaxBytes = 4u << 20;
    /// The most entries read, and the most slots a hash table may claim.
    static constexpr std::uint32_t kMaxEntries = 1u << 16;
    static constexpr std::uint32_t kMaxHashSlots = 1u << 20;

    /// The catalog in BYTES. Strict: either byte order, the file format's major revision 0, every
    /// table and string inside the file and ending where the file says, UTF-8 throughout (a header
    /// naming another charset is refused), no entry twice, and as many plural forms as the header's
    /// Plural-Forms asks for. Anything else throws CatalogError; nothing is read past the bytes.
    static Catalog read(std::string_view bytes);
};

} // namespace engine
