/*
 * Builds an export label from a scenario's settings: a title with the scenario's caption, a
 * Hungarian summary of the settings that matter to its kind, and a stem joined from its key and
 * rate.
 */
#include "i2c_buszesem/export_labels.h"

namespace i2c::buszesem {

ExportLabel scenarioLabel(const ScenarioSettings& s) {
    std::string settings = "cím: " + hexBytesText({s.address}) + ", adat: " + hexBytesText(s.data) + ", " +
                           bitRateText(s.rate);
    switch (s.kind) {
    case ScenarioKind::Stretch:
        // 0 is the address byte; the data bytes count from 1, with the article their number takes.
        settings += ", nyújtás: " + std::to_string(static_cast<long long>(s.stretchUs)) + " µs " +
                    (s.stretchAfter == 0 ? std::string("a címbájt után")
                                         : std::string(s.stretchAfter == 1 || s.stretchAfter == 5 ? "az " : "a ") +
                                               std::to_string(s.stretchAfter) + ". adatbájt után");
        break;
    case ScenarioKind::Arbitration:
        settings += "; M2 cím: " + hexBytesText({s.address2}) + ", adat: " + hexBytesText(s.data2) + ", " +
                    bitRateText(s.rate2);
        break;
    case ScenarioKind::GeneralCall:
        // Assigned rather than appended: a general call sends no address and data of its own, so
        // the common summary is replaced. The stuck-bus case does the same.
        settings = "második bájt: " + hexBytesText({s.secondByte}) + ", " + bitRateText(s.rate);
        break;
    case ScenarioKind::HsEntry:
        // Masked as in the run itself, so the label shows the byte really sent: masterCode 1 gives
        // 09h, and 9 gives 09h too.
        settings += ", mesterkód: " + hexBytesText({0x08 | (s.masterCode & 7)}) + ", Hs: " + bitRateText(s.hsRate);
        break;
    case ScenarioKind::BusClear:
        settings = "beragadt bitek: " + std::to_string(s.stuckBits) + ", " + bitRateText(s.rate);
        break;
    // These two add no setting of their own, so the common summary stands.
    case ScenarioKind::StartByte:
    case ScenarioKind::Pec:
        break;
    }
    return {"Busz események: " + std::string(scenarioCaption(s.kind)), settings,
            "busz-" + std::string(scenarioKey(s.kind)) + "-" + rateStem(s.rate)};
}

} // namespace i2c::buszesem
