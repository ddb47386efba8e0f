#include "cli/export_request.h"
#include "version.h"
#include "cli/export_scene.h"
#include "i2c_gyakorlas/export/exercise_json.h"
#include "cli/sigrok_capture.h"
#include "i2c/export_label.h"
#include "i2c/io/ascii_text.h"
#include "i2c/io/save_file.h"
#include "i2c/picture/chart_picture.h"
#include "i2c/chart/vcd.h"
#include "i2c/bus/decoder.h"
#include "i2c/capture/vcd_reader.h"
#include "i2c_idozites/export/timing_chart_export.h"
#include "i2c/bus/timing_checker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "i2c/bus/smbus_pec.h"

#include "i2c_idozites/timing_vcd.h"

#include <gtest/gtest.h>

#include <functional>

#include <set>

#include "support/qt_printers.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using cli::ExportRequest;

// A file that cannot be opened gives a text of its own and not an empty array, so a comparison
// with the expected contents fails with a readable reason.
QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Parses arguments that a test expects to be accepted. A refusal is noted as a failure with its
// message and an empty request is returned, since a fatal assertion cannot be used in a function
// that returns a value. A help or version result would throw from std::get.
ExportRequest request(std::vector<std::string> args) {
    const cli::ParseResult r = cli::parseExportArguments(args);
    if (const auto* refusal = std::get_if<cli::Refusal>(&r)) {
        ADD_FAILURE() << refusal->message;
        return {};
    }
    return std::get<ExportRequest>(r);
}

// The first point lies at -2 and becomes tick 0, and one unit is 1000 ns, so a point at x is
// written at (x + 2) · 1000: 3 gives 5000 and 5 gives 7000. Both edges of the narrow mark round to
// 6000, so the writer has to move the second one on by a tick, or the mark would vanish.
TEST(Vcd, StructureTicksAndWidenedMarks) {
    const i2c::LevelPair lane{0.1, 0.9};
    const i2c::Trace scl = {{-2, 0.9, 0}, {3, 0.9, 0}, {5, 0.1, 0}, {6, 0.9, 0}};
    // A spike far narrower than one nanosecond at a 1000 ns unit.
    const i2c::Trace mark = {{-2, 0.1, 0}, {4.0, 0.1, 0}, {4.0000001, 0.9, 0}, {4.0000002, 0.1, 0}};
    const std::string vcd = i2c::writeVcd({{"SCL", &scl, lane}, {"SAMPLE", &mark, lane}},
                                          {1000, 8, "a comment"});
    EXPECT_NE(vcd.find("$comment a comment $end"), std::string::npos);
    EXPECT_NE(vcd.find("$timescale 1 ns $end"), std::string::npos);
    EXPECT_NE(vcd.find("$var wire 1 ! SCL $end"), std::string::npos);
    // The levels at tick 0 stand in the $dumpvars block: SCL, with the code !, starts high, and
    // SAMPLE, with the code ", starts low.
    const std::size_t zero = vcd.find("#0\n$dumpvars\n1!\n0\"\n$end\n");
    ASSERT_NE(zero, std::string::npos) << vcd;
    // SCL falls at the previous point's time (3 → 5000 ns), rises at 5 → 7000 ns.
    EXPECT_NE(vcd.find("#5000\n0!\n"), std::string::npos) << vcd;
    EXPECT_NE(vcd.find("#7000\n1!\n"), std::string::npos) << vcd;
    // The mark rises at 6000 ns and falls one tick later, not in the same tick.
    EXPECT_NE(vcd.find("#6000\n1\"\n#6001\n0\"\n"), std::string::npos) << vcd;
    // The end given as 8 becomes (8 + 2) · 1000 = 10000, written as a last time without a change,
    // so that the final levels have a length. The size is tested first because size() - 7 would
    // wrap round on a shorter text.
    EXPECT_TRUE(vcd.size() > 6 && vcd.substr(vcd.size() - 7) == "#10000\n") << vcd;
}

// A cell loses the padding its table column aligns with; only what needs it is quoted.
TEST(ChartExport, CsvQuotesOnlyWhatNeedsIt) {
    // The cell " 2, 3 " shows the order of the steps: its outer spaces go first, then the comma
    // left inside makes it quoted. A quote within a cell is doubled, an empty cell stays empty,
    // and rows end with CR and LF.
    EXPECT_EQ(i2c::ui::csvText({{"Nr.", "Küldő"}, {"1.", "   M"}, {"a,b", "say \"x\""}, {" 2, 3 ", ""}}),
              QString::fromUtf8("Nr.,Küldő\r\n1.,M\r\n\"a,b\",\"say \"\"x\"\"\"\r\n\"2, 3\",\r\n"));
}

// Writes one transaction in six formats through the function under test, then opens the files
// again and looks into them. The scene is built once, so the sizes, titles and table rows compared
// below belong to the same picture.
TEST(ChartExport, EveryFormatWritesAFile) {
    cli::ExportScene scene = cli::buildScene(request({"transaction"}));
    QTemporaryDir dir;
    const i2c::ui::ChartPicture picture{scene.model, scene.size, QFont(), scene.name};
    const std::vector<std::pair<i2c::ui::ExportFormat, QString>> formats = {
        {i2c::ui::ExportFormat::Png, "a.png"}, {i2c::ui::ExportFormat::Png2x, "b.png"},
        {i2c::ui::ExportFormat::Svg, "c.svg"}, {i2c::ui::ExportFormat::Pdf, "d.pdf"},
        {i2c::ui::ExportFormat::Vcd, "e.vcd"}, {i2c::ui::ExportFormat::Csv, "f.csv"}};
    for (const auto& [format, name] : formats) {
        i2c::ui::exportChart(picture, scene.wires, format, dir.filePath(name));
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        // A low bound that catches an empty file; what the files hold is checked further down.
        EXPECT_GT(f.size(), 100) << name.toStdString();
    }
    // The picture carries a title band above and the lane captions left of the chart.
    const QSize described = i2c::ui::describedSize(picture, scene.wires);
    EXPECT_GT(described.width(), 739 + 30);
    EXPECT_GT(described.height(), 496 + 20);
    // The size promised by describedSize must be the size of the written picture, to the pixel,
    // and the double-size format must be exactly twice that in both directions.
    EXPECT_EQ(QImage(dir.filePath("a.png")).size(), described);
    EXPECT_EQ(QImage(dir.filePath("b.png")).size(), described * 2);
    QFile svg(dir.filePath("c.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(svgText.contains(QString::fromUtf8("<title>Adatátvitel szimuláció: Master / Slave</title>"))) << svgText.left(400).toStdString();
    EXPECT_TRUE(svgText.contains(QString::fromUtf8("100 000 bit/s")));
    EXPECT_EQ(scene.wires.fileStem, "adasvetel-100kbps");
    QFile vcd(dir.filePath("e.vcd"));
    ASSERT_TRUE(vcd.open(QIODevice::ReadOnly));
    // A VCD is ASCII: the Hungarian title loses its accents there.
    EXPECT_TRUE(QString::fromUtf8(vcd.readAll()).contains(
        QString::fromUtf8("$comment Adatatvitel szimulacio: Master / Slave; Master cim: 08h, adas, vetel")));
    QFile csv(dir.filePath("f.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(csv.readAll()).startsWith(QString::fromUtf8("Nr.,Küldő,Típus,Ért.\r\n1.,M,start feltétel,ok\r\n")));
    // A folder that does not exist is reported by an exception and is not created. The assertion
    // also accepts a class derived from std::runtime_error.
    EXPECT_THROW(i2c::ui::exportChart(picture, scene.wires, i2c::ui::ExportFormat::Vcd,
                                      dir.filePath("missing/folder/x.vcd")),
                 std::runtime_error);
}

// Accented letters lose their accents and µ becomes u, a tab becomes a space, and characters
// without a plain counterpart are dropped. The two spaces before the x in the expected text are
// those that stood on either side of the dropped dash.
TEST(ChartExport, AVcdIsAsciiWhateverItsTitleAndWiresSay) {
    EXPECT_EQ(i2c::io::asciiText(QString::fromUtf8("Adásvétel ŐŰ őű 5 µs – x\tß€")), "Adasvetel OU ou 5 us  x ");
    cli::ExportScene scene = cli::buildScene(request({"transaction"}));
    // In a VCD the word $end closes a section, so a title holding it would end the comment early;
    // it must come out without its dollar sign. The space in the wire's name would split the $var
    // line into too many fields, so it becomes an underscore.
    scene.wires.title = QString::fromUtf8("Adásvétel $end");
    scene.wires.wires.front().name = QString::fromUtf8("cím jel");
    const std::string vcd = i2c::ui::chartVcd(scene.model, scene.wires);
    // Bytes of a UTF-8 letter are negative where char is signed and above 0x7F where it is not, so
    // the two bounds catch them on either kind of platform.
    EXPECT_TRUE(std::all_of(vcd.begin(), vcd.end(), [](char c) { return c > 0 && c < 0x7F; }));
    EXPECT_NE(vcd.find("$comment Adasvetel end; "), std::string::npos) << vcd.substr(0, 200);
    EXPECT_NE(vcd.find("$var wire 1 ! cim_jel $end"), std::string::npos) << vcd.substr(0, 400);
    // The readers still take the accented comments of older files.
    std::istringstream old("$comment Adásvétel $end\n$var wire 1 ! SCL $end\n$var wire 1 \" SDA $end\n"
                           "$enddefinitions $end\n#0\n1!\n1\"\n#5\n0\"\n");
    // The values at #0 are the starting levels and do not count as edges, so the fall of SDA at #5
    // is the one edge expected.
    EXPECT_EQ(i2c::capture::readVcd(old, "old.vcd", {}).capture.sda.edges.size(), 1u);
}

// The timing page's dump keeps two levels: it says in its comment where each change stands and
// that the edges' lengths are gone, so that a check of it, which measures between those
// changes, is not taken for the page's. Here the page's tHIGH breaks Fast-mode's 600 ns; read
// back, the dump's meets it by half a rise and half a fall.
TEST(ExportScene, TheTimingDumpSaysWhereItsEdgesStand) {
    const cli::ExportScene scene = cli::buildScene(request({"timing", "--mode", "fm", "--sync", "off", "--rp", "2200"}));
    const std::string vcd = i2c::ui::chartVcd(scene.model, scene.wires);
    const std::size_t from = vcd.find("$comment");
    ASSERT_NE(from, std::string::npos);
    const std::string comment = vcd.substr(from, vcd.find("$end", from) - from);
    for (const char* says : {"i2csim timing: mode fm", "each change stands at the midpoint of its edge",
                             "the lengths of the edges are not kept", "tr and tf cannot be read back",
                             "when this file is checked again"}) {
        EXPECT_NE(comment.find(says), std::string::npos) << says << " in " << comment;
    }
    // The page's own save writes the same comment.
    EXPECT_TRUE(i2c::idozites::timingChartExport().vcdComment.contains("lengths of the edges are not kept"));
    const double pageHigh = scene.json["measured"].toObject()["tHIGH"].toDouble();
    const double rise = scene.json["measured"].toObject()["tr"].toDouble();
    std::istringstream in(vcd);
    const i2c::capture::Recording back = i2c::capture::readVcd(in, "timing.vcd", {});
    i2c::bus::CheckOptions options;
    options.samplePeriod = i2c::bus::fromUs(back.samplePeriodUs);
    const i2c::bus::TimingReport again = i2c::bus::checkTiming(back.capture, i2c::bus::SpeedMode::Fm, options);
    ASSERT_TRUE(again.worstOf(i2c::bus::Parameter::THigh));
    EXPECT_LT(pageHigh, 600);
    EXPECT_GT(again.worstOf(i2c::bus::Parameter::THigh)->value, pageHigh + rise / 2);
    EXPECT_FALSE(again.worstOf(i2c::bus::Parameter::TR)); // two levels: no edge to measure
}

// The window saves through the same writer: in a child process under a small file-size limit
// every format says so and leaves the old file.
TEST(ChartExport, EveryWindowFormatReportsAFileSizeLimit) {
    // For each format an old file is made, then a child tries to write over it under a limit of
    // 256 bytes. The parent judges the child's exit status and the old file's contents.
    cli::ExportScene scene = cli::buildScene(request({"transaction"}));
    QTemporaryDir dir;
    const i2c::ui::ChartPicture picture{scene.model, scene.size, QFont(), scene.name};
    for (i2c::ui::ExportFormat format : {i2c::ui::ExportFormat::Png, i2c::ui::ExportFormat::Svg, i2c::ui::ExportFormat::Pdf,
                                         i2c::ui::ExportFormat::Vcd, i2c::ui::ExportFormat::Csv}) {
        const QString path = dir.filePath(QString("out%1").arg(static_cast<int>(format)));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        // The limit and the ignored signal hold for a whole process, so they are set in a forked
        // child; the test process itself must go on writing larger files.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // By default SIGXFSZ kills the process that writes past its limit. Ignored, it lets
            // the write return an error, which the exporter can then report.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit small{256, 256};
            setrlimit(RLIMIT_FSIZE, &small);
            int status = 3;
            try {
                i2c::ui::exportChart(picture, scene.wires, format, path);
                status = 0;
            } catch (const i2c::io::WriteError& e) {
                // The status tells the parent what happened: 0 for an export that went through, 1
                // for a write refused as too large, 2 for another write failure. Only 1 passes.
                status = e.failure() == i2c::io::WriteFailure::TooLarge ? 1 : 2;
            }
            // Leaves the child without running destructors or exit handlers. Otherwise the child's
            // copy of the temporary folder object would delete the folder that the parent still
            // uses, and the child would carry on with the rest of the tests.
            _exit(status);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child ended by a signal has no exit status, so that case is told apart before the
        // status is read.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << "format " << static_cast<int>(format);
        EXPECT_EQ(contentsOf(path), "old") << "format " << static_cast<int>(format);
    }
}

// A typed extension that the chart can be saved as wins over the filter chosen in the dialog,
// whatever its case. Without one the filter decides and its extension is added to the name.
TEST(ChartExport, ATypedExtensionChoosesTheFormat) {
    const i2c::ui::ChartExport withTable = i2c::ui::transactionChartExport("x_", i2c::ChartFamily::MasterSlave,
                                                                          [] { return std::vector<QStringList>{}; });
    // Made without a table function, unlike the one above, so CSV is not among the formats of this
    // chart.
    const i2c::ui::ChartExport noTable = i2c::ui::packetChartExport("x_", i2c::ChartFamily::Simplified);
    const QString png = "PNG kép (*.png)", png2 = "PNG kép, kétszeres méret (*.png)";
    const QString svg = "SVG vektoros kép (*.svg)", csv = "CSV táblázat (*.csv)";
    using F = i2c::ui::ExportFormat;
    // Three rows need care. A typed .png does not tell the two PNG sizes apart, so the filter
    // still chooses the double one. In "v1.2" the part after the dot is no known format, so .svg
    // is added after it and not put in its place. The same holds for .csv on the chart without a
    // table, giving "a.csv.png".
    const struct {
        QString typed, filter;
        const i2c::ui::ChartExport* what;
        F format;
        QString path;
    } cases[] = {
        {"/d/trap.csv", png, &withTable, F::Csv, "/d/trap.csv"},
        {"/d/trap.CSV", png, &withTable, F::Csv, "/d/trap.CSV"},
        {"/d/a.svg", csv, &withTable, F::Svg, "/d/a.svg"},
        {"/d/a.png", png2, &withTable, F::Png2x, "/d/a.png"},
        {"/d/a.pdf", png2, &withTable, F::Pdf, "/d/a.pdf"},
        {"/d/a", svg, &withTable, F::Svg, "/d/a.svg"},
        {"/d/adasvetel-3400kbps", png, &withTable, F::Png, "/d/adasvetel-3400kbps.png"},
        {"/d/v1.2", svg, &withTable, F::Svg, "/d/v1.2.svg"},
        // No table behind the chart: a .csv name is no format of it.
        {"/d/a.csv", png, &noTable, F::Png, "/d/a.csv.png"},
    };
    for (const auto& c : cases) {
        const i2c::ui::ExportTarget t = i2c::ui::exportTarget(c.typed, c.filter, *c.what);
        EXPECT_EQ(t.format, c.format) << c.typed.toStdString();
        EXPECT_EQ(t.path, c.path) << c.typed.toStdString();
    }
}

TEST(ExportLabels, TitlesSettingsAndFileNames) {
    EXPECT_EQ(i2c::stemOf("Mérés: run 2.vcd"), "meres-run-2-vcd");
    EXPECT_EQ(i2c::stemOf("  ŐSZ_ÜT  "), "osz-ut");
    EXPECT_EQ(i2c::rateStem(400000), "400kbps");
    EXPECT_EQ(i2c::rateStem(12345), "12345bps");
    EXPECT_EQ(i2c::hexBytesText({0x12, 0xAB, 0x5}), "12h ABh 05h");
    // Every scene of the command line names itself, and its proposed file name is plain ASCII.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"frame", "--type", "MasterTx10"},
                                               {"packet", "--type", "3"},
                                               {"transaction", "--rate", "400000"},
                                               {"timing", "--mode", "hs"},
                                               {"scenario", "--kind", "arbitration"}}) {
        const cli::ExportScene scene = cli::buildScene(request(args));
        EXPECT_FALSE(scene.wires.title.isEmpty()) << args[0];
        EXPECT_FALSE(scene.wires.settings.isEmpty()) << args[0];
        EXPECT_TRUE(QRegularExpression("^[a-z0-9-]+$").match(scene.wires.fileStem).hasMatch())
            << scene.wires.fileStem.toStdString();
    }
    EXPECT_EQ(cli::buildScene(request({"transaction", "--rate", "400000"})).wires.fileStem, "adasvetel-400kbps");
}

TEST(ExportRequest, Refusals) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frames"},
        {"frame"},
        {"frame", "--type", "MasterTx8"},
        {"frame", "--type", "MasterTx7", "--address", "7"},
        {"frame", "--type", "MasterTx10", "--address", "1024"},
        {"frame", "--type", "MasterTx7", "--data", "12x"},
        {"frame", "--type", "MasterTx7", "--ack", "yes"},
        {"frame", "--type", "MasterTx7", "--format", "csv"},
        {"frame", "--type", "MasterTx7", "--format", "png"},
        {"packet", "--type", "6"},
        {"packet", "--type", "1", "--send", "1,2,3"},
        {"packet", "--type", "1", "--send", "1"},
        {"packet", "--type", "1", "--rate", "100000"},
        {"transaction", "--rate", "9999"},
        {"transaction", "--master-data", "1,2,3,4,5"},
        {"transaction", "--master-length", "0"},
        {"transaction", "--slave-nack", "maybe"},
        {"transaction", "--mode"},
        {"transaction", "--master-address", "99999999999999999999"},
        {"timing"},
        {"timing", "--mode", "turbo"},
        {"timing", "--mode", "fm", "--vdd", "9"},
        {"timing", "--mode", "fm", "--rp", "-1"},
        {"timing", "--mode", "fm", "--cb", "1e"},
        {"timing", "--mode", "fm", "--iol", "nan"},
        {"timing", "--mode", "fm", "--rate", "0"},
        {"timing", "--mode", "fm", "--format", "csv"},
        {"timing", "--mode", "fm", "--real-timing"},
        {"timing", "--mode", "fm", "--analog"},
        {"timing", "--mode", "fm", "--format", "svg", "--output", "x.svg", "--analog"},
        {"transaction", "--analog", "--format", "vcd"},
        {"timing", "--mode", "fm", "--sync", "maybe"},
        {"scenario", "--kind", "hs-entry", "--rate", "400000", "--hs-rate", "100000"},
        {"scenario", "--kind", "hs-entry", "--rate", "400000", "--hs-rate", "400000"},
        {"check", "run.vcd", "--mode", "fm", "--sync", "off"},
        {"check"},
        {"check", "--mode", "fm"},
        {"check", "run.vcd"},
        {"check", "run.vcd", "--mode", "fm", "--format", "vcd"},
        {"check", "run.vcd", "--mode", "fm", "--rate", "1"},
        {"scenario"},
        {"scenario", "--kind", "jam"},
        {"scenario", "--kind", "stretch", "--address", "120"},
        {"scenario", "--kind", "stretch", "--address", "7"},
        {"scenario", "--kind", "stretch", "--data", "1,2,3,4,5"},
        {"scenario", "--kind", "stretch", "--stretch-us", "10001"},
        {"scenario", "--kind", "stretch", "--stretch-after", "5"},
        {"scenario", "--kind", "stretch", "--data", "1", "--stretch-after", "2"},
        {"scenario", "--kind", "stretch", "--stuck-bits", "3"},
        {"scenario", "--kind", "arbitration", "--address", "0x50", "--address2", "0x50", "--data", "1,2", "--data2", "1"},
        {"scenario", "--kind", "arbitration", "--rate2", "9999"},
        {"scenario", "--kind", "general-call", "--second-byte", "256"},
        {"scenario", "--kind", "hs-entry", "--master-code", "8"},
        {"scenario", "--kind", "hs-entry", "--rate", "1000000"},
        {"scenario", "--kind", "hs-entry", "--hs-rate", "3400001"},
        {"scenario", "--kind", "bus-clear", "--stuck-bits", "10"},
        {"scenario", "--kind", "bus-clear", "--address", "0x50"},
        {"scenario", "--kind", "eeprom", "--address", "0x50"}, // the part answers at its own
        {"scenario", "--kind", "eeprom", "--word-address", "256"},
        {"scenario", "--kind", "general-call", "--address2", "0x51"},
        {"scenario", "--kind", "general-call", "--data", "1"},
        {"scenario", "--kind", "bus-clear", "--stuck-bits", "0"},
        {"decode"},
        {"decode", "--mode", "fm"},
        {"decode", "run.sr", "--mode", "turbo"},
        {"decode", "run.sr", "--rate", "1"},
    };
    for (const auto& args : bad) {
        const cli::ParseResult r = cli::parseExportArguments(args);
        ASSERT_TRUE(std::holds_alternative<cli::Refusal>(r)) << (args.empty() ? "" : args.back());
        const std::string message = std::get<cli::Refusal>(r).message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
        EXPECT_EQ(message.rfind("i2csim-export: ", 0), 0u);
    }
    EXPECT_NE(std::get<cli::Refusal>(cli::parseExportArguments({"frame", "--type", "MasterTx7", "--address", "7"})).message.find("8..119"),
              std::string::npos);
    EXPECT_TRUE(std::holds_alternative<cli::Help>(cli::parseExportArguments({"packet", "--help"})));
    const ExportRequest timing = request({"timing", "--mode", "fmplus", "--vdd", "1.8", "--rp", "820.5", "--iol", "12"});
    EXPECT_EQ(timing.timing.mode, i2c::bus::SpeedMode::FmPlus);
    EXPECT_EQ(timing.timing.vdd, 1.8);
    EXPECT_EQ(timing.timing.rpOhm, 820.5);
    EXPECT_EQ(timing.timing.iolMa, 12);
    EXPECT_EQ(timing.timing.bitRate, 1e6);
    const ExportRequest check = request({"check", "x.vcd", "--scl", "clk", "--mode", "hs"});
    EXPECT_EQ(check.input, "x.vcd");
    EXPECT_EQ(check.channels.scl, "clk");
    EXPECT_EQ(check.checkMode, i2c::bus::SpeedMode::Hs);
    EXPECT_TRUE(request({"transaction", "--real-timing", "--rate", "400000"}).transaction.realTiming);
    // Said in the language asked for, Hungarian without one; the option names and values stay.
    EXPECT_EQ(std::get<cli::Refusal>(cli::parseExportArguments({"scenario", "--kind", "stretch", "--data", "1",
                                                                 "--stretch-after", "2", "--lang", "en"}))
                  .message,
              "i2csim-export: --stretch-after 2 names a data byte that does not exist: --data has 1");
    EXPECT_EQ(std::get<cli::Refusal>(cli::parseExportArguments({"scenario", "--kind", "stretch", "--data", "1",
                                                                 "--stretch-after", "2"}))
                  .message,
              "i2csim-export: a --stretch-after 2 nem létező adatbájtot jelöl: a --data 1 bájtot ad");
    EXPECT_EQ(std::get<cli::Refusal>(cli::parseExportArguments({"frame", "--lang", "en", "--type", "%1"})).message,
              "i2csim-export: --type takes MasterRx10|MasterRx7|MasterTx10|MasterTx7|MasterTxRx10|MasterTxRx7, not \"%1\"");
    // The window's message: its PEC (B9h) is unlike its address byte (A0h), which "abc" gave.
    const ExportRequest pec = request({"scenario", "--kind", "pec"});
    EXPECT_EQ(pec.scenario.data, (std::vector<int>{0x12, 0x34}));
    EXPECT_EQ(i2c::bus::smbusPec({0xA0, 0x12, 0x34}), 0xB9);
    EXPECT_EQ(request({"scenario", "--kind", "hs-entry"}).scenario.rate, 400000);
    const ExportRequest stretch = request({"scenario", "--kind", "stretch", "--stretch-us", "12.5", "--stretch-after", "2"});
    EXPECT_EQ(stretch.scenario.stretchUs, 12.5);
    EXPECT_EQ(stretch.scenario.stretchAfter, 2);
    const ExportRequest hex = request({"transaction", "--master-address", "0x55", "--rate", "0x186A0"});
    EXPECT_EQ(hex.transaction.masterAddress7, 85);
    EXPECT_EQ(hex.transaction.bitRate, 100000);
}

