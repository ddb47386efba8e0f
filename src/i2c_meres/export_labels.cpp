/*
 * Builds a recording's export label from plain std::string pieces with fixed Hungarian wording, so
 * its text does not follow the interface's language.
 */
#include "i2c_meres/export_labels.h"

#include "i2c/bus/speed_mode.h"

namespace i2c::meres {

ExportLabel recordingLabel(const std::string& fileName, const CaptureAnalysis& a) {
    // The wrapping std::string makes the + that follows join text, as two character pointers
    // cannot be added. A format other than Vcd and Sr reads as CSV.
    std::string settings = std::string(a.recording.format == capture::RecordingFormat::Vcd  ? "VCD"
                                       : a.recording.format == capture::RecordingFormat::Sr ? "sigrok munkamenet"
                                                                                              : "CSV") +
                           ", SCL: " + a.recording.sclName + ", SDA: " + a.recording.sdaName + ", " +
                           std::string(bus::modeCaption(a.mode)) + (a.modeGuessed ? " (a sebességből)" : "");
    if (a.bitRate) {
        settings += ", mért: " + bitRateText(*a.bitRate);
    }
    settings += ", " + std::to_string(a.transfers.size()) + " átvitel";
    return {"Mérés: " + fileName, settings, "meres-" + stemOf(fileName)};
}

} // namespace i2c::meres
