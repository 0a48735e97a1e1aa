#include "platform/sim/JobPool.h"

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/sim/GameTable.h"
#include "platform/sim/RunPlayer.h"

namespace sim {
namespace {

/// What the jobs share: the results by their place in the plan (each job writes its own places
/// only), the count of runs done and the first failure.
class Board {
public:
    Board(std::size_t runs, const JobPool::Progress& progress) : results_(runs), progress_(progress) {}

    void done(std::size_t at, RunResult result) {
        results_[at] = std::move(result);
        const std::lock_guard<std::mutex> hold(mutex_);
        ++done_;
        if (progress_) progress_(done_);
    }

    /// Keeps the failure at plan position AT if it comes before every other one.
    void failed(std::size_t at, std::string why) {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (!failure_ || at < failure_->first) failure_ = {at, std::move(why)};
    }

    /// The results in plan order; throws the first failure instead.
    std::vector<RunResult> finish() {
        if (failure_) throw std::runtime_error(failure_->second);
        std::vector<RunResult> all;
        all.reserve(results_.size());
        for (auto& r : results_) {
            if (!r) throw std::runtime_error("a run's result never came back from its job");
            all.push_back(std::move(*r));
        }
        return all;
    }

private:
    std::vector<std::optional<RunResult>> results_;
    const JobPool::Progress& progress_;
    std::mutex mutex_;
    std::size_t done_ = 0;
    std::optional<std::pair<std::size_t, std::string>> failure_;
};

/// One job's life: its share of the plan, at its table, until the share is done or a run fails.
void playShare(GameTable& table, const std::vector<PlannedRun>& plan, int job, int jobs, Board& board) {
    RunPlayer player(table);
    for (std::size_t at : shareOfJob(plan.size(), job, jobs)) {
        const PlannedRun& planned = plan[at];
        try {
            board.done(at, player.play(planned.strategy, planned.run, planned.seed));
        } catch (const std::exception& e) {
            board.failed(at, e.what());
            return;
        }
    }
}

/// A job after the first: a table of its own, then its share. A table that cannot be made fails
/// the job's first run.
void playOnOwnTable(const std::string& contentDir, game::GameMode mode, const std::vector<PlannedRun>& plan, int job,
                    int jobs, Board& board) {
    std::unique_ptr<GameTable> table;
    try {
        table = std::make_unique<GameTable>(contentDir, mode);
    } catch (const std::exception& e) {
        board.failed(std::size_t(job), e.what());
        return;
    }
    playShare(*table, plan, job, jobs, board);
}

} // namespace

std::vector<RunResult> JobPool::play(GameTable& table, const std::vector<PlannedRun>& plan, int jobs,
                                     const Progress& progress) {
    if (jobs < 1) jobs = 1;
    if (std::size_t(jobs) > plan.size()) jobs = int(plan.size() > 0 ? plan.size() : 1);
    Board board(plan.size(), progress);
    std::vector<std::thread> others;
    others.reserve(std::size_t(jobs - 1));
    const std::string contentDir = table.engine().contentDir();
    for (int job = 1; job < jobs; ++job) {
        try {
            others.emplace_back(playOnOwnTable, std::cref(contentDir), table.mode(), std::cref(plan), job, jobs,
                                std::ref(board));
        } catch (const std::system_error& e) {
            // The jobs that started still play; the first cannot go on without them.
            board.failed(0, "cannot start job " + std::to_string(job + 1) + ": " + e.what());
            break;
        }
    }
    if (others.size() == std::size_t(jobs - 1)) playShare(table, plan, 0, jobs, board);
    for (std::thread& t : others) t.join();
    return board.finish();
}

} // namespace sim
