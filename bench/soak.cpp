// Soak run on the offscreen platform: many runs of the three simulations with random valid
// settings (fixed seed), checking every picture and table, then the growth of resident memory.
#include "foprogram/tform1.h"
#include "i2c/levels.h"
#include "i2c/trace.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_acsszim/ui/composite_result_page.h"
#include "i2c_acsszim/ui/simplified_frame_tab.h"
#include "i2c_advetszim/ui/transaction_result_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>

#include <cstdio>
#include <random>

namespace {

// Drives one hidden window through random settings, pressing its controls by object name and then
// reading back the drawn traces and table cells. Each round runs a transaction, a composite frame
// and a single simplified-frame change on the same window, so state left by one round carries into
// the next. Failed checks are counted and printed while the run goes on; the exit code is 0 only
// if there were no failures, no Qt warnings and no recorded messages. Memory growth is printed but
// does not affect the exit code.
int qtWarnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++qtWarnings;
        std::fprintf(stderr, "Qt: %s\n", message.toUtf8().constData());
    }
}

// Takes the number from the VmRSS line of the process status, as in "VmRSS: 51200 kB", which gives
// 51200. Returns 0 where that file or line does not exist, so a printed 0 means not measured.
long residentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return 0;
}

// Takes the level of the first point later than x, which inside a flat stretch is the level of
// that stretch. From the last point on, the last level holds. The trace must have at least one
// point.
double levelAfter(const i2c::Trace& t, double x) {
    for (const i2c::TracePoint& p : t) {
        if (p.time > x) {
            return p.level;
        }
    }
    return t.back().level;
}

// Ascending time on every trace, and SDA low exactly where a drive trace is low.
bool consistent(const i2c::ui::SignalChart& chart, const QString& stem, double middleOffset,
                double step) {
    const i2c::Trace& m = chart.points(stem + "smaster");
    const i2c::Trace& s = chart.points(stem + "sslave");
    const i2c::Trace& d = chart.points(stem + "sadatvonal");
    const i2c::Trace& c = chart.points(stem + "sorajel");
    if (!i2c::keepsAscendingTime(m) || !i2c::keepsAscendingTime(s) || !i2c::keepsAscendingTime(d) ||
        !i2c::keepsAscendingTime(c) || d.empty()) {
        return false;
    }
    // Sampling starts half a step in, to stay off level changes that fall on whole steps: with a
    // step of 0.25 the samples lie at 0.125, 0.375 and so on after the start.
    for (double x = d.front().time + step / 2; x < d.back().time; x += step) {
        // Each trace has its own band on the chart, so each needs its own threshold. An offset of
        // 1.0 moves them from 3.5, 2.5 and 1.5 to 4.5, 3.5 and 2.5.
        const bool masterLow = levelAfter(m, x) < 3.5 + middleOffset;
        const bool slaveLow = levelAfter(s, x) < 2.5 + middleOffset;
        const bool sdaLow = levelAfter(d, x) < 1.5 + middleOffset;
        // The line is a wired AND: either side can pull it low, and it is high only when both
        // release it. A mismatch in either direction fails.
        if (sdaLow != (masterLow || slaveLow)) {
            return false;
        }
    }
    return true;
}

// Row 0 is the heading, so this count is also the index of the last row.
int bodyRows(const i2c::ui::BitTable& table) { return table.rowCount() - 1; }

struct Soak {
    // The fixed seed makes a failing run number repeatable. Adding, removing or reordering pick
    // calls changes all settings drawn after that point.
    std::mt19937 rng{20261215};
    int failures = 0;
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    void expect(bool ok, const char* what, int run) {
        if (!ok) {
            ++failures;
            std::fprintf(stderr, "%s failed at run %d\n", what, run);
        }
    }
};

// Gives null when no such child exists. setValue and clickItem use the result unchecked, so their
// names must exist; simplifiedChange uses the null to learn which fields a tab has.
template <typename T> T* find(foprogram::TForm1& form, const QString& name) {
    return form.findChild<T*>(name);
}