// Pins the JSON layout that readers of the export depend on, for a frame, a packet and a
// transaction: the axis ends, the number of points and rows, and some single entries.
TEST(ExportScene, JsonOfEachKind) {
    const QJsonObject frame = cli::buildScene(request({"frame", "--type", "MasterTx7"})).json;
    EXPECT_EQ(frame["axis"].toArray(), (QJsonArray{0.0, 54.0}));
    EXPECT_EQ(frame["traces"]["scl"].toArray().size(), 41);
    // A trace point is an array. Its third entry is null here but a number on the master's trace
    // below, so a reader of the file has to accept both.
    EXPECT_TRUE(frame["traces"]["scl"].toArray()[0].toArray()[2].isNull());
    EXPECT_EQ(frame["traces"]["master"].toArray()[2].toArray()[2].toInteger(), 0x00FF00);

    const QJsonObject packet = cli::buildScene(request({"packet", "--type", "1"})).json;
    // The rows start with the first bit event, numbered "1.": the column headings are not part of
    // the JSON table.
    EXPECT_EQ(packet["table"].toArray().size(), 29);
    EXPECT_EQ(packet["table"].toArray()[0].toArray(), (QJsonArray{"1.", QString::fromUtf8("start feltétel"), "ok"}));
    EXPECT_FALSE(packet["tabs"].toArray()[1].toObject()["visible"].toBool());

    const QJsonObject t = cli::buildScene(request({"transaction", "--order", "read-write"})).json;
    EXPECT_EQ(t["axis"].toArray(), (QJsonArray{-10.0, 1147.5}));
    EXPECT_EQ(t["table"].toArray().size(), 93);
    // Row 10 is the acknowledge after the start, the seven address bits and the R/W bit, so the
    // slave sends it. The cell keeps the spaces that align it in the window, which the CSV writer
    // removes. The second tab is captioned as a read, since the order was turned round.
    EXPECT_EQ(t["table"].toArray()[9].toArray()[1], "   S");
    EXPECT_TRUE(t["ok"].toBool());
    EXPECT_EQ(t["counts"]["mk"].toInt(), 4);
    EXPECT_EQ(t["tabs"].toArray()[1].toObject()["caption"], QString::fromUtf8("cím (R)"));
    EXPECT_EQ(t["memo"].toArray().size(), 8);
    EXPECT_TRUE(t["summary"].toObject().contains("sample"));
    // Shortest round-trip numbers: the first-bit lead of a run at 777 777 bit/s reads back exactly.
    const QJsonObject fast = cli::buildScene(request({"transaction", "--rate", "777777"})).json;
    const QByteArray text = QJsonDocument(fast).toJson();
    const QJsonObject again = QJsonDocument::fromJson(text).object();
    // The comparison is exact on purpose: the numbers are written with enough digits to give the
    // same double back, so a tolerance would hide a loss.
    EXPECT_EQ(again["traces"]["master"].toArray()[5].toArray()[0].toDouble(),
              fast["traces"]["master"].toArray()[5].toArray()[0].toDouble());
}

