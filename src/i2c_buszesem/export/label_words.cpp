#include "i2c_buszesem/export/label_words.h"

#include "i2c/export/timing_words.h"
#include "i2c_buszesem/export/scenario_words.h"

#include <QCoreApplication>

namespace i2c::buszesem {

namespace {

class ScenarioLabelWords {
    Q_DECLARE_TR_FUNCTIONS(ScenarioLabelWords)
};

QString hexBytes(const std::vector<int>& bytes) { return QString::fromStdString(hexBytesText(bytes)); }

} // namespace

ExportLabel scenarioLabel(const ScenarioSettings& s) {
    QString settings = ScenarioLabelWords::tr("cím: %1, adat: %2, %3").arg(hexBytes({s.address}), hexBytes(s.data), ui::rateText(s.rate));
    switch (s.kind) {
    case ScenarioKind::Stretch:
        // 0 is the address byte; the data bytes count from 1.
        settings += ScenarioLabelWords::tr(", nyújtás: %1 µs %2 után")
                        .arg(static_cast<long long>(s.stretchUs))
                        .arg(stretchedByteName(s.stretchAfter));
        break;
    case ScenarioKind::Arbitration:
        settings += ScenarioLabelWords::tr("; M2 cím: %1, adat: %2, %3").arg(hexBytes({s.address2}), hexBytes(s.data2), ui::rateText(s.rate2));
        break;
    case ScenarioKind::GeneralCall:
        settings = ScenarioLabelWords::tr("második bájt: %1, %2").arg(hexBytes({s.secondByte}), ui::rateText(s.rate));
        break;
    case ScenarioKind::HsEntry:
        settings += ScenarioLabelWords::tr(", mesterkód: %1, Hs: %2").arg(hexBytes({0x08 | (s.masterCode & 7)}), ui::rateText(s.hsRate));
        break;
    case ScenarioKind::BusClear:
        settings = ScenarioLabelWords::tr("beragadt bitek: %1, %2").arg(s.stuckBits).arg(ui::rateText(s.rate));
        break;
    case ScenarioKind::Eeprom:
        settings += ScenarioLabelWords::tr(", %1, szócím: %2")
                        .arg(QString::fromStdString(s.part ? s.part->name : std::string()), hexBytes({s.wordAddress}));
        break;
    case ScenarioKind::StartByte:
    case ScenarioKind::Pec:
        break;
    }
    return {ScenarioLabelWords::tr("Busz események: %1").arg(scenarioName(s.kind)).toStdString(), settings.toStdString(),
            "busz-" + std::string(scenarioKey(s.kind)) + "-" + rateStem(s.rate)};
}

} // namespace i2c::buszesem
