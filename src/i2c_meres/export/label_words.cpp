#include "i2c_meres/export/label_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::meres {

namespace {

class RecordingLabelWords {
    Q_DECLARE_TR_FUNCTIONS(RecordingLabelWords)

public:
    static QString format(capture::RecordingFormat f) {
        switch (f) {
        case capture::RecordingFormat::Vcd:
            return QStringLiteral("VCD");
        case capture::RecordingFormat::Sr:
            return tr("sigrok munkamenet");
        case capture::RecordingFormat::Csv:
            return QStringLiteral("CSV");
        case capture::RecordingFormat::BinaryExport:
            return tr("bináris export");
        }
        return {};
    }
};

} // namespace

ExportLabel recordingLabel(const std::string& fileName, const CaptureAnalysis& a) {
    const QString mode = a.modeGuessed ? RecordingLabelWords::tr("%1 (a sebességből)").arg(ui::modeName(a.mode)) : ui::modeName(a.mode);
    // Channel and file names pass as the recording has them.
    QString settings = RecordingLabelWords::tr("%1, SCL: %2, SDA: %3, %4")
                           .arg(RecordingLabelWords::format(a.recording.format), QString::fromStdString(a.recording.sclName),
                                QString::fromStdString(a.recording.sdaName), mode);
    if (a.bitRate) {
        settings += RecordingLabelWords::tr(", mért: %1").arg(ui::rateText(*a.bitRate));
    }
    const auto transfers = static_cast<long long>(a.transfers.size());
    settings += ui::groupedCount(RecordingLabelWords::tr(", %n átvitel", nullptr, ui::pluralCount(transfers)), transfers);
    return {RecordingLabelWords::tr("Mérés: %1").arg(QString::fromStdString(fileName)).toStdString(), settings.toStdString(),
            "meres-" + stemOf(fileName)};
}

} // namespace i2c::meres
