#include "i2c_advetszim/transaction.h"

#include "i2c/devices/simulated_part.h"

#include "i2c/value_format.h"

#include <algorithm>

namespace i2c {

namespace {

// Rates outside this range are pulled to its nearer end, which also keeps the division for the bit
// time away from zero.
constexpr int minimumRate = 10000;
constexpr int maximumRate = 3400000;

// Bits past the end read as 0, so a short BIN text yields a full byte instead of an invalid
// access.
bool bitAt(const std::vector<bool>& bits, std::size_t i) { return i < bits.size() && bits[i]; }

// The values index tabShown, so their order is part of the result's meaning.
enum Tab { WriteAddressTab, WriteDataTab, RepeatedStartTab, ReadAddressTab, ReadDataTab };

class Engine {
public:
    explicit Engine(const TransactionSettings& s) : s_(s) {
        if (s.slavePart) {
            part_.emplace(*s.slavePart);
        }
        // T is half a bit period: a bit cell of 2T (SCL low for T, high for T) lasts 1 / rate.
        r_.bitRate = std::clamp(s.bitRate, minimumRate, maximumRate);
        r_.bitTime = 500000.0 / r_.bitRate;
        r_.readFirstTabOrder =
            s.mode == TransactionMode::Both && !s.masterTenBit && s.readFirst;
    }

    Transaction run() {
        if (s_.masterTenBit) {
            tenBitProcedure();
        } else {
            sevenBitProcedure();
        }
        if (part_) {
            partSays(part_->finish());
            r_.partState = part_->state();
        }
        return std::move(r_);
    }

private:
    bool sends() const { return s_.mode != TransactionMode::Receive; }
    bool receives() const { return s_.mode != TransactionMode::Send; }

    void emit(TransactionStep step) { r_.steps.push_back(std::move(step)); }
    void emit(StepKind kind, Direction direction = Direction::Write) {
        TransactionStep step;
        step.kind = kind;
        step.direction = direction;
        emit(std::move(step));
    }
    // Closes each group with a break; lines passed in one call stay together as a block of the
    // memo.
    void memo(std::initializer_list<TransactionLine> lines) {
        for (const TransactionLine& line : lines) {
            r_.memo.push_back(line);
        }
        r_.memo.push_back({TransactionSay::Break});
    }
    void show(Tab tab) { r_.tabShown[tab] = true; }

    // Runs three slots: one direction in slot 0, the repeated START in slot 1, the other direction
    // in slot 2. With readFirst the read takes slot 0 and the write slot 2. A mode with a single
    // direction leaves the other slots empty. What writePart returns isn't used here, so in Both
    // mode the second part follows even after a refused address.
    void sevenBitProcedure() {
        emit(StepKind::Start);
        const int writePhase = s_.readFirst ? 2 : 0;
        const int readPhase = s_.readFirst ? 0 : 2;
        for (int phase = 0; phase < 3; ++phase) {
            if (sends() && phase == writePhase) {
                writePart();
            }
            if (s_.mode == TransactionMode::Both && phase == 1) {
                emit(StepKind::RepeatedStart);
                show(RepeatedStartTab);
            }
            if (receives() && phase == readPhase) {
                readPart();
            }
        }
        emit(StepKind::Stop);
    }

    // A Master that reads from a 10-bit Slave first addresses it with W (both address bytes),
    // then turns the direction with a repeated start and the header byte with R; so "vétel"
    // sends the write-addressed frame without data, as "adás és vétel" does with data.
    void tenBitProcedure() {
        emit(StepKind::Start);
        // A receiving Master passes false and sends only the address bytes. If either byte is
        // refused, the read part is skipped and STOP follows at once.
        const bool acknowledged = writePart(sends());
        if (receives() && acknowledged) {
            emit(StepKind::RepeatedStart);
            show(RepeatedStartTab);
            readPart();
        }
        emit(StepKind::Stop);
    }

