/*
 * Answers the Clock from the system's wall clock and steady clock, and sleeps the calling thread.
 */
#include "core/shell/SystemClock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace lexitile {

// Seconds since local midnight, plus the sub-second part of the system clock: 20:15:03.25 gives
// 72903.25.
double SystemClock::timeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceEpoch = now.time_since_epoch();
    const double fraction = std::chrono::duration<double>(
                                sinceEpoch - std::chrono::floor<std::chrono::seconds>(sinceEpoch))
                                .count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double SystemClock::monotonic() {
    // The steady clock's starting point is unspecified, so only differences between these values
    // mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double SystemClock::utcNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void SystemClock::sleepFor(double seconds) {
    // Zero or negative durations return at once without sleeping.
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace lexitile