void setValue(foprogram::TForm1& form, const QString& name, int value) {
    find<i2c::ui::SpinField>(form, name)->setValue(value);
}

void clickItem(foprogram::TForm1& form, const QString& name, int item) {
    find<i2c::ui::RadioGroup>(form, name)->button(item)->click();
}

void transactionRun(foprogram::TForm1& form, Soak& soak, int run) {
    clickItem(form, "lab_i2c_avsz_m_cimtip", soak.pick(0, 1));
    clickItem(form, "lab_i2c_avsz_s_cimtip", soak.pick(0, 1));
    clickItem(form, "lab_i2c_avsz_m_adatkulde", soak.pick(0, 2));
    clickItem(form, "lab_i2c_avsz_m_advetsorrend", soak.pick(0, 1));
    // Only three addresses are drawn, so that master and slave often match: half the time the
    // slave copies the address, otherwise it still hits it one time in three, which makes two
    // matches in three.
    const int address7 = soak.pick(8, 10);
    // Gives 0, 1, 256, 257, 512 or 513, so different addresses can share their low byte and differ
    // only in the top two bits.
    const int address10 = soak.pick(0, 2) * 256 + soak.pick(0, 1);
    setValue(form, "lab_i2c_avsz_m_cim7", address7);
    setValue(form, "lab_i2c_avsz_s_cim7", soak.pick(0, 1) ? address7 : soak.pick(8, 10));
    setValue(form, "lab_i2c_avsz_m_cim10", address10);
    setValue(form, "lab_i2c_avsz_s_cim10", soak.pick(0, 1) ? address10 : soak.pick(0, 1023));
    for (const char* name : {"lab_i2c_avsz_m_adathossz", "lab_i2c_avsz_m_nackah",
                             "lab_i2c_avsz_s_adathossz", "lab_i2c_avsz_s_nackah"}) {
        setValue(form, name, soak.pick(1, 4));
    }
    for (int k = 1; k <= 4; ++k) {
        setValue(form, QString("lab_i2c_avsz_m_d%1").arg(k), soak.pick(0, 255));
        setValue(form, QString("lab_i2c_avsz_s_d%1").arg(k), soak.pick(0, 255));
    }
    auto* nack = find<QCheckBox>(form, "lab_i2c_avsz_s_nackvane");
    // The click toggles the box in about one run in four, and the new state stays for later runs.
    if (soak.pick(0, 3) == 0) {
        nack->click();
    }
    setValue(form, "lab_i2c_avsz_m_seb", soak.pick(10000, 3400000));
    form.lab_i2c_avsz_szimClick();
    const auto& pages = form.transactionResult();
    // Bit time in microseconds, from the rate the field holds: 400000 gives 2.5, so the picture is
    // sampled every 0.625.
    const double T = 1000000.0 / find<i2c::ui::SpinField>(form, "lab_i2c_avsz_m_seb")->value();
    soak.expect(consistent(*pages.masterSlaveChart(), "lab_i2c_avsz_msv_", 1.0, T / 4),
                "transaction picture", run);
    const auto* table = find<i2c::ui::BitTable>(form, "lab_i2c_avsz_tabla");
    soak.expect(table->cellText(bodyRows(*table), 2) == QString::fromUtf8("stop feltétel") &&
                    table->cellText(1, 2) == QString::fromUtf8("start feltétel"),
                "transaction table", run);
}