    // Lists the address bits in bus order, highest first, each with its value, whether it is fixed
    // by the format, and its number. For the 10-bit address 2A5h (10 1010 0101) the header is the
    // fixed 11110 followed by bits 10 and 9, here 1 and 0, and the low byte is 10100101, numbered
    // 8 to 1.
    TransactionStep addressStep(Direction direction, AddressByte which) const {
        TransactionStep step;
        step.kind = StepKind::AddressBits;
        step.direction = direction;
        step.addressByte = which;
        if (which == AddressByte::Seven) {
            const std::vector<bool> bits = bitsOf(s_.masterAddress7Bin);
            for (std::size_t i = 0; i < 7; ++i) {
                step.addressBits.push_back({bitAt(bits, i), false, static_cast<int>(7 - i)});
            }
        } else {
            const std::vector<bool> bits = bitsOf(s_.masterAddress10Bin);
            if (which == AddressByte::TenBitHeader) {
                for (bool fixed : {true, true, true, true, false}) {
                    step.addressBits.push_back({fixed, true, 0});
                }
                step.addressBits.push_back({bitAt(bits, 0), false, 10});
                step.addressBits.push_back({bitAt(bits, 1), false, 9});
            } else {
                for (std::size_t i = 0; i < 8; ++i) {
                    // The first two bits of the text went out in the header, so the low byte
                    // starts at index 2.
                    step.addressBits.push_back({bitAt(bits, i + 2), false, static_cast<int>(8 - i)});
                }
            }
        }
        return step;
    }

    // Only the acknowledge of the low address byte is marked TenBitLow; the others carry Seven,
    // that of the 10-bit header included.
    void addressAck(bool acknowledged, bool secondByte = false) {
        TransactionStep step;
        step.kind = StepKind::AddressAck;
        step.acknowledged = acknowledged;
        step.addressByte = secondByte ? AddressByte::TenBitLow : AddressByte::Seven;
        emit(std::move(step));
    }

    bool slave7Matches() const {
        if (part_) {
            const devices::PartState st = part_->state();
            const std::vector<int> own = st.chosen.part.answers(st.chosen.address);
            return std::find(own.begin(), own.end(), s_.masterAddress7) != own.end();
        }
        return !s_.slaveTenBit && s_.masterAddress7 == s_.slaveAddress7;
    }
    // A described part has a 7-bit address: no 10-bit one is its.
    bool slave10Matches() const { return !part_ && s_.slaveTenBit && s_.masterAddress10 == s_.slaveAddress10; }
    bool slaveTopBitsMatch() const {
        if (part_) {
            return false;
        }
        const std::vector<bool> m = bitsOf(s_.masterAddress10Bin);
        const std::vector<bool> sl = bitsOf(s_.slaveAddress10Bin);
        return s_.slaveTenBit && bitAt(m, 0) == bitAt(sl, 0) && bitAt(m, 1) == bitAt(sl, 1);
    }

    // Records the outcome in the tab, the memo and the verdict, but emits no step; the caller adds
    // the acknowledge itself. ok is only ever cleared here, so a later success can't hide an
    // earlier refusal.
    void addressDecision(AddressTabValues& tab, bool acknowledged, TransactionSay success,
                         TransactionSay failure) {
        tab.ackText = acknowledged ? "0/ACK" : "1/NACK";
        memo({{acknowledged ? success : failure}});
        if (!acknowledged) {
            r_.ok = false;
        }
    }

    // Fills the optional before the caller takes a reference to its content, so this must come
    // first in a part. The 0/ACK is a starting value that addressDecision overwrites.
    void beginAddress(std::optional<AddressTabValues>& tab, Tab which) {
        emit(StepKind::ByteClock);
        tab = AddressTabValues{s_.masterTenBit,
                               s_.masterTenBit ? s_.masterAddress10 : s_.masterAddress7, "0/ACK"};
        show(which);
    }

    // Returns whether the (last) address byte was acknowledged.
    bool writePart(bool withData = true) {
        beginAddress(r_.writeAddress, WriteAddressTab);
        AddressTabValues& tab = *r_.writeAddress;
        bool acknowledged = false;
        if (!s_.masterTenBit) {
            emit(addressStep(Direction::Write, AddressByte::Seven));
            emit(StepKind::RwBit, Direction::Write);
            acknowledged = slave7Matches();
            addressDecision(tab, acknowledged,
                            TransactionSay::WriteAddressAcked,
                            TransactionSay::WriteAddressRefused);
        } else {
            emit(addressStep(Direction::Write, AddressByte::TenBitHeader));
            emit(StepKind::RwBit, Direction::Write);
            acknowledged = slaveTopBitsMatch();
            addressDecision(tab, acknowledged,
                            TransactionSay::TenBitFirstByteAcked,
                            TransactionSay::TenBitFirstByteRefused);
            // No Slave has answered the header, so the low byte isn't sent and the frame ends with
            // this NACK.
            if (!acknowledged) {
                addressAck(false);
                return false;
            }
            addressAck(true);
            emit(StepKind::ByteClock);
            emit(addressStep(Direction::Write, AddressByte::TenBitLow));
            acknowledged = slave10Matches();
            // Reuses the same tab, so its acknowledge text ends up as that of the low byte, while
            // the memo keeps a line for each of the two bytes.
            addressDecision(tab, acknowledged,
                            TransactionSay::WriteAddressAcked,
                            TransactionSay::WriteAddressRefused);
        }
        addressAck(acknowledged, s_.masterTenBit);
        if (acknowledged && withData) {
            writeData();
        }
        return acknowledged;
    }

