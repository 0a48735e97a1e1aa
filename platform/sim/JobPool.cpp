/*
 * Plays a plan of runs in this process or spread over forked children, and returns the results in
 * plan order either way. Each child plays its share on its own copy of the table and writes one
 * text line per run into a pipe. The parent polls the pipes, cuts what arrives into lines and
 * hands them to a Collector, which files each result by its plan position. Buffers are flushed
 * before the forks, pipes are read to their end before the children are waited for, and results
 * are handed out only when no error is known.
 */
#include "platform/sim/JobPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "platform/sim/RunPlayer.h"

namespace sim {
namespace {

/// A worker's line for a failed run starts with this; its result lines start with the run's
/// position in the plan.
constexpr char kFailure = '!';

// Reads errno, so it must be called before any other call that could change it.
std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// A pipe may accept only part of the text, so this repeats from the first unsent byte. A write of
// zero counts as failure, which keeps the loop from spinning.
bool writeAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += std::size_t(n);
    }
    return true;
}

/// The worker's whole life: play the share, one line per run, and leave without running the
/// parent's exit handlers or flushing buffers it inherited.
[[noreturn]] void workerMain(GameTable& table, const std::vector<PlannedRun>& plan, int job, int jobs, int out) {
    int status = 0;
    RunPlayer player(table);
    for (std::size_t at : shareOfJob(plan.size(), job, jobs)) {
        const PlannedRun& planned = plan[at];
        std::string line;
        try {
            // The plan position leads the line because the parent reads several workers in turn
            // and results arrive out of plan order.
            line = std::to_string(at) + ' ' + player.play(planned.strategy, planned.run, planned.seed).toLine() + '\n';
        } catch (const std::exception& e) {
            // The parent splits on newlines, so a message of several lines is flattened to stay
            // one failure line.
            std::string message = e.what();
            for (char& c : message)
                if (c == '\n') c = ' ';
            writeAll(out, std::string(1, kFailure) + message + '\n');
            status = 1;
            break;
        }
        if (!writeAll(out, line)) {
            status = 1;
            break;
        }
    }
    ::close(out);
    ::_exit(status);
}

// The parent's view of one child. A pid of -1 means it was never started; in is -1 before the
// start and again once its pipe is closed.
struct Worker {
    pid_t pid = -1;
    int in = -1;
    std::string pending; // the start of a line not yet ended
    std::string failure; // the first failure it reported
};

class Collector {
public:
    // Keeps references to the plan and the callback, so both must outlive the collector.
    Collector(const std::vector<PlannedRun>& plan, const JobPool::Progress& progress)
        : plan_(plan), progress_(progress), results_(plan.size()) {}

    // Stores one line from a worker. A failure line is only noted on the worker, while a malformed
    // result throws.
    void take(Worker& worker, int job, const std::string& line) {
        if (!line.empty() && line[0] == kFailure) {
            if (worker.failure.empty()) worker.failure = line.substr(1);
            return;
        }
        const std::size_t space = line.find(' ');
        std::size_t at = 0;
        std::optional<RunResult> result;
        try {
            at = std::stoul(line.substr(0, space));
            if (space != std::string::npos) result = RunResult::fromLine(line.substr(space + 1));
        } catch (const std::exception&) {
        }
        // The range test must come before results_[at] is read. A position that is already filled
        // or belongs to another job is refused too: with 4 jobs, position 5 is accepted only from
        // job index 1, since 5 % 4 = 1.
        if (!result || at >= plan_.size() || results_[at] || std::size_t(job) != at % jobs_)
            throw std::runtime_error("job " + std::to_string(job + 1) + " sent a line that is not a run's result");
        results_[at] = *result;
        ++done_;
        if (progress_) progress_(done_);
    }

    // Must be called before the first take, whose ownership test divides by this count.
    void setJobs(int jobs) { jobs_ = std::size_t(jobs); }

    std::vector<RunResult> finish() {
        std::vector<RunResult> all;
        all.reserve(results_.size());
        for (auto& r : results_) {
            if (!r) throw std::runtime_error("a run's result never came back from its job");
            all.push_back(*r);
        }
        return all;
    }

private:
    const std::vector<PlannedRun>& plan_;
    const JobPool::Progress& progress_;
    std::vector<std::optional<RunResult>> results_;
    std::size_t done_ = 0;
    std::size_t jobs_ = 1;
};

std::vector<RunResult> playHere(GameTable& table, const std::vector<PlannedRun>& plan,
                                const JobPool::Progress& progress) {
    RunPlayer player(table);
    std::vector<RunResult> results;
    results.reserve(plan.size());
    for (const PlannedRun& planned : plan) {
        results.push_back(player.play(planned.strategy, planned.run, planned.seed));
        if (progress) progress(results.size());
    }
    return results;
}

