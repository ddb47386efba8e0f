/*
 * Runs the devices in simulated time by jumping from one wake instant to the next instead of
 * ticking through equal steps. At each instant the due devices act first, then their drives go
 * onto the bus, and a change of the lines is reported back to every device until nothing moves.
 * The devices meet only through the resolved lines, never directly. One numbering, masters first
 * and then slaves, links the bus drivers, the recorded drives and the sample bits.
 */
#include "i2c_buszesem/bus_simulation.h"

namespace i2c::buszesem {

namespace {

// Far more instants than any scenario needs; a guard against a device that never rests.
constexpr int maxInstants = 200000;
// Reactions to a change at one instant that change the lines again.
constexpr int maxRounds = 16;

class Run {
public:
    Run(std::vector<Master>& masters, std::vector<Slave>& slaves)
        : masters_(masters), slaves_(slaves), bus_(initialDrives()) {
        // Starts from the resolved levels, so a device that pulls a line low from the beginning
        // causes no false change in the first settle.
        lines_ = {bus_.scl(), bus_.sda()};
    }

    BusRecording run(Tick tail) {
        BusRecording out;
        int instants = 0;
        for (Tick at = nextWake(); at != never; at = nextWake()) {
            if (++instants > maxInstants) {
                out.settled = false;
                break;
            }
            // Every due device acts before the bus is updated, so two masters waking together
            // change the lines at the same instant.
            forEach([&](auto& device) {
                if (device.wake() <= at) {
                    device.onWake(at);
                }
            });
            settle(at);
        }
        const std::size_t count = masters_.size() + slaves_.size();
        for (std::size_t i = 0; i < count; ++i) {
            out.drives.push_back(bus_.driverLines(i));
        }
        Tick last = bus::lastChange(bus_.lines(0));
        for (const bus::TwoWireCapture& d : out.drives) {
            last = std::max(last, bus::lastChange(d));
        }
        // The end is taken from the latest change of any line or drive, as a drive can change
        // while the line stays low.
        out.lines = bus_.lines(last + tail);
        for (bus::TwoWireCapture& d : out.drives) {
            d.end = out.lines.end;
        }
        out.samples = std::move(samples_);
        return out;
    }

private:
    template <class F>
    void forEach(F&& f) {
        for (Master& m : masters_) {
            f(m);
        }
        for (Slave& s : slaves_) {
            f(s);
        }
    }

    std::vector<Drive> initialDrives() {
        std::vector<Drive> out;
        forEach([&](const auto& device) { out.push_back(device.drive()); });
        return out;
    }

    Tick nextWake() {
        Tick at = never;
        forEach([&](const auto& device) { at = std::min(at, device.wake()); });
        return at;
    }

    void settle(Tick at) {
        for (int round = 0; round < maxRounds; ++round) {
            std::size_t i = 0;
            forEach([&](const auto& device) { bus_.drive(i++, at, device.drive()); });
            const Lines now{bus_.scl(), bus_.sda()};
            if (now == lines_) {
                return;
            }
            // Sampled before the devices react, while their drives are still those that made this
            // level.
            if (!lines_.scl && now.scl) {
                samples_.push_back({at, now.sda, senders(now.sda)});
            }
            const Lines before = lines_;
            lines_ = now;
            forEach([&](auto& device) { device.onLines(at, before, now); });
        }
    }

    std::uint32_t senders(bool sda) {
        std::uint32_t by = 0;
        std::size_t i = 0;
        forEach([&](const auto& device) {
            // A 0 is credited to whoever pulls SDA low, a 1 to whoever is sending: devices 0 and 2
            // give 1 | 4 = 5.
            if (sda ? device.sending() : !device.drive().sda) {
                by |= 1U << i;
            }
            ++i;
        });
        return by;
    }

    std::vector<Master>& masters_;
    std::vector<Slave>& slaves_;
    bus::OpenDrainBus bus_;
    Lines lines_;
    std::vector<Sample> samples_;
};

} // namespace

BusRecording simulate(std::vector<Master>& masters, std::vector<Slave>& slaves, Tick tail) {
    return Run(masters, slaves).run(tail);
}

} // namespace i2c::buszesem
