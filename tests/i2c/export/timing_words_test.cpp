#include "i2c/bus/clock_plan.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/bus/timing_texts.h"
#include "i2c/export/annotation_words.h"
#include "i2c/export/bit_row_words.h"
#include "i2c/export/chart_export.h"
#include "i2c/export/chart_words.h"
#include "i2c/export/language.h"
#include "i2c/export/pull_up_words.h"
#include "i2c/export/read_error_words.h"
#include "i2c_buszesem/export/label_words.h"
#include "i2c_buszesem/export/scenario_words.h"
#include "i2c_idozites/export/label_words.h"
#include "i2c_idozites/export/timing_scene_words.h"
#include "i2c/export/timing_words.h"
#include "i2c/io/save_file.h"

#include "../bus/bus_script.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace i2c::ui {
namespace {

using bus::Parameter;
using bus::SpeedMode;

// A text as composed, and what it must read in each language.
struct BilingualCase {
    QString text;
    const char* hungarian;
    const char* english;
};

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
    // Each case's text, composed again in each language, against its Hungarian and its English.
    template <class Cases>
    void expectInEachLanguage(const Cases& cases) {
        for (const auto& [language, hungarian] : {std::pair{Language::Hungarian, true}, std::pair{Language::English, false}}) {
            speak(language);
            for (const auto& c : cases()) {
                EXPECT_EQ(c.text, QString::fromUtf8(hungarian ? c.hungarian : c.english));
            }
        }
    }
    LanguageSwitch language_;
};

// An address and a data byte, both acknowledged.
std::vector<bool> twoBytes() {
    // The false after each byte is the level of its ninth bit: low, which on this bus means
    // acknowledged.
    std::vector<bool> bits;
    bus::appendFrame(bits, 0xAA, false);
    bus::appendFrame(bits, 0xA5, false);
    return bits;
}

// The low phases last 1250 ns, just under the 1.3 µs that Fm asks for. The tests below count on
// exactly ten tLOW violations from this script, so a change to its bytes or its timing changes
// their expected texts.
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
    // Both rows describe the same measurements, so they differ in words and decimal sign while the
    // numbers agree. The strings are UTF-8 bytes, which is why they go through QString::fromUtf8
    // before a comparison.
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
        // These carry no decimals, so one expectation serves both languages. A tiny negative such
        // as -0.01 has to round to a plain zero, without a minus sign.
        EXPECT_EQ(timeText(250), "250 ns");
        EXPECT_EQ(timeText(-0.01), "0 ns");
        EXPECT_EQ(frequencyText(3.4e6), QString::fromUtf8(c.frequency));
        EXPECT_EQ(frequencyText(400000), "400 kHz");
        // The shape of a limit follows from which ends it has: a minimum alone gives ≥, both ends
        // give a range, no limit gives a dash, and a maximum alone gives ≤.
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
        // An empty capture breaks no limit, yet it must not read as a pass: without a START there
        // is nothing to judge.
        EXPECT_EQ(verdictText(bus::checkTiming({}, SpeedMode::Sm)), QString::fromUtf8(c.nothing));
    }
}

// The valid times' explanation says which low phases the maximum is not held to; Ultra
// Fast-mode's minimum says that SDA changed too soon, not too late.
TEST_F(TimingWords, DataValidTimesSayTheStretchedLowRule) {
    struct Case {
        Language language;
        Parameter parameter;
        bus::Bound bound;
        const char* says;
        const char* saysNot;
    };
    const Case cases[] = {
        {Language::Hungarian, Parameter::TVdDat, bus::Bound::Max,
         "több mint 10 %-kal hosszabb az átvitel alacsony szakaszainak mediánjánál", "túl hamar"},
        {Language::Hungarian, Parameter::TVdAck, bus::Bound::Max,
         "több mint 10 %-kal hosszabb az átvitel alacsony szakaszainak mediánjánál", "túl hamar"},
        {Language::Hungarian, Parameter::TVdDat, bus::Bound::Min, "az SDA túl hamar változik", "túl későn"},
        {Language::English, Parameter::TVdDat, bus::Bound::Max,
         "a low phase more than 10 % longer than the median of the transfer's low phases counts as stretched, and "
         "there the program checks tSU;DAT only",
         "too soon"},
        {Language::English, Parameter::TVdAck, bus::Bound::Max, "more than 10 % longer than the median", "too soon"},
        {Language::English, Parameter::TVdDat, bus::Bound::Min, "SDA changes too soon after SCL falls", "too late"},
    };
    for (const Case& c : cases) {
        speak(c.language);
        const QString text = explanationText(c.parameter, c.bound);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.saysNot))) << text.toStdString();
    }
}

