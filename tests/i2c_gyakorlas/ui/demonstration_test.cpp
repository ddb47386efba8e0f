// "Mutassa meg" through the pages' own entries: every setting a task makes is what the matching
// page then shows, whatever the page held before, and the page has run it.
#include "i2c_gyakorlas/ui/practice_page.h"

#include "foprogram/tform1.h"
#include "i2c/bus/speed_mode.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/spin_field.h"
#include "i2c_advetszim/ui/transaction_settings_pages.h"
#include "i2c_gyakorlas/bus_kind_tasks.h"
#include "i2c_buszesem/ui/bus_events_page.h"
#include "i2c_idozites/ui/timing_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "support/form_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace i2c::gyakorlas;
using i2c::buszesem::ScenarioKind;

struct Shown : FormFixture {
    QTabWidget* root() const { return find<QTabWidget>("lab_i2c_pc"); }
    // The task on the practice page, then its "Mutassa meg".
    Task showMe(TaskKind kind, Level level, std::uint32_t seed) {
        root()->setCurrentWidget(find<QWidget>("lab_i2c_pc_gyak"));
        const Task task = makeTask(kind, seed, level);
        form->practicePage().showTask(task);
        QTest::mouseClick(find<QPushButton>("lab_i2c_gyak_mutasd"), Qt::LeftButton);
        QCoreApplication::processEvents();
        return task;
    }
    QString shownTab(const char* tabs) const { return find<QTabWidget>(tabs)->currentWidget()->objectName(); }
};

void expectSame(const i2c::TransactionSettings& shown, const i2c::TransactionSettings& given) {
    EXPECT_EQ(shown.masterTenBit, given.masterTenBit);
    EXPECT_EQ(shown.masterAddress7, given.masterAddress7);
    EXPECT_EQ(shown.masterAddress7Bin, given.masterAddress7Bin);
    EXPECT_EQ(shown.masterAddress10, given.masterAddress10);
    EXPECT_EQ(shown.masterAddress10Bin, given.masterAddress10Bin);
    EXPECT_EQ(shown.mode, given.mode);
    EXPECT_EQ(shown.readFirst, given.readFirst);
    EXPECT_EQ(shown.masterLength, given.masterLength);
    EXPECT_EQ(shown.masterData, given.masterData);
    EXPECT_EQ(shown.masterDataBin, given.masterDataBin);
    EXPECT_EQ(shown.masterReadCount, given.masterReadCount);
    EXPECT_EQ(shown.bitRate, given.bitRate);
    EXPECT_EQ(shown.realTiming, given.realTiming);
    EXPECT_EQ(shown.slaveTenBit, given.slaveTenBit);
    EXPECT_EQ(shown.slaveAddress7, given.slaveAddress7);
    EXPECT_EQ(shown.slaveAddress10, given.slaveAddress10);
    EXPECT_EQ(shown.slaveAddress10Bin, given.slaveAddress10Bin);
    EXPECT_EQ(shown.slaveLength, given.slaveLength);
    EXPECT_EQ(shown.slaveData, given.slaveData);
    EXPECT_EQ(shown.slaveDataBin, given.slaveDataBin);
    EXPECT_EQ(shown.slaveNack, given.slaveNack);
    EXPECT_EQ(shown.slaveNackCount, given.slaveNackCount);
    EXPECT_EQ(shown.slavePart.has_value(), given.slavePart.has_value());
}

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// The bus a timing page shows, in the units of its fields.
void expectBus(const i2c::idozites::TimingSettings& shown, i2c::bus::SpeedMode mode, double vdd, double cbPf) {
    EXPECT_EQ(shown.mode, mode);
    EXPECT_EQ(shown.bitRate, i2c::bus::limitsOf(mode).fSclMax()) << "the mode's fastest clock";
    EXPECT_EQ(rounded(shown.vdd * 1000), rounded(vdd * 1000));
    EXPECT_EQ(shown.cbPf, rounded(cbPf));
    EXPECT_TRUE(shown.clockSync);
    EXPECT_EQ(shown.driver, i2c::bus::Driver::Compliant);
}

struct Case {
    TaskKind kind;
    Level level;
    std::uint32_t seed;
};

std::vector<Case> cases() {
    std::vector<Case> out;
    for (TaskKind kind : {TaskKind::FrameBits, TaskKind::ReadFrame, TaskKind::TransactionVerdict, TaskKind::NackCause,
                          TaskKind::PullUp, TaskKind::RiseTime, TaskKind::Arbitration, TaskKind::Pec,
                          TaskKind::ClockStretch, TaskKind::RegisterRead, TaskKind::Eeprom, TaskKind::Register}) {
        for (Level level : allLevels) {
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                out.push_back({kind, level, seed});
            }
        }
    }
    return out;
}

// What a user left on the pages before asking: none of it may survive the demonstration.
void leaveOtherSettings(Shown& f) {
    i2c::advetszim::TransactionSettingsPages& t = f.form->transactionSettings();
    t.mode()->setItemIndex(1);
    t.realTiming()->setChecked(true);
    t.rate()->setValue(400000);
    auto* part = f.find<QComboBox>("lab_i2c_avsz_s_eszkoz");
    ASSERT_GT(part->count(), 1);
    part->setCurrentIndex(1);
    i2c::idozites::TimingSettings timing;
    timing.mode = i2c::bus::SpeedMode::Hs;
    timing.vdd = 5;
    timing.cbPf = 10;
    timing.iolMa = 20;
    timing.clockSync = false;
    timing.driver = i2c::bus::Driver::RatedCurrentOnly;
    f.form->timingPage().show(timing);
    f.form->busEventsPage().choose(ScenarioKind::HsEntry);
}