TEST(ExportScene, TimingJson) {
    const QJsonObject t = cli::buildScene(request({"timing", "--mode", "fm", "--vdd", "3.3", "--cb", "400"})).json;
    EXPECT_EQ(t["mode"].toString(), "fm");
    EXPECT_EQ(t["limits"]["tLOW"]["min"].toDouble(), 1300);
    EXPECT_TRUE(t["limits"]["tLOW"]["max"].isNull());
    EXPECT_EQ(t["limits"]["fSCL"]["max"].toDouble(), 400000);
    EXPECT_NEAR(t["pullUp"]["rpMin"].toDouble(), 966.7, 0.05);
    EXPECT_NEAR(t["pullUp"]["rpMax"].toDouble(), 885.2, 0.05);
    EXPECT_FALSE(t["pullUp"]["feasible"].toBool());
    // With no resistor that fits, the smallest E12 part the driver can pull low (1,2 kΩ, 5 % off
    // included) is drawn: too slow to rise; a compliant driver still falls in time, and the
    // standard's reason is given (above 200 pF Fast-mode's pull-up is no resistor alone).
    EXPECT_EQ(t["pullUp"]["rp"].toDouble(), 1200);
    EXPECT_EQ(t["pullUp"]["tr"].toDouble(), 406.7);
    std::set<QString> broken;
    for (const QJsonValue v : t["violations"].toArray()) {
        const QString parameter = v["parameter"].toString();
        broken.insert(parameter);
        if (parameter == "tr" || parameter == "tf") {
            EXPECT_EQ(v["bound"].toString(), "max");
        }
    }
    EXPECT_TRUE(broken.count("tr") && !broken.count("tf"));
    EXPECT_EQ(t["pullUp"]["driver"].toString(), "compliant");
    EXPECT_EQ(t["pullUp"]["vol"].toDouble(), 0.4);
    EXPECT_EQ(t["pullUp"]["iol"].toDouble(), 3);
    EXPECT_TRUE(t["pullUp"]["verdict"].toArray().at(1).toString().contains(QString::fromUtf8("200 pF fölött")));
    // The weak driver sinks only its IOL: it breaks tf, and says why.
    const QJsonObject weak =
        cli::buildScene(request({"timing", "--mode", "fm", "--cb", "400", "--driver", "weak"})).json;
    EXPECT_EQ(weak["pullUp"]["driver"].toString(), "weak");
    bool slowFall = false;
    for (const QJsonValue v : weak["violations"].toArray()) {
        slowFall = slowFall || v["parameter"].toString() == "tf";
    }
    EXPECT_TRUE(slowFall);
    // At 2 V or less the output is rated 0,2 · VDD at 2 mA.
    const QJsonObject low = cli::buildScene(request({"timing", "--mode", "fmplus", "--vdd", "1.8"})).json;
    EXPECT_EQ(low["pullUp"]["iol"].toDouble(), 2);
    EXPECT_EQ(low["pullUp"]["rpMin"].toDouble(), 720);
    EXPECT_FALSE(low["pullUp"]["feasible"].toBool());
    EXPECT_NEAR(t["measured"]["tr"].toDouble(), 406.7, 0.05);
    // Numbers as far as they mean something.
    EXPECT_EQ(t["pullUp"]["rpMax"].toDouble(), 885.2);
    EXPECT_EQ(t["limits"]["tf"]["min"].toDouble(), 12); // 20 ns · 3,3 V / 5,5 V

    // The clock: set and measured; a master that waits slows it and says so, one that does not
    // loses its pulses.
    const QJsonObject waits =
        cli::buildScene(request({"timing", "--mode", "fm", "--rp", "10000", "--cb", "400"})).json;
    EXPECT_TRUE(waits["clock"]["sync"].toBool());
    EXPECT_EQ(waits["clock"]["set"].toDouble(), 400000);
    EXPECT_NEAR(waits["clock"]["measured"].toDouble(), 136464, 1);
    EXPECT_TRUE(waits["clock"]["note"].toString().startsWith(QString::fromUtf8("A beállított 400 kHz helyett")));
    const QJsonObject hurries =
        cli::buildScene(request({"timing", "--mode", "fm", "--rp", "10000", "--cb", "400", "--sync", "off"})).json;
    EXPECT_FALSE(hurries["clock"]["sync"].toBool());
    EXPECT_TRUE(hurries["clock"]["measured"].isNull());
    EXPECT_EQ(hurries["clock"]["unseen"].toInteger(), 19);
    EXPECT_EQ(hurries["violations"].toArray().first()["parameter"].toString(), "VIH");

    // A pull-up the driver cannot pull below VIL: a VOL violation, and nothing timed.
    const QJsonObject never = cli::buildScene(request({"timing", "--mode", "fm", "--vdd", "5.5", "--rp", "100"})).json;
    EXPECT_EQ(never["pullUp"]["low"].toDouble(), 3.14);
    EXPECT_EQ(never["violations"].toArray().first()["parameter"].toString(), "VOL");
    EXPECT_EQ(never["violationCount"].toInteger(), 1);
    EXPECT_NE(never["verdict"].toString().indexOf("VIL"), -1);
    EXPECT_TRUE(t["measured"]["tSU;STA"].isNull());
    EXPECT_EQ(t["measured"].toObject().size(), 13);
    EXPECT_TRUE(t["measured"].toObject().contains("tVD;DAT"));
    EXPECT_TRUE(t["measured"].toObject().contains("tVD;ACK"));
    // High-speed mode judges each edge by its own limit, at the bus's capacitance: at 400 pF
    // the rate is 1,7 MHz and every edge limit doubles.
    const QJsonObject hs =
        cli::buildScene(request({"timing", "--mode", "hs", "--cb", "400", "--iol", "20"})).json;
    EXPECT_EQ(hs["rate"].toDouble(), 1.7e6);
    EXPECT_TRUE(hs["violations"].toArray().isEmpty()) << hs["verdict"].toString().toStdString();
    EXPECT_FALSE(hs["measured"].toObject().contains("tr"));
    for (const char* key : {"trCL", "trCL1", "tfCL", "trDA", "tfDA"}) {
        EXPECT_TRUE(hs["measured"][key].isDouble()) << key;
    }
    EXPECT_EQ(hs["limits"]["trCL1"]["max"].toDouble(), 160);
    EXPECT_EQ(hs["limits"]["tLOW"]["min"].toDouble(), 320);

    const QJsonObject clean = cli::buildScene(request({"timing", "--mode", "sm"})).json;
    EXPECT_TRUE(clean["violations"].toArray().isEmpty());
    EXPECT_EQ(clean["pullUp"]["rp"].toDouble(), 5600); // 1 533 … 5 901 Ω: 3.3 V, 200 pF in Standard-mode

    // The idealised transaction at 400 kbit/s breaks Fast-mode's tLOW; drawn for real it is clean.
    const QJsonObject ideal = cli::buildScene(request({"transaction", "--rate", "400000"})).json;
    EXPECT_EQ(ideal["timing"]["measured"]["tLOW"].toDouble(), 1250);
    EXPECT_EQ(ideal["timing"]["violations"].toArray().first()["parameter"].toString(), "tLOW");
    const QJsonObject real = cli::buildScene(request({"transaction", "--rate", "400000", "--real-timing"})).json;
    EXPECT_TRUE(real["timing"]["violations"].toArray().isEmpty());
}

// Goes through the program twice: one run writes a recording, a second one reads and checks it.
// The low time of 1250 ns must survive the trip through the VCD. After that come recordings that
// cannot be used.
TEST(ExportCommand, CheckReadsARecordingOrSaysWhyNot) {
    QTemporaryDir dir;
    const QString vcd = dir.filePath("run.vcd");
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), {"transaction", "--rate", "400000", "--format", "vcd", "--output", vcd});
    ASSERT_TRUE(p.waitForFinished(30000));
    p.start(QStringLiteral(I2CSIM_EXPORT), {"check", vcd, "--mode", "fm", "--format", "json"});
    ASSERT_TRUE(p.waitForFinished(30000));
    // Finding a violation is a result and not a failure, so the status is 0 although the report
    // lists one.
    EXPECT_EQ(p.exitCode(), 0);
    const QJsonObject report = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_EQ(report["mode"].toString(), "fm");
    EXPECT_EQ(report["measured"]["tLOW"].toDouble(), 1250);
    const QJsonObject first = report["violations"].toArray().first().toObject();
    EXPECT_EQ(first["parameter"].toString(), "tLOW");
    EXPECT_EQ(first["limit"].toDouble(), 1300);
    EXPECT_EQ(first["bound"].toString(), "min");
    // The place of the violation is given as a time from the start of the recording, so that it
    // can be found on the chart.
    EXPECT_GT(first["at"].toDouble(), 0);

    const QString broken = dir.filePath("broken.vcd");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The sixth line of this text holds a time that is not a number. The last check of the test
    // looks for that line number in the message.
    f.write("$var wire 1 ! SCL $end\n$var wire 1 \" SDA $end\n$enddefinitions $end\n#0\n1!\n#x\n");
    f.close();
    // Three reasons for one outcome: a file with a bad line, a channel name the file does not
    // have, and a file that is not there. The command line is well formed in each, so the status
    // is 1 and not 2.
    const std::vector<QStringList> failing = {{"check", broken, "--mode", "fm"},
                                              {"check", vcd, "--mode", "fm", "--scl", "CLK"},
                                              {"check", dir.filePath("missing.vcd"), "--mode", "fm"}};
    for (const QStringList& args : failing) {
        p.start(QStringLiteral(I2CSIM_EXPORT), args);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 1) << args.join(' ').toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
        const QString error = QString::fromUtf8(p.readAllStandardError()).trimmed();
        // The second argument is the file's path. Its presence in the message tells a script that
        // handles many recordings which one was at fault.
        EXPECT_TRUE(error.contains(args[1])) << error.toStdString();
        EXPECT_EQ(error.count('\n'), 0);
    }
    // Reading the error stream in the loop emptied it, so the first case is run again to look at
    // its line number.
    p.start(QStringLiteral(I2CSIM_EXPORT), {"check", broken, "--mode", "fm"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("6. sor"));
}

// The timing page's drawing written as voltages and checked as a recording: the page's verdict
// and its measured values within a sample of the drawing's resolution.
TEST(ExportCommand, TheTimingDrawingsVoltagesCheckAsThePageDoes) {
    QTemporaryDir dir;
    for (const QString mode : {"sm", "fm", "fmplus", "hs", "ufm"}) {
        SCOPED_TRACE(mode.toStdString());
        const QString vcd = dir.filePath(mode + ".vcd");
        QProcess p;
        p.start(QStringLiteral(I2CSIM_EXPORT), {"timing", "--mode", mode});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QJsonObject page = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        p.start(QStringLiteral(I2CSIM_EXPORT),
                {"timing", "--mode", mode, "--format", "vcd", "--analog", "--output", vcd});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0);
        p.start(QStringLiteral(I2CSIM_EXPORT), {"check", vcd, "--mode", mode});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QJsonObject read = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        EXPECT_TRUE(read["unmeasurable"].toArray().isEmpty());
        EXPECT_EQ(read["violationCount"], page["violationCount"]);
        EXPECT_TRUE(read["verdict"].toString().startsWith(page["verdict"].toString().section(". ", 0, 0)))
            << read["verdict"].toString().toStdString();
        i2c::idozites::TimingSettings settings;
        settings.mode = *i2c::bus::modeFromKey(mode.toStdString());
        settings.cbPf = i2c::idozites::defaultCapacitancePf(settings.mode);
        settings.bitRate = i2c::bus::limitsAt(settings.mode, settings.vdd, settings.cbPf).fSclMax();
        const double sampleNs = static_cast<double>(i2c::idozites::timingVcdStep(
                                    i2c::idozites::buildTimingScene(settings))) / 1000;
        const QJsonObject drawn = page["measured"].toObject();
        for (const QString parameter : {"tr", "tf", "tLOW", "tHIGH", "tSU;DAT", "tBUF"}) {
            EXPECT_NEAR(read["measured"][parameter].toDouble(), drawn[parameter].toDouble(), sampleNs)
                << parameter.toStdString();
        }
    }
}

TEST(ExportCommand, AFailedWriteIsReportedAndLeavesTheOldFile) {
    QTemporaryDir dir;
    QProcess p;
    // A full device on standard output.
    p.setStandardOutputFile("/dev/full");
    p.start(QStringLiteral(I2CSIM_EXPORT), {"timing", "--mode", "fm", "--format", "json"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    // Named in the language of the run, as every other message.
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QString::fromUtf8("megtelt a lemez: a szabványos kimenet")));

    // A full device named as the output: refused with its name, and still the device (a
    // temporary file renamed over it would have replaced the device node).
    for (const char* format : {"json", "vcd", "svg", "png"}) {
        QProcess full;
        full.start(QStringLiteral(I2CSIM_EXPORT), {"transaction", "--format", format, "--output", "/dev/full"});
        ASSERT_TRUE(full.waitForFinished(30000));
        EXPECT_EQ(full.exitCode(), 1) << format;
        EXPECT_TRUE(QString::fromUtf8(full.readAllStandardError()).contains("/dev/full")) << format;
        EXPECT_FALSE(QFileInfo("/dev/full").isFile()) << format;
    }

    // A file that cannot be made: the message names it.
    QProcess q;
    const QString nowhere = dir.filePath("missing/run.vcd");
    q.start(QStringLiteral(I2CSIM_EXPORT), {"transaction", "--format", "vcd", "--output", nowhere});
    ASSERT_TRUE(q.waitForFinished(30000));
    EXPECT_EQ(q.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(q.readAllStandardError()).contains("A mappa nem létezik: " + dir.filePath("missing")));

    // Every format replaces an existing file whole.
    for (const char* format : {"json", "vcd", "svg", "png"}) {
        const QString out = dir.filePath(QString("old.") + format);
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents that are longer than nothing");
        old.close();
        q.start(QStringLiteral(I2CSIM_EXPORT), {"timing", "--mode", "sm", "--format", format, "--output", out});
        ASSERT_TRUE(q.waitForFinished(30000));
        EXPECT_EQ(q.exitCode(), 0) << format;
        QFile now(out);
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        EXPECT_FALSE(now.readAll().startsWith("old contents")) << format;
        EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp*", "old.*.*"}, QDir::Files).size(), 0) << format;
    }
}

// A refused line must leave no trace: no file, nothing on standard output and a single line of
// error. The same file name is then used in a valid request, which shows that it was the request
// and not the place that was refused.
TEST(ExportCommand, RefusesWithStatusTwoAndWritesNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath("x.json");
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), {"packet", "--type", "9", "--output", out});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()).trimmed().count('\n'), 0);

    // The output is called x.json but the format is given as VCD. The option decides, and the
    // extension on the command line is taken as it is.
    p.start(QStringLiteral(I2CSIM_EXPORT), {"frame", "--type", "MasterRx10", "--format", "vcd", "--output", out});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(out));
    p.start(QStringLiteral(I2CSIM_EXPORT), {"--help"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().contains("i2csim-export transaction"));
}

// Every key of a JSON value, with its path, in order.
void keysOf(const QJsonValue& v, const QString& path, QStringList& out) {
    // QJsonObject goes through its keys in sorted order, so the lists of two objects can be
    // compared directly. The path in front tells keys of the same name at different depths apart.
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            out << path + "/" + it.key();
            keysOf(it.value(), path + "/" + it.key(), out);
        }
    } else if (v.isArray()) {
        // The index becomes part of the path, so a list of objects with one item more or less
        // gives a different result. An array of plain values adds no entries, since it has no
        // keys.
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            keysOf(a[i], path + "[" + QString::number(i) + "]", out);
        }
    }
}

