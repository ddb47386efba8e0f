#include "i2c/export/annotation_words.h"
#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::ui {

namespace {

class AnnotationWords {
    Q_DECLARE_TR_FUNCTIONS(AnnotationWords)

public:
    static QString tenBitAddress(const QString& rw) { return tr("10 bites cím %1").arg(rw); }
    static QString tenBitShort(const QString& rw) { return tr("10b %1").arg(rw); }
    static QString startByte() { return tr("START bájt"); }
    static QString startByteShort() { return tr("SB"); }
    static QString masterCode(const QString& code) { return tr("mesterkód %1").arg(code); }
    static QString masterCodeShort() { return tr("MK"); }
    static QString reserved(bus::ReservedAddress r);
};

QString AnnotationWords::reserved(bus::ReservedAddress r) {
    switch (r) {
    case bus::ReservedAddress::GeneralCall:
        return tr("általános hívás (general call)");
    case bus::ReservedAddress::StartByte:
        return startByte();
    case bus::ReservedAddress::Cbus:
        return tr("CBUS-cím");
    case bus::ReservedAddress::OtherBusFormat:
        return tr("más buszformátumnak fenntartva");
    case bus::ReservedAddress::Future:
        return tr("későbbi célra fenntartva");
    case bus::ReservedAddress::MasterCode:
        return tr("Hs mesterkód");
    case bus::ReservedAddress::DeviceId:
        return tr("eszközazonosító (device ID)");
    case bus::ReservedAddress::TenBitHeader:
        return tr("10 bites cím fejléce");
    }
    return {};
}

QString rwText(Direction rw) {
    return rw == Direction::Write ? QStringLiteral("W") : QStringLiteral("R");
}

} // namespace

QString reservedAddressText(bus::ReservedAddress reserved) {
    return AnnotationWords::tr("foglalt cím: %1").arg(AnnotationWords::reserved(reserved));
}

QString annotationText(const bus::Annotation& a, AnnotationLength length) {
    const bool whole = length == AnnotationLength::Whole;
    using bus::AnnotationKind;
    switch (a.what) {
    case AnnotationKind::Start:
        return QStringLiteral("S");
    case AnnotationKind::RepeatedStart:
        return QStringLiteral("Sr");
    case AnnotationKind::Stop:
        return QStringLiteral("P");
    case AnnotationKind::Address: {
        if (a.busByte && !a.tenBit) { // "A1h (R)": the byte on the bus, its R/W bit named
            const QString byte = hexText((a.value << 1) | (a.rw == Direction::Read ? 1 : 0), 2);
            return whole ? QStringLiteral("%1 (%2)").arg(byte, rwText(a.rw)) : byte;
        }
        const QString address = hexText(a.value, a.tenBit ? 3 : 2);
        return whole ? address + QLatin1Char(' ') + rwText(a.rw) : address;
    }
    case AnnotationKind::TenBitHeader:
        return whole ? AnnotationWords::tenBitAddress(rwText(a.rw))
                     : AnnotationWords::tenBitShort(rwText(a.rw));
    case AnnotationKind::Data:
        return whole ? hexText(a.value, 2) : hexText(a.value, 2).chopped(1);
    case AnnotationKind::Ack:
        return whole ? QStringLiteral("ACK") : QStringLiteral("A");
    case AnnotationKind::Nack:
        return whole ? QStringLiteral("NACK") : QStringLiteral("N");
    case AnnotationKind::StartByte:
        return whole ? AnnotationWords::startByte() : AnnotationWords::startByteShort();
    case AnnotationKind::MasterCode:
        return whole ? AnnotationWords::masterCode(hexText(a.value, 2))
                     : AnnotationWords::masterCodeShort();
    case AnnotationKind::Pec:
        return whole ? QStringLiteral("PEC ") + hexText(a.value, 2) : hexText(a.value, 2);
    }
    return {};
}

} // namespace i2c::ui
