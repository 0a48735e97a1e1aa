// libFuzzer target: any bytes as a compiled story, loaded and then played for up to a thousand
// continues. Choices are picked by the input's own bytes, so the fuzzer can steer into branches
// without breaking the JSON. A StoryError is a fine outcome; a crash, a leak or undefined
// behaviour is not.
#include "story/Story.h"
#include "story/StoryError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kContinues = 1000;
// Keeps each input fast: a story that loops without output fails here instead of after the
// runtime's far larger default.
constexpr std::uint64_t kStepsPerLine = 20000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        story::Story s(std::string_view(reinterpret_cast<const char*>(data), size));
        s.setStepLimit(kStepsPerLine);
        s.setSeed(1);
        int continues = 0;
        for (std::size_t turn = 0; continues < kContinues; ++turn) {
            while (s.canContinue() && continues < kContinues) {
                s.continueLine();
                s.currentTags();
                ++continues;
            }
            const auto& choices = s.currentChoices();
            if (continues >= kContinues || choices.empty()) break;
            s.choose(static_cast<int>(data[turn % size] % choices.size()));
        }
    } catch (const story::StoryError&) {
    }
    return 0;
}