TEST(ExportCommand, EnglishOnlyWithLangEnAndTheKeysNeverChange) {
    struct Case {
        QStringList arguments;
        QString field;
        QString hungarian;
        QString english;
    };
    const Case cases[] = {
        {{"transaction"}, "memo", QString::fromUtf8("Cím (W) nyugtázás megfelelő, Slave egység válaszolt."),
         "Address (W) acknowledged, the Slave unit answered."},
        {{"scenario", "--kind", "stretch"}, "memo", QString::fromUtf8("Órajel-nyújtás (clock stretching), normál mód (Sm)."),
         "Clock stretching, standard mode (Sm)."},
        {{"timing", "--mode", "fm"}, "verdict", QString::fromUtf8("Az időzítés megfelel a gyors mód (Fm) előírásainak."),
         "The timing meets the requirements of fast mode (Fm)."},
    };
    for (const Case& c : cases) {
        QProcess p;
        p.start(QStringLiteral(I2CSIM_EXPORT), c.arguments);
        ASSERT_TRUE(p.waitForFinished(30000));
        const QJsonObject hu = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        p.start(QStringLiteral(I2CSIM_EXPORT), c.arguments + QStringList{"--lang", "en"});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << c.arguments.join(' ').toStdString();
        const QJsonObject en = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        const auto first = [&c](const QJsonObject& o) {
            const QJsonValue v = o[c.field];
            return v.isArray() ? v.toArray().first().toString() : v.toString();
        };
        EXPECT_EQ(first(hu), c.hungarian);
        EXPECT_EQ(first(en), c.english);
        QStringList huKeys;
        QStringList enKeys;
        keysOf(hu, "", huKeys);
        keysOf(en, "", enKeys);
        EXPECT_EQ(huKeys, enKeys) << c.arguments.join(' ').toStdString();
    }
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), {"transaction", "--format", "csv", "--lang", "en"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList rows = QString::fromUtf8(p.readAllStandardOutput()).split(QRegularExpression("\r?\n"));
    EXPECT_EQ(rows.value(0), "No.,By,Type,Val.");
    EXPECT_EQ(rows.value(2), "2.,M,addr. (W) bit 7 (A6),0");
    p.start(QStringLiteral(I2CSIM_EXPORT), {"transaction", "--lang", "de"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);

    // A decode is written while it reads, in the language asked for: the verdict, the bit
    // table's heading and kinds, and times with a decimal point in English (a comma in Hungarian,
    // quoted). A number alone in any English table has a point: "22,5" would read as 225.
    const QString recording = QStringLiteral(I2CSIM_TEST_DATA "/arbitration.vcd");
    const auto output = [&p](const QStringList& arguments) {
        p.start(QStringLiteral(I2CSIM_EXPORT), arguments);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << arguments.join(' ').toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QJsonObject decoded =
        QJsonDocument::fromJson(output({"decode", recording, "--lang", "en"}).toUtf8()).object();
    EXPECT_TRUE(decoded["timing"]["verdict"].toString().startsWith("The timing meets the requirements of standard mode (Sm)."))
        << decoded["timing"]["verdict"].toString().toStdString();
    const QStringList english = output({"decode", recording, "--format", "csv", "--lang", "en"}).split("\r\n");
    EXPECT_EQ(english.value(0), "No.,Time (µs),Type,Val.");
    EXPECT_EQ(english.value(2), "2.,21.351,addr. (W) bit 7 (A6),1");
    const QStringList hungarian = output({"decode", recording, "--format", "csv"}).split("\r\n");
    EXPECT_EQ(hungarian.value(0), QString::fromUtf8("Nr.,Idő (µs),Típus,Ért."));
    EXPECT_EQ(hungarian.value(2), QString::fromUtf8("2.,\"21,351\",cím (W) 7. bit (A6),1"));
    const QString scenario = output({"scenario", "--kind", "arbitration", "--format", "csv", "--lang", "en"});
    EXPECT_TRUE(scenario.contains("2.,21.351,\"M1, M2\",addr. (W) bit 7 (A6),1")) << scenario.left(300).toStdString();
    EXPECT_FALSE(scenario.contains(QRegularExpression(",\"\\d+,\\d+\",")));
}

// Every kind of output asked for in English holds no Hungarian letter in any of its texts; the
// recording's own names (its file and channels, under "source") are the user's and pass as they
// are. Numbers that are texts carry decimal points.
TEST(ExportCommand, EveryOutputInEnglishHasNoHungarianWord) {
    const QString recording = QStringLiteral(I2CSIM_TEST_DATA "/arbitration.vcd");
    // The list covers the commands and scenario kinds, and also options that bring up other
    // sentences: a slave that does not acknowledge, a rise that is too slow, lost clock pulses,
    // and a mode without a pull-up.
    const QList<QStringList> requests = {
        {"frame", "--type", "MasterTxRx7"},
        {"packet", "--type", "3"},
        {"transaction", "--real-timing"},
        {"transaction", "--slave-nack", "on"},
        {"timing", "--mode", "fm"},
        {"timing", "--mode", "fm", "--cb", "400", "--rp", "10000"},
        {"timing", "--mode", "fm", "--rp", "800", "--sync", "off"},
        {"timing", "--mode", "hs", "--cb", "250"},
        {"timing", "--mode", "ufm"},
        {"check", recording, "--mode", "fm"},
        {"decode", recording},
        {"scenario", "--kind", "stretch"},
        {"scenario", "--kind", "arbitration"},
        {"scenario", "--kind", "general-call", "--second-byte", "3"},
        {"scenario", "--kind", "start-byte"},
        {"scenario", "--kind", "hs-entry"},
        {"scenario", "--kind", "bus-clear"},
        {"scenario", "--kind", "pec"},
    };
    // Three signs of a text left in Hungarian: an accented letter, a decimal comma in front of a
    // unit, and a whole cell that is a number with a comma. The last is anchored at both ends, so
    // a list such as "1,2" inside a longer sentence does not match it.
    const QRegularExpression hungarian(QString::fromUtf8("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]"));
    const QRegularExpression decimalComma(QStringLiteral("\\d,\\d+ (µs|ns|V|Ω|kHz|MHz)"));
    const QRegularExpression commaNumber(QStringLiteral("\\A[+-]?\\d+,\\d+\\z")); // a table's time cell
    for (const QStringList& request : requests) {
        SCOPED_TRACE(request.join(' ').toStdString());
        QProcess p;
        p.start(QStringLiteral(I2CSIM_EXPORT), request + QStringList{"--format", "json", "--lang", "en"});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QJsonObject json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        // These two parts hold names taken from the user's recording, which may contain letters of
        // a foreign language and are not the program's to translate. They are removed before the
        // texts are gathered.
        json.remove(QStringLiteral("source"));
        json.remove(QStringLiteral("channels"));
        std::vector<QString> texts;
        // Gathers the strings of a JSON value at every depth. It is a std::function because the
        // lambda has to call itself by name, which a plain auto variable would not allow here.
        std::function<void(const QJsonValue&)> collect = [&](const QJsonValue& v) {
            if (v.isString()) {
                texts.push_back(v.toString());
            } else if (v.isArray()) {
                for (const QJsonValue& e : v.toArray()) {
                    collect(e);
                }
            } else if (v.isObject()) {
                for (const QJsonValue& e : v.toObject()) {
                    collect(e);
                }
            }
        };
        collect(json);
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(hungarian)) << text.toStdString();
            EXPECT_FALSE(text.contains(decimalComma)) << text.toStdString();
            EXPECT_FALSE(text.contains(commaNumber)) << text.toStdString();
        }
    }
}

// ---- Agreement with the i2c decoder of sigrok-cli ------------------------------------------

QString hex2(int v) { return QString("%1").arg(v, 2, 16, QChar('0')).toUpper(); }

// What the decoder must report, read from the bit table as the window shows it. Debian's decoder
// knows no 10-bit addresses: the header byte is a 7-bit address 0x78 + A9A8, and the second
// address byte is data.
QStringList expectedFromTable(const std::vector<QStringList>& table) {
    // Bits are collected until something closes them: the R/W bit ends an address byte, an
    // acknowledge ends a data byte. For the address 677, or 2A5h, the fixed bits 11110 and the two
    // address bits 10 form 7Ah at the R/W bit, and the next eight bits form the "data" byte A5h at
    // the acknowledge.
    QStringList out;
    int bits = 0;
    int count = 0;
    bool addressRead = false;
    QString pendingKind;
    // Row 0 holds the column headings. The type and the value are taken from the end of a row,
    // because some tables have a sender column before them and others do not.
    for (std::size_t r = 1; r < table.size(); ++r) {
        const QString type = table[r][table[r].size() - 2];
        const QString value = table[r].back();
        if (type == QString::fromUtf8("start feltétel")) {
            out << "Start";
        } else if (type == "ismételt start") {
            out << "Start repeat";
        } else if (type == QString::fromUtf8("stop feltétel")) {
            out << "Stop";
        } else if (type == "fix bit" || type.startsWith(QString::fromUtf8("cím")) || type.startsWith("adat")) {
            // The highest bit comes first, so the sum is doubled before the next bit is added. The
            // bits 1010101 give 55h.
            bits = bits * 2 + (value == "1" ? 1 : 0);
            ++count;
            if (type.startsWith("adat")) {
                pendingKind = type.contains("(W)") ? "Data write: " : "Data read: ";
            } else {
                // An address bit that ends in an acknowledge and not in R/W belongs to the second
                // address byte, which the master always writes.
                pendingKind = "Data write: ";
            }
        } else if (type == "R/W") {
            addressRead = value == "1/R";
            // Seven bits have been read by now. Clearing them here means that the acknowledge that
            // follows the address finds a count of 0 and reports no byte.
            out << QString(addressRead ? "Address read: " : "Address write: ") + hex2(bits);
            bits = count = 0;
        } else if (type == QString::fromUtf8("nyugtázó bit")) {
            // Only a full byte is reported. The acknowledge after an address comes with a count of
            // 0 and adds just the ACK or NACK.
            if (count == 8) {
                out << pendingKind + hex2(bits);
            }
            bits = count = 0;
            out << (value == "0/ACK" ? "ACK" : "NACK");
        }
    }
    return out;
}

// sigrok's i2c decoder reading a file in the given input format ("" lets sigrok-cli tell).
QStringList decoded(const QString& path, const QString& input = "vcd") {
    QProcess p;
    QStringList args;
    if (!input.isEmpty()) {
        args << "-I" << input;
    }
    // Asks the decoder for the named kinds of annotation only, so single bits and warnings do not
    // appear in the list. The channels are bound by name, so the file must have wires called SCL
    // and SDA.
    args << "-i" << path << "-P" << "i2c:scl=SCL:sda=SDA" << "-A"
         << "i2c=start:repeat-start:address-read:address-write:data-read:data-write:ack:nack:stop";
    p.start("sigrok-cli", args);
    if (!p.waitForFinished(60000)) {
        // The reason is returned as if it were the decoding, so the comparison in the caller fails
        // and prints it.
        return {"sigrok-cli did not finish"};
    }
    QStringList out;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        // A line starts with the decoder's own name and a colon. Taking what follows the first
        // separator keeps a second one: "i2c-1: Data write: 3C" becomes "Data write: 3C".
        const QString text = line.section(": ", 1);
        // The decoder states the direction once more as a word by itself. The address lines
        // already hold it, so those words are left out.
        if (text != "Write" && text != "Read") {
            out << text;
        }
    }
    return out;
}

// Writes the scene's VCD and has sigrok-cli read it. The file stays in the folder as run.vcd, and
// callers hand the same file to our own decoder afterwards; the next scene overwrites it.
QStringList decodeScene(const cli::ExportScene& scene, QTemporaryDir& dir) {
    const QString path = dir.filePath("run.vcd");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QByteArray::fromStdString(i2c::ui::chartVcd(scene.model, scene.wires)));
    // The file is closed before the other program starts, since buffered text might not have
    // reached it yet.
    f.close();
    return decoded(path);
}

// Our decoder's events in sigrok's words. sigrok knows no 10-bit addresses: it reports the
// header byte as a 7-bit address and the second address byte as data.
QStringList ourDecoding(const QString& vcdPath) {
    QStringList out;
    // Holds the second byte of a 10-bit address until its turn comes, or -1 when none is waiting.
    // Our decoder gives such an address as one event, where sigrok reports two bytes with an
    // acknowledge after each.
    int lowByte = -1;
    bool afterHeaderAck = false;
    const i2c::capture::Recording r = i2c::capture::readVcdFile(vcdPath.toStdString(), {});
    for (const i2c::bus::BusEvent& e : i2c::bus::decode(r.capture)) {
        const bool read = e.rw == i2c::Direction::Read;
        switch (e.kind) {
        case i2c::bus::EventKind::Start:
            out << "Start";
            break;
        case i2c::bus::EventKind::RepeatedStart:
            out << "Start repeat";
            break;
        case i2c::bus::EventKind::Stop:
            out << "Stop";
            break;
        case i2c::bus::EventKind::Address:
            if (e.tenBit) {
                // Puts the header byte together again: for 677, or 2A5h, the upper part is 2, and
                // 78h with 2 gives 7Ah.
                out << QString(read ? "Address read: " : "Address write: ") + hex2(0x78 | (e.value >> 8));
                // The low byte is sent only in the writing direction. A read repeats just the
                // header after a repeated start, so nothing is left waiting there.
                lowByte = read ? -1 : (e.value & 0xFF);
                afterHeaderAck = false;
            } else {
                out << QString(read ? "Address read: " : "Address write: ") + hex2(e.value);
            }
            break;
        case i2c::bus::EventKind::Data:
            out << QString(read ? "Data read: " : "Data write: ") + hex2(e.value);
            break;
        case i2c::bus::EventKind::Ack:
        case i2c::bus::EventKind::Nack:
            out << (e.kind == i2c::bus::EventKind::Ack ? "ACK" : "NACK");
            // sigrok's order is header, acknowledge, low byte, acknowledge. So the waiting byte is
            // written out right after the first acknowledge, and the second acknowledge then
            // follows it as an event of its own.
            if (lowByte >= 0 && !afterHeaderAck) {
                out << "Data write: " + hex2(lowByte);
                afterHeaderAck = true;
                lowByte = -1;
            }
            break;
        }
    }
    return out;
}

bool sigrokPresent() { return !QStandardPaths::findExecutable("sigrok-cli").isEmpty(); }

// Compares three readings of one signal: the bit table shown in the window, sigrok's decoding of
// the exported VCD and our decoder's reading of the same file. Two of them can share a mistake,
// but sigrok's decoder is written independently.
TEST(SigrokAgreement, PacketsAndTransactions) {
    if (!sigrokPresent()) {
        GTEST_SKIP() << "sigrok-cli is not installed (Debian package sigrok-cli); the decoder check is skipped";
    }
    QTemporaryDir dir;
    std::vector<std::vector<std::string>> cases;
    // The six packet types run with one set of values. 677 needs both upper address bits and the
    // lower byte, and the data has bytes with many changes as well as FFh, which has none.
    for (int type = 0; type < 6; ++type) {
        cases.push_back({"packet", "--type", std::to_string(type), "--address7", "0x55", "--address10",
                         "677", "--send", "0xA5,60", "--receive", "1,255"});
    }
    // The addresses include slaves that do not match the master. Of the 10-bit ones, 676 has the
    // same upper bits as 677 and differs in the last bit of the second byte, while 1 already
    // differs in the header, so the mismatch falls in different bytes.
    const std::vector<std::vector<std::string>> transactions = {
        {"--mode", "send"},
        {"--mode", "receive"},
        {"--mode", "both"},
        {"--mode", "both", "--order", "read-write"},
        {"--slave-address", "9"},
        {"--master-address-type", "10", "--master-address", "677", "--slave-address-type", "10", "--slave-address", "677"},
        {"--master-address-type", "10", "--master-address", "677", "--slave-address-type", "10", "--slave-address", "1"},
        {"--master-address-type", "10", "--master-address", "677", "--slave-address-type", "10", "--slave-address", "676"},
        {"--master-address-type", "10", "--master-address", "5", "--slave-address-type", "10", "--slave-address", "5", "--mode", "receive"},
        {"--slave-nack-count", "2"},
        {"--slave-length", "2", "--slave-data", "0x41,0x42"},
        {"--rate", "10000"},
        {"--rate", "3400000", "--master-data", "1,2,0x80,0xFF"},
        {"--real-timing"},
        {"--real-timing", "--rate", "400000", "--mode", "both", "--order", "read-write"},
        {"--real-timing", "--rate", "3400000"},
        {"--real-timing", "--rate", "1000000", "--master-address-type", "10", "--master-address", "677",
         "--slave-address-type", "10", "--slave-address", "677"},
    };
    for (const auto& t : transactions) {
        // No byte occurs on both sides, so a swap of master and slave data would show. The options
        // of a case are added behind these, and one case gives --slave-data a second time that
        // way.
        std::vector<std::string> args = {"transaction", "--master-data", "0x12,0x34,0x56,0x78",
                                         "--slave-data", "0x9A,0xBC,0xDE,0xF0"};
        args.insert(args.end(), t.begin(), t.end());
        cases.push_back(args);
    }
    for (const auto& args : cases) {
        std::string name;
        for (const std::string& a : args) {
            name += a + " ";
        }
        SCOPED_TRACE(name);
        const cli::ExportScene scene = cli::buildScene(request(args));
        const QStringList bySigrok = decodeScene(scene, dir);
        EXPECT_EQ(bySigrok, expectedFromTable(scene.table));
        // Our own decoder, reading the same file, says what sigrok's says.
        EXPECT_EQ(ourDecoding(dir.filePath("run.vcd")), bySigrok);
    }
}

