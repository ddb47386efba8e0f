// Not a benchmark: the accuracy of measured rises, over many noisy recordings. RC rises of
// τ = 0.2, 0.5 and 1 µs at 10 and 100 MS/s, 20 mV rms of noise, each seed its own noise and
// sample phase; tr against 0.8473 · τ, in ns (bench/edge_accuracy [SEEDS], default 500).
#include "i2c/bus/analog_samples.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace i2c::bus;
    const unsigned seeds =
        argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 500;
    for (const double samplesPerUs : {10.0, 100.0}) {
        for (const double tauUs : {0.2, 0.5, 1.0}) {
            const double sampleNs = 1000 / samplesPerUs;
            double sum = 0, squares = 0, largest = 0;
            unsigned beyondSample = 0, misread = 0;
            for (unsigned seed = 1; seed <= seeds; ++seed) {
                test::AnalogSamples s(samplesPerUs, seed);
                s.hold(0, 2).rcRise(3.3, tauUs, 30 * tauUs).noise(0.020);
                const std::optional<AnalogReading> r = readAnalogLine(s.volts, s.times(), 3.3);
                if (!r || r->line.edges.size() != 1) {
                    ++misread;
                    continue;
                }
                const double error = toNs(r->line.edges[0].width) - 0.8473 * tauUs * 1000;
                sum += error;
                squares += error * error;
                largest = std::max(largest, std::abs(error));
                beyondSample += std::abs(error) > sampleNs ? 1 : 0;
            }
            const double n = seeds - misread;
            std::printf("%5.0f MS/s, tau %.1f us: mean %+6.2f ns, rms %5.2f ns, largest %6.2f ns "
                        "(a sample %3.0f ns), "
                        "beyond a sample %u of %u, misread %u\n",
                        samplesPerUs, tauUs, sum / n, std::sqrt(squares / n), largest, sampleNs,
                        beyondSample, seeds, misread);
        }
    }
}
