#include "i2c_gyakorlas/export/recording_words.h"

#include "i2c/export/timing_words.h"
#include "i2c_gyakorlas/recording_task.h"

#include <QCoreApplication>

namespace i2c::gyakorlas {

namespace {

class RecordingWords {
    Q_DECLARE_TR_FUNCTIONS(RecordingWords)

public:
    static QString file(const Task& t) {
        return t.recording ? QString::fromStdString(t.recording->file) : QString();
    }
    static QString shown(const Task& t) {
        if (!t.recording) {
            return {};
        }
        return tr("A diagram a(z) %1 felvétel %2 és %3 közötti szakaszát mutatja.")
            .arg(file(t), ui::timeText(bus::toUs(t.recording->stretch.begin) * 1000),
                 ui::timeText(bus::toUs(t.recording->stretch.end) * 1000));
    }
};

bool asksFault(const Task& t) {
    return std::holds_alternative<TimingTask>(t.given);
}

} // namespace

QString recordingKindName() {
    return RecordingWords::tr("Tanári felvétel");
}

QStringList recordingQuestion(const Task& task, TaskMedium medium) {
    QStringList out{RecordingWords::shown(task)};
    if (asksFault(task)) {
        const auto& t = std::get<TimingTask>(task.given);
        out << RecordingWords::tr("A program időzítés-ellenőrzője %1 szerint hibát talált benne.")
                   .arg(ui::modeName(t.mode));
        out << (medium == TaskMedium::Window
                    ? RecordingWords::tr("Melyik paraméter sérül? Válassza ki, és kattintson a diagramon oda, "
                            "ahol sérül (egy bitidőn belül).")
                : medium == TaskMedium::Quiz
                    ? RecordingWords::tr("Melyik paraméter sérül? Válassza ki, és írja be, hol sérül a "
                            "diagramon (µs-ban, egy bitidőn belül).")
                    : RecordingWords::tr("Melyik paraméter sérül? Karikázza be, jelölje meg a diagramon, hol "
                            "sérül, és írja fel az időpontját (egy bitidőn belül)."));
        return out;
    }
    out << RecordingWords::tr("Olvassa le a(z) %1-nál kezdődő átvitelt: a címet, az irányt (R/W), az "
                 "adatbájtokat és minden nyugtázást.")
               .arg(ui::timeText(task.recording ? task.recording->atUs * 1000 : 0));
    return out;
}

QString recordingHint(const Task& task) {
    return asksFault(task)
               ? taskHint(answeredAs(task))
               : RecordingWords::tr("Az átvitel a START (vagy az ismételt START) után a címbájttal "
                                    "kezdődik: 7 címbit, utána az R/W bit; minden bájtot egy "
                                    "nyugtázó bit követ.");
}

QStringList recordingWorking(const Task& task) {
    QStringList out{asksFault(task)
                        ? RecordingWords::tr("A(z) %1 felvétel ellenőrzése szerint:")
                              .arg(RecordingWords::file(task))
                        : RecordingWords::tr("A(z) %1 felvétel dekódolása szerint:")
                              .arg(RecordingWords::file(task))};
    out << keyWorking(answeredAs(task));
    return out;
}

} // namespace i2c::gyakorlas