    // The last transfer of the run ends with the STOP; the first of two with the repeated START.
    bool lastTransfer(Direction d) const {
        if (s_.mode != TransactionMode::Both) {
            return true;
        }
        return s_.readFirst ? d == Direction::Write : d == Direction::Read;
    }

    devices::BusTransfer partRequest(Direction d, std::vector<int> bytes) const {
        devices::BusTransfer t;
        t.start = static_cast<bus::Tick>(r_.steps.size()) * bus::ticksPerUs;
        t.end = t.start + bus::ticksPerUs;
        t.address = s_.masterAddress7;
        t.rw = d;
        t.addressed = true;
        t.bytes = std::move(bytes);
        t.stopped = lastTransfer(d);
        return t;
    }

    void partSays(const std::vector<devices::Operation>& ops) {
        for (const devices::Operation& op : ops) {
            r_.memo.push_back({TransactionSay::PartOperation, {}, op});
        }
        if (!ops.empty()) {
            r_.memo.push_back({TransactionSay::Break});
        }
    }

    // The Master's k-th data byte, its bits and the Slave's acknowledge, on the chart, in the
    // table and on the data tab.
    void writtenByte(int k, bool acknowledged, DataTabValues& tab) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        emit(StepKind::ByteClock);
        tab.values.push_back(s_.masterData[i]);
        show(WriteDataTab);
        TransactionStep bits;
        bits.kind = StepKind::DataBits;
        bits.direction = Direction::Write;
        bits.byteNumber = k;
        bits.dataBits = bitsOf(s_.masterDataBin[i]);
        emit(std::move(bits));
        dataAck(Direction::Write, k, acknowledged);
        tab.ackTexts.push_back(acknowledged ? "0/ACK" : "1/NACK");
    }

    // The part takes every byte the Master sends (it acknowledges all; a read-only area says so
    // in its operation).
    void partWriteData() {
        const int length = s_.masterLength;
        std::vector<int> bytes(s_.masterData.begin(), s_.masterData.begin() + length);
        DataTabValues tab;
        if (length > 0) {
            tab.length = length;
            r_.counts.mk = r_.counts.sv = r_.counts.msvalos = length;
        }
        memo({{TransactionSay::SlaveReceived, {length}}});
        for (int k = 1; k <= length; ++k) {
            writtenByte(k, true, tab);
        }
        r_.writeData = tab;
        partSays(part_->transfer(partRequest(Direction::Write, bytes)).operations);
    }

    // The part answers as many bytes as the Master reads, from its counter or pointer.
    void partReadData() {
        const int count = s_.masterReadCount;
        const devices::SimulatedPart::Answer answer = part_->transfer(partRequest(Direction::Read, {}), static_cast<std::size_t>(count));
        const std::vector<int>& bytes = answer.transfer.bytes;
        DataTabValues tab;
        if (count > 0) {
            tab.length = count;
            r_.counts.smvalos = r_.counts.sk = r_.counts.mv = count;
        }
        memo({{TransactionSay::MasterReceived, {count}}});
        for (int k = 1; k <= count; ++k) {
            const int value = bytes[static_cast<std::size_t>(k - 1)];
            emit(StepKind::ByteClock);
            TransactionStep bits;
            bits.kind = StepKind::DataBits;
            bits.direction = Direction::Read;
            bits.byteNumber = k;
            for (int b = 7; b >= 0; --b) {
                bits.dataBits.push_back(((value >> b) & 1) != 0);
            }
            tab.values.push_back(value);
            show(ReadDataTab);
            emit(std::move(bits));
            dataAck(Direction::Read, k, k != count);
            tab.ackTexts.push_back(k == count ? "1/NACK" : "0/ACK");
        }
        r_.readData = tab;
        partSays(answer.operations);
    }

