// The options of the commands that draw a page of the windows: frame, packet, transaction and
// scenario.
#include "cli/request_parts.h"

#include "i2c/value_format.h"
#include "i2c_buszesem/export/scenario_words.h"

#include <QtGlobal>

namespace cli {

namespace {

using i2c::PacketType;
using i2c::buszesem::ScenarioKind;

const std::map<std::string, PacketType> frameTypes = {
    {"MasterTx7", PacketType::MasterTx7},     {"MasterRx7", PacketType::MasterRx7},
    {"MasterTxRx7", PacketType::MasterTxRx7}, {"MasterTx10", PacketType::MasterTx10},
    {"MasterRx10", PacketType::MasterRx10},   {"MasterTxRx10", PacketType::MasterTxRx10}};


// The options each scenario reads besides --kind; the others are refused, not ignored.
const std::map<ScenarioKind, std::set<std::string>> scenarioOptions = {
    {ScenarioKind::Stretch, {"--address", "--data", "--rate", "--stretch-us", "--stretch-after"}},
    {ScenarioKind::Arbitration,
     {"--address", "--data", "--rate", "--address2", "--data2", "--rate2"}},
    // The general call reaches every slave whatever its address.
    {ScenarioKind::GeneralCall, {"--rate", "--second-byte"}},
    {ScenarioKind::StartByte, {"--address", "--data", "--rate"}},
    {ScenarioKind::HsEntry, {"--address", "--data", "--rate", "--master-code", "--hs-rate"}},
    // The stuck slave is freed by clock pulses, whatever its address.
    {ScenarioKind::BusClear, {"--rate", "--stuck-bits"}},
    {ScenarioKind::Pec, {"--address", "--data", "--rate"}},
    // The part answers at its own address.
    {ScenarioKind::Eeprom, {"--data", "--rate", "--word-address"}}};


bool isTenBit(PacketType t) {
    return t == PacketType::MasterTx10 || t == PacketType::MasterRx10 ||
           t == PacketType::MasterTxRx10;
}

void bytes(std::array<int, 4>& values, std::array<std::string, 4>& bins, const std::string& option,
           Options& o) {
    if (o.count(option)) {
        const std::vector<int> v = numberList(option, o[option], 1, 4, 0, 255);
        for (std::size_t i = 0; i < v.size(); ++i) {
            values[i] = v[i];
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        bins[i] = i2c::formatByte(values[i]).bin;
    }
}

} // namespace

void frameRequest(ExportRequest& r, Options& o) {
    if (!o.count("--type")) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage",
                              "a --type megadása szükséges: "
                              "MasterTx7|MasterRx7|MasterTxRx7|MasterTx10|MasterRx10|MasterTxRx10"),
            {}};
    }
    std::vector<std::string> names;
    for (const auto& [name, type] : frameTypes) {
        names.push_back(name);
    }
    r.frameType = frameTypes.at(choice("--type", o["--type"], names));
    const bool ten = isTenBit(r.frameType);
    const int address = o.count("--address")
                            ? number("--address", o["--address"], ten ? 0 : 8, ten ? 1023 : 119)
                            : (ten ? 0 : 8);
    r.frame.addressBin = ten ? i2c::formatAddress10(address).bin : i2c::formatAddress7(address).bin;
    r.frame.firstDataBin =
        i2c::formatByte(o.count("--data") ? number("--data", o["--data"], 0, 255) : 0).bin;
    r.frame.secondDataBin =
        i2c::formatByte(o.count("--read-data") ? number("--read-data", o["--read-data"], 0, 255)
                                               : 0)
            .bin;
    r.frame.ackItem =
        o.count("--ack") && choice("--ack", o["--ack"], {"ACK", "NACK"}) == "ACK" ? 0 : 1;
    r.frame.ack2Item =
        o.count("--ack2") && choice("--ack2", o["--ack2"], {"ACK", "NACK"}) == "ACK" ? 0 : 1;
    const bool readFirst =
        o.count("--order") &&
        choice("--order", o["--order"], {"write-read", "read-write"}) == "read-write";
    r.frame.rw1Item = readFirst ? 0 : 1;
    r.frame.rw2Item = readFirst ? 1 : 0;
}

