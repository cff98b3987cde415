#pragma once

namespace lexitile {

// How fast the host may speak without the server dropping it for flooding: a burst of four
// lines, then one line every two seconds, as established chat clients pace themselves.
class FloodGate {
public:
    static constexpr double kBurst = 4;
    static constexpr double kSecondsPerLine = 2;

    bool maySend(double now);
    void sent(double now);
    // Seconds until the next line may go, 0 when one may go now.
    double wait(double now);
    void reset() { used_ = 0; }

private:
    void refill(double now);

    double used_ = 0;  // lines of the burst in use
    double last_ = 0;
};

}  // namespace lexitile