std::string describeExit(int status) {
    if (WIFSIGNALED(status)) return "was stopped by signal " + std::to_string(WTERMSIG(status));
    return "ended with status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

std::vector<RunResult> JobPool::play(GameTable& table, const std::vector<PlannedRun>& plan, int jobs,
                                     const Progress& progress) {
    if (jobs < 1) jobs = 1;
    // With 8 jobs and 3 runs, 3 jobs start; an empty plan gives 1 and so an empty result without
    // forking.
    if (std::size_t(jobs) > plan.size()) jobs = int(plan.size() > 0 ? plan.size() : 1);
    if (jobs == 1) return playHere(table, plan, progress);

    // Whatever the parent still holds in its buffers would be written once more by each child.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);

    std::vector<Worker> workers(static_cast<std::size_t>(jobs));
    // A failed start ends the loop, but the jobs already running are still read and waited for
    // before the error is thrown.
    std::string startError;
    for (int job = 0; job < jobs; ++job) {
        int fds[2];
        if (::pipe(fds) != 0) {
            startError = systemError("cannot make a pipe for job " + std::to_string(job + 1));
            break;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            startError = systemError("cannot start job " + std::to_string(job + 1));
            ::close(fds[0]);
            ::close(fds[1]);
            break;
        }
        if (pid == 0) {
            ::close(fds[0]);
            // The read ends of the jobs started before this one are the parent's, not ours.
            for (int before = 0; before < job; ++before) ::close(workers[std::size_t(before)].in);
            workerMain(table, plan, job, jobs, fds[1]);
        }
        ::close(fds[1]);
        workers[std::size_t(job)].pid = pid;
        workers[std::size_t(job)].in = fds[0];
    }

    Collector collector(plan, progress);
    collector.setJobs(jobs);
    std::string error = startError;
    // Read every worker to its end, even after a failure, so that none blocks on a full pipe.
    for (;;) {
        std::vector<pollfd> open;
        std::vector<int> jobOf;
        for (int job = 0; job < jobs; ++job)
            if (workers[std::size_t(job)].in >= 0) {
                open.push_back({workers[std::size_t(job)].in, POLLIN, 0});
                jobOf.push_back(job);
            }
        if (open.empty()) break;
        // Waits without a time limit; when a signal interrupts it, the list is simply built again.
        if (::poll(open.data(), nfds_t(open.size()), -1) < 0) {
            if (errno == EINTR) continue;
            if (error.empty()) error = systemError("cannot wait for the jobs");
            // Nobody will read these pipes any more, so the children are killed to keep the
            // waitpid below from waiting on unfinished runs.
            for (int job : jobOf) ::kill(workers[std::size_t(job)].pid, SIGKILL);
            for (int job : jobOf) {
                ::close(workers[std::size_t(job)].in);
                workers[std::size_t(job)].in = -1;
            }
            break;
        }
        for (std::size_t k = 0; k < open.size(); ++k) {
            if (!(open[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w = workers[std::size_t(jobOf[k])];
            char buffer[65536];
            const ssize_t n = ::read(w.in, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            // Zero means the worker's write end is closed. The parent closes its own copy before
            // the next fork, so no later child can hold it open.
            if (n <= 0) {
                ::close(w.in);
                w.in = -1;
                continue;
            }
            // A read can end mid-line. If pending holds "7 ab" and "c\n9 x" arrives, take gets "7
            // abc" and "9 x" stays for the next read.
            w.pending.append(buffer, std::size_t(n));
            std::size_t start = 0;
            for (std::size_t end; (end = w.pending.find('\n', start)) != std::string::npos; start = end + 1) {
                try {
                    collector.take(w, jobOf[k], w.pending.substr(start, end - start));
                } catch (const std::runtime_error& e) {
                    // Only the first error is kept, and reading goes on.
                    if (error.empty()) error = e.what();
                }
            }
            w.pending.erase(0, start);
        }
    }

    for (int job = 0; job < jobs; ++job) {
        Worker& w = workers[std::size_t(job)];
        if (w.pid < 0) continue;
        int status = 0;
        while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Every started child is reaped even when an error is already known. A worker's own
        // message is preferred to its exit status, which says less.
        if (!error.empty()) continue;
        if (!w.failure.empty()) error = w.failure;
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            error = "job " + std::to_string(job + 1) + " " + describeExit(status);
    }
    if (!error.empty()) throw std::runtime_error(error);
    return collector.finish();
}

} // namespace sim
