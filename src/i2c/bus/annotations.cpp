#include "i2c/bus/annotations.h"

#include "i2c/bus/reserved_address.h"

#include <optional>

namespace i2c::bus {

namespace {

bool isBit(RowName name) {
    switch (name) {
    case RowName::FixedBit:
    case RowName::AddressBit:
    case RowName::DataBit:
    case RowName::ReadWrite:
    case RowName::StartByteBit:
    case RowName::MasterCodeBit:
    case RowName::PecBit:
        return true;
    default:
        return false;
    }
}

// The bits of one byte on the bus as its rows show them, most significant first.
struct ByteRows {
    std::vector<const ChartMark*> marks;

    bool has(RowName name) const {
        for (const ChartMark* m : marks) {
            if (m->row.name == name) {
                return true;
            }
        }
        return false;
    }
    int value() const {
        int v = 0;
        for (const ChartMark* m : marks) {
            v = (v << 1) | (m->row.value.starts_with('1') ? 1 : 0);
        }
        return v;
    }
    Direction direction() const {
        for (const ChartMark* m : marks) {
            if (m->row.name == RowName::ReadWrite) {
                return m->row.direction;
            }
        }
        return Direction::Write;
    }
};

class Annotator {
public:
    explicit Annotator(AnnotationOptions options) : options_(options) {}

    void add(const ChartMark& m) {
        switch (m.row.name) {
        case RowName::Start:
        case RowName::RepeatedStart:
        case RowName::Stop:
            condition(m);
            return;
        case RowName::Ack:
            acknowledge(m);
            return;
        default:
            if (isBit(m.row.name)) {
                byte_.marks.push_back(&m);
            } else {
                byte_ = {}; // a clock pulse of a bus clear belongs to no byte
            }
        }
    }
    std::vector<Annotation> take() { return std::move(out_); }

private:
    void emit(double from, double to, AnnotationKind what, int value, ElementKind kind,
              Direction rw = Direction::Write, bool tenBit = false) {
        out_.push_back({from, to, what, value, rw, tenBit, kind});
    }

    void condition(const ChartMark& m) {
        if (m.row.name == RowName::Stop && options_.pecBeforeStop && lastData_) {
            out_[*lastData_].what = AnnotationKind::Pec;
        }
        const AnnotationKind what = m.row.name == RowName::Start ? AnnotationKind::Start
                                    : m.row.name == RowName::RepeatedStart
                                        ? AnnotationKind::RepeatedStart
                                        : AnnotationKind::Stop;
        emit(m.from, m.to, what, 0, m.kind);
        byte_ = {};
        lastData_.reset();
        firstByte_ = true;
        if (what == AnnotationKind::Stop) {
            tenBitAddress_.reset();
        }
    }

    void acknowledge(const ChartMark& m) {
        const bool whole = byte_.marks.size() == 8;
        if (whole) {
            annotateByte();
        }
        byte_ = {};
        emit(m.from, m.to,
             m.row.value.starts_with('1') ? AnnotationKind::Nack : AnnotationKind::Ack, 0, m.kind);
    }

    void annotateByte() {
        const double from = byte_.marks.front()->from;
        const double to = byte_.marks.back()->to;
        const ElementKind kind = byte_.marks.front()->kind;
        const int value = byte_.value();
        const bool first = firstByte_;
        const bool afterHeader = headerWritten_;
        firstByte_ = false;
        headerWritten_ = false;
        if (byte_.has(RowName::PecBit)) {
            emit(from, to, AnnotationKind::Pec, value, kind);
        } else if (byte_.has(RowName::StartByteBit) || (first && isStartByte(value))) {
            emit(from, to, AnnotationKind::StartByte, value, kind);
        } else if (byte_.has(RowName::MasterCodeBit) || (first && isMasterCode(value))) {
            emit(from, to, AnnotationKind::MasterCode, value, kind);
        } else if (byte_.has(RowName::FixedBit) ||
                   (byte_.has(RowName::ReadWrite) && isTenBitHeader(value))) {
            // 1111 0xx is never a 7-bit address: it begins a 10-bit one.
            tenBitHeader(from, to, kind, value);
        } else if (byte_.has(RowName::ReadWrite)) {
            emit(from, to, AnnotationKind::Address, value >> 1, kind, byte_.direction());
            out_.back().busByte = options_.addressByte;
        } else if (byte_.has(RowName::AddressBit) && afterHeader) {
            tenBitAddress_ = ((headerBits_ << 8) | value) & 0x3FF;
            emit(from, to, AnnotationKind::Address, *tenBitAddress_, kind, Direction::Write, true);
        } else if (byte_.has(RowName::DataBit)) {
            lastData_ = out_.size();
            emit(from, to, AnnotationKind::Data, value, kind, byte_.marks.front()->row.direction);
        }
    }

    // 11110xx R after a repeated START reads from the 10-bit address written before it.
    void tenBitHeader(double from, double to, ElementKind kind, int value) {
        const int bits = (value >> 1) & 0x3;
        const Direction rw = byte_.direction();
        if (rw == Direction::Read && tenBitAddress_ && (*tenBitAddress_ >> 8) == bits) {
            emit(from, to, AnnotationKind::Address, *tenBitAddress_, kind, rw, true);
            return;
        }
        emit(from, to, AnnotationKind::TenBitHeader, bits, kind, rw);
        headerBits_ = bits;
        headerWritten_ = rw == Direction::Write;
    }

    AnnotationOptions options_;
    ByteRows byte_;
    bool firstByte_ = false;
    bool headerWritten_ = false;
    int headerBits_ = 0;
    std::optional<int> tenBitAddress_;
    std::optional<std::size_t> lastData_;
    std::vector<Annotation> out_;
};

} // namespace

std::vector<Annotation> annotationsOf(const std::vector<ChartMark>& marks,
                                      AnnotationOptions options) {
    Annotator a(options);
    for (const ChartMark& m : marks) {
        a.add(m);
    }
    return a.take();
}

} // namespace i2c::bus