// Here the expected decoding is written out by hand and not derived from the bit table, so an
// error common to the table and the drawing would be found.
TEST(SigrokAgreement, SimplifiedFrames) {
    if (!sigrokPresent()) {
        GTEST_SKIP() << "sigrok-cli is not installed (Debian package sigrok-cli); the decoder check is skipped";
    }
    QTemporaryDir dir;
    const QString a7 = "Address write: 55";
    const QString r7 = "Address read: 55";
    const QString w10 = "Address write: 7A"; // 677 = 10 1010 0101: header 11110 10
    const QString r10 = "Address read: 7A";
    const QString low = "Data write: A5";
    struct Case {
        std::vector<std::string> args;
        QStringList expected;
    };
    // Without --ack the written data byte ends in a NACK, as the second case shows beside the
    // first. In a combined frame --data is the byte transferred first and --read-data the second,
    // whatever the direction: in the read-write order 01 is read and 02 is written.
    const std::vector<Case> cases = {
        {{"--type", "MasterTx7", "--address", "85", "--data", "0x3C", "--ack", "ACK"},
         {"Start", a7, "ACK", "Data write: 3C", "ACK", "Stop"}},
        {{"--type", "MasterTx7", "--address", "85", "--data", "0x3C"},
         {"Start", a7, "ACK", "Data write: 3C", "NACK", "Stop"}},
        {{"--type", "MasterRx7", "--address", "85", "--data", "0xC3"},
         {"Start", r7, "ACK", "Data read: C3", "NACK", "Stop"}},
        {{"--type", "MasterTxRx7", "--address", "85", "--data", "1", "--read-data", "2", "--ack", "ACK"},
         {"Start", a7, "ACK", "Data write: 01", "ACK", "Start repeat", r7, "ACK", "Data read: 02", "NACK", "Stop"}},
        {{"--type", "MasterTxRx7", "--address", "85", "--data", "1", "--read-data", "2", "--order", "read-write", "--ack2", "ACK"},
         {"Start", r7, "ACK", "Data read: 01", "NACK", "Start repeat", a7, "ACK", "Data write: 02", "ACK", "Stop"}},
        {{"--type", "MasterTx10", "--address", "677", "--data", "0x10"},
         {"Start", w10, "ACK", low, "ACK", "Data write: 10", "NACK", "Stop"}},
        {{"--type", "MasterRx10", "--address", "677", "--data", "0x20"},
         {"Start", w10, "ACK", low, "ACK", "Start repeat", r10, "ACK", "Data read: 20", "NACK", "Stop"}},
        {{"--type", "MasterTxRx10", "--address", "677", "--data", "0x30", "--read-data", "0x40", "--ack", "ACK"},
         {"Start", w10, "ACK", low, "ACK", "Data write: 30", "ACK", "Start repeat", r10, "ACK", "Data read: 40", "NACK", "Stop"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"frame"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The second argument is the frame's type, which names the case in a failure report.
        SCOPED_TRACE(c.args[1]);
        EXPECT_EQ(decodeScene(cli::buildScene(request(args)), dir), c.expected);
    }
}

} // namespace

namespace {

// The events of a scenario's JSON in sigrok's words.
QStringList jsonEventsInSigrokWords(const QJsonArray& events) {
    QStringList out;
    for (const QJsonValue& v : events) {
        const QJsonObject e = v.toObject();
        const QString kind = e["kind"].toString();
        // The direction stands in a field of its own and is needed for addresses and data; for the
        // other kinds it is not used.
        const bool read = e["rw"].toString() == "R";
        if (kind == "start") {
            out << "Start";
        } else if (kind == "repeated-start") {
            out << "Start repeat";
        } else if (kind == "stop") {
            out << "Stop";
        } else if (kind == "address") {
            out << QString(read ? "Address read: " : "Address write: ") + hex2(e["value"].toInt());
        } else if (kind == "data") {
            out << QString(read ? "Data read: " : "Data write: ") + hex2(e["value"].toInt());
        } else {
            // The acknowledge events are left over, and their names in capitals are sigrok's
            // words. An event of an unknown kind would also come out here and make the comparison
            // fail visibly.
            out << kind.toUpper();
        }
    }
    return out;
}

TEST(ExportScene, ScenarioJsonHasEveryDeviceLineAndTheArbitration) {
    // Two masters start together with different addresses, so one must lose. The test checks who
    // wins, who is named as the sender of each part and that each device has its own lines in the
    // JSON and in the VCD.
    const cli::ExportScene scene = cli::buildScene(request(
        {"scenario", "--kind", "arbitration", "--address", "0x50", "--address2", "0x48", "--data", "1", "--data2", "2"}));
    const QJsonObject& j = scene.json;
    EXPECT_EQ(j["kind"].toString(), "arbitration");
    QStringList names;
    for (const QJsonValue& d : j["devices"].toArray()) {
        names << d.toObject()["name"].toString() + "/" + d.toObject()["role"].toString();
    }
    EXPECT_EQ(names, (QStringList{"M1/master", "M2/master", "S1/slave", "S2/slave"}));
    for (const char* name : {"M1", "M2", "S1", "S2"}) {
        const QJsonArray scl = j["drives"][name]["scl"].toArray();
        ASSERT_FALSE(scl.isEmpty()) << name;
        // The drive of a device begins at time 0 and not at its first change, so its level is
        // known from the start of the chart.
        EXPECT_EQ(scl[0].toArray()[0].toDouble(), 0.0);
    }
    // 48h = 100 1000 wins against 50h = 101 0000 at the third bit.
    EXPECT_EQ(j["arbitration"]["winner"].toString(), "M2");
    EXPECT_GT(j["arbitration"]["lostAt"].toDouble(), 0.0);
    const QJsonArray events = j["events"].toArray();
    EXPECT_EQ(events[1].toObject()["value"].toInt(), 0x48);
    // Both masters are named as senders of the address, since both drove its first bits before one
    // gave way. The acknowledge comes from S2, whose address 48h won.
    EXPECT_EQ(events[1].toObject()["by"].toString(), "M1, M2");
    EXPECT_EQ(events[2].toObject()["by"].toString(), "S2");
    EXPECT_FALSE(j["memo"].toArray().isEmpty());
    EXPECT_EQ(scene.table.front(), (QStringList{"Nr.", QString::fromUtf8("Idő (µs)"), QString::fromUtf8("Küldő"),
                                                QString::fromUtf8("Típus"), QString::fromUtf8("Ért.")}));
    // The scene's table starts with a row of headings, which the JSON leaves out, hence the
    // difference of one.
    EXPECT_EQ(j["table"].toArray().size(), static_cast<int>(scene.table.size()) - 1);
    const std::string vcd = i2c::ui::chartVcd(scene.model, scene.wires);
    // The spaces round the last two names make them match the bus lines themselves; "SCL" alone
    // would also be found at the end of "M1_SCL".
    for (const char* wire : {"M1_SCL", "M1_SDA", "M2_SCL", "M2_SDA", "S1_SCL", "S1_SDA", "S2_SCL", "S2_SDA", " SCL ", " SDA "}) {
        EXPECT_NE(vcd.find(wire), std::string::npos) << wire;
    }
    // A scenario with a single master has no such key at all, so a reader must test for it before
    // using it.
    EXPECT_FALSE(cli::buildScene(request({"scenario", "--kind", "pec"})).json.contains("arbitration"));
}

// Compares sigrok, our decoder and the event list in the JSON for the scenarios. The JSON comes
// from the simulation and the other two from the exported file, so an event lost in the export
// would be noticed.
TEST(SigrokAgreement, Scenarios) {
    if (!sigrokPresent()) {
        GTEST_SKIP() << "sigrok-cli is not installed (Debian package sigrok-cli); the decoder check is skipped";
    }
    QTemporaryDir dir;
    // In the second arbitration case both masters use address 50h, so the decision falls in the
    // data: F0h is 1111 0000 and E0h is 1110 0000, which differ at the fourth bit.
    const std::vector<std::vector<std::string>> cases = {
        {"--kind", "stretch"},
        {"--kind", "stretch", "--stretch-after", "2", "--stretch-us", "0.5", "--rate", "1000000"},
        {"--kind", "arbitration"},
        {"--kind", "arbitration", "--address2", "0x50", "--data", "0xF0", "--data2", "0xE0,1", "--rate2", "400000"},
        {"--kind", "general-call"},
        {"--kind", "general-call", "--second-byte", "0x12"},
        {"--kind", "start-byte", "--data", "0xFF"},
        {"--kind", "hs-entry", "--master-code", "7"},
        {"--kind", "hs-entry", "--hs-rate", "1700000", "--rate", "100000"},
        {"--kind", "pec", "--data", "1,2,3,4"},
        {"--kind", "bus-clear", "--stuck-bits", "9"},
    };
    for (const auto& options : cases) {
        std::vector<std::string> args = {"scenario"};
        args.insert(args.end(), options.begin(), options.end());
        SCOPED_TRACE(options[1] + " " + std::to_string(options.size()));
        const cli::ExportScene scene = cli::buildScene(request(args));
        const QStringList bySigrok = decodeScene(scene, dir);
        const QStringList ours = ourDecoding(dir.filePath("run.vcd"));
        EXPECT_EQ(ours, jsonEventsInSigrokWords(scene.json["events"].toArray()));
        if (options[1] == "bus-clear") {
            // The bus clear ends with a STOP and no START: SDA was low from the first instant, a
            // transfer under way. Debian's decoder looks for a STOP only after an address byte.
            EXPECT_EQ(ours, (QStringList{"Stop"}));
            EXPECT_TRUE(bySigrok.isEmpty());
        } else {
            EXPECT_EQ(bySigrok, ours);
        }
    }
}

// Two masters with 10-bit addresses (or a 7-bit against a 10-bit one) on the shared bus: sigrok
// reads the winner's header as the 7-bit address 78h + A9 A8 and its second byte as data.
TEST(SigrokAgreement, TenBitArbitration) {
    if (!sigrokPresent()) {
        GTEST_SKIP() << "sigrok-cli is not installed (Debian package sigrok-cli); the decoder check is skipped";
    }
    QTemporaryDir dir;
    struct Case {
        int address;
        bool tenBit;
        std::vector<int> data;
        int address2;
        bool tenBit2;
        std::vector<int> data2;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        // Decided in the second address byte: A5h against B5h.
        {0x2A5, true, {0x12}, 0x2B5, true, {0x34},
         {"Start", "Address write: 7A", "ACK", "Data write: A5", "ACK", "Data write: 12", "ACK", "Stop"}},
        // Decided in the header: 1111 0110 against 1111 0010.
        {0x3C3, true, {0x01}, 0x1C3, true, {0x01},
         {"Start", "Address write: 79", "ACK", "Data write: C3", "ACK", "Data write: 01", "ACK", "Stop"}},
        // The same 10-bit address, decided in the data.
        {0x0F0, true, {0x80}, 0x0F0, true, {0x00},
         {"Start", "Address write: 78", "ACK", "Data write: F0", "ACK", "Data write: 00", "ACK", "Stop"}},
        // A 7-bit address wins against a 10-bit header.
        {0x3FF, true, {0x01}, 0x77, false, {0x02},
         {"Start", "Address write: 77", "ACK", "Data write: 02", "ACK", "Stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.address) + " / " + std::to_string(c.address2));
        ExportRequest r = request({"scenario", "--kind", "arbitration"});
        r.scenario.address = c.address;
        r.scenario.tenBit = c.tenBit;
        r.scenario.data = c.data;
        r.scenario.address2 = c.address2;
        r.scenario.tenBit2 = c.tenBit2;
        r.scenario.data2 = c.data2;
        const QStringList bySigrok = decodeScene(cli::buildScene(r), dir);
        EXPECT_EQ(bySigrok, c.expected);
        EXPECT_EQ(ourDecoding(dir.filePath("run.vcd")), bySigrok);
    }
}

// The command line's conventions: --opt=value, --help and --version (-h, -v), a command's own
// help, and "-" for standard input and output.
TEST(ExportRequest, CommandLineConventions) {
    // The two ways of writing an option must give the same request, including a value that has a
    // comma in it.
    EXPECT_EQ(request({"transaction", "--rate=400000", "--slave-data=1,2"}).transaction.bitRate,
              request({"transaction", "--rate", "400000", "--slave-data", "1,2"}).transaction.bitRate);
    EXPECT_EQ(request({"check", "x.vcd", "--mode=fm", "--scl=clk"}).channels.scl, "clk");
    // Help asked for before a command gives an empty command name, and after one it carries that
    // command. In the last line it comes behind other options and is still found.
    for (const auto& [line, command] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--help"}, ""}, {{"-h"}, ""}, {{"decode", "--help"}, "decode"}, {{"scenario", "--kind", "pec", "-h"}, "scenario"}}) {
        const cli::ParseResult r = cli::parseExportArguments(line);
        ASSERT_TRUE(std::holds_alternative<cli::Help>(r)) << line.front();
        EXPECT_EQ(std::get<cli::Help>(r).command, command);
    }
    EXPECT_TRUE(std::holds_alternative<cli::Version>(cli::parseExportArguments({"--version"})));
    EXPECT_TRUE(std::holds_alternative<cli::Version>(cli::parseExportArguments({"-v"})));
    // A command's help lists its own options only.
    const std::string decode = cli::usageText("decode");
    EXPECT_NE(decode.find("i2csim-export decode FILE|-"), std::string::npos);
    EXPECT_EQ(decode.find("i2csim-export frame"), std::string::npos);
    EXPECT_NE(cli::usageText().find("i2csim-export frame"), std::string::npos);
    // A dash stands where a file name is expected, and the parser passes it on unchanged; what it
    // means is decided later, when the stream is opened.
    EXPECT_EQ(request({"decode", "-"}).input, "-");
    EXPECT_EQ(request({"frame", "--type", "MasterTx7", "--format", "png", "--output", "-"}).output, "-");
}

TEST(ExportCommand, StandardInputAndOutput) {
    QFile recording(QStringLiteral(I2CSIM_TEST_DATA "/arbitration.vcd"));
    ASSERT_TRUE(recording.open(QIODevice::ReadOnly));
    const QByteArray vcd = recording.readAll();
    const auto run = [](const QStringList& args, const QByteArray& input = {}) {
        QProcess p;
        p.start(QStringLiteral(I2CSIM_EXPORT), args);
        p.write(input);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000));
        return std::tuple{p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
    };
    // The same decode from the file and from standard input; the picture to standard output.
    const auto [fileExit, fromFile, fileError] = run({"decode", QStringLiteral(I2CSIM_TEST_DATA "/arbitration.vcd"), "--format", "csv"});
    const auto [pipeExit, fromPipe, pipeError] = run({"decode", "-", "--format=csv", "--output", "-"}, vcd);
    EXPECT_EQ(fileExit, 0);
    EXPECT_EQ(pipeExit, 0) << pipeError.toStdString();
    EXPECT_EQ(fromPipe, fromFile);
    const auto [emptyExit, nothing, emptyError] = run({"check", "-", "--mode", "fm", "--lang", "en"});
    EXPECT_EQ(emptyExit, 1);
    EXPECT_TRUE(emptyError.startsWith("i2csim-export: (standard input): ")) << emptyError.toStdString(); // never a file it was kept in
    const auto [pngExit, png, pngError] = run({"frame", "--type", "MasterTx7", "--format", "png", "--output", "-"});
    EXPECT_EQ(pngExit, 0) << pngError.toStdString();
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n"));
    const auto [versionExit, version, versionError] = run({"--version"});
    EXPECT_EQ(versionExit, 0);
    EXPECT_EQ(version, "i2csim-export " I2CSIM_VERSION "\n");
}

// A stretch after byte 3 is asked for where --data gives one byte. Each option is valid by itself
// and the two contradict each other, so the refusal must come from a check of the finished
// request, before the output is opened.
TEST(ExportCommand, ScenarioRefusalsExitTwoAndWriteNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath("s.json");
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), {"scenario", "--kind", "stretch", "--data", "1", "--stretch-after", "3",
                                            "--output", out});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("--stretch-after"));
    // The same output name works for a valid scenario, which also shows that the clock pulses of a
    // bus clear have their own rows in the table.
    p.start(QStringLiteral(I2CSIM_EXPORT), {"scenario", "--kind", "bus-clear", "--format", "csv", "--output", out});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    QFile csv(out);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().contains("SCL impulzus"));
}

} // namespace

