#include "Interleaved.h"

#include <algorithm>
#include <ctime>

namespace quandril::bench {

namespace {

volatile double sink;

// The thread's processor time: other load on the machine does not count.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double secondsOf(const Contender& c, long long passes) {
    const double start = threadSeconds();
    double keep = 0;
    for (long long i = 0; i < passes; ++i)
        keep += c.pass();
    sink = keep;
    return threadSeconds() - start;
}

// Passes that take about 20 ms, so a round is long enough to time and short
// enough to repeat.
long long passesFor(const Contender& c) {
    long long passes = 1;
    while (secondsOf(c, passes) < 0.02 && passes < (1LL << 40))
        passes *= 2;
    return passes;
}

} // namespace

std::vector<double> MeasureInterleaved(const std::vector<Contender>& contenders, int rounds) {
    std::vector<long long> passes;
    for (const Contender& c : contenders)
        passes.push_back(passesFor(c));
    std::vector<std::vector<double>> samples(contenders.size());
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            const double seconds = secondsOf(contenders[i], passes[i]);
            samples[i].push_back(seconds * 1e9 /
                                 static_cast<double>(passes[i] * contenders[i].itemsPerPass));
        }
    }
    std::vector<double> medians;
    for (auto& s : samples) {
        std::sort(s.begin(), s.end());
        medians.push_back(s[s.size() / 2]);
    }
    return medians;
}

} // namespace quandril::bench
