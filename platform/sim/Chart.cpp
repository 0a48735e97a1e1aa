/*
 * Draws one 1600 by 900 page with a stacked bar of endings per strategy and a plot of money per
 * day, and turns PLplot's reports of trouble into exceptions. drawChart picks the device, fills
 * colour map 0 and starts the page; drawShares and drawMoney then set their own viewports on it
 * and name colours by the indexes laid out below. PLplot's current stream and abortMessage are
 * shared by these steps, so one chart must be finished before the next begins. The result is
 * judged only after plend has closed the file.
 */
#include "platform/sim/Chart.h"

#include <plplot.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/sim/WritableFile.h"

namespace sim {
namespace {

struct Rgb {
    int r, g, b;
};

// Colour map 0 as the chart uses it: 0 the page, 1 ink, then one per outcome, then one per
// strategy (the spread bands take the same colours, translucent).
constexpr int kInk = 1;
constexpr int kFirstOutcome = 2;
// With seven outcomes the strategies start at 2 + 7 = 9 and the bands at 9 + 8 = 17, which makes
// kColours 25. The 8 is the length of kStrategyColours, and drawMoney and drawChart count by it
// too, so they must change together.
constexpr int kFirstStrategy = kFirstOutcome + int(kOutcomes.size());
constexpr int kFirstBand = kFirstStrategy + 8;
constexpr int kColours = kFirstBand + 8;

// Endings from green to orange, failures in reds and purples, stuck in grey: the good news
// at the bottom of each bar, the bad on top.
constexpr Rgb kOutcomeColours[] = {{46, 160, 67},  {120, 170, 210}, {240, 160, 50}, {140, 70, 160},
                                   {205, 40, 40},  {120, 60, 30},   {150, 150, 150}};
// Only the length is checked; the order must be kept in step with kOutcomes by hand, because one
// index serves both.
static_assert(std::size(kOutcomeColours) == kOutcomes.size());
constexpr Rgb kStrategyColours[] = {{31, 119, 180}, {44, 160, 44}, {214, 39, 40}, {148, 103, 189},
                                    {255, 127, 14}, {140, 86, 75}, {23, 190, 207}, {127, 127, 127}};

/// The device for a file name, if the PLplot on this machine has it.
std::string deviceFor(const std::string& file) {
    // The ending is matched in lower case only, so "a.SVG" is drawn as PNG.
    const bool svg = file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    const std::string wanted = svg ? "svgcairo" : "pngcairo";
    // PLplot fills lists that the caller makes, up to the length it is given.
    std::vector<const char*> menu(256, nullptr), names(256, nullptr);
    const char** menuAt = menu.data();
    const char** namesAt = names.data();
    // Goes in as the room in both lists and comes back as the number of devices found.
    int count = int(names.size());
    plgDevs(&menuAt, &namesAt, &count);
    for (int i = 0; i < count && i < int(names.size()); ++i)
        if (names[std::size_t(i)] && wanted == names[std::size_t(i)]) return wanted;
    throw std::runtime_error("cannot draw " + file + ": PLplot has no " + wanted +
                             " driver here (Debian's plplot-driver-cairo brings it)");
}

std::string abortMessage; // what PLplot said when it gave up on a step, if anything

// Keeps the first message only: PLplot returns from an aborted step and drawing goes on, so later
// messages may merely follow from the first.
void onAbort(PLCHAR_VECTOR message) {
    if (abortMessage.empty()) abortMessage = message ? message : "PLplot stopped a step";
}

std::string title(int runs, unsigned long long seed, game::GameMode mode) {
    char text[160];
    std::snprintf(text, sizeof text, "Novela balance: %d run%s per strategy, seed %llu", runs, runs == 1 ? "" : "s",
                  seed);
    return text + modeMention(mode);
}

// Bar k is centred on x = k + 1 and stacks its outcomes in kOutcomes order, with bottom carrying
// the top of the last piece. Shares of 0.5 and 0.25 give pieces from 0 to 50 and from 50 to 75.
void drawShares(const std::vector<StrategySummary>& summaries) {
    const double count = double(summaries.size());
    const bool staggered = summaries.size() > 4;
    plvpor(0.06, 0.32, 0.12, 0.84);
    plwind(0.4, count + 0.6, 0, 100);
    for (std::size_t k = 0; k < summaries.size(); ++k) {
        const double x0 = double(k) + 1 - 0.32, x1 = double(k) + 1 + 0.32;
        double bottom = 0;
        for (std::size_t o = 0; o < kOutcomes.size(); ++o) {
            const double height = 100.0 * summaries[k].share(kOutcomes[o]);
            if (height <= 0) continue;
            PLFLT xs[4] = {x0, x1, x1, x0};
            PLFLT ys[4] = {bottom, bottom, bottom + height, bottom + height};
            plcol0(kFirstOutcome + int(o));
            plfill(4, xs, ys);
            if (height >= 6) {
                char label[16];
                std::snprintf(label, sizeof label, "%.0f%%", height);
                plcol0(kInk);
                plptex((x0 + x1) / 2, bottom + height / 2 - 1.2, 1, 0, 0.5, label);
            }
            bottom += height;
        }
        plcol0(kInk);
        // More than four names side by side run into each other, so every other one goes a line lower.
        const double line = staggered && k % 2 == 1 ? 2.7 : 1.6;
        // plmtex wants a fraction of the viewport's width, so the bar's centre is converted from
        // the window's 0.4 to count + 0.6: with four strategies the first name sits at 0.6 / 4.2,
        // about 0.14.
        plmtex("b", line, (double(k) + 1 - 0.4) / (count + 0.2), 0.5, summaries[k].name.c_str());
    }
    plcol0(kInk);
    plbox("bc", 0, 0, "bcnstv", 20, 2);
    plmtex("l", 3.5, 0.5, 0.5, "share of runs (%)");
    plmtex("b", staggered ? 4.3 : 3.4, 0.5, 0.5, "strategy");
    plmtex("t", 1.2, 0.5, 0.5, "How the runs ended");

    std::vector<PLINT> options(kOutcomes.size(), PL_LEGEND_COLOR_BOX), textColours(kOutcomes.size(), kInk),
        boxColours, patterns(kOutcomes.size(), 0);
    std::vector<PLFLT> scales(kOutcomes.size(), 0.9), widths(kOutcomes.size(), 1);
    std::vector<std::string> names;
    for (std::size_t o = 0; o < kOutcomes.size(); ++o) {
        boxColours.push_back(kFirstOutcome + int(o));
        names.emplace_back(outcomeName(kOutcomes[o]));
    }
    // Listed top down as the bars stack them bottom up.
    std::reverse(options.begin(), options.end());
    std::reverse(boxColours.begin(), boxColours.end());
    std::reverse(names.begin(), names.end());
    // The pointers are taken once names is complete and in its final order; a later push or
    // reversal could leave them on the wrong text.
    std::vector<const char*> texts;
    for (const auto& n : names) texts.push_back(n.c_str());
    PLFLT width = 0, height = 0;
    pllegend(&width, &height, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX, PL_POSITION_RIGHT | PL_POSITION_OUTSIDE,
             0.02, 0, 0.05, 0, kInk, 1, int(texts.size()), 1, int(texts.size()), options.data(), 0.6, 0.6, 2, 0,
             textColours.data(), texts.data(), boxColours.data(), patterns.data(), scales.data(), widths.data(),
             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void drawMoney(const std::vector<StrategySummary>& summaries) {
    double low = 0, high = 1;
    bool any = false;
    for (const auto& s : summaries)
        for (const Spread& m : s.money)
            if (m.runs > 0) {
                low = any ? std::min(low, m.mean - m.sd) : m.mean - m.sd;
                high = any ? std::max(high, m.mean + m.sd) : m.mean + m.sd;
                any = true;
            }
    // The range starts at zero or lower, and equal bounds are forced apart because plwind needs a
    // window with some height. Money from 200 to 1000 gives a range of 0 to 1000 and a pad of 50,
    // so the window is -50 to 1050.
    low = std::min(low, 0.0);
    if (high <= low) high = low + 1;
    const double pad = (high - low) * 0.05;
    plvpor(0.56, 0.97, 0.12, 0.84);
    plwind(0.6, RunResult::kDays + 0.4, low - pad, high + pad);
    plcol0(kInk);
    // Whole numbers on the money axis, never a "x10^4" apart from them.
    plsyax(9, 0);
    plbox("bcnst", 1, 1, "bcnstv", 0, 0);
    plmtex("l", 5.0, 0.5, 0.5, "money at the day's close");
    plmtex("b", 3.0, 0.5, 0.5, "day (each point over the runs that closed it)");
    plmtex("t", 1.2, 0.5, 0.5, "Money per day: mean, and the band one spread either side");
    if (low < 0 && high > 0) {
        PLFLT xs[2] = {0.6, RunResult::kDays + 0.4}, ys[2] = {0, 0};
        pllsty(2);
        plline(2, xs, ys);
        pllsty(1);
    }

    // Each strategy drawn adds one entry to every one of these lists, since pllegend reads them by
    // the same index.
    std::vector<PLINT> options, textColours, lineColours, styles;
    std::vector<PLFLT> widths;
    std::vector<const char*> texts;
    for (std::size_t k = 0; k < summaries.size(); ++k) {
        const int colour = int(k % 8);
        std::vector<PLFLT> days, means, band, bandDays;
        for (int d = 0; d < RunResult::kDays; ++d) {
            const Spread& m = summaries[k].money[std::size_t(d)];
            if (m.runs == 0) continue;
            days.push_back(d + 1);
            means.push_back(m.mean);
        }
        if (days.empty()) continue;
        // The band: the upper edge left to right, the lower edge back.
        for (int d = 0; d < RunResult::kDays; ++d)
            if (const Spread& m = summaries[k].money[std::size_t(d)]; m.runs > 0) {
                bandDays.push_back(d + 1);
                band.push_back(m.mean + m.sd);
            }
        for (int d = RunResult::kDays - 1; d >= 0; --d)
            if (const Spread& m = summaries[k].money[std::size_t(d)]; m.runs > 0) {
                bandDays.push_back(d + 1);
                band.push_back(m.mean - m.sd);
            }
        // One closed day gives two points, which enclose no area. Two days with means 100 and 120
        // and spreads 10 and 20 give the corners (1, 110), (2, 140), (2, 100), (1, 90).
        if (bandDays.size() >= 3) {
            plcol0(kFirstBand + colour);
            plfill(PLINT(bandDays.size()), bandDays.data(), band.data());
        }
        plcol0(kFirstStrategy + colour);
        plwidth(2.5);
        plline(PLINT(days.size()), days.data(), means.data());
        // A line through one point has no length, so a symbol marks the day.
        if (days.size() == 1) plstring(1, days.data(), means.data(), "#(728)");
        plwidth(1);
        options.push_back(PL_LEGEND_LINE);
        textColours.push_back(kInk);
        lineColours.push_back(kFirstStrategy + colour);
        styles.push_back(1);
        widths.push_back(2.5);
        texts.push_back(summaries[k].name.c_str());
    }
    if (texts.empty()) {
        plcol0(kInk);
        plptex((RunResult::kDays + 1) / 2.0, (low + high) / 2, 1, 0, 0.5, "no run closed a day");
        return;
    }
    PLFLT width = 0, height = 0;
    pllegend(&width, &height, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX, PL_POSITION_LEFT | PL_POSITION_TOP |
             PL_POSITION_INSIDE, 0.02, 0.02, 0.08, 0, kInk, 1, int(texts.size()), 1, int(texts.size()), options.data(),
             0.6, 0.6, 2, 0, textColours.data(), texts.data(), nullptr, nullptr, nullptr, nullptr, lineColours.data(),
             styles.data(), widths.data(), nullptr, nullptr, nullptr, nullptr);
}

} // namespace

void drawChart(const std::string& file, const std::vector<StrategySummary>& summaries, int runsPerStrategy,
               unsigned long long seed, game::GameMode mode) {
    const std::string device = deviceFor(file);
    // PLplot asks on the terminal for another name when it cannot open its file.
    checkWritable(file);
    abortMessage.clear();
    plsabort(onAbort);
    plsdev(device.c_str());
    plsfnam(file.c_str());
    plspage(0, 0, 1600, 900, 0, 0);
    // The map holds 16 colours by default and the bands reach index 24, so it must grow before the
    // colours are set.
    plscmap0n(kColours);
    plscolbg(255, 255, 255);
    plscol0(kInk, 30, 30, 30);
    for (std::size_t o = 0; o < kOutcomes.size(); ++o)
        plscol0(kFirstOutcome + int(o), kOutcomeColours[o].r, kOutcomeColours[o].g, kOutcomeColours[o].b);
    for (int k = 0; k < 8; ++k) {
        plscol0(kFirstStrategy + k, kStrategyColours[k].r, kStrategyColours[k].g, kStrategyColours[k].b);
        plscol0a(kFirstBand + k, kStrategyColours[k].r, kStrategyColours[k].g, kStrategyColours[k].b, 0.18);
    }
    // The device, file name and page size take effect here, so they have to be set before it.
    plinit();
    pladv(0);
    // The title is placed against a viewport that covers the whole page, so its distance from the
    // top edge is negative to bring it inside.
    plvpor(0, 1, 0, 1);
    plwind(0, 1, 0, 1);
    plcol0(kInk);
    plschr(0, 0.95);
    plmtex("t", -2.2, 0.5, 0.5, title(runsPerStrategy, seed, mode).c_str());
    // plmtex measures distance from an edge in character heights, so this size also decides where
    // both panels' axis labels fall.
    plschr(0, 0.62);
    drawShares(summaries);
    drawMoney(summaries);
    plend();
    plsabort(nullptr);

    struct stat st {};
    // An aborted step counts as failure even when a file was written, and its message is more
    // exact than the size check's.
    if (!abortMessage.empty()) throw std::runtime_error("cannot draw " + file + ": " + abortMessage);
    if (::stat(file.c_str(), &st) != 0 || st.st_size == 0)
        throw std::runtime_error("cannot write " + file + ": the chart came out empty");
}

} // namespace sim
