// How long building a navigation surface and asking it for a way take, on a floor far larger
// than a room of the game: a 63 by 63 grid of touching square tiles, every other row a wall with
// one gap at alternating ends, so a way from one corner to the other winds through the whole
// floor. The largest surface a scene may hold is 64 polygons; this one is 32 long strips, so the
// build is near the largest and the way is the longest such a floor allows.
#include <benchmark/benchmark.h>

#include "engine/nav/NavMesh.h"

using namespace engine;

namespace {

constexpr int kRows = 63;
constexpr double kTile = 10;

// Rows 0, 2, 4 ... are corridors the whole width; each odd row is a wall with one gap, at the
// right end and the left end in turn. Each corridor and each gap is one polygon.
std::vector<std::vector<Vec2>> serpentine() {
    std::vector<std::vector<Vec2>> polygons;
    const double width = kRows * kTile;
    for (int row = 0; row < kRows; ++row) {
        const double y0 = row * kTile, y1 = y0 + kTile;
        if (row % 2 == 0) {
            polygons.push_back({{0, y0}, {width, y0}, {width, y1}, {0, y1}});
        } else {
            const double x0 = (row / 2) % 2 == 0 ? width - kTile : 0;
            polygons.push_back({{x0, y0}, {x0 + kTile, y0}, {x0 + kTile, y1}, {x0, y1}});
        }
    }
    return polygons;
}

void BM_BuildSerpentine(benchmark::State& state) {
    const auto polygons = serpentine();
    for (auto _ : state) {
        std::vector<std::string> problems;
        benchmark::DoNotOptimize(NavMesh::build(polygons, problems));
    }
}
BENCHMARK(BM_BuildSerpentine)->Unit(benchmark::kMillisecond);

void BM_WayThroughSerpentine(benchmark::State& state) {
    std::vector<std::string> problems;
    auto mesh = NavMesh::build(serpentine(), problems);
    size_t corners = 0;
    for (auto _ : state) {
        const NavPath path = mesh->findPath({5, 5}, {kRows * kTile - 5, kRows * kTile - 5});
        corners = path.corners.size();
        benchmark::DoNotOptimize(path);
    }
    state.counters["corners"] = double(corners);
    state.counters["triangles"] = mesh->triangleCount();
}
BENCHMARK(BM_WayThroughSerpentine)->Unit(benchmark::kMicrosecond);

void BM_WayAcrossARoom(benchmark::State& state) {
    // An office floor: one strip in front of a desk, as the game scene has.
    std::vector<std::string> problems;
    auto mesh = NavMesh::build({{{80, 14}, {1840, 14}, {1840, 120}, {80, 120}}}, problems);
    for (auto _ : state) benchmark::DoNotOptimize(mesh->findPath({200, 40}, {1700, 100}));
}
BENCHMARK(BM_WayAcrossARoom)->Unit(benchmark::kMicrosecond);

void BM_WayToAPointOffTheSurface(benchmark::State& state) {
    // The end is off the floor, so the query searches the whole surface for its nearest point.
    std::vector<std::string> problems;
    auto mesh = NavMesh::build(serpentine(), problems);
    for (auto _ : state) benchmark::DoNotOptimize(mesh->findPath({5, 5}, {-500, 2000}));
}
BENCHMARK(BM_WayToAPointOffTheSurface)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
