#include "i2c_gyakorlas/export/recording_source.h"

#include "i2c_gyakorlas/export/exercise_json.h"
#include "support/little_endian.h"
#include "support/teacher_recording.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace i2c::gyakorlas {
namespace {

QString written(const QTemporaryDir& dir, const QString& name, const std::string& text) {
    const QString path = dir.filePath(name);
    test::writeText(path.toStdString(), text);
    return path;
}

// A recording opened for practice: its name without the folder and the SHA-256 of its bytes.
TEST(RecordingSource, ARecordingIsNamedAndSummed) {
    QTemporaryDir dir;
    const std::string text = test::vcdOf(test::teacherRecording().capture);
    const OpenedRecording opened = openRecording(written(dir, "labor.vcd", text));
    ASSERT_TRUE(opened.source) << opened.error.toStdString();
    EXPECT_EQ(opened.source->file, "labor.vcd");
    EXPECT_EQ(QString::fromStdString(opened.source->sha256),
              QString::fromLatin1(
                  QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
                      .toHex()));
    EXPECT_TRUE(opened.error.isEmpty());
}

// Read back, a recording's series is made again from the recording, its answers graded again;
// without the recording it is no series.
TEST(RecordingSource, ASeriesComesBackFromItsRecording) {
    QTemporaryDir dir;
    const QString vcd = written(dir, "labor.vcd", test::vcdOf(test::teacherRecording().capture));
    const RecordingSource source = *openRecording(vcd).source;
    Series s = recordingSeries(source, Level::Hard, 5, 3);
    s.entries[0].attempt(rightAnswer(s.entries[0].task), false, 3);
    s.entries[1].attempt(TimingAnswer{bus::Parameter::TBuf, 0.0}, false, 4);
    const QJsonObject json = seriesJson(s);
    ASSERT_TRUE(seriesRecording(json));
    EXPECT_EQ(seriesRecording(json)->file, "labor.vcd");
    EXPECT_FALSE(seriesFromJson(json).has_value());
    const std::optional<Series> back = seriesFromJson(json, &source);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back->entries[i].task, s.entries[i].task);
    }
    EXPECT_EQ(back->points(), 1.0);
    EXPECT_FALSE(seriesRecording(seriesJson(makeSeries(TaskKind::Pec, Level::Easy, 1, 2))));
}

TEST(RecordingSource, AFileThatGivesNoTaskIsSaidSo) {
    QTemporaryDir dir;
    bus::TwoWireCapture idle;
    idle.end = bus::fromUs(500);
    const OpenedRecording quiet = openRecording(written(dir, "csend.vcd", test::vcdOf(idle)));
    EXPECT_FALSE(quiet.source);
    EXPECT_TRUE(quiet.error.contains("csend.vcd") && quiet.error.contains(QString::fromUtf8("átvitel")))
        << quiet.error.toStdString();
    const OpenedRecording junk = openRecording(written(dir, "szemet.csv", "a;b\n1;2\n"));
    EXPECT_FALSE(junk.source);
    EXPECT_TRUE(junk.error.contains("szemet.csv")) << junk.error.toStdString();
    written(dir, "labor.vcd", test::vcdOf(test::teacherRecording().capture));
    const OpenedRecording changed = recordingOfSeries(dir.filePath("x.json"), {}, "labor.vcd", "00");
    EXPECT_FALSE(changed.source);
    EXPECT_TRUE(changed.error.contains(QString::fromUtf8("megváltozott"))) << changed.error.toStdString();
    const OpenedRecording missing = recordingOfSeries(dir.filePath("x.json"), {}, "nincs.vcd", "00");
    EXPECT_TRUE(missing.error.contains("nincs.vcd")) << missing.error.toStdString();
}

using test::le;

// One digital channel of a binary export (its first version), ending at `endUs`.
std::string digitalChannel(const bus::Line& line, double endUs) {
    std::string times;
    std::uint64_t n = 0;
    for (const bus::Edge& e : line.edges) {
        times += le(bus::toUs(e.at()) * 1e-6);
        ++n;
    }
    return "<SALEAE>" + le<std::int32_t>(0) + le<std::int32_t>(0) + le<std::uint32_t>(line.initial) +
           le(0.0) + le(endUs * 1e-6) + le(n) + times;
}

// A recording exported one file a channel is summed over all of its files, however it is named
// (its folder, with or without a closing '/', or one of its files): a channel changed since a
// series was made is told, not only the one file named.
TEST(RecordingSource, AnExportOfAFileAChannelIsSummedOverItsFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("labor"));
    const bus::TwoWireCapture c = test::teacherRecording().capture;
    const double endUs = bus::toUs(c.end);
    written(dir, "labor/digital_0.bin", digitalChannel(c.scl, endUs));
    written(dir, "labor/digital_1.bin", digitalChannel(c.sda, endUs));
    const QString folder = dir.filePath("labor");
    const OpenedRecording byFolder = openRecording(folder);
    ASSERT_TRUE(byFolder.source) << byFolder.error.toStdString();
    EXPECT_EQ(byFolder.source->file, "labor");
    const OpenedRecording bySlash = openRecording(folder + '/');
    ASSERT_TRUE(bySlash.source) << bySlash.error.toStdString();
    EXPECT_EQ(bySlash.source->file, "labor");
    const OpenedRecording byFile = openRecording(folder + "/digital_0.bin");
    ASSERT_TRUE(byFile.source) << byFile.error.toStdString();
    EXPECT_EQ(byFile.source->sha256, byFolder.source->sha256);
    const QString series = dir.filePath("labor/sorozat.json");
    const QString sha = QString::fromStdString(byFile.source->sha256);
    EXPECT_TRUE(recordingOfSeries(series, {}, "digital_0.bin", sha).source);
    // SDA recorded a microsecond longer: the export reads, but it is not the one summed.
    written(dir, "labor/digital_1.bin", digitalChannel(c.sda, endUs + 1));
    ASSERT_TRUE(openRecording(folder).source);
    const OpenedRecording changed = recordingOfSeries(series, {}, "digital_0.bin", sha);
    EXPECT_FALSE(changed.source);
    EXPECT_TRUE(changed.error.contains(QString::fromUtf8("megváltozott"))) << changed.error.toStdString();
}

} // namespace
} // namespace i2c::gyakorlas
