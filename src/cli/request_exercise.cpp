// The options of exercise: practice tasks, their grading, and a class's series graded.
#include "cli/request_parts.h"

#include <QtGlobal>

#include <algorithm>

namespace cli {

namespace {

// exercise --grade FILE…: a class's series, each graded from its own answers.
void classGradingRequest(ExportRequest& r, Options& o) {
    for (const char* alone :
         {"--kind", "--seed", "--level", "--count", "--answer", "--key", "--variants"}) {
        if (o.count(alone)) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "az exercise --grade a sorozatfájlokból "
                                                     "értékel: a(z) %1 nem adható meg vele"),
                          {alone}};
        }
    }
    r.exercise.recordingFile = o.count("--file") ? o["--file"] : std::string();
    const std::string& files = o["--grade"];
    for (std::size_t from = 0; from <= files.size();) {
        const std::size_t end = std::min(files.find('\0', from), files.size());
        r.exercise.gradeFiles.push_back(files.substr(from, end - from));
        from = end + 1;
    }
    if (r.format != Format::Json && r.format != Format::Csv && r.format != Format::Pdf) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "az exercise --grade --format json, csv vagy pdf táblát ír"),
            {}};
    }
}

// --kind recording takes its tasks from a teacher's recording, named with --file.
void recordingExerciseRequest(ExportRequest& r, Options& o) {
    using i2c::gyakorlas::TaskKind;
    const bool recording = r.exercise.kind == TaskKind::Recording;
    if (recording && !o.count("--file")) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --kind recording a tanár felvételéből készít "
                                                 "feladatot: adja meg a --file FÁJL kapcsolót "
                                                 "(.vcd, .sr vagy .csv)"),
                      {}};
    }
    if (r.exercise.kindGiven && !recording && o.count("--file")) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "a --file a --kind recording felvétele (vagy az --grade "
                                       "sorozatáé)"),
            {}};
    }
    if (recording && r.exercise.variants > 0) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --kind recording feladataihoz nincs "
                                                 "--variants: egy felvétel átvitelei kevesek"),
                      {}};
    }
    if (o.count("--file")) {
        r.exercise.recordingFile = o["--file"];
    }
}

// --kind, --seed and --level: which task, each as given or left to the answer file.
void taskRequest(ExportRequest& r, Options& o) {
    using namespace i2c::gyakorlas;
    std::vector<std::string> kinds;
    for (TaskKind k : allTaskKinds) {
        kinds.emplace_back(kindKey(k));
    }
    kinds.emplace_back(kindKey(TaskKind::Recording));
    kinds.emplace_back("mixed");
    r.exercise.kindGiven = o.count("--kind") > 0;
    r.exercise.seedGiven = o.count("--seed") > 0;
    r.exercise.levelGiven = o.count("--level") > 0;
    if (r.exercise.kindGiven) {
        const std::string kind = choice("--kind", o["--kind"], kinds);
        r.exercise.kind = kind == "mixed" ? std::nullopt : kindFromKey(kind);
    }
    if (r.exercise.seedGiven) {
        const std::optional<long long> seed = parseNumber(o["--seed"]);
        if (!seed || *seed < 0 || *seed > 4294967295LL) {
            throw Invalid{QT_TRANSLATE_NOOP("Usage", "%1: egész számot vár (decimálisan vagy "
                                                     "0x-szel hexában) %2..%3 között, nem \"%4\""),
                          {"--seed", "0", "4294967295", o["--seed"]}};
        }
        r.exercise.seed = static_cast<std::uint32_t>(*seed);
    }
    if (o.count("--level")) {
        r.exercise.level =
            *levelFromKey(choice("--level", o["--level"], {"easy", "medium", "hard"}));
    }
}

// The formats an exercise writes, and what each of them takes besides.
void exerciseFormatRequest(ExportRequest& r, Options& o) {
    if (r.format != Format::Json && r.format != Format::Pdf && r.format != Format::Moodle &&
        r.format != Format::Assignment) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "az exercise --format json, pdf, moodle vagy assignment kimenetet ír"),
            {}};
    }
    if (r.format == Format::Assignment && (r.exercise.grading || r.exercise.count != 1)) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a --format assignment egy feladatból ír laborfeladatot: "
                                                 "az --answer és a --count nem adható meg vele"),
                      {}};
    }
    if (r.format == Format::Pdf && r.exercise.grading) {
        throw Invalid{
            QT_TRANSLATE_NOOP("Usage", "az --answer értékelése JSON: a --format pdf munkalapot ír"),
            {}};
    }
    if (r.format == Format::Moodle && r.exercise.grading) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "az --answer értékelése JSON: a --format moodle "
                                                 "kérdésbankot ír"),
                      {}};
    }
    if (o.count("--variants")) {
        if (r.format != Format::Moodle) {
            throw Invalid{
                QT_TRANSLATE_NOOP("Usage", "a --variants a --format moodle kérdésbankjáé"), {}};
        }
        r.exercise.variants = number("--variants", o["--variants"], 1, 100);
    }
    // A bank a course can import, and that is written in seconds.
    if (r.format == Format::Moodle && r.exercise.count * std::max(1, r.exercise.variants) > 5000) {
        throw Invalid{QT_TRANSLATE_NOOP("Usage", "a kérdésbank legfeljebb 5000 kérdés: a --count "
                                                 "és a --variants szorzata most %1"),
                      {std::to_string(r.exercise.count * r.exercise.variants)}};
    }
}

} // namespace

void exerciseRequest(ExportRequest& r, Options& o) {
    if (o.count("--grade")) {
        classGradingRequest(r, o);
        return;
    }
    if ((!o.count("--kind") || !o.count("--seed")) && !o.count("--answer")) {
        throw Invalid{
            QT_TRANSLATE_NOOP(
                "Usage",
                "az exercise a --kind és a --seed megadását kéri: --kind frame-bits|read-frame|"
                "transaction-verdict|pull-up|timing-violation|arbitration|pec|rise-time|"
                "nack-cause|clock-stretch|register-read|eeprom|register|recording|mixed "
                "--seed N"),
            {}};
    }
    taskRequest(r, o);
    r.exercise.count = o.count("--count") ? number("--count", o["--count"], 1, 500) : 1;
    if (o.count("--answer")) {
        if (o.count("--count")) {
            throw Invalid{
                QT_TRANSLATE_NOOP(
                    "Usage",
                    "az --answer egy feladat válaszát értékeli: a --count nem adható meg vele"),
                {}};
        }
        r.exercise.grading = true;
        r.input = o["--answer"];
    }
    exerciseFormatRequest(r, o);
    r.exercise.key = o.count("--key") > 0;
    recordingExerciseRequest(r, o);
}

} // namespace cli