void packetRequest(ExportRequest& r, Options& o) {
    if (!o.count("--type")) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --type megadása szükséges: 0..5"), {}};
    }
    i2c::PacketSettings& p = r.packet;
    p.type = i2c::allPacketTypes[static_cast<std::size_t>(number("--type", o["--type"], 0, 5))];
    p.address7 = o.count("--address7") ? number("--address7", o["--address7"], 8, 119) : 8;
    p.address10 = o.count("--address10") ? number("--address10", o["--address10"], 0, 1023) : 0;
    p.address7Bin = i2c::formatAddress7(p.address7).bin;
    p.address10Bin = i2c::formatAddress10(p.address10).bin;
    const std::vector<int> send = o.count("--send")
                                      ? numberList("--send", o["--send"], 2, 2, 0, 255)
                                      : std::vector<int>{0, 0};
    const std::vector<int> receive = o.count("--receive")
                                         ? numberList("--receive", o["--receive"], 2, 2, 0, 255)
                                         : std::vector<int>{0, 0};
    for (std::size_t i = 0; i < 2; ++i) {
        p.send[i] = send[i];
        p.receive[i] = receive[i];
        p.sendBin[i] = i2c::formatByte(send[i]).bin;
        p.receiveBin[i] = i2c::formatByte(receive[i]).bin;
    }
}

void transactionRequest(ExportRequest& r, Options& o) {
    i2c::TransactionSettings& t = r.transaction;
    t.masterTenBit =
        o.count("--master-address-type") &&
        choice("--master-address-type", o["--master-address-type"], {"7", "10"}) == "10";
    t.slaveTenBit = o.count("--slave-address-type") &&
                    choice("--slave-address-type", o["--slave-address-type"], {"7", "10"}) == "10";
    const auto address = [&](const std::string& option, bool ten) {
        return o.count(option) ? number(option, o[option], ten ? 0 : 8, ten ? 1023 : 119)
                               : (ten ? 0 : 8);
    };
    const int master = address("--master-address", t.masterTenBit);
    const int slave = address("--slave-address", t.slaveTenBit);
    (t.masterTenBit ? t.masterAddress10 : t.masterAddress7) = master;
    (t.slaveTenBit ? t.slaveAddress10 : t.slaveAddress7) = slave;
    t.masterAddress7Bin = i2c::formatAddress7(t.masterAddress7).bin;
    t.masterAddress10Bin = i2c::formatAddress10(t.masterAddress10).bin;
    t.slaveAddress10Bin = i2c::formatAddress10(t.slaveAddress10).bin;
    if (o.count("--mode")) {
        const std::string mode = choice("--mode", o["--mode"], {"send", "receive", "both"});
        t.mode = mode == "send" ? i2c::TransactionMode::Send
                                : (mode == "receive" ? i2c::TransactionMode::Receive
                                                     : i2c::TransactionMode::Both);
    }
    t.readFirst = o.count("--order") &&
                  choice("--order", o["--order"], {"write-read", "read-write"}) == "read-write";
    const auto count = [&](const std::string& option, int fallback) {
        return o.count(option) ? number(option, o[option], 1, 4) : fallback;
    };
    t.masterLength = count("--master-length", 4);
    t.masterReadCount = count("--master-read", 4);
    t.slaveLength = count("--slave-length", 4);
    t.slaveNackCount = count("--slave-nack-count", 4);
    t.bitRate = o.count("--rate") ? number("--rate", o["--rate"], 10000, 3400000) : 100000;
    t.slaveNack = !o.count("--slave-nack") ||
                  choice("--slave-nack", o["--slave-nack"], {"on", "off"}) == "on";
    t.realTiming = o.count("--real-timing") > 0;
    bytes(t.masterData, t.masterDataBin, "--master-data", o);
    bytes(t.slaveData, t.slaveDataBin, "--slave-data", o);
}

