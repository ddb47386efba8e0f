#include "i2c/bus/clock_plan.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/bus/timing_texts.h"
#include "i2c/export/language.h"
#include "i2c/export/timing_words.h"

#include "../bus/bus_script.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace i2c::ui {
namespace {

using bus::Parameter;
using bus::SpeedMode;

// The words are composed in the installed language: each test chooses one.
class TimingWords : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "test";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
    }
    void speak(Language language) { language_.apply(language); }
    LanguageSwitch language_;
};

// An address and a data byte, both acknowledged.
std::vector<bool> twoBytes() {
    std::vector<bool> bits;
    bus::appendFrame(bits, 0xAA, false);
    bus::appendFrame(bits, 0xA5, false);
    return bits;
}

bus::TwoWireCapture shortLowPhases() { return bus::test::BusScript(1250).start().byte(0xA0).stop().capture(); }

TEST_F(TimingWords, ValuesLimitsAndVerdictsInEachLanguage) {
    struct Case {
        Language language;
        const char* time;
        const char* frequency;
        const char* limit;
        const char* range;
        const char* verdict;
        const char* line;
        const char* met;
        const char* nothing;
    };
    const Case cases[] = {
        {Language::Hungarian, "1,25 µs", "3,4 MHz", "≥ 1,3 µs", "20 ns … 300 ns",
         "Az időzítés nem felel meg a gyors mód (Fm) előírásainak: tLOW (10 helyen).",
         "tLOW = 1,25 µs < 1,3 µs (1,25 µs-nál): az SCL alacsony szakasza rövidebb a megengedettnél.",
         "Az időzítés megfelel az ultragyors mód (UFm) előírásainak.",
         "Nincs mérhető időzítés: a jelek között nincs START feltétel."},
        {Language::English, "1.25 µs", "3.4 MHz", "≥ 1.3 µs", "20 ns … 300 ns",
         "The timing does not meet the requirements of fast mode (Fm): tLOW (in 10 places).",
         "tLOW = 1.25 µs < 1.3 µs (at 1.25 µs): the SCL low phase is shorter than allowed.",
         "The timing meets the requirements of ultra-fast mode (UFm).",
         "Nothing to measure: the lines hold no START condition."},
    };
    for (const Case& c : cases) {
        speak(c.language);
        SCOPED_TRACE(codeOf(c.language).toStdString());
        EXPECT_EQ(timeText(1250), QString::fromUtf8(c.time));
        EXPECT_EQ(timeText(250), "250 ns");
        EXPECT_EQ(timeText(-0.01), "0 ns");
        EXPECT_EQ(frequencyText(3.4e6), QString::fromUtf8(c.frequency));
        EXPECT_EQ(frequencyText(400000), "400 kHz");
        EXPECT_EQ(limitText(Parameter::TLow, bus::limitsOf(SpeedMode::Fm)[Parameter::TLow]), QString::fromUtf8(c.limit));
        EXPECT_EQ(limitText(Parameter::TR, bus::limitsOf(SpeedMode::Fm)[Parameter::TR]), QString::fromUtf8(c.range));
        EXPECT_EQ(limitText(Parameter::TBuf, bus::limitsOf(SpeedMode::Hs)[Parameter::TBuf]), QString::fromUtf8("—"));
        EXPECT_EQ(limitText(Parameter::TVdAck, bus::limitsOf(SpeedMode::FmPlus)[Parameter::TVdAck]),
                  QString::fromUtf8("≤ 450 ns"));
        const bus::TimingReport r = bus::checkTiming(shortLowPhases(), SpeedMode::Fm);
        EXPECT_EQ(verdictText(r), QString::fromUtf8(c.verdict));
        EXPECT_EQ(violationText(r.violations.front()), QString::fromUtf8(c.line));
        const bus::TimingReport ufm = bus::checkTiming(bus::test::BusScript(5000).start().stop().capture(), SpeedMode::UFm);
        EXPECT_EQ(verdictText(ufm), QString::fromUtf8(c.met));
        EXPECT_EQ(verdictText(bus::checkTiming({}, SpeedMode::Sm)), QString::fromUtf8(c.nothing));
    }
}