namespace {

// One recording is kept in three file formats, and what is decoded from them must agree. Only the
// sample period may differ. No channels or mode are named at first, so both must be found from the
// recording.
TEST(ExportScene, DecodeReadsEveryFormatAlike) {
    const std::string dir = I2CSIM_TEST_DATA;
    for (const char* format : {"vcd", "sr", "csv"}) {
        SCOPED_TRACE(format);
        const std::string file = dir + "/arbitration." + format;
        const cli::ExportScene scene = cli::buildScene(request({"decode", file}));
        const QJsonObject j = QJsonDocument::fromJson(cli::jsonTextOf(scene)).object();
        EXPECT_EQ(j["source"]["format"].toString(), format);
        EXPECT_EQ(j["source"]["channels"].toArray().size(), 10);
        if (std::string(format) == "vcd") {
            // The VCD counts in its time unit, 1 ns or 0.001 µs. The other two are rows of samples
            // 0.1 µs apart, so their edges can be off by that much; the bit rate below is compared
            // with a tolerance.
            EXPECT_DOUBLE_EQ(j["source"]["samplePeriodUs"].toDouble(), 0.001);
        } else {
            EXPECT_DOUBLE_EQ(j["source"]["samplePeriodUs"].toDouble(), 0.1);
        }
        EXPECT_NEAR(j["bitRate"].toDouble(), 100000, 1);
        EXPECT_EQ(j["timing"]["mode"].toString(), "sm");
        // No --mode was given, so the mode is derived from the measured rate of about 100 kbit/s
        // and marked as a guess. With --mode, as at the end of the test, the mark must be false.
        EXPECT_TRUE(j["timing"]["modeGuessed"].toBool());
        const QJsonArray transactions = j["transactions"].toArray();
        ASSERT_EQ(transactions.size(), 1);
        const QJsonObject t = transactions[0].toObject();
        EXPECT_EQ(t["address"].toInt(), 0x50);
        EXPECT_EQ(t["rw"].toString(), "W");
        EXPECT_EQ(t["bytes"].toArray(), (QJsonArray{0x12, 0x34}));
        // Three acknowledges for two data bytes: the first belongs to the address.
        EXPECT_EQ(t["acks"].toArray(), (QJsonArray{"ACK", "ACK", "ACK"}));
        EXPECT_EQ(jsonEventsInSigrokWords(j["events"].toArray()),
                  (QStringList{"Start", "Address write: 50", "ACK", "Data write: 12", "ACK", "Data write: 34", "ACK", "Stop"}));
        // sigrok-cli cannot read its own CSV export back without column options; the CSV is
        // checked against the other two.
        if (sigrokPresent() && std::string(format) != "csv") {
            // For the session file the input format is left empty, so that sigrok-cli recognises
            // it by itself; the VCD is named.
            EXPECT_EQ(decoded(QString::fromStdString(file), std::string(format) == "sr" ? "" : QString(format)),
                      jsonEventsInSigrokWords(j["events"].toArray()));
        }
    }
    // Names one master's own lines in place of the bus, and a mode in place of the guess. The
    // user's choice must win over both automatic ones.
    const QJsonObject chosen = QJsonDocument::fromJson(cli::jsonTextOf(cli::buildScene(request(
        {"decode", dir + "/arbitration.sr", "--mode", "fm", "--scl", "M2_SCL", "--sda", "M2_SDA"})))).object();
    EXPECT_EQ(chosen["timing"]["mode"].toString(), "fm");
    EXPECT_FALSE(chosen["timing"]["modeGuessed"].toBool());
    EXPECT_EQ(chosen["source"]["scl"].toString(), "M2_SCL");
}

TEST(ExportCommand, DecodeWritesCsvAndRefusesBrokenFiles) {
    QTemporaryDir dir;
    QProcess p;
    // CSV serves here as input and as output: the recording's samples are read and the bit table
    // is written, two unrelated layouts with the same extension.
    p.start(QStringLiteral(I2CSIM_EXPORT), {"decode", I2CSIM_TEST_DATA "/arbitration.csv", "--format", "csv"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString csv = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(csv.startsWith(QString::fromUtf8("Nr.,Idő (µs),Típus,Ért.")));
    EXPECT_TRUE(csv.contains(QString::fromUtf8("nyugtázó bit,0/ACK")));
    const QString broken = dir.filePath("broken.sr");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first four bytes are those of a ZIP archive, which a sigrok session is, so the file
    // passes a look at its start and fails when the archive is read.
    f.write("PK\x03\x04 not really a zip");
    f.close();
    const QString out = dir.filePath("out.json");
    p.start(QStringLiteral(I2CSIM_EXPORT), {"decode", broken, "--output", out});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    // The recording is read before the output is made, or the output is dropped on failure; either
    // way no file may be left.
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("broken.sr: "));
}

} // namespace

namespace {

// How a child process is started for a write that must fail.
enum class Limit { None, FileSize, NotRoot };

// What a child run leaves behind. An exit of -1 means that there was no normal end, either through
// a signal or through the time limit, so it cannot be mistaken for one of the program's own
// statuses.
struct ChildRun {
    int exit = -1;
    QString error;
};

// Runs the program under one of the limits above and returns its status and its own error lines. A
// run that takes longer than 30 seconds gives the default result with -1.
ChildRun runExport(const QStringList& args, Limit limit) {
    QProcess p;
    // This function runs in the child after the fork and before the program starts, so the limit
    // and the changed user do not touch the test process. Both carry over into the program.
    p.setChildProcessModifier([limit] {
        if (limit == Limit::FileSize) {
            // A file-size limit with SIGXFSZ ignored: a write past 256 bytes fails with EFBIG,
            // and every output is larger.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit small{256, 256};
            setrlimit(RLIMIT_FSIZE, &small);
        }
        // The group is changed before the user, because a process that has given up root may no
        // longer change its group. A user who is not root is already bound by the folder's
        // permissions and stays as he is.
        if (limit == Limit::NotRoot && geteuid() == 0) {
            // Root writes into any folder: a read-only folder is tried as nobody.
            (void)!setgid(65534);
            (void)!setuid(65534);
        }
    });
    p.start(QStringLiteral(I2CSIM_EXPORT), args);
    if (!p.waitForFinished(30000)) {
        return {};
    }
    // Only the program's own lines: Qt may add a warning about the session's runtime folder.
    const QStringList lines = QString::fromUtf8(p.readAllStandardError()).split('\n').filter(QStringLiteral("i2csim-export"));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, lines.join('\n')};
}

// Crosses five formats with six outputs that must fail, and asks for the right status, a message
// naming the cause, a single line, and an old file that is still whole.
TEST(ExportCommand, AWriteThatFailsSaysWhyAndLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    // Readable by the unprivileged child that tries the locked folder.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
    QDir(dir.path()).mkdir("locked");
    const QString locked = dir.filePath("locked");
    // Without the write permission no file can be made in this folder, not even a temporary one.
    // The others may read and enter it, so the failure comes from writing alone.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    const QByteArray old = "old contents, kept whole\n";
    struct Target {
        const char* what;
        QString path;
        Limit limit;
        int exit;
        QString message; // a part of the message
    };
    // The %1 in a path is replaced by the format. The empty name ends with 2 because the parser
    // refuses it; the other five are found out when writing and end with 1.
    const std::vector<Target> targets = {
        {"a file-size limit", dir.filePath("limited.%1"), Limit::FileSize, 1, "túllépi a megengedett fájlméretet"},
        {"a read-only folder", dir.filePath("locked/out.%1"), Limit::NotRoot, 1, "A mappába nem lehet írni: " + locked},
        {"a missing folder", dir.filePath("missing/out.%1"), Limit::None, 1,
         "A mappa nem létezik: " + dir.filePath("missing")},
        {"a full device", "/dev/full", Limit::None, 1, "megtelt a lemez: /dev/full"},
        {"a folder", dir.path(), Limit::None, 1, "Ez egy mappa, nem fájl: " + dir.path()},
        {"an empty name", "", Limit::None, 2, "az --output fájlnevet vár"},
    };
    // As root the locked folder is tried as nobody, who may not reach the program where the
    // build lives (a private home folder): then that case cannot be tried here.
    const bool lockedTried = runExport({"--help"}, Limit::NotRoot).exit == 0;
    if (!lockedTried) {
        std::cout << "[ NOTE ] the program cannot be run as nobody here: the read-only folder is not tried\n";
    }
    for (const char* format : {"json", "vcd", "csv", "svg", "png"}) {
        for (const Target& t : targets) {
            if (t.limit == Limit::NotRoot && !lockedTried) {
                continue;
            }
            const QString path = t.path.contains("%1") ? t.path.arg(format) : t.path;
            // Tells whether the path could be an ordinary file in the temporary folder. The
            // device, the folder itself, the path under the missing folder and the empty name are
            // not, so no old file can be prepared for them.
            const bool regular = path.startsWith(dir.path()) && path != dir.path() && !path.contains("missing");
            // The locked folder is left out as well: nothing is to be put in it, and the end of
            // the test checks that it is still empty.
            if (regular && t.limit != Limit::NotRoot) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(old);
            }
            const ChildRun run = runExport({"transaction", "--mode", "both", "--format", format, "--output", path}, t.limit);
            const std::string label = std::string(format) + " into " + t.what;
            EXPECT_EQ(run.exit, t.exit) << label;
            EXPECT_TRUE(run.error.contains(t.message)) << label << ": " << run.error.toStdString();
            EXPECT_EQ(run.error.trimmed().count('\n'), 0) << label;
            if (regular && t.limit != Limit::NotRoot) {
                EXPECT_EQ(contentsOf(path), old) << label;
            }
        }
    }
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());
    // One old file per format was made for the size limit, five in all. The second count takes in
    // files of other names, so it would show a temporary one beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QRegularExpression("^limited\\.[a-z]+$")).size(), 5)
        << "no temporary file is left beside the old ones";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files).isEmpty());
}

// A FIFO cannot be replaced by renaming a finished file over it: its reader would then wait for
// data that went elsewhere. The output must be written into the FIFO itself.
TEST(ExportCommand, AFifoIsWrittenInPlace) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.json");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader;
    // The reader is started first, because opening a FIFO for writing waits until somebody has
    // opened it for reading.
    reader.start("cat", {fifo});
    const ChildRun run = runExport({"timing", "--mode", "fm", "--format", "json", "--output", fifo}, Limit::None);
    // If nothing is written into the FIFO the reader does not end by itself, so it is killed
    // before the test fails, and no process is left behind.
    if (!reader.waitForFinished(30000)) {
        reader.kill();
        reader.waitForFinished();
        FAIL() << "the reader of the FIFO never got its end";
    }
    EXPECT_EQ(run.exit, 0) << run.error.toStdString();
    EXPECT_TRUE(QJsonDocument::fromJson(reader.readAllStandardOutput()).isObject());
    // It must still be a FIFO afterwards and not an ordinary file of the same name.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// The viewer needs a display, which xvfb-run supplies, so one without the other is not enough.
bool gtkwavePresent() {
    return !QStandardPaths::findExecutable("gtkwave").isEmpty() && !QStandardPaths::findExecutable("xvfb-run").isEmpty();
}

// GTKWave's viewer is the judge: its converters accept files that the viewer refuses. Its quit
// script ends it with 0 once the file is loaded; a file it refuses ends it with 255.
int gtkwaveExit(const QString& vcd, const QString& script) {
    // xvfb-run -a may lose its display number to another server started at the same moment by
    // a test beside this one; it then ends with 1 before gtkwave runs, and is tried again.
    int exit = -1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess p;
        p.start("xvfb-run", {"-a", "gtkwave", "-S", script, vcd});
        exit = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        if (exit != 1) {
            break;
        }
    }
    return exit;
}

TEST(GtkWave, LoadsEveryVcdTheProgramWritesInBothLanguages) {
    if (!gtkwavePresent()) {
        GTEST_SKIP() << "gtkwave and xvfb-run are installed by scripts/deps.sh";
    }
    QTemporaryDir dir;
    const QString script = dir.filePath("quit.tcl");
    {
        // The inner block closes the file before the viewer reads the script.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("gtkwave::/File/Quit\n");
    }
    const std::vector<QStringList> kinds = {
        {"frame", "--type", "MasterTxRx10"},
        {"packet", "--type", "3"},
        {"transaction", "--mode", "both"},
        {"transaction", "--rate", "400000", "--real-timing"},
        {"timing", "--mode", "fm"},
        {"scenario", "--kind", "arbitration"},
        {"scenario", "--kind", "bus-clear"},
        {"scenario", "--kind", "pec"},
        {"decode", QStringLiteral(I2CSIM_TEST_DATA) + "/arbitration.vcd"},
    };
    // Both languages are tried because titles and comments go into the file and differ between
    // them; the Hungarian ones have accents to be removed.
    for (const char* language : {"hu", "en"}) {
        for (const QStringList& kind : kinds) {
            const QString vcd = dir.filePath("out.vcd");
            const ChildRun run = runExport(kind + QStringList{"--format", "vcd", "--lang", language, "--output", vcd}, Limit::None);
            const std::string label = kind.join(' ').toStdString() + " --lang " + language;
            ASSERT_EQ(run.exit, 0) << label << ": " << run.error.toStdString();
            const QByteArray text = contentsOf(vcd);
            // Checked before the viewer runs, so that a refusal can be traced to a character
            // outside plain ASCII or to something else.
            EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && c < 0x7F; })) << label;
            EXPECT_EQ(gtkwaveExit(vcd, script), 0) << label;
        }
    }
    // The judge itself refuses what the program used to write.
    const QString accented = dir.filePath("accented.vcd");
    {
        QFile f(accented);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Apart from the accents in the comment this is a complete VCD with a scope, a wire and
        // two changes. The refusal therefore shows that the accents matter to the viewer, and that
        // the zeros above mean something.
        f.write("$comment Adásvétel $end\n$timescale 1 ns $end\n$scope module i2c $end\n$var wire 1 ! SCL $end\n"
                "$upscope $end\n$enddefinitions $end\n#0\n1!\n#10\n0!\n");
    }
    EXPECT_EQ(gtkwaveExit(accented, script), 255);
}

} // namespace

