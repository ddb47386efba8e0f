// decode --device and --devices auto, and the devices command: the operations of recordings
// written here step by step, judged also by sigrok-cli's stacked decoders where it has one.
#include "cli/device_decode.h"
#include "cli/export_request.h"
#include "i2c/bus/bus_script.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using i2c::bus::test::BusScript;

// The script's capture as a VCD of SCL and SDA, in nanoseconds.
void writeVcd(const BusScript& script, const QString& path) {
    const i2c::bus::TwoWireCapture c = script.capture();
    std::string out = "$timescale 1 ns $end\n$scope module bus $end\n$var wire 1 ! SCL $end\n$var wire 1 \" SDA $end\n"
                      "$upscope $end\n$enddefinitions $end\n#0\n1!\n1\"\n";
    std::size_t i = 0, j = 0;
    while (i < c.scl.edges.size() || j < c.sda.edges.size()) {
        const bool scl = j >= c.sda.edges.size() || (i < c.scl.edges.size() && c.scl.edges[i].at() <= c.sda.edges[j].at());
        const i2c::bus::Edge& e = scl ? c.scl.edges[i++] : c.sda.edges[j++];
        out += "#" + std::to_string(e.at() / 1000) + "\n" + (e.level ? "1" : "0") + (scl ? "!" : "\"") + "\n";
    }
    out += "#" + std::to_string(c.end / 1000 + 10000) + "\n";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(out));
}

BusScript& bytes(BusScript& s, const std::vector<int>& b, bool lastNack = false) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        s.byte(b[i], lastNack && i + 1 == b.size());
    }
    return s;
}

// A 24C02 page write of 8 bytes at 08h, two polls NACKed in its write cycle, the poll it
// answers, and a sequential random read of the same 8 bytes back (repeated START).
BusScript eepromSession() {
    BusScript s;
    s.wait(20000).start();
    bytes(s, {0xA0, 0x08, 0, 1, 2, 3, 4, 5, 6, 7}).stop();
    s.wait(1000000).start();
    bytes(s, {0xA0}, true).stop();
    s.wait(1000000).start();
    bytes(s, {0xA0}, true).stop();
    s.wait(1000000).start();
    bytes(s, {0xA0, 0x08}).repeatedStart();
    bytes(s, {0xA1, 0, 1, 2, 3, 4, 5, 6, 7}, true).stop();
    s.wait(20000);
    return s;
}

QJsonObject decodeJson(const QStringList& args, int* exit = nullptr) {
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    if (exit != nullptr) {
        *exit = p.exitCode();
    }
    const QByteArray out = p.readAllStandardOutput();
    QJsonParseError error;
    const QJsonDocument d = QJsonDocument::fromJson(out, &error);
    EXPECT_TRUE(exit != nullptr || !d.isNull()) << error.errorString().toStdString() << p.readAllStandardError().toStdString();
    return d.object();
}

QStringList kinds(const QJsonArray& ops) {
    QStringList out;
    for (const QJsonValue& v : ops) {
        out << (v["kind"].isNull() ? QStringLiteral("null") : v["kind"].toString());
    }
    return out;
}

