#include "story/TranscriptPlayer.h"

#include "story/Story.h"

#include <string>

namespace story {

void TranscriptPlayer::play(Story& story, const Policy& policy, std::ostream& out) {
    std::size_t lines = 0;
    std::size_t turn = 0;
    std::size_t next = 0;
    for (;;) {
        while (story.canContinue()) {
            const std::string& text = story.continueLine();
            std::string_view shown = text;
            if (!shown.empty() && shown.back() == '\n') shown.remove_suffix(1);
            out << "LINE " << shown << '\n';
            for (const std::string& tag : story.currentTags()) out << "TAG " << tag << '\n';
            if (++lines >= lineLimit) {
                out << "LIMIT\n";
                return;
            }
        }
        const auto& choices = story.currentChoices();
        if (choices.empty()) {
            out << "END\n";
            return;
        }
        for (const auto& c : choices) out << "CHOICE " << c.index << ' ' << c.text << '\n';
        std::size_t pick = policy.modulo ? turn % choices.size()
                                         : (next < policy.list.size() ? static_cast<std::size_t>(policy.list[next++]) : 0);
        if (pick >= choices.size()) pick = choices.size() - 1;
        out << "CHOSE " << pick << '\n';
        story.choose(static_cast<int>(pick));
        ++turn;
    }
}

} // namespace story