// One place is counted in the singular.
TEST_F(TimingWords, PlacesAreCountedInEachLanguagesForms) {
    bus::TimingReport r = bus::checkTiming(shortLowPhases(), SpeedMode::Fm);
    r.violations.resize(1);
    r.violationCount = 1;
    speak(Language::Hungarian);
    EXPECT_TRUE(verdictText(r).endsWith(QString::fromUtf8("(1 helyen)."))) << verdictText(r).toStdString();
    speak(Language::English);
    EXPECT_TRUE(verdictText(r).endsWith(QString::fromUtf8("(in 1 place)."))) << verdictText(r).toStdString();
    const bus::TimingReport ten = bus::checkTiming(shortLowPhases(), SpeedMode::Fm);
    EXPECT_TRUE(verdictText(ten).endsWith(QString::fromUtf8("(in 10 places)."))) << verdictText(ten).toStdString();
}

// What a sampled recording cannot show is said, in either language.
TEST_F(TimingWords, WhatARecordingCannotShowIsSaid) {
    bus::CheckOptions recording;
    recording.samplePeriod = bus::fromNs(100);
    // SDA and SCL falling in one sample: a START held for less than a sample.
    bus::test::BusScript falls(5000);
    falls.wait(5000).both(false, false).wait(2500);
    for (int i = 0; i < 18; ++i) {
        falls.bit(i % 3 == 0);
    }
    falls.stop();
    const bus::TimingReport r = bus::checkTiming(falls.capture(), SpeedMode::Sm, recording);
    ASSERT_FALSE(r.violations.empty());
    const bus::TimingReport clocking =
        bus::checkTiming(bus::test::BusScript(100).bit(true).bit(false).capture(), SpeedMode::Sm, recording);
    bus::test::BusScript cut(5000);
    cut.wait(1000).start().byte(0xA0).bit(true);
    const bus::TimingReport open = bus::checkTiming(cut.capture(), SpeedMode::Sm, recording);
    // An Fm clock under one sample too fast is within a sample of its limit.
    bus::CheckOptions fine;
    fine.samplePeriod = bus::fromNs(1);
    const bus::TimingReport border = bus::checkTiming(
        bus::synthesiseTransfer(twoBytes(), bus::planClock(SpeedMode::Fm, 1e9 / 2499, 0, 0), true),
        SpeedMode::Fm, fine);
    ASSERT_TRUE(bus::withinOneSample(border, Parameter::FScl));
    const bus::TimingReport hs = bus::checkTiming(
        bus::synthesiseTransfer(twoBytes(), bus::planClock(SpeedMode::Hs, 3.4e6, 0, 0), true), SpeedMode::Hs,
        recording);

    speak(Language::Hungarian);
    EXPECT_TRUE(violationText(r.violations.front()).startsWith(QString::fromUtf8("tHD;STA < 1 minta (≤ 100 ns) < 4 µs")))
        << violationText(r.violations.front()).toStdString();
    EXPECT_FALSE(verdictText(r).contains(QString::fromUtf8("Nincs mérhető")));
    EXPECT_TRUE(verdictText(clocking).contains(QString::fromUtf8("az SCL órajelez")));
    EXPECT_TRUE(verdictText(open).contains(QString::fromUtf8("kétszintű felvételből nem mérhető")));
    EXPECT_TRUE(verdictText(open).contains(QString::fromUtf8("átvitel közben ér véget (az átvitel 1 µs-nál kezdődött)")))
        << verdictText(open).toStdString();
    EXPECT_TRUE(verdictText(border).contains(QString::fromUtf8("Egy mintán belül a határon: fSCL")))
        << verdictText(border).toStdString();
    EXPECT_TRUE(verdictText(hs).contains(QString::fromUtf8("100 pF")));

    speak(Language::English);
    EXPECT_TRUE(violationText(r.violations.front()).startsWith(QString::fromUtf8("tHD;STA < 1 sample (≤ 100 ns) < 4 µs")))
        << violationText(r.violations.front()).toStdString();
    EXPECT_TRUE(verdictText(clocking).contains("SCL is clocking"));
    EXPECT_TRUE(verdictText(open).contains("two-level recording"));
    EXPECT_TRUE(verdictText(open).contains("(begun at 1 µs)")) << verdictText(open).toStdString();
    EXPECT_TRUE(verdictText(border).contains("Within one sample of the limit: fSCL")) << verdictText(border).toStdString();
    EXPECT_TRUE(verdictText(hs).contains("100 pF"));
    // Nothing Hungarian is left in any of them.
    for (const bus::TimingReport* report : {&r, &clocking, &open, &border, &hs}) {
        QString all = verdictText(*report);
        for (const bus::Violation& v : report->violations) {
            all += violationText(v);
        }
        for (const QChar ch : QString::fromUtf8("áéíóöőúüű")) {
            EXPECT_FALSE(all.contains(ch, Qt::CaseInsensitive)) << all.toStdString();
        }
    }
}

} // namespace
} // namespace i2c::ui