TEST(DeviceDecode, AnEepromSessionAsItsOperations) {
    QTemporaryDir dir;
    const QString vcd = dir.filePath("eeprom.vcd");
    writeVcd(eepromSession(), vcd);
    const QJsonObject plain = decodeJson({"decode", vcd, "--format", "json"});
    EXPECT_FALSE(plain.contains("operations")); // only where parts are chosen
    EXPECT_EQ(plain["transactions"].toArray().size(), 5);

    const QJsonObject d = decodeJson({"decode", vcd, "--device", "24lc02b@0x50", "--format", "json"});
    const QJsonArray ops = d["operations"].toArray();
    EXPECT_EQ(kinds(ops), (QStringList{"page-write", "ack-polling", "ack-polling", "sequential-random-read"}));
    ASSERT_EQ(ops.size(), 4);
    const QJsonObject write = ops[0].toObject();
    EXPECT_EQ(write["device"].toString(), "24LC02B");
    EXPECT_EQ(write["address"].toInt(), 0x50);
    EXPECT_EQ(write["wordAddress"].toInt(), 8);
    EXPECT_TRUE(write["register"].isNull());
    EXPECT_TRUE(write["registerAddress"].isNull());
    EXPECT_EQ(write["bytes"].toArray(), (QJsonArray{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(write["warnings"].toArray().isEmpty());
    EXPECT_TRUE(write["fields"].isObject());
    EXPECT_GT(write["end"].toDouble(), write["t"].toDouble());
    EXPECT_NEAR(write["t"].toDouble(), 20, 1);
    EXPECT_TRUE(write["text"].toString().contains("Lapírás"));
    EXPECT_EQ(ops[3]["wordAddress"].toInt(), 8);
    EXPECT_EQ(ops[3]["bytes"].toArray(), write["bytes"].toArray());
    EXPECT_EQ(d["deviceChoice"]["chosen"].toArray().size(), 1);

    // In English, the texts; the keys as they are.
    const QJsonObject en = decodeJson({"decode", vcd, "--device", "24C02", "--format", "json", "--lang", "en"});
    EXPECT_TRUE(en["operations"][0]["text"].toString().contains("Page write")) << en["operations"][0]["text"].toString().toStdString();
}

TEST(DeviceDecode, AutoListsTheCandidatesWhereSeveralFit) {
    QTemporaryDir dir;
    const QString vcd = dir.filePath("eeprom.vcd");
    writeVcd(eepromSession(), vcd);
    const QJsonObject d = decodeJson({"decode", vcd, "--devices", "auto", "--format", "json"});
    const QJsonObject choice = d["deviceChoice"].toObject();
    EXPECT_TRUE(choice["auto"].toBool());
    EXPECT_TRUE(choice["chosen"].toArray().isEmpty());
    ASSERT_EQ(choice["reasons"].toArray().size(), 1);
    const QJsonObject reason = choice["reasons"][0].toObject();
    EXPECT_EQ(reason["address"].toInt(), 0x50);
    EXPECT_TRUE(reason["chosen"].isNull());
    EXPECT_TRUE(reason["candidates"].toArray().contains("24C02"));
    EXPECT_TRUE(reason["candidates"].toArray().contains("EDID"));
    EXPECT_TRUE(d["operations"].toArray().isEmpty());
}

TEST(DeviceDecode, CsvGetsAnOperationsTable) {
    QTemporaryDir dir;
    const QString vcd = dir.filePath("eeprom.vcd");
    writeVcd(eepromSession(), vcd);
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), {"decode", vcd, "--device", "24C02", "--format", "csv", "--lang", "en"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString csv = QString::fromUtf8(p.readAllStandardOutput());
    const QStringList tables = csv.split("\r\n\r\n");
    ASSERT_EQ(tables.size(), 2);
    const QStringList rows = tables[1].split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_TRUE(rows[1].contains(",24C02,50h,page-write,")) << rows[1].toStdString();
}

// The address as the student reads it: 7 bits (as before), or the part's bytes on the bus in the
// operations table and in the picture's decoded row; JSON keeps its numbers and refuses the choice.
TEST(DeviceDecode, AddressesAsSevenBitsOrAsTheBytesOnTheBus) {
    QTemporaryDir dir;
    const QString vcd = dir.filePath("eeprom.vcd");
    writeVcd(eepromSession(), vcd);
    const QString svg = dir.filePath("eeprom.svg");
    struct Case {
        QStringList args;
        int exit;
        QString said;    // in the output (the file where one is written), or in the refusal
        QString notSaid; // nowhere in it
    };
    const std::vector<Case> cases = {
        {{"--device", "24C02", "--format", "csv"}, 0, ",24C02,50h,page-write,", "A0h"},
        {{"--device", "24C02", "--format", "csv", "--address-bits", "7"}, 0, ",24C02,50h,page-write,", "A0h"},
        {{"--device", "24C02", "--format", "csv", "--address-bits", "8"}, 0, ",24C02,A0h/A1h,page-write,", ",50h,"},
        // The page write alone: a whole recording's decoded row would be narrower than its bits.
        {{"--format", "svg", "--output", svg, "--to", "1000"}, 0, ">50h W<", "A0h"},
        {{"--format", "svg", "--output", svg, "--to", "1000", "--address-bits", "8"}, 0, ">A0h (W)<", ">50h W<"},
        {{"--format", "json", "--address-bits", "8"}, 2, "--address-bits", {}},
        {{"--format", "csv", "--address-bits", "10"}, 2, "7|8", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QFile::remove(svg);
        QProcess p;
        p.start(QStringLiteral(I2CSIM_EXPORT), QStringList{"decode", vcd, "--lang", "en"} + c.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), c.exit);
        QString out = QString::fromUtf8(c.exit != 0 ? p.readAllStandardError() : p.readAllStandardOutput());
        if (c.exit == 0 && c.args.contains(svg)) {
            QFile file(svg);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            out = QString::fromUtf8(file.readAll());
        }
        EXPECT_TRUE(out.contains(c.said)) << out.left(2000).toStdString();
        if (!c.notSaid.isEmpty()) {
            EXPECT_FALSE(out.contains(c.notSaid));
        }
    }
}

// The bus-event scenario of a part: the shipped 24C02 takes a page write, refuses the polls of
// its write cycle and is read back, at each rate and word address asked.
TEST(DeviceDecode, EepromScenarioPollsAndReadsBackThroughTheShippedPart) {
    struct Case {
        QStringList args;
        QString written, read; // the part's operations in the memo (English)
    };
    const std::vector<Case> cases = {
        {{}, "S1 says: Page write, 2 bytes from word address 06h: 12h 34h", "S1 says: Sequential random read, 2 bytes from word address 06h: 12h 34h"},
        {{"--word-address", "0x1E", "--data", "1,2,3", "--rate", "400000"},
         "S1 says: Page write, 3 bytes from word address 1Eh: 01h 02h 03h",
         "S1 says: Sequential random read, 3 bytes from word address 1Eh: 01h 02h FFh"}, // 03 wrapped to 18h
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QJsonObject d =
            decodeJson(QStringList{"scenario", "--kind", "eeprom", "--format", "json", "--lang", "en"} + c.args);
        EXPECT_EQ(d["kind"].toString(), "eeprom");
        QStringList memo;
        for (const QJsonValue& line : d["memo"].toArray()) {
            memo << line.toString();
        }
        EXPECT_TRUE(memo.contains(c.written)) << memo.join('\n').toStdString();
        EXPECT_TRUE(memo.contains(c.read));
        // Refused polls on the bus: the address NACKed after the write's STOP.
        int nacks = 0;
        for (const QJsonValue& e : d["events"].toArray()) {
            nacks += e["kind"].toString() == "nack" ? 1 : 0;
        }
        EXPECT_GE(nacks, 2); // at least one refused poll, and the read's last byte
    }
}

TEST(DeviceDecode, UnknownPartsAndWrongAddressesAreRefused) {
    QTemporaryDir dir;
    const QString vcd = dir.filePath("eeprom.vcd");
    writeVcd(eepromSession(), vcd);
    struct Case {
        QStringList args;
        int exit;
        QString said;
    };
    const std::vector<Case> cases = {
        {{"--device", "24C99"}, 1, "24C99"},
        {{"--device", "LM75@0x50"}, 1, "48h"},
        {{"--device", "24C02@x"}, 2, "24C02@x"},
        {{"--devices", "all"}, 2, "auto"},
        {{"--devices", "auto", "--device", "24C02"}, 2, "--devices"},
        {{"--device", "24C02", "--format", "vcd"}, 2, "json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess p;
        p.start(QStringLiteral(I2CSIM_EXPORT), QStringList{"decode", vcd, "--lang", "en"} + c.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), c.exit);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(c.said));
    }
}

TEST(DeviceDecode, DevicesListsTheShippedParts) {
    const QJsonObject d = decodeJson({"devices", "--format", "json"});
    EXPECT_TRUE(d["errors"].toArray().isEmpty());
    bool found = false;
    for (const QJsonValue& p : d["parts"].toArray()) {
        if (p["name"].toString() == "24C256") {
            found = true;
            EXPECT_TRUE(p["aliases"].toArray().contains("CAT24C256"));
            EXPECT_EQ(p["addresses"].toArray().size(), 8);
            EXPECT_TRUE(p["operations"].toArray().contains("page write"));
        }
    }
    EXPECT_TRUE(found);
}

bool sigrokPresent() { return !QStandardPaths::findExecutable("sigrok-cli").isEmpty(); }

// sigrok-cli's stacked decoder's annotations of one row.
QStringList sigrokSays(const QString& vcd, const QString& stack, const QString& annotation) {
    QProcess p;
    p.start("sigrok-cli", {"-i", vcd, "-I", "vcd", "-P", "i2c:scl=SCL:sda=SDA," + stack, "-A", annotation});
    if (!p.waitForFinished(60000)) {
        return {"sigrok-cli did not finish"};
    }
    QStringList out;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        out << line.section(": ", 1);
    }
    return out;
}

// The EEPROM event's own bus, judged by sigrok's stacked decoders: the page write, one refused
// poll for each the memo counts, and the random read of the same bytes.
TEST(DeviceDecode, SigrokJudgesTheEepromScenario) {
    if (!sigrokPresent()) {
        GTEST_SKIP() << "sigrok-cli is not installed (Debian package sigrok-cli); the judge is skipped";
    }
    QTemporaryDir dir;
    const QString vcd = dir.filePath("scenario.vcd");
    QProcess p;
    p.start(QStringLiteral(I2CSIM_EXPORT), {"scenario", "--kind", "eeprom", "--data", "1,2,3", "--word-address", "0x10",
                                            "--format", "vcd", "--output", vcd});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    const QStringList ops = sigrokSays(vcd, "eeprom24xx:chip=generic", "eeprom24xx=ops");
    EXPECT_EQ(ops, QStringList({"Page write (addr=10, 3 bytes): 01 02 03", "Sequential random read (addr=10, 3 bytes): 01 02 03"}));
    const QStringList warnings = sigrokSays(vcd, "eeprom24xx:chip=generic", "eeprom24xx=warnings");
    const QJsonObject d = decodeJson({"scenario", "--kind", "eeprom", "--data", "1,2,3", "--word-address", "0x10",
                                      "--format", "json", "--lang", "en"});
    QString polls;
    for (const QJsonValue& line : d["memo"].toArray()) {
        if (line.toString().contains("times in vain")) {
            polls = line.toString().section("asks ", 1).section(' ', 0, 0);
        }
    }
    EXPECT_EQ(QString::number(warnings.count("Warning: No reply from slave!")), polls) << warnings.join('\n').toStdString();
}

TEST(DeviceDecode, SigrokEepromDecoderAgrees) {
    if (!sigrokPresent()) {
        GTEST_SKIP() << "sigrok-cli is not installed (Debian package sigrok-cli); the judge is skipped";
    }
    QTemporaryDir dir;
    const QString vcd = dir.filePath("eeprom.vcd");
    writeVcd(eepromSession(), vcd);
    const QStringList sigrok = sigrokSays(vcd, "eeprom24xx:chip=generic", "eeprom24xx=ops");
    const QJsonObject d = decodeJson({"decode", vcd, "--device", "24C02", "--format", "json"});
    // sigrok says "Page write (addr=08, 8 bytes): 00 01 …"; it shows the polls as warnings only.
    QStringList ours;
    for (const QJsonValue& op : d["operations"].toArray()) {
        if (op["kind"].toString() == "ack-polling") {
            continue;
        }
        QString words = op["kind"].toString().replace('-', ' ');
        words[0] = words[0].toUpper();
        QStringList bytes;
        for (const QJsonValue& b : op["bytes"].toArray()) {
            bytes << QStringLiteral("%1").arg(b.toInt(), 2, 16, QLatin1Char('0')).toUpper();
        }
        ours << QStringLiteral("%1 (addr=%2, %3 bytes): %4")
                    .arg(words)
                    .arg(op["wordAddress"].toInt(), 2, 16, QLatin1Char('0'))
                    .arg(bytes.size())
                    .arg(bytes.join(' '));
    }
    EXPECT_EQ(ours, sigrok);
    EXPECT_EQ(ours.size(), 2);
}

} // namespace