// One place is counted in the singular.
TEST_F(TimingWords, PlacesAreCountedInEachLanguagesForms) {
    bus::TimingReport r = bus::checkTiming(shortLowPhases(), SpeedMode::Fm);
    // The list of violations and their count are separate fields, so both are cut to one. The
    // verdict then has to use the singular, "in 1 place".
    r.violations.resize(1);
    r.violationCount = 1;
    speak(Language::Hungarian);
    EXPECT_TRUE(verdictText(r).endsWith(QString::fromUtf8("(1 helyen)."))) << verdictText(r).toStdString();
    speak(Language::English);
    EXPECT_TRUE(verdictText(r).endsWith(QString::fromUtf8("(in 1 place)."))) << verdictText(r).toStdString();
    // A fresh report, since r was altered above; its ten places call for the English plural.
    const bus::TimingReport ten = bus::checkTiming(shortLowPhases(), SpeedMode::Fm);
    EXPECT_TRUE(verdictText(ten).endsWith(QString::fromUtf8("(in 10 places)."))) << verdictText(ten).toStdString();
}

// What a sampled recording cannot show is said, in either language.
TEST_F(TimingWords, WhatARecordingCannotShowIsSaid) {
    bus::CheckOptions recording;
    // One sample every 100 ns: the time between two edges is known only to within that much, which
    // the words built from this report have to admit.
    recording.samplePeriod = bus::fromNs(100);
    // SDA and SCL falling in one sample: a START held for less than a sample.
    bus::test::BusScript falls(5000);
    // Both lines drop at the same moment, so the START hold time measures as zero. The text then
    // says "< 1 sample (≤ 100 ns)" instead of claiming an exact value.
    falls.wait(5000).both(false, false).wait(2500);
    // Eighteen bits are two bytes with their ninth bits. The pattern is high at 0, 3, 6 and so on,
    // which leaves positions 8 and 17 low, so both bytes count as acknowledged.
    for (int i = 0; i < 18; ++i) {
        falls.bit(i % 3 == 0);
    }
    falls.stop();
    const bus::TimingReport r = bus::checkTiming(falls.capture(), SpeedMode::Sm, recording);
    ASSERT_FALSE(r.violations.empty());
    // Two clocked bits without a START: the verdict should say that SCL is clocking, not just that
    // the lines hold nothing to measure.
    const bus::TimingReport clocking =
        bus::checkTiming(bus::test::BusScript(100).bit(true).bit(false).capture(), SpeedMode::Sm, recording);
    // The script waits 1000 ns, starts a transfer and breaks off without a STOP. The verdict has
    // to say that the recording ends inside a transfer and that this one began at 1 µs.
    bus::test::BusScript cut(5000);
    cut.wait(1000).start().byte(0xA0).bit(true);
    const bus::TimingReport open = bus::checkTiming(cut.capture(), SpeedMode::Sm, recording);
    // An Fm clock under one sample too fast is within a sample of its limit.
    bus::CheckOptions fine;
    // A rate of 1e9 / 2499 Hz has a period of 2499 ns, one less than the 2500 ns of 400 kHz. With
    // 1 ns samples that difference is a single sample, so the clock counts as being on the limit.
    fine.samplePeriod = bus::fromNs(1);
    const bus::TimingReport border = bus::checkTiming(
        bus::synthesiseTransfer(twoBytes(), bus::planClock(SpeedMode::Fm, 1e9 / 2499, 0, 0), true),
        SpeedMode::Fm, fine);
    // Stops the test if the border case is no longer one; the wording checks on it would have no
    // meaning then.
    ASSERT_TRUE(bus::withinOneSample(border, Parameter::FScl));
    const bus::TimingReport hs = bus::checkTiming(
        bus::synthesiseTransfer(twoBytes(), bus::planClock(SpeedMode::Hs, 3.4e6, 0, 0), true), SpeedMode::Hs,
        recording);

    // The reports above were made before any language was chosen. The same objects are worded
    // twice, which shows that they carry facts and not finished sentences.
    speak(Language::Hungarian);
    EXPECT_TRUE(violationText(r.violations.front()).startsWith(QString::fromUtf8("tHD;STA < 1 minta (≤ 100 ns) < 4 µs")))
        << violationText(r.violations.front()).toStdString();
    // A START held for less than a sample is still a START, so this report must not claim that
    // nothing could be measured.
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

namespace i2c::ui {
namespace {

// The pull-up's verdict speaks the installed language with its decimal sign.
TEST_F(TimingWords, ThePullUpVerdictInEachLanguage) {
    // The rise time is 0.8473 · R · C. At 5 % above 5600 Ω the part has 5880 Ω, and with 200 pF
    // that gives 996.4 ns, just inside the 1000 ns of Sm.
    const bus::PullUpResult fits = bus::sizePullUp({SpeedMode::Sm, 5.0, 200, std::nullopt, 5600.0});
    // The smallest resistor follows from the 3 mA a driver must sink: (3.3 V - 0.4 V) / 3 mA =
    // 966.7 Ω, so 470 Ω is too small.
    const bus::PullUpResult small = bus::sizePullUp({SpeedMode::Fm, 3.3, 200, std::nullopt, 470.0});
    // With 400 pF the 300 ns rise of Fm allows at most 885.2 Ω, which is below the 966.7 Ω
    // minimum. No resistor fits, and the reason has to quote both numbers.
    const bus::PullUpResult none = bus::sizePullUp({SpeedMode::Fm, 3.3, 400, std::nullopt, std::nullopt});
    speak(Language::Hungarian);
    EXPECT_EQ(pullUpVerdict(fits).join('|'),
              QString::fromUtf8("A választott 5600 Ω megfelelő: Rp(min) és Rp(max) közé esik.|Egy ±5 %-os példány "
                                "(5320 Ω … 5880 Ω) is a tartományban marad: a felfutás legfeljebb 996,4 ns a "
                                "megengedett 1000 ns-ból."));
    EXPECT_EQ(pullUpText(small.verdict.front()),
              QString::fromUtf8("A választott 470 Ω kisebb, mint Rp(min) = 966,7 Ω: a meghajtó nem tudja a vonalat "
                                "VOL = 0,4 V alá húzni."));
    speak(Language::English);
    EXPECT_EQ(pullUpVerdict(fits).join('|'),
              QString::fromUtf8("The chosen 5600 Ω is right: it lies between Rp(min) and Rp(max).|A ±5 % part "
                                "(5320 Ω … 5880 Ω) stays in the range too: the rise takes at most 996.4 ns of the "
                                "allowed 1000 ns."));
    EXPECT_TRUE(pullUpText(small.verdict.front()).contains("966.7 Ω")) << pullUpText(small.verdict.front()).toStdString();
    // The result is dereferenced without a check, so this relies on a case that has no
    // recommendation.
    const QString reason = pullUpText(*bus::noRecommendationReason(none, SpeedMode::Fm));
    EXPECT_TRUE(reason.contains("966.7 Ω") && reason.contains("885.2 Ω")) << reason.toStdString();
    for (const QString& line : pullUpVerdict(none) + pullUpVerdict(small) + QStringList{reason}) {
        for (const QChar ch : QString::fromUtf8("áéíóöőúüű")) {
            EXPECT_FALSE(line.contains(ch, Qt::CaseInsensitive)) << line.toStdString();
        }
    }
}

} // namespace
} // namespace i2c::ui

namespace i2c::idozites {
namespace {

using ui::Language;
using TimingWordsBase = ui::TimingWords;

// What the drawn bus says beside its timing: the faults of its lines, the notes, a slowed
// clock, each in the installed language, counted in its forms.
TEST_F(TimingWordsBase, TheDrawnBusSaysItsFaultsAndNotesInEachLanguage) {
    TimingSettings slow{bus::SpeedMode::Fm, 400000, 3.3, 10000.0, 400, std::nullopt};
    const TimingScene waits = buildTimingScene(slow);
    slow.clockSync = false;
    const TimingScene hurries = buildTimingScene(slow);
    const TimingScene margin = buildTimingScene({bus::SpeedMode::Fm, 400000, 3.3, 800.0, 200, std::nullopt});
    ASSERT_TRUE(waits.slowedClock);
    ASSERT_EQ(hurries.lineFaults.size(), 1u);
    ASSERT_FALSE(margin.lineFaults.empty());
    LineFault once = hurries.lineFaults[0];
    once.count = 1;

    speak(Language::Hungarian);
    EXPECT_TRUE(slowedClockText(*waits.slowedClock).startsWith(QString::fromUtf8("A beállított 400 kHz helyett 136,46 kHz")));
    EXPECT_TRUE(slowedClockText(*waits.slowedClock).contains(QString::fromUtf8("(4,763 µs a VIH-ig)")))
        << slowedClockText(*waits.slowedClock).toStdString();
    EXPECT_EQ(lineFaultText(margin.lineFaults[0]), QString::fromUtf8("VOL: az alacsony szint 0,47 V (legfeljebb 0,4 V)"));
    EXPECT_TRUE(lineFaultText(hurries.lineFaults[0]).startsWith(QString::fromUtf8("VIH: az SCL 19 helyen")));
    EXPECT_TRUE(sceneVerdictText(hurries).startsWith(QString::fromUtf8("Nincs mérhető időzítés: az SCL nem éri el")));

    speak(Language::English);
    EXPECT_TRUE(slowedClockText(*waits.slowedClock).startsWith("136.46 kHz") &&
                slowedClockText(*waits.slowedClock).contains("instead of the set 400 kHz"))
        << slowedClockText(*waits.slowedClock).toStdString();
    EXPECT_EQ(lineFaultText(margin.lineFaults[0]), "VOL: the low level is 0.47 V (at most 0.4 V)");
    EXPECT_TRUE(lineFaultText(hurries.lineFaults[0]).startsWith("VIH: in 19 places SCL"));
    EXPECT_TRUE(lineFaultText(once).startsWith("VIH: in 1 place SCL")) << lineFaultText(once).toStdString();
    EXPECT_TRUE(sceneVerdictText(hurries).startsWith("Nothing to measure: SCL does not reach VIH"))
        << sceneVerdictText(hurries).toStdString();
    for (const SceneNote& note : {SceneNote{SceneNote::Kind::DrawnWithSmallestPullable, 270}, SceneNote{SceneNote::Kind::NobodyPullsLow},
                                  SceneNote{SceneNote::Kind::NeverReadLow}, SceneNote{SceneNote::Kind::UfmPushPull},
                                  SceneNote{SceneNote::Kind::NoRepeatedStart}}) {
        const QString text = sceneNoteText(note);
        EXPECT_FALSE(text.isEmpty());
        for (const QChar ch : QString::fromUtf8("áéíóöőúüű")) {
            EXPECT_FALSE(text.contains(ch, Qt::CaseInsensitive)) << text.toStdString();
        }
    }
}

} // namespace
} // namespace i2c::idozites

namespace i2c::buszesem {
namespace {

using ui::Language;
using ScenarioWordsTest = ui::TimingWords;

// Every scenario's memo reads in English without a Hungarian word, with decimal points; the
// sentences that teach keep their parts in order; counts take their forms.
TEST_F(ScenarioWordsTest, EveryScenarioTellsItsStoryInEachLanguage) {
    for (ScenarioKind kind : allScenarioKinds) {
        ScenarioSettings s;
        s.kind = kind;
        if (kind == ScenarioKind::HsEntry) {
            s.rate = 400000;
        }
        const ScenarioRun run = runScenario(withScenarioPart(s));
        speak(Language::English);
        const QString english = memoLines(run).join('\n');
        SCOPED_TRACE(english.toStdString());
        for (const QChar ch : QString::fromUtf8("áéíóöőúüű")) {
            EXPECT_FALSE(english.contains(ch, Qt::CaseInsensitive));
        }
        EXPECT_FALSE(english.contains(QRegularExpression(QStringLiteral("\\d,\\d{3} µs"))));
        speak(Language::Hungarian);
        EXPECT_TRUE(memoLines(run).join('\n').contains(QString::fromUtf8("visszafejtve")));
    }
    ScenarioSettings arbitration;
    arbitration.kind = ScenarioKind::Arbitration;
    const ScenarioRun lost = runScenario(arbitration);
    speak(Language::English);
    const QString memo = memoLines(lost).join('\n');
    EXPECT_TRUE(memo.contains(QRegularExpression(QString::fromUtf8(
        "In row \\d+ of the table \\(“addr\\. \\(W\\) bit \\d \\(A\\d\\)”, \\d+\\.\\d+ µs\\) M\\d sent 1 and M\\d sent 0"))))
        << memo.toStdString();
    ScenarioSettings one;
    one.kind = ScenarioKind::Stretch;
    one.data = {0x12};
    EXPECT_TRUE(memoLines(runScenario(one)).join('\n').contains("M1 writes 1 data byte to S1"));
    ScenarioSettings refused;
    refused.kind = ScenarioKind::Stretch;
    refused.data = {1, 2};
    refused.stretchAfter = 3;
    EXPECT_EQ(contradictionWords(Contradiction::StretchBeyondData, refused),
              "The stretch is asked for after data byte 3, but there are only 2 data bytes.");
    refused.kind = ScenarioKind::HsEntry;
    refused.rate = 400000;
    refused.hsRate = 100000;
    EXPECT_TRUE(contradictionWords(Contradiction::HsRateNotAbove, refused).startsWith("The Hs-mode rate (100,000 bit/s) is not above"));
    ScenarioSettings stuck;
    stuck.kind = ScenarioKind::BusClear;
    stuck.stuckBits = 5;
    speak(Language::Hungarian);
    EXPECT_TRUE(memoLines(runScenario(stuck)).join('\n').contains(QString::fromUtf8("Az 5. impulzus után")))
        << memoLines(runScenario(stuck)).join('\n').toStdString();
    refused.kind = ScenarioKind::Stretch;
    refused.stretchAfter = 5;
    EXPECT_EQ(contradictionWords(Contradiction::StretchBeyondData, refused),
              QString::fromUtf8("A nyújtás az 5. adatbájt után van kérve, de csak 2 adatbájt van."));
}

// Each code of the general call's second byte as the standard words it, the bytes of a PEC
// write counted as they go on the bus, and Hs-mode left for the mode it was entered from.
TEST_F(ScenarioWordsTest, TheStandardsWordsForCodesCountsAndModes) {
    struct Case {
        ScenarioKind kind;
        int secondByte;
        double rate;
        const char* hungarian;
        const char* english;
        const char* notEnglish;
    };
    const Case cases[] = {
        {ScenarioKind::GeneralCall, 0x02, 100000, "02h: ezt a kódot a szabvány nem rögzíti",
         "02h: the standard has not fixed this code (only 06h and 04h have a meaning, and 00h is not allowed), so the "
         "Slaves must ignore it",
         "no meaning"},
        {ScenarioKind::GeneralCall, 0x00, 100000, "00h: a szabvány szerint ez a kód nem lehet a második bájt",
         "00h: the standard does not allow this code as the second byte", "has not fixed"},
        {ScenarioKind::GeneralCall, 0x03, 100000, "Ez a cím (01h) azonban fenntartott",
         "But this address (01h) is reserved", "no meaning"},
        {ScenarioKind::GeneralCall, 0xF1, 100000, "Ez a cím (78h) azonban fenntartott",
         "But this address (78h) is reserved", "no meaning"},
        {ScenarioKind::GeneralCall, 0xA1, 100000, "saját címe (50h)", "own address (50h)", "reserved"},
        {ScenarioKind::GeneralCall, 0x06, 100000, "06h:", "06h:", "reserved"},
        {ScenarioKind::HsEntry, 0, 100000, "a busz visszatér normál módba", "the bus returns to standard mode",
         "fast mode."},
        {ScenarioKind::HsEntry, 0, 400000, "a busz visszatér gyors módba", "the bus returns to fast mode",
         "standard mode."},
        {ScenarioKind::Pec, 0, 100000, "1 adatbájt, majd még egy bájt, a csomaghiba-kód (PEC)",
         "1 data byte, then one more byte, the packet error code (PEC)", "the last one"},
    };
    for (const Case& c : cases) {
        ScenarioSettings s;
        s.kind = c.kind;
        s.secondByte = c.secondByte;
        s.rate = c.rate;
        if (c.kind == ScenarioKind::Pec) {
            s.data = {0x12};
        }
        const ScenarioRun run = runScenario(s);
        speak(Language::Hungarian);
        const QString hungarian = memoLines(run).join('\n');
        EXPECT_TRUE(hungarian.contains(QString::fromUtf8(c.hungarian))) << hungarian.toStdString();
        speak(Language::English);
        const QString english = memoLines(run).join('\n');
        EXPECT_TRUE(english.contains(QString::fromUtf8(c.english))) << english.toStdString();
        EXPECT_FALSE(english.contains(QString::fromUtf8(c.notEnglish))) << english.toStdString();
        if (c.kind == ScenarioKind::Pec) {
            // The address byte, the data byte and the PEC: two bytes after the address.
            const auto bytes = std::count_if(run.events.begin(), run.events.end(),
                                             [](const ScenarioEvent& e) { return e.event.kind == bus::EventKind::Data; });
            EXPECT_EQ(bytes, 2);
        }
    }
}

} // namespace
} // namespace i2c::buszesem

namespace i2c::ui {
namespace {

// A recording's reader says why it refuses a file in the installed language; the file's and the
// channels' names are the user's and stay as they are, whatever words they happen to be.
TEST_F(TimingWords, AReadersRefusalInEachLanguage) {
    using capture::ReadError;
    using capture::ReadSay;
    struct Case {
        ReadError error;
        const char* hungarian;
        const char* english;
    };
    // An error holds the file, the reason, its arguments and, where there is one, the line. Some
    // arguments are reworded: "-" as a file means standard input, a count of "0" becomes "none",
    // and "40000000" becomes 40 million. Channel names such as "adat" stay as they are, even in
    // English.
    const Case cases[] = {
        {{"chan.vcd", ReadSay::NoSuchChannel, {"foo", "adat", "cím"}},
         "chan.vcd: nincs \"foo\" nevű egybites jel (van: \"adat\", \"cím\")",
         "chan.vcd: there is no one-bit signal named \"foo\" (there are: \"adat\", \"cím\")"},
        {{"t.csv", ReadSay::ColumnCount, {"3", "2"}, 3}, "t.csv, 3. sor: 3 oszlop kell, ebben a sorban 2 van",
         "t.csv, line 3: 3 columns are needed, this line has 2"},
        {{"-", ReadSay::Empty}, "(szabványos bemenet): a fájl üres", "(standard input): the file is empty"},
        {{"run.vcd", ReadSay::TwoChannelsNeeded, {"0"}}, "run.vcd: két egybites jel kell (SCL és SDA), a fájlban egy sincs",
         "run.vcd: two one-bit signals are needed (SCL and SDA), the file has none"},
        {{"big.vcd", ReadSay::TooManyEdges, {"40000000"}}, "big.vcd: túl sok jelváltás (legfeljebb 40 millió vonalanként)",
         "big.vcd: too many edges (at most 40 million per line)"},
    };
    for (const Case& c : cases) {
        speak(Language::Hungarian);
        EXPECT_EQ(readErrorText(c.error), QString::fromUtf8(c.hungarian));
        speak(Language::English);
        EXPECT_EQ(readErrorText(c.error), QString::fromUtf8(c.english));
    }
    // Every reason has its words in both languages.
    for (int say = 0; say <= static_cast<int>(ReadSay::LogicDataEmpty); ++say) {
        const ReadError e{"f", static_cast<ReadSay>(say), {"1", "2"}};
        speak(Language::Hungarian);
        const QString hungarian = readErrorText(e);
        speak(Language::English);
        const QString english = readErrorText(e);
        // "f: " already takes three characters, so a length above 4 shows that words follow the
        // file name.
        EXPECT_GT(hungarian.size(), 4) << say;
        EXPECT_NE(hungarian, english) << say;
        EXPECT_FALSE(english.contains(QRegularExpression(QString::fromUtf8("[áéíóöőúüű]")))) << english.toStdString();
    }
}

// A table row's name and the chart's readout of it, in either language, from the row itself:
// its kind, direction and bit number, never its Hungarian text.
TEST_F(TimingWords, BitRowsAndTheirReadoutsInBothLanguages) {
    struct Case {
        BitRow row;
        const char* hungarian;
        const char* english;
        const char* readoutHu;
        const char* readoutEn;
    };
    const Case cases[] = {
        {addressBitRow(Direction::Write, 5, true), "cím (W) 5. bit (A4)", "addr. (W) bit 5 (A4)", "cím (W) 5. bit (A4) = 1",
         "addr. (W) bit 5 (A4) = 1"},
        {addressBitRow(Direction::Read, 10, false), "cím (R) 10. bit (A9)", "addr. (R) bit 10 (A9)",
         "cím (R) 10. bit (A9) = 0", "addr. (R) bit 10 (A9) = 0"},
        {dataBitRow(Direction::Write, 8, true), "adat (W) 8. bit (D7)", "data (W) bit 8 (D7)", "adat (W) 8. bit (D7) = 1",
         "data (W) bit 8 (D7) = 1"},
        {dataBitRow(Direction::Read, 1, false), "adat (R) 1. bit (D0)", "data (R) bit 1 (D0)", "adat (R) 1. bit (D0) = 0",
         "data (R) bit 1 (D0) = 0"},
        {ackRow(false), "nyugtázó bit", "acknowledge bit", "nyugtázó bit: ACK", "acknowledge bit: ACK"},
        {ackRow(true), "nyugtázó bit", "acknowledge bit", "nyugtázó bit: NACK", "acknowledge bit: NACK"},
        {readWriteRow(Direction::Read), "R/W", "R/W", "R/W: R", "R/W: R"},
        {repeatedStartRow(), "ismételt start", "repeated START", "ismételt start", "repeated START"},
        {stopRow(), "stop feltétel", "STOP", "stop feltétel", "STOP"},
        {fixedBitRow(true), "fix bit", "fixed bit", "fix bit = 1", "fixed bit = 1"},
        {namedBitRow(RowName::StartByteBit, 8, false), "START bájt 8. bit", "START byte bit 8",
         "START bájt 8. bit = 0", "START byte bit 8 = 0"},
        {namedBitRow(RowName::MasterCodeBit, 3, true), "mesterkód 3. bit", "master code bit 3",
         "mesterkód 3. bit = 1", "master code bit 3 = 1"},
        {namedBitRow(RowName::PecBit, 1, true), "PEC 1. bit", "PEC bit 1", "PEC 1. bit = 1", "PEC bit 1 = 1"},
        {sclPulseRow(true), "SCL impulzus", "SCL pulse", "SCL impulzus = 1", "SCL pulse = 1"},
    };
    for (const Case& c : cases) {
        speak(Language::Hungarian);
        EXPECT_EQ(bitRowText(c.row), QString::fromUtf8(c.hungarian));
        EXPECT_EQ(markText(c.row), QString::fromUtf8(c.readoutHu));
        speak(Language::English);
        EXPECT_EQ(bitRowText(c.row), QString::fromUtf8(c.english));
        EXPECT_EQ(markText(c.row), QString::fromUtf8(c.readoutEn));
    }
}

// The chart's measuring tools: as many decimals as the zoom needs, in µs or bit periods, with
// the language's decimal sign and digit groups.
TEST_F(TimingWords, ChartTimesAndSpansInBothLanguages) {
    const TimeBase us;
    const TimeBase packet{2};
    const auto cases = [&] {
        return std::vector<BilingualCase>{
            {readoutLine(1234.4, 1.5, us), "t = 1 234µs", "t = 1,234µs"},
            {readoutLine(12.345, 0.02, us), "t = 12,35µs", "t = 12.35µs"},
            {readoutLine(-0.001, 0.1, us), "t = 0,0µs", "t = 0.0µs"},
            {readoutLine(13, 0.2, packet), "t = 6,5 bitidő", "t = 6.5 bit periods"},
            {cursorSpanWords(20, 30, 1.5, us), "Δt = 10µs   1/Δt = 100 kHz", "Δt = 10µs   1/Δt = 100 kHz"},
            {cursorSpanWords(30, 20, 0.001, us), "Δt = 10,000µs   1/Δt = 100 kHz", "Δt = 10.000µs   1/Δt = 100 kHz"},
            {cursorSpanWords(0, 0.8, 0.001, us), "Δt = 0,800µs   1/Δt = 1,25 MHz", "Δt = 0.800µs   1/Δt = 1.25 MHz"},
            {cursorSpanWords(0, 30000, 1, us), "Δt = 30 000µs   1/Δt = 33,3 Hz", "Δt = 30,000µs   1/Δt = 33.3 Hz"},
            {cursorSpanWords(5, 23, 2, packet), "Δt = 9 bitidő", "Δt = 9 bit periods"},
            {cursorSpanWords(5, 5, 1, us), "Δt = 0µs", "Δt = 0µs"},
            {microsecondsText(-2500, 500), "-2 500µs", "-2,500µs"},
        };
    };
    expectInEachLanguage(cases);
}

// The decoded row's texts, whole and shortened for a narrow place, in each language.
TEST_F(TimingWords, AnnotationsInBothLanguages) {
    using bus::AnnotationKind;
    const auto said = [](AnnotationKind what, int value = 0, Direction rw = Direction::Write, bool tenBit = false,
                         bool busByte = false) {
        const bus::Annotation a{0, 1, what, value, rw, tenBit, ElementKind::Plain, busByte};
        return annotationText(a, AnnotationLength::Whole) + " | " + annotationText(a, AnnotationLength::Short);
    };
    const auto cases = [&] {
        return std::vector<BilingualCase>{
            {said(AnnotationKind::Start), "S | S", "S | S"},
            {said(AnnotationKind::RepeatedStart), "Sr | Sr", "Sr | Sr"},
            {said(AnnotationKind::Stop), "P | P", "P | P"},
            {said(AnnotationKind::Address, 0x50), "50h W | 50h", "50h W | 50h"},
            {said(AnnotationKind::Address, 0x0A, Direction::Read), "0Ah R | 0Ah", "0Ah R | 0Ah"},
            {said(AnnotationKind::Address, 0x2D3, Direction::Read, true), "2D3h R | 2D3h", "2D3h R | 2D3h"},
            // As the byte on the bus: the address shifted, its R/W bit below it.
            {said(AnnotationKind::Address, 0x50, Direction::Write, false, true), "A0h (W) | A0h", "A0h (W) | A0h"},
            {said(AnnotationKind::Address, 0x50, Direction::Read, false, true), "A1h (R) | A1h", "A1h (R) | A1h"},
            {said(AnnotationKind::Address, 0x2D3, Direction::Read, true, true), "2D3h R | 2D3h", "2D3h R | 2D3h"},
            {said(AnnotationKind::TenBitHeader, 2), "10 bites cím W | 10b W", "10-bit address W | 10b W"},
            {said(AnnotationKind::Data, 0xA5), "A5h | A5", "A5h | A5"},
            {said(AnnotationKind::Ack), "ACK | A", "ACK | A"},
            {said(AnnotationKind::Nack), "NACK | N", "NACK | N"},
            {said(AnnotationKind::StartByte, 1), "START bájt | SB", "START byte | SB"},
            {said(AnnotationKind::MasterCode, 0x09), "mesterkód 09h | MK", "master code 09h | MC"},
            {said(AnnotationKind::Pec, 0x5F), "PEC 5Fh | 5Fh", "PEC 5Fh | 5Fh"},
        };
    };
    expectInEachLanguage(cases);
}

// A write that fails says so in the installed language, with the file's name as it is.
TEST_F(TimingWords, WriteFailuresInBothLanguages) {
    using io::WriteFailure;
    // The path has accented letters on purpose: it must come through unchanged in both languages.
    const QString path = QString::fromUtf8("mérés/ő.vcd");
    for (const WriteFailure f : {WriteFailure::NoFolder, WriteFailure::FolderLocked, WriteFailure::IsFolder,
                                 WriteFailure::FileLocked, WriteFailure::DiskFull, WriteFailure::TooLarge,
                                 WriteFailure::Other}) {
        speak(Language::Hungarian);
        const QString hungarian = io::writeFailureText(f, path, QStringLiteral("No space left on device"));
        EXPECT_TRUE(hungarian.contains(path));
        EXPECT_TRUE(hungarian.startsWith(QString::fromUtf8("A ")) || hungarian.startsWith(QString::fromUtf8("Ez ")))
            << hungarian.toStdString();
        speak(Language::English);
        const QString english = io::writeFailureText(f, path, QStringLiteral("No space left on device"));
        EXPECT_TRUE(english.contains(path)) << english.toStdString();
        // The path is cut out before the scan because its own accents would match. remove()
        // changes the string it is called on, so it works on a copy.
        EXPECT_FALSE(QString(english).remove(path).contains(QRegularExpression(QString::fromUtf8("[áéíóöőúüű]"))))
            << english.toStdString();
        // The exception carries the same sentence in the language installed when it is made, here
        // English, and without the system's detail text.
        EXPECT_EQ(io::WriteError(f, path).what(), io::writeFailureText(f, path).toStdString());
    }
    // English is still installed from the last round of the loop.
    EXPECT_EQ(io::writeFailureText(WriteFailure::DiskFull, QStringLiteral("out.vcd")),
              QStringLiteral("The file cannot be written: the disk is full: out.vcd"));
}

// A saved picture's subtitle names the stretched byte as the settings mean it (0 is the
// address), and its numbers and words are the language's; the file name it proposes is not.
TEST_F(TimingWords, PictureSubtitlesInBothLanguages) {
    buszesem::ScenarioSettings s;
    s.kind = buszesem::ScenarioKind::Stretch;
    s.stretchUs = 20;
    // The Hungarian article changes with the number, "az 1." but "a 2.", and 0 names the address
    // byte instead of a data byte, so all three are tried.
    const std::tuple<int, const char*, const char*> stretched[] = {
        {0, "nyújtás: 20 µs a címbájt után", "stretch: 20 µs after the address byte"},
        {1, "nyújtás: 20 µs az 1. adatbájt után", "stretch: 20 µs after data byte 1"},
        {2, "nyújtás: 20 µs a 2. adatbájt után", "stretch: 20 µs after data byte 2"}};
    for (const auto& [after, hungarian, english] : stretched) {
        s.stretchAfter = after;
        speak(Language::Hungarian);
        const ExportLabel hu = buszesem::scenarioLabel(s);
        EXPECT_NE(hu.settings.find(hungarian), std::string::npos) << hu.settings;
        EXPECT_NE(hu.settings.find("100 000 bit/s"), std::string::npos) << hu.settings;
        speak(Language::English);
        const ExportLabel en = buszesem::scenarioLabel(s);
        EXPECT_NE(en.settings.find(english), std::string::npos) << en.settings;
        EXPECT_NE(en.settings.find("100,000 bit/s"), std::string::npos) << en.settings;
        // The stem goes into the proposed file name, so switching the language must not change it.
        EXPECT_EQ(en.stem, hu.stem);
    }
    idozites::TimingSettings t;
    t.vdd = 3.3;
    speak(Language::Hungarian);
    EXPECT_NE(idozites::timingLabel(t).settings.find("VDD 3,3 V"), std::string::npos) << idozites::timingLabel(t).settings;
    speak(Language::English);
    const ExportLabel en = idozites::timingLabel(t);
    EXPECT_NE(en.settings.find("VDD 3.3 V"), std::string::npos) << en.settings;
    EXPECT_FALSE(QString::fromStdString(en.title + en.settings).contains(QRegularExpression(QString::fromUtf8("[áéíóöőúüű]"))))
        << en.title << " / " << en.settings;
}

// The save dialog's filters are shown in the installed language, each with its patterns (the
// program reads the choice back by its place).
TEST_F(TimingWords, SaveFiltersInBothLanguages) {
    // With a table to export, six kinds of file are offered; the callback returns no rows because
    // only the list of filters is looked at.
    ChartExport what;
    what.table = [] { return std::vector<QStringList>{}; };
    const QStringList filters = exportFilters(what);
    ASSERT_EQ(filters.size(), 6);
    speak(Language::English);
    for (const QString& f : filters) {
        const QString shown = shownFilter(f);
        EXPECT_FALSE(shown.contains(QRegularExpression(QString::fromUtf8("[áéíóöőúüű]")))) << shown.toStdString();
        // From the bracket on, the shown filter has to equal the original, so only the description
        // is translated and the file patterns stay intact.
        EXPECT_EQ(shown.mid(shown.indexOf('(')), f.mid(f.indexOf('('))) << shown.toStdString();
    }
    speak(Language::Hungarian);
    // The choice is told by its position, so the PDF entry has to stay at index 3 whatever the
    // language.
    EXPECT_EQ(shownFilter(filters[3]), QString::fromUtf8("PDF dokumentum (*.pdf)"));
}

} // namespace
} // namespace i2c::ui

namespace i2c::ui {
namespace {

// Counts and rates with the language's digit groups; a text's other numbers stay as they are.
TEST_F(TimingWords, CountsAndRatesHaveTheLanguagesDigitGroups) {
    const auto cases = [] {
        return std::vector<BilingualCase>{
            {countText(999), "999", "999"},
            {countText(124999), "124 999", "124,999"},
            {rateText(10000), "10 000 bit/s", "10,000 bit/s"},
            {groupedCount(QStringLiteral("%1 / 1249990 / 124999 x").arg(124999), 124999), "124 999 / 1249990 / 124 999 x",
             "124,999 / 1249990 / 124,999 x"},
            {groupedCount(QStringLiteral("12 of 999"), 999), "12 of 999", "12 of 999"},
        };
    };
    expectInEachLanguage(cases);
}

} // namespace
} // namespace i2c::ui
