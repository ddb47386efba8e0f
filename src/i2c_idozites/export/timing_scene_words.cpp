#include "i2c_idozites/export/timing_scene_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::idozites {

namespace {

class TimingSceneWords {
    Q_DECLARE_TR_FUNCTIONS(TimingSceneWords)
};

} // namespace

QString sceneVerdictText(const TimingScene& scene) {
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
    return scene.faultyLines
               ? verdict + QLatin1Char(' ') +
                     TimingSceneWords::tr("A vonalak szintje azonban hibás: a hibák listájának elején áll, miért.")
               : verdict;
}

} // namespace i2c::idozites