TEST(DemonstrationTest, EverySettingATaskMakesIsWhatItsPageShows) {
    Shown f;
    leaveOtherSettings(f);
    for (const Case& c : cases()) {
        SCOPED_TRACE(std::string(kindKey(c.kind)) + " " + std::string(levelKey(c.level)) + " seed " +
                     std::to_string(c.seed));
        const Task task = f.showMe(c.kind, c.level, c.seed);
        switch (c.kind) {
        case TaskKind::FrameBits:
        case TaskKind::ReadFrame:
        case TaskKind::TransactionVerdict:
        case TaskKind::NackCause:
            EXPECT_EQ(f.root()->currentWidget()->objectName(), "TabSheet30");
            EXPECT_EQ(f.find<QWidget>("TabSheet107")->isVisible(), true) << "the run's Master/Slave chart";
            expectSame(f.form->transactionSettings().settings(), *transactionOf(task));
            break;
        case TaskKind::RegisterRead:
        case TaskKind::Eeprom:
        case TaskKind::Register:
            // A part's frame runs on the transaction page where that page's Master can send it.
            if (auto settings = transactionOf(task)) {
                settings->slavePart.reset(); // the generic Slave answers the part's bytes
                EXPECT_EQ(f.root()->currentWidget()->objectName(), "TabSheet30");
                expectSame(f.form->transactionSettings().settings(), *settings);
            }
            break;
        case TaskKind::RiseTime: {
            const auto& r = std::get<RiseTimeTask>(task.given);
            const i2c::idozites::TimingSettings shown = f.form->timingPage().settings();
            EXPECT_EQ(f.root()->currentWidget()->objectName(), "lab_i2c_pc_ido");
            expectBus(shown, r.mode, r.vdd, r.cbPf);
            EXPECT_EQ(shown.rpOhm, rounded(r.rpOhm));
            EXPECT_EQ(shown.iolMa, std::nullopt) << "the mode's own sink current";
            break;
        }
        case TaskKind::PullUp: {
            const auto& p = std::get<PullUpTask>(task.given);
            const i2c::idozites::TimingSettings shown = f.form->timingPage().settings();
            EXPECT_EQ(f.root()->currentWidget()->objectName(), "lab_i2c_pc_ido");
            expectBus(shown, p.mode, p.vdd, p.cbPf);
            EXPECT_EQ(shown.iolMa, rounded(p.iolMa));
            // The page is left valid: its resistor lies within the bounds.
            if (!p.e12.empty()) {
                EXPECT_GE(*shown.rpOhm, std::floor(p.rpMinOhm));
                EXPECT_LE(*shown.rpOhm, std::ceil(p.rpMaxOhm));
            }
            break;
        }
        case TaskKind::Arbitration:
        case TaskKind::Pec:
        case TaskKind::ClockStretch: {
            i2c::buszesem::BusEventsPage& bus = f.form->busEventsPage();
            const i2c::buszesem::ScenarioSettings shown = bus.settings();
            EXPECT_EQ(f.root()->currentWidget()->objectName(), "lab_i2c_pc_busz");
            EXPECT_EQ(f.shownTab("lab_i2c_busz_pc"), "lab_i2c_busz_jelalak");
            if (c.kind == TaskKind::ClockStretch) {
                const auto& t = std::get<ClockStretchTask>(task.given);
                EXPECT_EQ(shown.kind, ScenarioKind::Stretch);
                EXPECT_EQ(shown.address, t.address);
                EXPECT_EQ(shown.data, t.data);
                EXPECT_EQ(shown.rate, t.rate);
                EXPECT_EQ(shown.stretchUs, rounded(t.extraUs));
                EXPECT_EQ(shown.stretchAfter, t.afterByte);
            } else if (c.kind == TaskKind::Arbitration) {
                EXPECT_EQ(shown.rate, 100000);
                const auto& a = std::get<ArbitrationTask>(task.given);
                EXPECT_EQ(shown.kind, ScenarioKind::Arbitration);
                EXPECT_EQ(shown.address, a.address1);
                EXPECT_EQ(shown.data, a.data1);
                EXPECT_EQ(shown.address2, a.address2);
                EXPECT_EQ(shown.data2, a.data2);
                EXPECT_EQ(shown.rate2, 100000);
            } else {
                const auto& p = std::get<PecTask>(task.given);
                EXPECT_EQ(shown.rate, 100000);
                EXPECT_EQ(shown.kind, ScenarioKind::Pec);
                EXPECT_EQ(shown.address, p.address);
                EXPECT_EQ(shown.data, p.data);
            }
            // What ran is what is shown.
            EXPECT_EQ(bus.run().settings.kind, shown.kind);
            EXPECT_EQ(bus.run().settings.address, shown.address);
            EXPECT_EQ(bus.run().settings.data, shown.data);
            break;
        }
        default:
            FAIL() << "no page for this kind";
        }
        EXPECT_TRUE(f.messages.entries.empty());
    }
}

// A described part chosen as the Slave gives way to the task's generic Slave, and its memory is
// no longer shown.
TEST(DemonstrationTest, ATransactionTaskRunsWithTheGenericSlave) {
    Shown f;
    auto* part = f.find<QComboBox>("lab_i2c_avsz_s_eszkoz");
    part->setCurrentIndex(1);
    ASSERT_TRUE(f.form->transactionSettings().chosenPart().has_value());
    f.showMe(TaskKind::FrameBits, Level::Easy, 5);
    EXPECT_EQ(part->currentIndex(), 0);
    EXPECT_FALSE(f.form->transactionSettings().chosenPart().has_value());
}

} // namespace