namespace {

// Checks the two options that limit a recording to a time window in microseconds: first values
// that make no window, then a window that ends in the middle of a transfer.
TEST(ExportCommand, FromAndToChooseAPartOfARecording) {
    QTemporaryDir dir;
    const QString input = QStringLiteral(I2CSIM_TEST_DATA) + "/arbitration.vcd";
    // An end before the start, a start that is not a number and a negative end. They are refused
    // with 2, as mistakes of the command line, for decode and for check alike.
    for (const QStringList& refused : {QStringList{"decode", input, "--from", "10", "--to", "5"},
                                       QStringList{"decode", input, "--from", "x"},
                                       QStringList{"check", input, "--mode", "sm", "--to", "-1"}}) {
        QProcess p;
        p.start(QStringLiteral(I2CSIM_EXPORT), refused);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 2) << refused.join(' ').toStdString();
    }
    // The part up to 105 µs holds the START and the address, not the STOP.
    const QString vcd = dir.filePath("part.vcd");
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), {"decode", input, "--to", "60", "--format", "vcd", "--output", vcd});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The window ends at 60 µs and the file counts in nanoseconds, so its last time is 60000. The
    // exported part thus keeps the length asked for, even if no line changes at its end.
    EXPECT_TRUE(contentsOf(vcd).trimmed().endsWith("#60000"));
    p.start(QStringLiteral(I2CSIM_EXPORT), {"decode", input, "--to", "105", "--format", "json"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QJsonObject part = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QJsonArray events = part["events"].toArray();
    ASSERT_GE(events.size(), 2);
    EXPECT_EQ(events[0]["kind"].toString(), "start");
    EXPECT_EQ(events[1]["kind"].toString(), "address");
    // Times in the JSON are in microseconds, like the option, so the last event can be compared
    // with the limit directly.
    EXPECT_LE(events.last()["t"].toDouble(), 105);
    // A transfer cut off by the end of the window is still listed, although its STOP lies outside.
    EXPECT_EQ(part["transactions"].toArray().size(), 1);
}

} // namespace

namespace exercises {

struct Ran {
    int code;
    QByteArray out;
    QString err;
};

Ran runExport(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), arguments);
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

QStringList keys(const QJsonObject& o) { return o.keys(); }

// A teacher's tasks: the keys of each kind exactly as documented, the same task for the same
// seed, a series from a seed on, and an answer graded right or wrong with its reasons.
TEST(ExportCommand, ExercisesForATeacher) {
    const struct {
        const char* kind;
        QStringList task;
        QStringList answer;
    } kinds[] = {
        {"frame-bits", {"acks", "address", "data", "rw", "tenBit"}, {"sda"}},
        {"pull-up", {"cbPf", "iolMa", "mode", "vdd"}, {"e12", "rpMaxOhm", "rpMinOhm"}},
        {"arbitration", {"address1", "address2", "data1", "data2", "tenBit1", "tenBit2"}, {"lostAtClock", "winner"}},
        {"pec", {"address", "data", "rw"}, {"pec"}},
    };
    for (const auto& k : kinds) {
        for (const char* level : {"easy", "medium", "hard"}) {
            SCOPED_TRACE(std::string(k.kind) + " " + level);
            const Ran ran = runExport({"exercise", "--kind", k.kind, "--seed", "123", "--level", level, "--format", "json"});
            ASSERT_EQ(ran.code, 0) << ran.err.toStdString();
            const QJsonObject task = QJsonDocument::fromJson(ran.out).object();
            EXPECT_EQ(keys(task), (QStringList{"answer", "kind", "level", "seed", "task"}));
            EXPECT_EQ(task["kind"].toString(), k.kind);
            EXPECT_EQ(task["seed"].toInt(), 123);
            EXPECT_EQ(keys(task["task"].toObject()), k.task);
            EXPECT_EQ(keys(task["answer"].toObject()), k.answer);
            EXPECT_EQ(runExport({"exercise", "--kind", k.kind, "--seed", "123", "--level", level}).out, ran.out);
            // Its own answer, handed back on standard input, is right.
            const Ran graded = runExport({"exercise", "--kind", k.kind, "--seed", "123", "--level", level, "--answer", "-"},
                                         QJsonDocument(task["answer"].toObject()).toJson());
            const QJsonObject grade = QJsonDocument::fromJson(graded.out).object();
            EXPECT_EQ(keys(grade), (QStringList{"correct", "feedback", "points"}));
            EXPECT_TRUE(grade["correct"].toBool()) << graded.out.toStdString();
            EXPECT_EQ(grade["points"].toDouble(), 1.0);
        }
    }
    // A series: C tasks from seed N on.
    const QJsonArray series =
        QJsonDocument::fromJson(runExport({"exercise", "--kind", "pec", "--seed", "10", "--count", "3"}).out).array();
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(series[2].toObject()["seed"].toInt(), 12);
    // A wrong answer, told why in the language asked for; a whole task's JSON may be handed in.
    QTemporaryDir dir;
    QFile answer(dir.filePath("answer.json"));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.write(R"({"kind": "pec", "answer": {"pec": 256}})");
    answer.close();
    const QJsonObject wrong = QJsonDocument::fromJson(
        runExport({"exercise", "--kind", "pec", "--seed", "10", "--answer", answer.fileName(), "--lang", "en"}).out).object();
    EXPECT_FALSE(wrong["correct"].toBool());
    EXPECT_EQ(wrong["points"].toDouble(), 0.0);
    EXPECT_TRUE(wrong["feedback"].toArray().first().toString().startsWith("The PEC: ")) << QJsonDocument(wrong).toJson().toStdString();
}

// The tasks about parts: their keys as documented, their own answer right, and an answer
// written as a student writes it (hex lists, a temperature with its unit, a Hungarian date)
// graded; what is no answer is not understood, never a crash.
TEST(ExportCommand, PartExercisesForATeacher) {
    const struct {
        const char* kind;
        QStringList task;
        std::vector<QStringList> answers; // the forms its levels ask for
    } kinds[] = {
        {"register-read", {"address", "byBits", "data", "pointer"}, {{"data", "pointer"}, {"sda"}}},
        {"eeprom",
         {"address", "ask", "data", "part", "readCount", "recording", "wordAddress"},
         {{"bytes", "landAt"}}},
        {"register", {"address", "data", "part", "pointer", "unit"}, {{"value"}, {"datetime"}}},
    };
    for (const auto& k : kinds) {
        for (const char* level : {"easy", "medium", "hard"}) {
            for (const char* seed : {"5", "123"}) {
                SCOPED_TRACE(std::string(k.kind) + " " + level + " " + seed);
                const Ran ran =
                    runExport({"exercise", "--kind", k.kind, "--seed", seed, "--level", level});
                ASSERT_EQ(ran.code, 0) << ran.err.toStdString();
                const QJsonObject task = QJsonDocument::fromJson(ran.out).object();
                EXPECT_EQ(keys(task["task"].toObject()), k.task);
                const QStringList answerKeys = keys(task["answer"].toObject());
                EXPECT_NE(std::find(k.answers.begin(), k.answers.end(), answerKeys),
                          k.answers.end())
                    << answerKeys.join(',').toStdString();
                const Ran graded = runExport({"exercise", "--kind", k.kind, "--seed", seed,
                                              "--level", level, "--answer", "-"},
                                             QJsonDocument(task["answer"].toObject()).toJson());
                EXPECT_TRUE(QJsonDocument::fromJson(graded.out).object()["correct"].toBool())
                    << graded.out.toStdString();
            }
        }
    }
    const auto gradeOf = [](const QStringList& task, const QByteArray& answer) {
        const Ran ran = runExport(task + QStringList{"--answer", "-", "--lang", "en"}, answer);
        EXPECT_EQ(ran.code, 0) << ran.err.toStdString();
        return QJsonDocument::fromJson(ran.out).object();
    };
    // An EEPROM's frame as hex text, right and then one byte off.
    const QStringList eeprom = {"exercise", "--kind", "eeprom", "--seed", "5", "--level", "easy"};
    const QJsonObject e = QJsonDocument::fromJson(runExport(eeprom).out).object();
    QStringList frame;
    for (const QJsonValue& b : e["answer"].toObject()["bytes"].toArray()) {
        frame << QString::number(b.toInt(), 16) + "h";
    }
    EXPECT_TRUE(
        gradeOf(eeprom, QJsonDocument(QJsonObject{{"bytes", frame.join(' ')}}).toJson())["correct"]
            .toBool());
    frame.last() = "0x100";
    const QJsonObject off =
        gradeOf(eeprom, QJsonDocument(QJsonObject{{"bytes", frame.join(' ')}}).toJson());
    EXPECT_FALSE(off["correct"].toBool());
    EXPECT_TRUE(off["feedback"].toArray().first().toString().startsWith("Not understood"))
        << QJsonDocument(off).toJson().toStdString();
    // A temperature with its unit and a decimal comma; a time in the Hungarian form.
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
        const QStringList reg = {"exercise", "--kind",  "register", "--seed",
                                 seed,       "--level", "medium"};
        const QJsonObject answer =
            QJsonDocument::fromJson(runExport(reg).out).object()["answer"].toObject();
        QJsonObject written;
        if (answer.contains("value")) {
            written["value"] = QString::number(answer["value"].toDouble()).replace('.', ',') +
                               QString::fromUtf8(" °C");
        } else {
            written["datetime"] =
                answer["datetime"].toString().replace('-', ". ").replace('T', ". ");
        }
        EXPECT_TRUE(gradeOf(reg, QJsonDocument(written).toJson())["correct"].toBool())
            << QJsonDocument(written).toJson().toStdString();
        const QJsonObject none = gradeOf(reg, R"({"value": "warm", "datetime": 7})");
        EXPECT_FALSE(none["correct"].toBool());
        EXPECT_EQ(none["points"].toDouble(), 0.0);
    }
}

TEST(ExportCommand, AnExerciseRefusesWhatItCannotDo) {
    const struct {
        QStringList arguments;
        QByteArray input;
        int code;
        const char* said;
    } cases[] = {
        {{"exercise", "--kind", "pec"}, {}, 2, "--seed"},
        {{"exercise", "--kind", "timing", "--seed", "1"}, {}, 2, "--kind"},
        {{"exercise", "--kind", "pec", "--seed", "-1"}, {}, 2, "--seed"},
        {{"exercise", "--kind", "pec", "--seed", "1", "--level", "expert"}, {}, 2, "--level"},
        {{"exercise", "--kind", "pec", "--seed", "1", "--format", "vcd"}, {}, 2, "json"},
        {{"exercise", "--kind", "pec", "--seed", "1", "--count", "2", "--answer", "-"}, {}, 2, "--count"},
        {{"exercise", "--kind", "pec", "--seed", "1", "--answer", "-"}, "[1, 2]", 1, "JSON"},
        {{"exercise", "--kind", "pec", "--seed", "1", "--answer", "-"}, "not json", 1, "JSON"},
        {{"exercise", "--kind", "pec", "--seed", "1", "--answer", "/nincs/ilyen.json"}, {}, 1, "/nincs/ilyen.json"},
    };
    for (const auto& c : cases) {
        const Ran ran = runExport(c.arguments, c.input);
        EXPECT_EQ(ran.code, c.code) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(ran.err.contains(QString::fromUtf8(c.said))) << ran.err.toStdString();
        EXPECT_TRUE(ran.out.isEmpty());
    }
    // Values of the wrong type are taken as not answered, never as a crash.
    const Ran odd = runExport({"exercise", "--kind", "arbitration", "--seed", "1", "--answer", "-"},
                              R"({"winner": 7, "lostAtClock": "x"})");
    EXPECT_EQ(odd.code, 0);
    EXPECT_FALSE(QJsonDocument::fromJson(odd.out).object()["correct"].toBool());
}

