#include "i2c_gyakorlas/demonstration.h"

#include "i2c/bus/pull_up.h"
#include "i2c/bus/speed_mode.h"
#include "i2c_gyakorlas/bus_kind_tasks.h"

namespace i2c::gyakorlas {

namespace {

// The bus as the timing page sets it for a mode: its fastest clock.
idozites::TimingSettings busOf(bus::SpeedMode mode, double vdd, double cbPf) {
    idozites::TimingSettings s;
    s.mode = mode;
    s.bitRate = bus::limitsOf(mode).fSclMax();
    s.vdd = vdd;
    s.cbPf = cbPf;
    return s;
}

idozites::TimingSettings riseTimeBus(const RiseTimeTask& r) {
    idozites::TimingSettings s = busOf(r.mode, r.vdd, r.cbPf);
    s.rpOhm = r.rpOhm;
    return s;
}

// A resistor that fits, so that the page is left valid: the one the sizing recommends, or an E12
// value between the bounds; none where nothing fits (the page says so).
idozites::TimingSettings pullUpBus(const PullUpTask& p) {
    idozites::TimingSettings s = busOf(p.mode, p.vdd, p.cbPf);
    s.iolMa = p.iolMa;
    s.rpOhm = bus::recommendedResistor(bus::sizePullUp({p.mode, p.vdd, p.cbPf, p.iolMa, std::nullopt}));
    if (!s.rpOhm && !p.e12.empty()) {
        s.rpOhm = p.e12[p.e12.size() / 2];
    }
    return s;
}

buszesem::ScenarioSettings pecSettings(const PecTask& p) {
    buszesem::ScenarioSettings s;
    s.kind = buszesem::ScenarioKind::Pec;
    s.address = p.address;
    s.data = p.data;
    s.rate = 100000;
    return s;
}

BusEventsShown onTheBus(const buszesem::ScenarioSettings& s) { return {s.kind, s}; }

} // namespace

Demonstration demonstrationOf(const Task& task) {
    switch (task.kind) {
    case TaskKind::FrameBits:
    case TaskKind::ReadFrame:
    case TaskKind::TransactionVerdict:
    case TaskKind::NackCause:
        return TransactionShown{*transactionOf(task)};
    case TaskKind::ClockStretch:
        return onTheBus(clockStretchSettings(std::get<ClockStretchTask>(task.given)));
    case TaskKind::RiseTime:
        return TimingShown{riseTimeBus(std::get<RiseTimeTask>(task.given))};
    case TaskKind::PullUp:
        return TimingShown{pullUpBus(std::get<PullUpTask>(task.given))};
    case TaskKind::Arbitration:
        return onTheBus(arbitrationSettings(std::get<ArbitrationTask>(task.given)));
    case TaskKind::Pec:
        return onTheBus(pecSettings(std::get<PecTask>(task.given)));
    case TaskKind::TimingViolation:
        return RecordingShown{};
    case TaskKind::Recording:
        return ChosenRecordingShown{};
    case TaskKind::RegisterRead:
    case TaskKind::Eeprom:
    case TaskKind::Register:
        // The same bus on the transaction page, its generic Slave answering the part's bytes:
        // the page chooses a part by name only and cannot be given its memory.
        if (std::optional<TransactionSettings> settings = transactionOf(task)) {
            settings->slavePart.reset();
            return TransactionShown{*settings};
        }
        return NothingShown{};
    }
    return RecordingShown{};
}

} // namespace i2c::gyakorlas
