// libFuzzer target: any bytes as a compiled story, loaded and then played for up to a thousand
// continues. Choices are picked by the input's own bytes, so the fuzzer can steer into branches
// without breaking the JSON. A StoryError is a fine outcome; a crash, a leak or undefined
// behaviour is not, and neither is a single continue slower than libFuzzer's -timeout: each one
// runs up to the runtime's own limits, so a limit that takes too long to reach shows up.
#include "story/Story.h"
#include "story/StoryError.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kContinues = 1000;
// A story may have many lines that each cost a lot while staying within the limits; the input
// stops playing once this much time has gone, at the end of a continue.
constexpr std::chrono::milliseconds kPlayTime{2000};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto deadline = std::chrono::steady_clock::now() + kPlayTime;
        story::Story s(std::string_view(reinterpret_cast<const char*>(data), size));
        s.setSeed(1);
        int continues = 0;
        for (std::size_t turn = 0; continues < kContinues && std::chrono::steady_clock::now() < deadline; ++turn) {
            while (s.canContinue() && continues < kContinues && std::chrono::steady_clock::now() < deadline) {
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
