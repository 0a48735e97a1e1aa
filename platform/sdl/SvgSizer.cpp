#include "platform/sdl/SvgSizer.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/DoubleText.h"

namespace sdlfront {
namespace {

bool space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

struct Attribute {
    std::string_view name;
    std::string_view value;
    std::string_view whole; // name="value"
};

struct RootTag {
    std::size_t start = 0; // at "<svg"
    std::size_t end = 0;   // at the '>' or '/' that closes the start tag
    std::vector<Attribute> attributes;

    std::optional<std::string_view> find(std::string_view name) const {
        for (const Attribute& a : attributes)
            if (a.name == name) return a.value;
        return std::nullopt;
    }
};

// Where the root element's start tag begins, skipping the XML declaration, comments and a
// doctype; npos when there is none.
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

std::optional<RootTag> parseRoot(std::string_view doc) {
    RootTag tag;
    tag.start = rootStart(doc);
    if (tag.start == std::string_view::npos) return std::nullopt;
    std::size_t at = tag.start + 4;
    auto skipSpace = [&] {
        while (at < doc.size() && space(doc[at])) ++at;
        return at < doc.size();
    };
    while (true) {
        if (!skipSpace()) return std::nullopt;
        if (doc[at] == '>' || doc[at] == '/') break;
        const std::size_t nameStart = at;
        while (at < doc.size() && !space(doc[at]) && doc[at] != '=' && doc[at] != '>') ++at;
        const std::string_view name = doc.substr(nameStart, at - nameStart);
        if (!skipSpace() || doc[at] != '=') return std::nullopt;
        ++at;
        if (!skipSpace() || (doc[at] != '"' && doc[at] != '\'')) return std::nullopt;
        const std::size_t close = doc.find(doc[at], at + 1);
        if (close == std::string_view::npos) return std::nullopt;
        tag.attributes.push_back({name, doc.substr(at + 1, close - at - 1), doc.substr(nameStart, close + 1 - nameStart)});
        at = close + 1;
    }
    tag.end = at;
    return tag;
}

// A length in plain pixels: a number, optionally followed by "px".
std::optional<double> pixels(std::string_view text) {
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
    double value = 0;
    auto [end, ec] = base::readDouble(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// "minX minY width height", separated by spaces or commas, with a positive width and height.
std::optional<std::array<double, 4>> viewBoxOf(const RootTag& root) {
    const auto viewBox = root.find("viewBox");
    if (!viewBox) return std::nullopt;
    std::vector<double> numbers;
    std::string_view rest = *viewBox;
    while (!rest.empty()) {
        while (!rest.empty() && (space(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
        if (rest.empty()) break;
        double n = 0;
        auto [end, ec] = base::readDouble(rest.data(), rest.data() + rest.size(), n);
        if (ec != std::errc() || !std::isfinite(n)) return std::nullopt;
        numbers.push_back(n);
        rest.remove_prefix(std::size_t(end - rest.data()));
    }
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return std::array<double, 4>{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string shortest(double n) { return base::formatDouble(n); }

// The document with its root's size attributes replaced: WIDTH x HEIGHT pixels, the picture
// stretched to them, and VIEWBOX when one is given.
std::string withRoot(std::string_view document, const RootTag& root, int width, int height,
                     const std::optional<std::string>& viewBox) {
    std::string out(document.substr(0, root.start));
    out += "<svg width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    if (viewBox) out += " viewBox=\"" + *viewBox + "\"";
    // Everything else on the root stays; the ones that decide its size are replaced.
    for (const Attribute& a : root.attributes) {
        if (a.name == "width" || a.name == "height" || a.name == "preserveAspectRatio") continue;
        if (viewBox && a.name == "viewBox") continue;
        out += ' ';
        out += a.whole;
    }
    out += document.substr(root.end);
    return out;
}

} // namespace

std::optional<std::string> SvgSizer::sized(std::string_view document, int width, int height) {
    const auto root = parseRoot(document);
    if (!root || !root->find("viewBox") || width < 1 || height < 1) return std::nullopt;
    return withRoot(document, *root, width, height, std::nullopt);
}

std::optional<std::string> SvgSizer::cropped(std::string_view document, double wholeWidth, double wholeHeight,
                                             const Part& part) {
    const auto root = parseRoot(document);
    if (!root || !(wholeWidth > 0) || !(wholeHeight > 0) || part.width < 1 || part.height < 1) return std::nullopt;
    const auto box = viewBoxOf(*root);
    if (!box) return std::nullopt;
    // With preserveAspectRatio="none" the view box maps linearly onto the whole drawn size, so
    // the part's share of that size is the same share of the view box.
    const double kx = (*box)[2] / wholeWidth;
    const double ky = (*box)[3] / wholeHeight;
    const std::string viewBox = shortest((*box)[0] + part.x * kx) + " " + shortest((*box)[1] + part.y * ky) + " " +
                                shortest(part.width * kx) + " " + shortest(part.height * ky);
    return withRoot(document, *root, part.width, part.height, viewBox);
}

std::optional<SvgSizer::Size> SvgSizer::declaredSize(std::string_view document) {
    const auto root = parseRoot(document);
    if (!root) return std::nullopt;
    const auto width = root->find("width");
    const auto height = root->find("height");
    if (width && height) {
        const auto w = pixels(*width), h = pixels(*height);
        if (w && h) return Size{*w, *h};
        return std::nullopt; // percentages or other units: let the rasteriser decide
    }
    const auto box = viewBoxOf(*root);
    if (!box) return std::nullopt;
    return Size{(*box)[2], (*box)[3]};
}

} // namespace sdlfront
