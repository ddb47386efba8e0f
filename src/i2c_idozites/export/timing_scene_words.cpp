#include "i2c_idozites/export/timing_scene_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::idozites {

namespace {

class TimingSceneWords {
    // Provides the static tr() with the class name as translation context. Renaming the class
    // would detach the existing translations.
    Q_DECLARE_TR_FUNCTIONS(TimingSceneWords)
};

} // namespace

QString sceneVerdictText(const TimingScene& scene) {
    // The first two outcomes return before the report is read, since without a readable low level
    // or clock there is no timing to give a verdict on.
    switch (scene.judged) {
    case TimingScene::Judged::LinesNeverLow:
        return TimingSceneWords::tr("Nincs mérhető időzítés: a vonal nem éri el a VIL szintet, a vevők sosem olvasnak "
                                    "alacsony szintet.");
    case TimingScene::Judged::ClockNeverSeen:
        return TimingSceneWords::tr("Nincs mérhető időzítés: az SCL nem éri el a VIH szintet, a vevők nem látnak órajelet.");
    case TimingScene::Judged::Timing:
        break;
    }
    const QString verdict = ui::verdictText(scene.report);
    // Timing and line levels are judged apart, so even a good timing verdict gets this sentence
    // when the levels are at fault.
    return scene.faultyLines
               ? verdict + QLatin1Char(' ') +
                     TimingSceneWords::tr("A vonalak szintje azonban hibás: a hibák listájának elején áll, miért.")
               : verdict;
}

QString lineFaultText(const LineFault& fault) {
    // A missing voltage becomes a dash instead of a number; otherwise two decimals are shown.
    const auto volts = [](const std::optional<double>& v) { return v ? ui::numberText(*v, 2) : QStringLiteral("—"); };
    switch (fault.kind) {
    case LineFault::Kind::NeverLow:
        return TimingSceneWords::tr("VOL: a vonal nem éri el a VIL szintet (%1 V)").arg(volts(fault.measured));
    case LineFault::Kind::NoMargin:
        return TimingSceneWords::tr("VOL: az alacsony szint %1 V (legfeljebb %2 V)").arg(volts(fault.measured), volts(fault.limit));
    case LineFault::Kind::ClockUnseen:
        // Qt fills in %n itself and chooses the plural form by it, so the count is passed to tr()
        // and not to arg().
        return TimingSceneWords::tr("VIH: az SCL %n helyen nem éri el a VIH szintet, mielőtt a Master újra lehúzza: a Master "
                                    "nem várja meg a felfutást, a vevők ezeket az órajeleket nem látják.",
                                    nullptr, ui::pluralCount(static_cast<long long>(fault.count)));
    }
    return {};
}

QString sceneNoteText(const SceneNote& note) {
    switch (note.kind) {
    case SceneNote::Kind::DrawnWithSmallestPullable:
        return TimingSceneWords::tr("Nincs javasolható ellenállás, a rajz a legkisebb E12 értékkel (%1 Ω) készült, amelyet "
                                    "a meghajtó ±5 %-kal is le tud húzni.")
            .arg(ui::numberText(note.value, 1));
    case SceneNote::Kind::NobodyPullsLow:
        return TimingSceneWords::tr("A vonalakat senki nem tudja alacsony szintre húzni, ezért a buszon nincs átvitel.");
    case SceneNote::Kind::NeverReadLow:
        return TimingSceneWords::tr("A vonal nem éri el a VIL szintet: a Master húzza, de a vevők sosem olvasnak alacsony "
                                    "szintet, ezért a buszon nincs átvitel.");
    case SceneNote::Kind::UfmPushPull:
        return TimingSceneWords::tr("Az UFm busz push-pull: mindkét élt a meghajtó hajtja, és nincs nyugtázás, a "
                                    "kilencedik órajelnél a Master magasan tartja az SDA-t.");
    case SceneNote::Kind::NoRepeatedStart:
        return TimingSceneWords::tr("A tSU;STA ismételt START nélkül nem mérhető; ez az átvitel nem tartalmaz ismételt "
                                    "STARTot.");
    }
    // Reached only with a value outside the listed kinds; the note is then empty.
    return {};
}

QString slowedClockText(const SlowedClock& clock) {
    return TimingSceneWords::tr("A beállított %1 helyett %2: a Master az alacsony szakaszt attól számolja, hogy az SCL a "
                                "VIL alá esett, a magasat attól, hogy elérte a VIH szintet, így minden periódushoz "
                                "hozzáadódik, amíg a vonal felfut (%3 a VIH-ig) és lefut (%4 a VIL-ig) "
                                "(órajel-szinkron).")
        .arg(ui::frequencyText(clock.set), ui::frequencyText(clock.measured), ui::timeText(clock.riseNs),
             ui::timeText(clock.fallNs));
}

} // namespace i2c::idozites
