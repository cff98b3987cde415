#pragma once

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace lexitile::bench {

// Processor seconds used so far by this process (RUSAGE_SELF) or by its finished children.
inline double CpuSeconds(int who) {
    rusage use{};
    ::getrusage(who, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}

// Processor seconds used so far by the calling thread alone: a helper thread of the program
// (the results file's log copier) does not count.
inline double ThreadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Cost {
    double wall = 1e9;
    double cpu = 1e9;
};

// The best of several runs, in wall time and in processor time (of this process, or of the
// shell's processes for a pipeline): on a busy machine the processor time is the steadier.
template <typename F>
Cost Fastest(int runs, int who, F&& f) {
    Cost best;
    for (int i = 0; i < runs; ++i) {
        const double c0 = CpuSeconds(who);
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        best.wall = std::min(best.wall, wall);
        best.cpu = std::min(best.cpu, CpuSeconds(who) - c0);
    }
    return best;
}

// Goals missed so far in this run: a bench returns GoalsMet() so that `make bench` stops at it.
inline int& MissedGoals() {
    static int missed = 0;
    return missed;
}

// Says aloud when a goal just printed was missed, and remembers it.
inline void Goal(bool met, const char* what) {
    if (met)
        return;
    ++MissedGoals();
    std::printf("GOAL MISSED: %s\n", what);
}

inline int GoalsMet() {
    return MissedGoals() == 0 ? 0 : 1;
}

}  // namespace lexitile::bench
