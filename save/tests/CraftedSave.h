#pragma once

// Builds save files field by field, written independently of the game's encoder, so a test
// can change one field of an otherwise valid file. The defaults give the file the game
// writes for the stats 1, 200, 10, 0, 1.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace save::testing {

using Bytes = std::vector<std::uint8_t>;

struct CraftedMember {
    std::string name;
    std::int32_t value = 0;
    std::uint8_t binaryType = 0;    // Primitive
    std::uint8_t primitiveType = 8; // Int32
};

inline void appendInt32(Bytes& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

inline Bytes lengthPrefix(std::size_t length) {
    Bytes out;
    do {
        auto byte = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        if (length != 0) byte = static_cast<std::uint8_t>(byte | 0x80);
        out.push_back(byte);
    } while (length != 0);
    return out;
}

struct CraftedSave {
    std::uint8_t headerRecord = 0;
    std::int32_t rootId = 1;
    std::int32_t headerId = -1;
    std::int32_t majorVersion = 1;
    std::int32_t minorVersion = 0;

    std::uint8_t libraryRecord = 12;
    std::int32_t libraryId = 2;
    std::string libraryName = "Novela, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    std::optional<Bytes> libraryNamePrefix; ///< replaces the length prefix of the library name
    Bytes afterLibrary;                     ///< inserted between the library and the class record

    std::uint8_t classRecord = 5;
    std::int32_t objectId = 1;
    std::string className = "PlayerData";
    std::optional<Bytes> classNamePrefix;
    std::optional<std::int32_t> memberCount; ///< defaults to the number of members
    std::vector<CraftedMember> members{
        {"reputation", 1}, {"money", 200}, {"rating", 10}, {"goodActions", 0}, {"cycle", 1}};
    std::int32_t classLibraryId = 2;

    Bytes beforeEnd; ///< inserted between the values and the message end
    bool messageEnd = true;
    Bytes afterEnd;

    Bytes bytes() const {
        Bytes out;
        out.push_back(headerRecord);
        appendInt32(out, rootId);
        appendInt32(out, headerId);
        appendInt32(out, majorVersion);
        appendInt32(out, minorVersion);

        out.push_back(libraryRecord);
        appendInt32(out, libraryId);
        appendString(out, libraryName, libraryNamePrefix);
        out.insert(out.end(), afterLibrary.begin(), afterLibrary.end());

        out.push_back(classRecord);
        appendInt32(out, objectId);
        appendString(out, className, classNamePrefix);
        appendInt32(out, memberCount.value_or(static_cast<std::int32_t>(members.size())));
        for (const CraftedMember& m : members) appendString(out, m.name, std::nullopt);
        for (const CraftedMember& m : members) out.push_back(m.binaryType);
        for (const CraftedMember& m : members) {
            if (m.binaryType == 0 || m.binaryType == 7) out.push_back(m.primitiveType);
        }
        appendInt32(out, classLibraryId);
        for (const CraftedMember& m : members) appendInt32(out, m.value);

        out.insert(out.end(), beforeEnd.begin(), beforeEnd.end());
        if (messageEnd) out.push_back(11);
        out.insert(out.end(), afterEnd.begin(), afterEnd.end());
        return out;
    }

private:
    static void appendString(Bytes& out, const std::string& text, const std::optional<Bytes>& prefix) {
        const Bytes length = prefix.value_or(lengthPrefix(text.size()));
        out.insert(out.end(), length.begin(), length.end());
        out.insert(out.end(), text.begin(), text.end());
    }
};

} // namespace save::testing
