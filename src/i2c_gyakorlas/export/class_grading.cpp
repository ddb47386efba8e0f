#include "i2c_gyakorlas/export/class_grading.h"

#include "i2c/export/timing_words.h"
#include "i2c_gyakorlas/export/exercise_json.h"
#include "i2c_gyakorlas/export/exercise_words.h"
#include "i2c_gyakorlas/export/recording_source.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>

namespace i2c::gyakorlas {

namespace {

class ClassWords {
    Q_DECLARE_TR_FUNCTIONS(ClassWords)

public:
    static QString title() { return tr("Gyakorlás: a csoport eredménye"); }
    static QString column(std::size_t n) { return tr("%1. feladat").arg(n); }
    static QString notJson(const QString& why) { return tr("nem JSON objektum (%1)").arg(why); }
    static QString noSeries() { return tr("nem gyakorló sorozat"); }
    static QString damaged() {
        return tr("Az ellenőrzőösszeg nem egyezik: a fájl sérült, vagy kézzel szerkesztették. A "
                  "pontok a benne lévő válaszokból számolva.");
    }
    static QString unnamed() { return tr("A fájl nem nevez meg hallgatót."); }
    static QString exam() { return tr("Vizsga."); }
    static QString practice(int n) {
        return tr("%n feladat gyakorlás volt (a megoldás az ellenőrzés előtt látszott).", "", n);
    }
    static QString unanswered() { return tr("nincs válasz"); }
    static QString practiceTask() { return tr("gyakorlás, 0 pont"); }
    static QString line(std::size_t n, const Task& t, const QString& points, const QString& said) {
        return tr("%1. %2 (%3): %4 – %5").arg(n).arg(taskLabel(t), kindName(t.kind), points, said);
    }
    static QString points(double p) {
        return p == 1.0 ? tr("1 pont") : tr("%1 pont").arg(ui::numberText(p, 2));
    }
};

ui::ClassRow rowOf(const HandedInSeries& h) {
    ui::ClassRow row;
    row.file = h.file;
    if (!h.series) {
        row.notes << h.error;
        return row;
    }
    const Series& s = *h.series;
    row.student = QString::fromStdString(s.student);
    if (!h.intact) {
        row.notes << damagedSeriesText();
    }
    if (s.student.empty()) {
        row.notes << ClassWords::unnamed();
    }
    if (s.exam) {
        row.notes << ClassWords::exam();
    }
    const auto practice = std::count_if(s.entries.begin(), s.entries.end(),
                                        [](const SeriesEntry& e) { return e.practice(); });
    if (practice > 0) {
        row.notes << ClassWords::practice(static_cast<int>(practice));
    }
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        const SeriesEntry& e = s.entries[i];
        row.points.push_back(e.points());
        const QString said = e.attempts.empty() ? ClassWords::unanswered()
                             : e.practice()
                                 ? ClassWords::practiceTask()
                                 : feedbackTexts(e.attempts.front().grade).join(QLatin1Char(' '));
        row.feedback << ClassWords::line(i + 1, e.task, ClassWords::points(e.points()), said);
    }
    row.total = s.points();
    row.possible = static_cast<double>(s.entries.size());
    return row;
}

} // namespace

QString damagedSeriesText() {
    return ClassWords::damaged();
}

HandedInSeries readHandedIn(const QString& file, const QByteArray& bytes,
                            const QString& recording) {
    HandedInSeries out;
    out.file = file;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isObject()) {
        out.error = ClassWords::notJson(error.errorString());
        return out;
    }
    out.intact = seriesIntact(document.object());
    if (const std::optional<SeriesRecording> named = seriesRecording(document.object())) {
        // Its tasks are made from the recording: graded only where it is there, unchanged.
        const OpenedRecording opened =
            recordingOfSeries(file, recording, named->file, named->sha256);
        if (!opened.source) {
            out.error = opened.error;
            return out;
        }
        out.series = seriesFromJson(document.object(), &*opened.source);
    } else {
        out.series = seriesFromJson(document.object());
    }
    if (!out.series) {
        out.error = ClassWords::noSeries();
    }
    return out;
}

ui::ClassTable classTable(const std::vector<HandedInSeries>& files) {
    ui::ClassTable table;
    table.title = ClassWords::title();
    std::size_t columns = 0;
    for (const HandedInSeries& h : files) {
        table.rows.push_back(rowOf(h));
        columns = std::max(columns, table.rows.back().points.size());
    }
    for (std::size_t i = 1; i <= columns; ++i) {
        table.columns << ClassWords::column(i);
    }
    return table;
}

} // namespace i2c::gyakorlas
