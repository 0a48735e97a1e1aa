// Feeds arbitrary bytes to the save reader. A refusal is a FormatError; anything else that
// escapes (another exception, a crash, a sanitizer report, a hang) is a fault of the reader.

#include "save/FormatError.h"
#include "save/StatRecordDecoder.h"
#include "save/StatRecordEncoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    save::StatRecord record;
    try {
        record = save::decodeStatRecord(bytes);
    } catch (const save::FormatError&) {
        return 0;
    }
    // Whatever the reader accepts, the writer must be able to say again, to the same stats.
    if (save::decodeStatRecord(save::encodeStatRecord(record)) != record) std::abort();
    return 0;
}