namespace {

// The manual's worked example: one JSON file in the user's folder is a new part.
TEST(DeviceDecode, TheManualsExampleIsANewPart) {
    QFile example(QStringLiteral(I2CSIM_SOURCE_DIR "/docs/manual/mcp9808.json"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray json = example.readAll();
    for (const char* manual : {"kezikonyv.md", "kezikonyv.en.md"}) {
        QFile m(QStringLiteral(I2CSIM_SOURCE_DIR "/docs/manual/") + manual);
        ASSERT_TRUE(m.open(QIODevice::ReadOnly));
        EXPECT_TRUE(m.readAll().contains(json.trimmed())) << manual << " shows the example as the file has it";
    }
    QTemporaryDir home;
    QDir(home.path()).mkpath("i2csim/devices");
    QFile copy(home.filePath("i2csim/devices/mcp9808.json"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(json);
    copy.close();
    // 25.0625 °C read from T_A at 18h.
    BusScript s;
    s.wait(20000).start();
    bytes(s, {0x30, 0x05}).repeatedStart();
    bytes(s, {0x31, 0xC1, 0x91}, true).stop();
    s.wait(20000);
    const QString vcd = home.filePath("mcp.vcd");
    writeVcd(s, vcd);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(I2CSIM_EXPORT), {"decode", vcd, "--device", "MCP9808@0x18", "--format", "json"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QJsonObject d = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QJsonArray ops = d["operations"].toArray();
    ASSERT_EQ(ops.size(), 1) << p.readAllStandardError().toStdString();
    EXPECT_EQ(ops[0]["kind"].toString(), "register-read");
    EXPECT_EQ(ops[0]["register"].toString(), "T_A");
    EXPECT_EQ(ops[0]["registerAddress"].toInt(), 5);
    EXPECT_EQ(ops[0]["fields"]["value"].toDouble(), 25.0625); // C191h: the flags above bit 12 left out
    EXPECT_EQ(ops[0]["fields"]["unit"].toString(), "°C");
}

} // namespace

namespace {

// What sigrok-cli's decoder of the part says, as the lines its row writes, and what ours must
// say for them to agree.
struct JudgedCase {
    std::string name;
    BusScript script;
    QString device;
    QString stack;      // sigrok's decoder over i2c, with its options
    QString annotation; // the row to compare
    std::function<QStringList(const QJsonArray&)> ours;
};

BusScript scripted(const std::vector<std::pair<std::vector<int>, bool>>& transfers, const std::vector<bool>& stops) {
    BusScript s;
    s.wait(20000).start();
    for (std::size_t i = 0; i < transfers.size(); ++i) {
        bytes(s, transfers[i].first, transfers[i].second);
        if (stops[i]) {
            s.stop().wait(50000);
            if (i + 1 < transfers.size()) {
                s.start();
            }
        } else {
            s.repeatedStart();
        }
    }
    s.wait(20000);
    return s;
}

std::vector<int> edidBytes() {
    std::vector<int> e(128, 0);
    for (int i = 1; i < 7; ++i) {
        e[i] = 0xFF;
    }
    const std::vector<std::pair<int, int>> set = {{8, 0x10}, {9, 0xAC}, {10, 0x34}, {11, 0x12}, {12, 0x78}, {13, 0x56}, {16, 12}, {17, 30},
                                                  {18, 1},   {19, 3},   {21, 60},   {22, 34},   {54, 0x02}, {55, 0x3A}, {56, 0x80}, {58, 0x70},
                                                  {59, 0x38}, {61, 0x40}};
    int sum = 0;
    for (const auto& [at, v] : set) {
        e[at] = v;
    }
    for (int i = 0; i < 127; ++i) {
        sum += e[i];
    }
    e[127] = (256 - sum % 256) % 256;
    return e;
}

QString hex2(int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }

TEST(DeviceDecode, SigrokStackedDecodersAgree) {
    if (!sigrokPresent()) {
        GTEST_SKIP() << "sigrok-cli is not installed (Debian package sigrok-cli); the judge is skipped";
    }
    std::vector<int> edidRead = edidBytes();
    edidRead.insert(edidRead.begin(), 0xA1);
    const std::vector<JudgedCase> cases = {
        {"DS1307 time written and read back",
         scripted({{{0xD0, 0, 0x07, 0x42, 0x15, 0x01, 0x04, 0x01, 0x27}, false}, {{0xD0, 0}, false}, {{0xD1, 0x07, 0x42, 0x15, 0x01, 0x04, 0x01, 0x27}, true}},
                  {true, false, true}),
         "DS1307", "ds1307", "ds1307=date-time",
         [](const QJsonArray& ops) {
             QStringList out;
             // sigrok names weekday 1 Sunday; the date and time are compared, the day's name is its.
             for (const QJsonValue& op : ops) {
                 const QString dt = op["fields"]["datetime"].toString();
                 const QString date = dt.mid(8, 2) + "." + dt.mid(5, 2) + "." + dt.mid(0, 4) + " " + dt.mid(11);
                 out << QString(op["kind"].toString() == "register-write" ? "Written date/time: Sunday, " : "Read date/time: Sunday, ") + date;
             }
             return out;
         }},
        {"PCA9571 outputs set and read", scripted({{{0x4A, 0x55}, false}, {{0x4B, 0x55}, true}}, {true, true}), "PCA9571", "pca9571",
         "pca9571=regs",
         [](const QJsonArray& ops) {
             QStringList out;
             for (const QJsonValue& op : ops) {
                 out << QString(op["kind"].toString() == "port-write" ? "Outputs set: " : "Outputs read: ") + hex2(op["fields"]["value"].toInt());
             }
             return out;
         }},
        {"TCA6408A output port written, configuration read",
         scripted({{{0x40, 0x01, 0x55}, false}, {{0x40, 0x03}, false}, {{0x41, 0xF0}, true}}, {true, false, true}), "TCA6408A", "tca6408a",
         "tca6408a=regs",
         [](const QJsonArray& ops) {
             const std::map<QString, QString> sigrokNames = {{"Output Port", "Output port"}, {"Configuration", "Configuration register"}};
             QStringList out;
             for (const QJsonValue& op : ops) {
                 const QString reg = op["register"].toString();
                 const int value = op["bytes"].toArray().last().toInt();
                 out << sigrokNames.at(reg);
                 out << (op["kind"].toString() == "register-write" ? "Outputs set: " + hex2(value) : reg + ": " + hex2(value));
             }
             return out;
         }},
        {"EDID read whole", scripted({{{0xA0, 0}, false}, {edidRead, true}}, {false, true}), "EDID", "edid", "edid",
         [](const QJsonArray& ops) {
             const QJsonObject f = ops[0]["fields"].toObject();
             const QStringList size = ops[0]["fields"]["resolution"].toString().split('x');
             return QStringList{f["manufacturer"].toString(),
                                QStringLiteral("Product 0x%1").arg(f["productCode"].toInt(), 4, 16, QLatin1Char('0')),
                                QStringLiteral("Serial %1").arg(f["serialNumber"].toInt()),
                                QStringLiteral("Manufactured week %1, %2").arg(f["week"].toInt()).arg(f["year"].toInt()),
                                "Version " + f["version"].toString().section('.', 0, 0), "Revision " + f["version"].toString().section('.', 1),
                                QStringLiteral("Physical size: %1x%2cm").arg(f["widthCm"].toInt()).arg(f["heightCm"].toInt()),
                                "Horizontal active: " + size.value(0) + ", blanking: 0", "Vertical active: " + size.value(1) + ", blanking: 0"};
         }},
    };
    QTemporaryDir dir;
    for (const JudgedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString vcd = dir.filePath("judged.vcd");
        writeVcd(c.script, vcd);
        const QJsonArray ops = decodeJson({"decode", vcd, "--device", c.device, "--format", "json"})["operations"].toArray();
        ASSERT_FALSE(ops.isEmpty());
        const QStringList sigrok = sigrokSays(vcd, c.stack, c.annotation);
        const QStringList ours = c.ours(ops);
        if (c.device == "EDID") { // sigrok writes every field of the block: ours must be among them
            for (const QString& line : ours) {
                EXPECT_TRUE(sigrok.contains(line)) << line.toStdString();
            }
        } else {
            EXPECT_EQ(ours, sigrok);
        }
    }
}

} // namespace

namespace {

// SCL held low 30 ms inside an SMBus read word: past tTIMEOUT.
TEST(DeviceDecode, SmbusClockHeldLowIsSaid) {
    QTemporaryDir dir;
    for (const int lowMs : {1, 30}) {
        SCOPED_TRACE(lowMs);
        BusScript s;
        s.wait(20000).start();
        bytes(s, {0x80, 0x8D});
        s.wait(lowMs * 1e6).repeatedStart();
        bytes(s, {0x81, 0x34, 0x12}, true).stop().wait(20000);
        const QString vcd = dir.filePath("held.vcd");
        writeVcd(s, vcd);
        const QJsonArray ops = decodeJson({"decode", vcd, "--device", "pmbus@0x40", "--format", "json", "--lang", "en"})["operations"].toArray();
        ASSERT_EQ(ops.size(), 1);
        EXPECT_EQ(ops[0]["kind"].toString(), "read-word");
        const QJsonArray warnings = ops[0]["warnings"].toArray();
        EXPECT_EQ(warnings.size(), lowMs > 25 ? 1 : 0);
        if (!warnings.isEmpty()) {
            EXPECT_TRUE(warnings[0].toString().contains("tTIMEOUT")) << warnings[0].toString().toStdString();
        }
    }
}

} // namespace
