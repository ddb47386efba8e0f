#include "cli/export_scene.h"
#include "cli/scene_parts.h"

#include "cli/device_decode.h"
#include "cli/grade_run.h"
#include "i2c/export/read_error_words.h"
#include "i2c_meres/capture_chart.h"
#include "i2c_meres/export/label_words.h"

#include <QBuffer>
#include <QJsonDocument>

#include <filesystem>

namespace cli {

using namespace i2c;

namespace {

ExportScene decodeScene(const ExportRequest& r) {
    ExportScene s;
    if (streamsToOutput(r)) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writeStreamed(r, buffer);
        s.text = buffer.data().toStdString();
        return s;
    }
    capture::ReadOptions options;
    options.window = r.window;
    options.vdd = r.recordedVdd;
    const meres::CaptureAnalysis a = meres::analyse(
        capture::readRecordingFile(r.input, r.channels, options), r.decodeMode, true);
    const AxisRange whole = meres::wholeRecording(a);
    s.size = {739, 330};
    s.model.setBackground(0xFFFFFF);
    s.model.setLeftRange(0, meres::levelTop);
    s.model.setBottomRange(whole.minimum, whole.maximum);
    s.model.setTimeLabelsVisible(true);
    // A VCD gets every change, a picture one stroke per pixel column at most; JSON and CSV no
    // traces at all.
    {
        meres::CaptureTraces traces =
            meres::captureTraces(a, whole, r.format == Format::Vcd ? 0 : s.size.width());
        s.model.addSeries(meres::sdaSeries, true, 0).points = std::move(traces.sda);
        s.model.addSeries(meres::sclSeries, false, clockSeriesColour).points =
            std::move(traces.scl);
    }
    s.name = "lab_i2c_meres_chart";
    s.wires = ui::labelled(
        s.wires, meres::recordingLabel(r.inputName.empty()
                                           ? std::filesystem::path(r.input).filename().string()
                                           : r.inputName,
                                       a));
    s.wires.wires = {{"SCL", meres::sclSeries, meres::sclLane},
                     {"SDA", meres::sdaSeries, meres::sdaLane}};
    s.wires.nanosecondsPerUnit = 1000;
    s.wires.annotation.addressByte = r.addressBytes; // the decoded row, as the window's choice
    s.wires.vcdComment =
        "i2csim decode of " + QString::fromStdString(r.inputName.empty() ? r.input : r.inputName);
    return s;
}

} // namespace

std::string readFailureText(const ExportRequest& request, const capture::ReadError& error) {
    capture::ReadError named = error;
    if (!request.inputName.empty() && error.file == request.input) {
        named.file = request.inputName;
    }
    return i2c::ui::readErrorText(named).toStdString();
}

std::string namedAsGiven(const ExportRequest& request, QString message) {
    if (!request.inputName.empty() && request.input != request.inputName) {
        message.replace(QString::fromStdString(request.input),
                        QString::fromStdString(request.inputName));
    }
    return message.toStdString();
}

QByteArray jsonTextOf(const ExportScene& scene) {
    return scene.text.empty() ? QJsonDocument(scene.json).toJson(QJsonDocument::Indented)
                              : QByteArray::fromRawData(scene.text.data(),
                                                        static_cast<qsizetype>(scene.text.size()));
}

QByteArray csvTextOf(const ExportScene& scene) {
    return scene.text.empty() ? i2c::ui::csvText(scene.table).toUtf8()
                              : QByteArray::fromRawData(scene.text.data(),
                                                        static_cast<qsizetype>(scene.text.size()));
}

namespace {

ExportScene sceneOf(const ExportRequest& request) {
    switch (request.kind) {
    case Kind::Frame:
        return frameScene(request);
    case Kind::Packet:
        return packetScene(request);
    case Kind::Transaction:
        return transactionScene(request);
    case Kind::Timing:
        return timingScene(request);
    case Kind::Check:
        return checkScene(request);
    case Kind::Scenario:
        return scenarioScene(request);
    case Kind::Decode:
    case Kind::Capture: // a capture is decoded from the file sigrok-cli wrote
        return decodeScene(request);
    case Kind::Exercise:
        return exerciseScene(request);
    case Kind::Devices: {
        ExportScene s;
        s.text = devicesListJson().toStdString();
        return s;
    }
    case Kind::Grade: {
        ExportScene s;
        s.text = gradeText(request);
        return s;
    }
    }
    return frameScene(request);
}

} // namespace

ExportScene buildScene(const ExportRequest& request) {
    ExportScene scene = sceneOf(request);
    // Like the window's charts, a picture of the bus has the decoded row under its lanes.
    scene.model.setDecodedRow(i2c::ui::hasBusWires(scene.wires.wires));
    return scene;
}

} // namespace cli