void scenarioRequest(ExportRequest& r, Options& o) {
    if (!o.count("--kind")) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage",
                              "a --kind megadása szükséges: "
                              "stretch|arbitration|general-call|start-byte|hs-entry|bus-clear|pec|eeprom"),
            {}};
    }
    std::vector<std::string> keys;
    for (ScenarioKind k : i2c::buszesem::allScenarioKinds) {
        keys.emplace_back(i2c::buszesem::scenarioKey(k));
    }
    i2c::buszesem::ScenarioSettings& s = r.scenario;
    s.kind = *i2c::buszesem::scenarioFromKey(choice("--kind", o["--kind"], keys));
    for (const auto& [option, value] : o) {
        if (option != "--kind" && option != "--format" && option != "--output" &&
            option != "--lang" && !scenarioOptions.at(s.kind).count(option)) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "a(z) %1 nem beállítása ennek: --kind %2"),
                          {option, o["--kind"]}};
        }
    }
    const auto integer = [&](const std::string& option, int minimum, int maximum, int fallback) {
        return o.count(option) ? number(option, o[option], minimum, maximum) : fallback;
    };
    const auto decimal = [&](const std::string& option, double minimum, double maximum,
                             double fallback, const char* unit) {
        return o.count(option) ? decimalNumber(option, o[option], minimum, maximum, unit)
                               : fallback;
    };
    const auto list = [&](const std::string& option, const std::vector<int>& fallback) {
        return o.count(option) ? numberList(option, o[option], 1, 4, 0, 255) : fallback;
    };
    const bool hs = s.kind == ScenarioKind::HsEntry;
    s.address = integer("--address", 8, 119, s.address);
    s.address2 = integer("--address2", 8, 119, s.address2);
    s.data = list("--data", s.data);
    s.data2 = list("--data2", s.data2);
    s.rate = integer("--rate", 10000, hs ? 400000 : 1000000, hs ? 400000 : 100000);
    s.rate2 = integer("--rate2", 10000, 1000000, static_cast<int>(s.rate2));
    s.stretchUs = decimal("--stretch-us", 0, 10000, s.stretchUs, "µs");
    s.stretchAfter = integer("--stretch-after", 0, 4, s.stretchAfter);
    s.secondByte = integer("--second-byte", 0, 255, s.secondByte);
    s.masterCode = integer("--master-code", 0, 7, s.masterCode);
    s.hsRate = integer("--hs-rate", 100000, 3400000, static_cast<int>(s.hsRate));
    s.stuckBits = integer("--stuck-bits", 1, 9, s.stuckBits);
    s.wordAddress = integer("--word-address", 0, 255, s.wordAddress);
    s = i2c::buszesem::withScenarioPart(s);
    switch (i2c::buszesem::contradictionOf(s)) {
    case i2c::buszesem::Contradiction::StretchBeyondData:
        throw Invalid{
            QT_TRANSLATE_NOOP(
                "Usage", "a --stretch-after %1 nem létező adatbájtot jelöl: a --data %2 bájtot ad"),
            {std::to_string(s.stretchAfter), std::to_string(s.data.size())}};
    case i2c::buszesem::Contradiction::SameTransfers:
        throw Invalid{
            QT_TRANSLATE_NOOP(
                "Usage",
                "a két master a rövidebb átvitel végéig ugyanazt a címet és adatot küldi: "
                "az arbitráció nem dönthet; adjon meg más --address2 vagy --data2 értéket"),
            {}};
    case i2c::buszesem::Contradiction::HsRateNotAbove:
        throw Invalid{
            QT_TRANSLATE_NOOP(
                "Usage", "a --hs-rate %1 legyen nagyobb a --rate %2 értékénél: a Hs-mód gyorsabban "
                         "folytatja, mint a mesterkód"),
            {std::to_string(static_cast<long>(s.hsRate)),
             std::to_string(static_cast<long>(s.rate))}};
    case i2c::buszesem::Contradiction::None:
        break;
    }
}

} // namespace cli