    void writeData() {
        if (part_) {
            partWriteData();
            return;
        }
        const int masterLength = s_.masterLength;
        const int nackCount = s_.slaveNackCount;
        int writeCount = masterLength;
        bool slaveEndsWithNack = false;
        if (s_.slaveNack && writeCount >= nackCount) {
            writeCount = nackCount;
            slaveEndsWithNack = true;
        }
        const int writeTarget = nackCount != writeCount ? nackCount : masterLength;
        DataTabValues tab;
        if (writeCount > 0) {
            tab.length = writeCount;
            r_.counts.mk = masterLength;
            r_.counts.msvalos = writeCount;
            r_.counts.sv = s_.slaveNack ? nackCount : masterLength;
            r_.counts.mksv = s_.slaveNack ? writeCount - writeTarget : 0;
        }
        memo({{TransactionSay::SlaveReceived, {writeCount}}});
        const TransactionLine quantities{TransactionSay::Quantities, {writeCount, writeTarget}};
        if (s_.slaveNack && nackCount < masterLength) {
            memo({{TransactionSay::SlaveCutTheWrite}, quantities});
        } else if (s_.slaveNack && masterLength < nackCount) {
            memo({{TransactionSay::MasterSentLess}, quantities});
        }
        for (int k = 1; k <= writeCount; ++k) {
            writtenByte(k, !(k == writeCount && slaveEndsWithNack), tab);
        }
        r_.writeData = tab;
    }

    void readPart() {
        beginAddress(r_.readAddress, ReadAddressTab);
        AddressTabValues& tab = *r_.readAddress;
        emit(addressStep(Direction::Read,
                         s_.masterTenBit ? AddressByte::TenBitHeader : AddressByte::Seven));
        emit(StepKind::RwBit, Direction::Read);
        // In the 10-bit case the whole address counts although only the header is repeated: the
        // Slave was selected by both bytes before the repeated START.
        const bool acknowledged = s_.masterTenBit ? slave10Matches() : slave7Matches();
        addressDecision(tab, acknowledged, TransactionSay::ReadAddressAcked, TransactionSay::ReadAddressRefused);
        addressAck(acknowledged);
        if (acknowledged) {
            readData();
        }
    }

    void readData() {
        if (part_) {
            partReadData();
            return;
        }
        const int readCount = s_.masterReadCount;
        const int slaveLength = s_.slaveLength;
        const int readTarget = slaveLength != readCount ? slaveLength : readCount;
        DataTabValues tab;
        if (readCount > 0) {
            tab.length = readCount;
            r_.counts.smvalos = readCount;
            r_.counts.sk = slaveLength;
            r_.counts.mv = readCount;
            r_.counts.skmv = readCount - readTarget;
        }
        memo({{TransactionSay::MasterReceived, {readCount}}});
        const TransactionLine quantities{TransactionSay::Quantities, {readCount, readTarget}};
        if (readCount < slaveLength) {
            memo({{TransactionSay::MasterCutTheRead}, quantities});
            r_.ok = false;
        } else if (slaveLength < readCount) {
            memo({{TransactionSay::MasterReadMore}, quantities});
            r_.ok = false;
        }
        for (int k = 1; k <= readCount; ++k) {
            const std::size_t i = static_cast<std::size_t>(k - 1);
            emit(StepKind::ByteClock);
            TransactionStep bits;
            bits.kind = StepKind::DataBits;
            bits.direction = Direction::Read;
            bits.byteNumber = k;
            if (k > slaveLength) {
                bits.dataBits = std::vector<bool>(8, true);
                bits.busIdle = true;
                tab.values.push_back(255);
            } else {
                bits.dataBits = bitsOf(s_.slaveDataBin[i]);
                tab.values.push_back(s_.slaveData[i]);
            }
            show(ReadDataTab);
            emit(std::move(bits));
            const bool nack = k == readCount;
            dataAck(Direction::Read, k, !nack);
            tab.ackTexts.push_back(nack ? "1/NACK" : "0/ACK");
        }
        r_.readData = tab;
    }

    void dataAck(Direction direction, int k, bool ack) {
        TransactionStep step;
        step.kind = StepKind::DataAck;
        step.direction = direction;
        step.byteNumber = k;
        step.acknowledged = ack;
        emit(std::move(step));
    }

    const TransactionSettings& s_;
    Transaction r_;
    std::optional<devices::SimulatedPart> part_;
};

} // namespace

Transaction runTransaction(const TransactionSettings& settings) { return Engine(settings).run(); }

} // namespace i2c
