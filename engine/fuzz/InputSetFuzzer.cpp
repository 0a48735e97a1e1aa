// libFuzzer target: any bytes as an input action set, built, enabled and fed a press and release
// of every device control it might bind. An InputActionError is a fine outcome; a crash, a leak
// or undefined behaviour is not.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputActionError.h"
#include "engine/input/InputActionSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::InputActionSet set(std::string_view(reinterpret_cast<const char*>(data), size), "input/Fuzz.json");
        int performed = 0;
        for (engine::InputAction* action : set.actions()) action->performed.subscribe([&](auto&&...) { ++performed; });
        set.enable();
        using Kind = engine::InputEvent::Kind;
        const engine::InputEvent events[] = {
            {Kind::KeyDown, {}, "space"}, {Kind::KeyUp, {}, "space"},   {Kind::MouseDown, {1, 1}, ""},
            {Kind::MouseUp, {1, 1}, ""},  {Kind::TouchDown, {1, 1}, ""}, {Kind::TouchUp, {1, 1}, ""},
        };
        for (const auto& e : events) set.handle(e);
        set.cancel();
        set.disable();
    } catch (const engine::InputActionError&) {
    }
    return 0;
}