// A worksheet for the class: the tasks with their charts, and with --key the answer key after them.
TEST(ExportCommand, AWorksheetAndItsKey) {
    QTemporaryDir dir;
    const QString sheet = dir.filePath("munkalap.pdf");
    const QString withKey = dir.filePath("kulcs.pdf");
    const QStringList tasks = {"exercise", "--kind", "mixed", "--seed", "30", "--count", "5", "--format", "pdf"};
    ASSERT_EQ(runExport(tasks + QStringList{"--output", sheet}).code, 0);
    ASSERT_EQ(runExport(tasks + QStringList{"--key", "--output", withKey, "--lang", "en"}).code, 0);
    const auto text = [](const QString& pdf) {
        QProcess p;
        p.start("pdftotext", {pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString hungarian = text(sheet);
    EXPECT_TRUE(hungarian.contains(QString::fromUtf8("Gyakorló feladatok")));
    for (int seed = 30; seed < 35; ++seed) {
        EXPECT_TRUE(hungarian.contains(QStringLiteral("-%1 ").arg(seed))) << seed;
    }
    EXPECT_FALSE(hungarian.contains(QString::fromUtf8("Megoldókulcs")));
    const QString english = text(withKey);
    EXPECT_TRUE(english.contains("Answer key"));
    EXPECT_TRUE(english.contains("Practice tasks"));
    // Refused: a worksheet without a file, a picture of the wrong kind, a graded worksheet.
    EXPECT_EQ(runExport({"exercise", "--kind", "pec", "--seed", "1", "--format", "pdf"}).code, 2);
    EXPECT_EQ(runExport({"transaction", "--format", "pdf", "--output", dir.filePath("t.pdf")}).code, 2);
    EXPECT_EQ(runExport({"exercise", "--kind", "pec", "--seed", "1", "--format", "pdf", "--answer", "-", "--output",
                         dir.filePath("g.pdf")})
                  .code,
              2);
    EXPECT_FALSE(QFile::exists(dir.filePath("t.pdf")));
}

// A Moodle question bank for a class: a category per task of the series, each holding its
// variants; refused for other commands and without the bank.
TEST(ExportCommand, AMoodleBankWithVariants) {
    QTemporaryDir dir;
    const QString quiz = dir.filePath("quiz.xml");
    ASSERT_EQ(runExport({"exercise", "--kind", "mixed", "--seed", "10", "--count", "4", "--variants", "3",
                         "--format", "moodle", "--output", quiz, "--lang", "en"})
                  .code,
              0);
    QFile file(quiz);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    EXPECT_EQ(xml.count("<question type=\"category\">"), 4);
    EXPECT_EQ(xml.count("<question type="), 4 + 12);
    EXPECT_TRUE(xml.contains("$course$/top/I2C practice/"));
    EXPECT_EQ(runExport({"exercise", "--kind", "pec", "--seed", "1", "--variants", "3"}).code, 2);
    EXPECT_EQ(runExport({"transaction", "--format", "moodle"}).code, 2);
    const Ran huge = runExport({"exercise", "--kind", "pec", "--seed", "1", "--count", "100", "--variants", "51",
                                "--format", "moodle", "--output", quiz, "--lang", "en"});
    EXPECT_EQ(huge.code, 2);
    EXPECT_TRUE(huge.err.contains("5000")) << huge.err.toStdString();
    EXPECT_EQ(runExport({"exercise", "--kind", "pec", "--seed", "1", "--format", "moodle", "--answer", "-"}).code, 2);
}

// A class graded at once: each series from its own answers, a damaged file named, the table
// in JSON, CSV and PDF.
TEST(ExportCommand, AClassIsGradedAtOnce) {
    using namespace i2c::gyakorlas;
    QTemporaryDir dir;
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    };
    Series anna = makeSeries(std::nullopt, Level::Medium, 100, 3);
    anna.student = "Kiss Anna";
    anna.entries[0].attempt(rightAnswer(anna.entries[0].task), false, 10);
    anna.entries[1].attempt(rightAnswer(anna.entries[1].task), true, 20);
    Series bela = makeSeries(std::nullopt, Level::Medium, 200, 3);
    bela.student = "Nagy Béla";
    bela.entries[2].attempt(rightAnswer(bela.entries[2].task), false, 30);
    QJsonObject edited = seriesJson(bela);
    QJsonArray tasks = edited["tasks"].toArray();
    QJsonObject first = tasks[0].toObject();
    first["points"] = 1;
    tasks[0] = first;
    edited["tasks"] = tasks;
    const QStringList files{write("anna.json", QJsonDocument(seriesJson(anna)).toJson()),
                            write("bela.json", QJsonDocument(edited).toJson()),
                            write("junk.json", "not json")};
    const Ran json = runExport(QStringList{"exercise", "--grade"} + files);
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    const QJsonObject table = QJsonDocument::fromJson(json.out).object();
    ASSERT_EQ(table["columns"].toArray().size(), 3);
    const QJsonArray students = table["students"].toArray();
    ASSERT_EQ(students.size(), 3);
    EXPECT_EQ(students[0].toObject()["student"].toString(), QString::fromUtf8("Kiss Anna"));
    EXPECT_EQ(students[0].toObject()["total"].toDouble(), 1.5);
    EXPECT_TRUE(students[0].toObject()["notes"].toArray().isEmpty());
    EXPECT_EQ(students[1].toObject()["total"].toDouble(), 1.0) << "the edited score changes nothing";
    const QJsonArray edits = students[1].toObject()["notes"].toArray();
    ASSERT_EQ(edits.size(), 1);
    EXPECT_TRUE(edits[0].toString().contains(QString::fromUtf8("ellenőrzőösszeg")));
    EXPECT_EQ(students[1].toObject()["feedback"].toArray().size(), 3);
    const QJsonArray junk = students[2].toObject()["notes"].toArray();
    ASSERT_EQ(junk.size(), 1);
    EXPECT_TRUE(junk[0].toString().contains("JSON"));

    const Ran csv = runExport(QStringList{"exercise", "--format", "csv", "--lang", "en", "--grade"} + files);
    ASSERT_EQ(csv.code, 0) << csv.err.toStdString();
    EXPECT_TRUE(csv.out.startsWith("Student,File,Task 1,Task 2,Task 3,Total,Possible,Notes\r\n"))
        << csv.out.toStdString();
    EXPECT_TRUE(csv.out.contains(",1.5,3,"));

    const QString pdf = dir.filePath("class.pdf");
    ASSERT_EQ(runExport(QStringList{"exercise", "--format", "pdf", "--output", pdf, "--grade"} + files).code, 0);
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QString::fromUtf8("Nagy Béla")));
    // Refused: --grade with the options of a single task.
    EXPECT_EQ(runExport(QStringList{"exercise", "--seed", "3", "--grade"} + files).code, 2);
}

} // namespace exercises

namespace capturing {

using exercises::runExport;

// From a logic analyser through sigrok-cli, with libsigrok's demo device (always there): the scan
// finds it, N samples at a rate give a recording that long on the channels chosen (renamed SCL
// and SDA), decoded as decode does, and kept as sigrok-cli's own files.
TEST(ExportCommand, CaptureFromTheDemoDevice) {
    const exercises::Ran scan = runExport({"capture", "--scan", "--format", "json"});
    ASSERT_EQ(scan.code, 0) << scan.err.toStdString();
    bool demo = false;
    for (const QJsonValue& d : QJsonDocument::fromJson(scan.out).object()["devices"].toArray()) {
        demo = demo || d.toObject()["driver"].toString() == "demo";
    }
    EXPECT_TRUE(demo) << scan.out.toStdString();

    const QStringList capture = {"capture", "--driver", "demo", "--samplerate", "1000000", "--samples", "20000",
                                 "--scl", "D2", "--sda", "D3"};
    const exercises::Ran vcd = runExport(capture + QStringList{"--format", "vcd"});
    ASSERT_EQ(vcd.code, 0) << vcd.err.toStdString();
    const QString text = QString::fromLatin1(vcd.out);
    // Every logic channel of the device as it was recorded, the chosen two renamed.
    EXPECT_TRUE(text.contains("$var wire 1 # SCL $end")) << text.left(600).toStdString();
    EXPECT_TRUE(text.contains("$var wire 1 $ SDA $end"));
    EXPECT_TRUE(text.contains("$var wire 1 ! D0 $end"));
    // 20 000 samples at 1 MHz: the recording ends at 20 ms (µs timescale), its last time.
    qint64 last = 0;
    int changes = 0;
    for (const QRegularExpressionMatch& m : QRegularExpression("^#(\\d+)", QRegularExpression::MultilineOption).globalMatch(text)) {
        last = std::max(last, m.captured(1).toLongLong());
        ++changes;
    }
    EXPECT_GT(changes, 100);
    EXPECT_EQ(last, 20000);

    // From the first START, a fifth of it from before.
    const exercises::Ran triggered = runExport(capture + QStringList{"--trigger", "start", "--pre-trigger", "20", "--format", "vcd"});
    EXPECT_EQ(triggered.code, 0) << triggered.err.toStdString();
    EXPECT_TRUE(QString::fromLatin1(triggered.out).contains("$var wire 1 # SCL $end"));

    const exercises::Ran json = runExport(capture + QStringList{"--format", "json"});
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    const QJsonObject decoded = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(decoded.keys(), (QStringList{"bitRate", "captured", "events", "source", "spikeCount", "spikes", "timing", "transactions"}));
    EXPECT_EQ(decoded["captured"].toObject(), (QJsonObject{{"samples", 20000}, {"seconds", 0.02}, {"asked", 20000}}));
    EXPECT_EQ(decoded["source"].toObject()["scl"].toString(), "SCL");

    QTemporaryDir dir;
    const QString session = dir.filePath("felvetel.sr");
    ASSERT_EQ(runExport(capture + QStringList{"--format", "sr", "--output", session}).code, 0);
    // The session reads as decode reads any: the same transfers as the VCD of the same samples
    // would give is not asked (the demo's pattern runs on), only that it is a session.
    const exercises::Ran again = runExport({"decode", session, "--format", "json"});
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(again.out).object()["source"].toObject()["format"].toString(), "sr");
}

// A session made by sigrok-cli from one of this program's transaction VCDs, played back in a
// device's place, comes through the capture path (the channels renamed, sigrok-cli's VCD, the
// reader) with the same decode as the file reader gives of the VCD itself.
TEST(ExportCommand, AReplayedSessionDecodesThroughTheCaptureAsTheFileDoes) {
    QTemporaryDir dir;
    const QString vcd = dir.filePath("transaction.vcd");
    const QString session = dir.filePath("transaction.sr");
    ASSERT_EQ(runExport({"transaction", "--mode", "both", "--master-data", "1,2,3,4", "--format", "vcd", "--output", vcd}).code, 0);
    QProcess convert;
    convert.start("sigrok-cli", {"-I", "vcd", "-i", vcd, "-o", session});
    ASSERT_TRUE(convert.waitForFinished(30000));
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();

    cli::CaptureSettings replay;
    replay.replay = session;
    replay.scl = "SCL";
    replay.sda = "SDA";
    const QString captured = dir.filePath("captured.vcd");
    const std::optional<cli::CaptureFailure> failure = cli::capture(replay, captured);
    ASSERT_FALSE(failure) << failure->message.toStdString();

    const auto decoded = [](const QString& file) {
        const exercises::Ran r = runExport({"decode", file, "--format", "json"});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object();
    };
    const QJsonObject direct = decoded(vcd);
    const QJsonObject through = decoded(captured);
    ASSERT_FALSE(direct["transactions"].toArray().isEmpty());
    for (const char* key : {"transactions", "events", "timing", "bitRate"}) {
        EXPECT_EQ(through[key], direct[key]) << key;
    }
}

TEST(ExportCommand, ACaptureSaysWhyItCannot) {
    const struct {
        QStringList arguments;
        int code;
        const char* said;
    } cases[] = {
        {{"capture", "--driver", "demo", "--samplerate", "1000"}, 2, "--samples"},
        {{"capture", "--driver", "demo", "--samplerate", "1000", "--samples", "10", "--duration", "1"}, 2, "--samples"},
        {{"capture", "--driver", "demo;rm -rf", "--samplerate", "1000", "--samples", "10"}, 2, "--driver"},
        {{"capture", "--driver", "demo", "--samplerate", "1000", "--samples", "10", "--scl", "D0", "--sda", "D0"}, 2, "--sda"},
        {{"capture", "--driver", "demo", "--samplerate", "1000", "--samples", "10", "--format", "png", "--output", "x.png"}, 2, "sr"},
        {{"decode", "x.vcd", "--format", "sr"}, 2, "capture"},
        {{"capture", "--driver", "nincsilyen", "--samplerate", "1000", "--samples", "10"}, 1, "nincsilyen"},
        {{"capture", "--driver", "demo", "--samplerate", "1000", "--samples", "10", "--pre-trigger", "20"}, 2, "--trigger start"},
        {{"capture", "--driver", "demo", "--samplerate", "1000", "--samples", "10", "--trigger", "start", "--pre-trigger", "95"}, 2, "--pre-trigger"},
    };
    for (const auto& c : cases) {
        const exercises::Ran ran = runExport(c.arguments);
        EXPECT_EQ(ran.code, c.code) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(ran.err.contains(QString::fromUtf8(c.said))) << ran.err.toStdString();
    }
    // Without sigrok-cli the message says which package to install.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", "/nonexistent");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(I2CSIM_EXPORT), {"capture", "--scan", "--lang", "en"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("install Debian's sigrok-cli package"));
}

} // namespace capturing

namespace painted {

// Every text painted on a chart in English, read from its SVG: the title, the settings line,
// the date, the lane names, the decoded row, the axis and the markers. None holds a Hungarian
// letter or one of the words the charts write in Hungarian.
TEST(ExportCommand, EveryChartsPaintedTextIsEnglish) {
    std::vector<QStringList> charts;
    for (const char* type : {"MasterTx7", "MasterRx7", "MasterTxRx7", "MasterTx10", "MasterRx10", "MasterTxRx10"}) {
        charts.push_back({"frame", "--type", type});
    }
    for (const char* type : {"0", "1", "2", "3", "4", "5"}) {
        charts.push_back({"packet", "--type", type});
    }
    charts.push_back({"transaction"});
    charts.push_back({"transaction", "--real-timing"});
    for (const char* mode : {"sm", "fm", "fmplus", "hs", "ufm"}) {
        charts.push_back({"timing", "--mode", mode});
    }
    for (const char* kind : {"stretch", "arbitration", "general-call", "start-byte", "hs-entry", "bus-clear", "pec"}) {
        charts.push_back({"scenario", "--kind", kind});
    }
    const QRegularExpression hungarian(
        QString::fromUtf8("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]|\\b(adat|busz|mester|jelenet|szimul\\w*|nyugta|cím)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression text(QStringLiteral("<(text|title)[^>]*>([^<]*)</(text|title)>"));
    QTemporaryDir dir;
    for (const QStringList& chart : charts) {
        SCOPED_TRACE(chart.join(' ').toStdString());
        const QString path = dir.filePath("chart.svg");
        QProcess p;
        p.start(QStringLiteral(I2CSIM_EXPORT), QStringList(chart) << "--format" << "svg" << "--lang" << "en"
                                                                   << "--output" << path);
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QFile svg(path);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(svg.readAll());
        int painted = 0;
        for (const QRegularExpressionMatch& m : text.globalMatch(content)) {
            ++painted;
            EXPECT_FALSE(hungarian.match(m.captured(2)).hasMatch()) << m.captured(2).toStdString();
        }
        EXPECT_GT(painted, 3);
        // Dated as English writes a date.
        EXPECT_TRUE(QRegularExpression(QStringLiteral(">\\d{1,2} [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d<"))
                        .match(content)
                        .hasMatch());
    }
}

} // namespace painted

#include "i2c_meres/ui/measurement_page.h"
#include "support/form_fixture.h"

#include <QLabel>
#include <QSignalSpy>

namespace channels {

// One rule chooses a recording's clock and data channels: the window, decode and check take
// the same two from the same file (by their names in any case, else of the first two the
// busier as the clock).
TEST(ChannelChoice, TheWindowDecodeAndCheckChooseTheSameChannels) {
    QFile source(QStringLiteral(I2CSIM_TEST_DATA "/arbitration.vcd"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray recorded = source.readAll();
    const struct {
        const char* name;
        std::vector<std::pair<QByteArray, QByteArray>> renamed;
        const char *scl, *sda;
    } cases[] = {
        {"named", {}, "SCL", "SDA"},
        {"named in lower case", {{" SDA $end", " sda $end"}, {" SCL $end", " scl $end"}}, "scl", "sda"},
        {"no line named", {{" SDA $end", " X1 $end"}, {" SCL $end", " X2 $end"}}, "M1_SCL", "M1_SDA"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray text = recorded;
        for (const auto& [from, to] : c.renamed) {
            text.replace(from, to);
        }
        const QString path = dir.filePath(QStringLiteral("rec.vcd"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        const auto json = [&](const QStringList& args) {
            QProcess p;
            p.start(QStringLiteral(I2CSIM_EXPORT), args);
            EXPECT_TRUE(p.waitForFinished(30000));
            return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        };
        // decode reads the transfer on the chosen lines: M1 addresses 50h first.
        const QJsonArray events = json({"decode", path})["events"].toArray();
        const auto address = std::find_if(events.begin(), events.end(), [](const QJsonValue& e) {
            return e.toObject()["kind"].toString() == "address";
        });
        ASSERT_NE(address, events.end());
        EXPECT_EQ(address->toObject()["value"].toInt(), 0x50);
        const QJsonObject checked = json({"check", path, "--mode", "sm"})["channels"].toObject();
        EXPECT_EQ(checked["scl"].toString(), c.scl);
        EXPECT_EQ(checked["sda"].toString(), c.sda);
        FormFixture window;
        window.form->openRecording(path);
        QSignalSpy done(&window.form->measurementPage(), &i2c::meres::MeasurementPage::finished);
        ASSERT_TRUE(done.wait(30000));
        const QString line = window.find<QLabel>("lab_i2c_meres_fajl")->text();
        EXPECT_TRUE(line.contains(QStringLiteral("SCL = %1, SDA = %2").arg(c.scl, c.sda))) << line.toStdString();
    }
}

} // namespace channels