void compositeRun(foprogram::TForm1& form, Soak& soak, int run) {
    clickItem(form, "lab_i2c_acssz_csom_tip", soak.pick(0, 5));
    setValue(form, "lab_i2c_acssz_csom_cim7", soak.pick(8, 119));
    setValue(form, "lab_i2c_acssz_csom_cim10", soak.pick(0, 1023));
    for (const char* name : {"lab_i2c_acssz_csom_d1", "lab_i2c_acssz_csom_d2",
                             "lab_i2c_acssz_csom_vd1", "lab_i2c_acssz_csom_vd2"}) {
        setValue(form, name, soak.pick(0, 255));
    }
    form.compositeResult().lab_i2c_acssz_szimClick();
    soak.expect(consistent(*form.compositeResult().chart(), "lab_i2c_acssz_msv_", 0.0, 0.25),
                "composite picture", run);
    // Expected body rows by packet type; the addresses and data drawn above must not change them.
    const int rows[] = {29, 29, 57, 38, 29, 66};
    const int type = find<i2c::ui::RadioGroup>(form, "lab_i2c_acssz_csom_tip")->itemIndex();
    soak.expect(bodyRows(*form.compositeResult().table()) == rows[type], "composite table", run);
}

void simplifiedChange(foprogram::TForm1& form, Soak& soak, int run) {
    const i2c::PacketType type = i2c::allPacketTypes[static_cast<std::size_t>(soak.pick(0, 5))];
    auto& tab = form.simplifiedTab(type);
    const QString prefix = i2c::acsszim::SimplifiedFrameTab::prefixOf(type);
    // Relies on the enum order: the 10-bit types must stay together from MasterTx10 onwards.
    const bool ten = type >= i2c::PacketType::MasterTx10;
    switch (soak.pick(0, 2)) {
    case 0:
        setValue(form, prefix + "cim", ten ? soak.pick(0, 1023) : soak.pick(8, 119));
        break;
    case 1: {
        auto* data = find<i2c::ui::SpinField>(form, prefix + "adat");
        // A tab without the first data field has the other one under the second name.
        setValue(form, data != nullptr ? prefix + "adat" : prefix + "kadat", soak.pick(0, 255));
        break;
    }
    default:
        // Tabs differ in their radio groups, so the first one found is used; a tab with neither is
        // simply redrawn.
        if (auto* rw = find<i2c::ui::RadioGroup>(form, prefix + "rw1")) {
            rw->button(soak.pick(0, 1))->click();
        } else if (auto* ack = find<i2c::ui::RadioGroup>(form, prefix + "ack")) {
            ack->button(soak.pick(0, 1))->click();
        } else {
            tab.drawSimplifiedFrame();
        }
    }
    soak.expect(consistent(*tab.chart(), prefix, 0.0, 0.25), "simplified picture", run);
}

} // namespace

int main(int argc, char* argv[]) {
    // Must come before QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(countWarnings);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10000;
    i2c::ui::RecordedMessages messages;
    foprogram::Environment env;
    // The window keeps using this object, so it is declared before the form and outlives it.
    env.messages = &messages;
    env.screenSize = [] { return QSize(1600, 1200); };
    env.now = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 5, 3)); };
    env.descriptionFolders = {QStringLiteral(I2CSIM_SOURCE_DIR "/inf")};
    foprogram::TForm1 form(env);
    form.show();
    form.buildSimulationPages();
    Soak soak;
    long warmed = 0;
    for (int run = 0; run < runs; ++run) {
        transactionRun(form, soak, run);
        compositeRun(form, soak, run);
        simplifiedChange(form, soak, run);
        // No event loop runs here, so pending events are handled at intervals.
        if (run % 100 == 0) {
            QApplication::processEvents();
        }
        // The baseline is taken after the first tenth, so that first-use allocations do not count
        // as growth: with 10000 runs, after run 1000.
        if (run == runs / 10) {
            warmed = residentKiB();
        }
    }
    QApplication::processEvents();
    const long end = residentKiB();
    std::printf("runs: %d of each simulation, failures: %d, Qt warnings: %d, messages: %zu\n",
                runs, soak.failures, qtWarnings, messages.entries.size());
    std::printf("resident memory after warm-up: %ld KiB, at the end: %ld KiB, growth: %ld KiB\n",
                warmed, end, end - warmed);
    return soak.failures == 0 && qtWarnings == 0 && messages.entries.empty() ? 0 : 1;
}
