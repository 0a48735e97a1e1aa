#include "platform/sdl/SvgSizer.h"

#include <cctype>

namespace sdlfront {
namespace {

bool space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Where the root element's start tag begins ("<svg"), skipping the XML declaration, comments
// and a doctype; npos when there is none.
std::size_t rootStart(std::string_view doc) {
    for (std::size_t at = doc.find("<svg"); at != std::string_view::npos; at = doc.find("<svg", at + 1)) {
        const std::size_t after = at + 4;
        if (after < doc.size() && (space(doc[after]) || doc[after] == '>' || doc[after] == '/')) {
            const std::size_t comment = doc.rfind("<!--", at);
            if (comment == std::string_view::npos || doc.find("-->", comment) < at) return at;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::optional<std::string> SvgSizer::sized(std::string_view document, int width, int height) {
    const std::size_t start = rootStart(document);
    if (start == std::string_view::npos || width < 1 || height < 1) return std::nullopt;

    // Copy the root's attributes, leaving out the three that decide its size.
    std::string kept;
    bool hasViewBox = false;
    std::size_t at = start + 4;
    while (true) {
        while (at < document.size() && space(document[at])) ++at;
        if (at >= document.size()) return std::nullopt;
        if (document[at] == '>' || document[at] == '/') break;
        const std::size_t nameStart = at;
        while (at < document.size() && !space(document[at]) && document[at] != '=' && document[at] != '>') ++at;
        const std::string_view name = document.substr(nameStart, at - nameStart);
        while (at < document.size() && space(document[at])) ++at;
        if (at >= document.size() || document[at] != '=') return std::nullopt;
        ++at;
        while (at < document.size() && space(document[at])) ++at;
        if (at >= document.size() || (document[at] != '"' && document[at] != '\'')) return std::nullopt;
        const std::size_t close = document.find(document[at], at + 1);
        if (close == std::string_view::npos) return std::nullopt;
        at = close + 1;
        if (name == "viewBox") hasViewBox = true;
        if (name == "width" || name == "height" || name == "preserveAspectRatio") continue;
        kept += ' ';
        kept += document.substr(nameStart, at - nameStart);
    }
    if (!hasViewBox) return std::nullopt;

    std::string out(document.substr(0, start));
    out += "<svg width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    out += kept;
    out += document.substr(at);
    return out;
}

} // namespace sdlfront
