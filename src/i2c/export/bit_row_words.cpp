#include "i2c/export/bit_row_words.h"

#include <QCoreApplication>

namespace i2c::ui {

namespace {

class BitRowWords {
    Q_DECLARE_TR_FUNCTIONS(BitRowWords)

public:
    static QString numbered(const BitRow& row) {
        const bool write = row.direction == Direction::Write;
        switch (row.name) {
        // The table counts a byte's bits from 1; the element boxes name them A6…A0 and D7…D0:
        // both are shown, so that a reader finds the same bit in each.
        case RowName::AddressBit:
            return (write ? tr("cím (W) %1. bit (A%2)") : tr("cím (R) %1. bit (A%2)")).arg(row.number).arg(row.number - 1);
        case RowName::DataBit:
            return (write ? tr("adat (W) %1. bit (D%2)") : tr("adat (R) %1. bit (D%2)")).arg(row.number).arg(row.number - 1);
        case RowName::StartByteBit:
            return tr("START bájt %1. bit").arg(row.number);
        case RowName::MasterCodeBit:
            return tr("mesterkód %1. bit").arg(row.number);
        case RowName::PecBit:
            return tr("PEC %1. bit").arg(row.number);
        default:
            return {};
        }
    }

    static QString named(RowName name) {
        switch (name) {
        case RowName::Start:
            return tr("start feltétel");
        case RowName::RepeatedStart:
            return tr("ismételt start");
        case RowName::Stop:
            return tr("stop feltétel");
        case RowName::FixedBit:
            return tr("fix bit");
        case RowName::ReadWrite:
            // Kept out of tr(), so it reads the same in every language.
            return QStringLiteral("R/W");
        case RowName::Ack:
            return tr("nyugtázó bit");
        case RowName::SclPulse:
            return tr("SCL impulzus");
        default:
            return {};
        }
    }

    static QString heading(Column column) {
        switch (column) {
        case Column::Number:
            return tr("Nr.");
        case Column::Time:
            return tr("Idő (µs)");
        case Column::Sender:
            return tr("Küldő");
        case Column::Type:
            return tr("Típus");
        case Column::Value:
            return tr("Ért.");
        }
        return {};
    }

    // "%1 = %2" and "%1: %2" read the same in both languages; marked all the same, so that a
    // language that puts them otherwise can.
    static QString valued(const QString& name, const QString& value) { return tr("%1 = %2").arg(name, value); }
    // Both arguments are filled in one pass, so a "%2" inside the name would not be taken for a
    // placeholder.
    static QString said(const QString& name, const QString& value) { return tr("%1: %2").arg(name, value); }
};

} // namespace

QString bitRowText(const BitRow& row) {
    const QString numbered = BitRowWords::numbered(row);
    return numbered.isEmpty() ? BitRowWords::named(row.name) : numbered;
}

std::string bitRowCell(const BitRow& row) { return bitRowText(row).toStdString(); }

QString columnHeading(Column column) { return BitRowWords::heading(column); }

QStringList columnHeadings(std::initializer_list<Column> columns) {
    QStringList out;
    for (const Column c : columns) {
        out << columnHeading(c);
    }
    return out;
}

QString markText(const BitRow& row) {
    const QString name = bitRowText(row);
    const QString value = QString::fromStdString(row.value);
    // An empty value or "ok" would add nothing to the name, so a stop reads just "stop feltétel".
    if (value.isEmpty() || value == QLatin1String("ok")) {
        return name;
    }
    // "0/ACK", "1/R": the word after the slash says it.
    const qsizetype slash = value.indexOf(QLatin1Char('/'));
    // "0/ACK" has its slash at 1, so the text from 2 on gives "nyugtázó bit: ACK"; a plain "1"
    // gives "cím (W) 7. bit = 1".
    return slash >= 0 ? BitRowWords::said(name, value.mid(slash + 1)) : BitRowWords::valued(name, value);
}

} // namespace i2c::ui
