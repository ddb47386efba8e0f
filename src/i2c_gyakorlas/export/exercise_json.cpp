#include "i2c_gyakorlas/export/exercise_json.h"

#include "i2c_gyakorlas/answer_reading.h"
#include "i2c_gyakorlas/export/exercise_words.h"
#include "i2c_gyakorlas/recording_task.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace i2c::gyakorlas {

namespace {

QString q(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QJsonArray numbers(const std::vector<int>& values) {
    QJsonArray out;
    for (int v : values) {
        out.append(v);
    }
    return out;
}

QJsonArray ackTexts(const std::vector<bool>& acks) {
    QJsonArray out;
    for (bool a : acks) {
        out.append(a ? QStringLiteral("ACK") : QStringLiteral("NACK"));
    }
    return out;
}

QString rwText(Direction rw) {
    return rw == Direction::Write ? QStringLiteral("W") : QStringLiteral("R");
}

std::optional<int> integer(const QJsonValue& v) {
    if (!v.isDouble()) {
        return std::nullopt;
    }
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || std::abs(d) > 1e9) {
        return std::nullopt;
    }
    return static_cast<int>(d);
}

// A student's value: a number as written, or a text read as the sheets print it; what is there
// but cannot be read is kept as not understood (a value left out is not answered).
class Reader {
public:
    std::vector<std::string> unreadable;

    template <typename T, typename Read>
    std::optional<T> value(const QJsonValue& v, Read read, bool numbers = true) {
        if (v.isUndefined() || v.isNull()) {
            return std::nullopt;
        }
        std::optional<T> out;
        if (v.isString()) {
            out = read(v.toString().toStdString());
        } else if (numbers && v.isDouble() && std::isfinite(v.toDouble())) {
            if constexpr (std::is_same_v<T, double>) {
                out = v.toDouble();
            } else if constexpr (std::is_same_v<T, int>) {
                out = integer(v);
            }
        }
        if (!out) {
            unreadable.push_back(shown(v));
        }
        return out;
    }
    template <typename T, typename Read>
    std::vector<T> list(const QJsonValue& v, Read read, bool numbers = true) {
        std::vector<T> out;
        if (v.isUndefined() || v.isNull()) {
            return out;
        }
        if (v.isString()) {
            for (const std::string& item : listItems(v.toString().toStdString())) {
                if (auto one = value<T>(QJsonValue(QString::fromStdString(item)), read, numbers)) {
                    out.push_back(*one);
                }
            }
            return out;
        }
        if (!v.isArray()) {
            unreadable.push_back(shown(v));
            return out;
        }
        for (const QJsonValue& item : v.toArray()) {
            if (auto one = value<T>(item, read, numbers)) {
                out.push_back(*one);
            }
        }
        return out;
    }

private:
    static std::string shown(const QJsonValue& v) {
        if (v.isString()) {
            return v.toString().toStdString();
        }
        return QJsonDocument(QJsonArray{v})
            .toJson(QJsonDocument::Compact)
            .mid(1)
            .chopped(1)
            .toStdString();
    }
};

std::optional<int> hexByte(std::string_view text) {
    return readHex(text, 255);
}

std::optional<int> hexAddress(std::string_view text) {
    return readHex(text, 1023);
}

std::optional<int> wordAddress(std::string_view text) {
    return readHex(text, 0xFFFF);
}

std::optional<int> count(std::string_view text) {
    return readCount(text, 1000000);
}

std::optional<bool> verdict(std::string_view text) {
    return readVerdict(text);
}

QJsonValue orNull(const std::optional<int>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}

// A recording's task: the file it is made from, the stretch shown, what is asked.
QJsonObject recordingGivenJson(const Task& task) {
    QJsonObject out;
    if (task.recording) {
        const RecordingOrigin& o = *task.recording;
        out = {{"recording", QString::fromStdString(o.file)},
               {"sha256", QString::fromStdString(o.sha256)},
               {"fromUs", bus::toUs(o.stretch.begin)},
               {"toUs", bus::toUs(o.stretch.end)}};
    }
    if (const auto* t = std::get_if<TimingTask>(&task.given)) {
        out["ask"] = QStringLiteral("fault");
        out["mode"] = q(bus::modeKey(t->mode));
    } else {
        out["ask"] = QStringLiteral("decode");
        out["atUs"] = task.recording ? task.recording->atUs : 0.0;
    }
    return out;
}

QJsonObject givenJson(const Task& task) {
    switch (task.kind) {
    case TaskKind::FrameBits:
    case TaskKind::ReadFrame: {
        const Frame& f = std::get<FrameTask>(task.given).frame;
        return {{"address", f.address},
                {"tenBit", f.tenBit},
                {"rw", rwText(f.rw)},
                {"data", numbers(f.data)},
                {"acks", ackTexts(f.acks)}};
    }
    case TaskKind::TransactionVerdict: {
        const auto& v = std::get<VerdictTask>(task.given);
        return {{"masterAddress", v.masterAddress},
                {"slaveAddress", v.slaveAddress},
                {"tenBit", v.tenBit},
                {"send", v.send},
                {"receive", v.receive},
                {"masterLength", v.masterLength},
                {"masterRead", v.masterReadCount},
                {"slaveLength", v.slaveLength},
                {"slaveNackAfter", orNull(v.slaveNackAfter)}};
    }
    case TaskKind::PullUp: {
        const auto& p = std::get<PullUpTask>(task.given);
        return {{"mode", q(bus::modeKey(p.mode))},
                {"vdd", p.vdd},
                {"cbPf", p.cbPf},
                {"iolMa", p.iolMa}};
    }
    case TaskKind::Arbitration: {
        const auto& a = std::get<ArbitrationTask>(task.given);
        return {{"address1", a.address1},
                {"data1", numbers(a.data1)},
                {"address2", a.address2},
                {"data2", numbers(a.data2)}};
    }
    case TaskKind::Pec: {
        const auto& p = std::get<PecTask>(task.given);
        return {{"address", p.address}, {"rw", rwText(p.rw)}, {"data", numbers(p.data)}};
    }
    case TaskKind::TimingViolation: {
        const auto& t = std::get<TimingTask>(task.given);
        return {{"mode", q(bus::modeKey(t.mode))}, {"rate", t.rate}, {"bytes", numbers(t.bytes)}};
    }
    case TaskKind::RiseTime: {
        const auto& r = std::get<RiseTimeTask>(task.given);
        return {{"mode", q(bus::modeKey(r.mode))},
                {"vdd", r.vdd},
                {"cbPf", r.cbPf},
                {"rpOhm", r.rpOhm}};
    }
    case TaskKind::NackCause: {
        const auto& n = std::get<NackCauseTask>(task.given);
        return {{"eepromAddress", n.eepromAddress},
                {"writeCycleMs", n.writeCycleMs},
                {"slaveAddress", n.slaveAddress},
                {"slaveRefusesByte", n.slaveTakes + 1},
                {"sinceWriteUs", n.sinceWriteUs},
                {"address", n.address},
                {"rw", rwText(n.rw)},
                {"data", numbers(n.data)}};
    }
    case TaskKind::ClockStretch: {
        const auto& c = std::get<ClockStretchTask>(task.given);
        return {{"address", c.address}, {"rate", c.rate}, {"data", numbers(c.data)}};
    }
    case TaskKind::RegisterRead: {
        const auto& r = std::get<RegisterReadTask>(task.given);
        return {{"address", r.address},
                {"pointer", r.pointer},
                {"data", numbers(r.data)},
                {"byBits", r.byBits}};
    }
    case TaskKind::Eeprom: {
        const auto& e = std::get<EepromTask>(task.given);
        QJsonArray recording;
        for (const ShownTransfer& t : e.recording) {
            recording.append(numbers(t));
        }
        return {{"part", QString::fromStdString(e.part)},
                {"address", e.address},
                {"ask", q(eepromAskKey(e.ask))},
                {"wordAddress", e.wordAddress},
                {"data", numbers(e.data)},
                {"readCount", e.readCount},
                {"recording", recording}};
    }
    case TaskKind::Register: {
        const auto& r = std::get<RegisterTask>(task.given);
        return {{"part", QString::fromStdString(r.part)},
                {"address", r.address},
                {"pointer", r.pointer},
                {"data", numbers(r.data)},
                {"unit", QString::fromStdString(r.unit)}};
    }
    case TaskKind::Recording:
        return recordingGivenJson(task);
    }
    return {};
}

} // namespace

QJsonObject answerJson(const Task& task, const Answer& answer) {
    if (const auto* a = std::get_if<FrameBitsAnswer>(&answer)) {
        return {{"sda", QString::fromStdString(a->sda)}};
    }
    if (const auto* a = std::get_if<ReadFrameAnswer>(&answer)) {
        return {{"address", orNull(a->address)},
                {"rw", a->rw ? QJsonValue(rwText(*a->rw)) : QJsonValue()},
                {"data", numbers(a->data)},
                {"acks", ackTexts(a->acks)}};
    }
    if (const auto* a = std::get_if<VerdictAnswer>(&answer)) {
        return {{"ok", a->ok ? QJsonValue(*a->ok) : QJsonValue()},
                {"slaveReceived", orNull(a->slaveReceived)},
                {"masterReceived", orNull(a->masterReceived)}};
    }
    if (const auto* a = std::get_if<PullUpAnswer>(&answer)) {
        QJsonArray e12;
        for (double v : a->e12) {
            e12.append(v);
        }
        return {{"rpMinOhm", a->rpMinOhm ? QJsonValue(*a->rpMinOhm) : QJsonValue()},
                {"rpMaxOhm", a->rpMaxOhm ? QJsonValue(*a->rpMaxOhm) : QJsonValue()},
                {"e12", e12}};
    }
    if (const auto* a = std::get_if<ArbitrationAnswer>(&answer)) {
        return {{"winner",
                 a->winner ? QJsonValue(QStringLiteral("M%1").arg(*a->winner)) : QJsonValue()},
                {"lostAtClock", orNull(a->lostAtClock)}};
    }
    if (const auto* a = std::get_if<PecAnswer>(&answer)) {
        return {{"pec", orNull(a->pec)}};
    }
    if (const auto* a = std::get_if<RiseTimeAnswer>(&answer)) {
        return {{"trNs", a->trNs ? QJsonValue(*a->trNs) : QJsonValue()},
                {"holds", a->holds ? QJsonValue(*a->holds) : QJsonValue()}};
    }
    if (const auto* a = std::get_if<TimingAnswer>(&answer)) {
        return {{"parameter",
                 a->parameter ? QJsonValue(q(bus::parameterName(*a->parameter))) : QJsonValue()},
                {"atUs", a->atUs ? QJsonValue(*a->atUs) : QJsonValue()}};
    }
    if (const auto* a = std::get_if<NackCauseAnswer>(&answer)) {
        return {{"cause", a->cause ? QJsonValue(q(nackCauseKey(*a->cause))) : QJsonValue()}};
    }
    if (const auto* a = std::get_if<ClockStretchAnswer>(&answer)) {
        return {{"heldUs", a->heldUs ? QJsonValue(*a->heldUs) : QJsonValue()},
                {"afterByte", orNull(a->afterByte)}};
    }
    if (const auto* a = std::get_if<RegisterReadAnswer>(&answer)) {
        return {{"pointer", orNull(a->pointer)}, {"data", numbers(a->data)}};
    }
    if (const auto* a = std::get_if<EepromAnswer>(&answer)) {
        return {{"bytes", numbers(a->bytes)}, {"landAt", numbers(a->landAt)}};
    }
    if (const auto* a = std::get_if<RegisterAnswer>(&answer)) {
        if (a->datetime) {
            return {{"datetime", QString::fromStdString(*a->datetime)}};
        }
        return {{"value", a->value ? QJsonValue(*a->value) : QJsonValue()}};
    }
    (void)task;
    return {};
}

QJsonObject taskJson(const Task& task) {
    return {{"kind", q(kindKey(task.kind))},
            {"seed", static_cast<qint64>(task.seed)},
            {"level", q(levelKey(task.level))},
            {"task", givenJson(task)},
            {"answer", answerJson(task, rightAnswer(task))}};
}

std::optional<Task> taskFromJson(const QJsonObject& json) {
    const std::optional<TaskKind> kind = kindFromKey(json.value("kind").toString().toStdString());
    const std::optional<Level> level = levelFromKey(json.value("level").toString().toStdString());
    const double seed = json.value("seed").toDouble(-1);
    if (!kind || !level || seed < 0 || seed > 4294967295.0 || seed != std::floor(seed)) {
        return std::nullopt;
    }
    return makeTask(*kind, static_cast<std::uint32_t>(seed), *level);
}

namespace {

// Each field read in its order (a braced list is evaluated left to right), what is not
// understood gathered in `r`.
Answer readAnswer(TaskKind kind, const QJsonObject& json, Reader& r) {
    switch (kind) {
    case TaskKind::FrameBits:
        return FrameBitsAnswer{json.value("sda").toString().toStdString()};
    case TaskKind::ReadFrame:
        return ReadFrameAnswer{r.value<int>(json.value("address"), hexAddress),
                               r.value<Direction>(json.value("rw"), readDirection, false),
                               r.list<int>(json.value("data"), hexByte),
                               r.list<bool>(json.value("acks"), readAck, false)};
    case TaskKind::TransactionVerdict:
        return VerdictAnswer{json.value("ok").isBool()
                                 ? std::optional(json.value("ok").toBool())
                                 : r.value<bool>(json.value("ok"), verdict, false),
                             r.value<int>(json.value("slaveReceived"), count),
                             r.value<int>(json.value("masterReceived"), count)};
    case TaskKind::PullUp:
        return PullUpAnswer{r.value<double>(json.value("rpMinOhm"), readOhms),
                            r.value<double>(json.value("rpMaxOhm"), readOhms),
                            readsNone(json.value("e12").toString().toStdString())
                                ? std::vector<double>{}
                                : r.list<double>(json.value("e12"), readOhms)};
    case TaskKind::Arbitration: {
        ArbitrationAnswer a{r.value<int>(json.value("winner"), readMaster),
                            r.value<int>(json.value("lostAtClock"), count)};
        if (a.winner && *a.winner != 1 && *a.winner != 2) {
            r.unreadable.push_back(std::to_string(*a.winner));
            a.winner.reset();
        }
        return a;
    }
    case TaskKind::Pec:
        return PecAnswer{r.value<int>(json.value("pec"), hexByte)};
    case TaskKind::TimingViolation:
        return TimingAnswer{r.value<bus::Parameter>(json.value("parameter"), readParameter, false),
                            r.value<double>(json.value("atUs"), readMicroseconds)};
    case TaskKind::RiseTime:
        return RiseTimeAnswer{r.value<double>(json.value("trNs"), readNanoseconds),
                              json.value("holds").isBool()
                                  ? std::optional(json.value("holds").toBool())
                                  : r.value<bool>(json.value("holds"), verdict, false)};
    case TaskKind::NackCause:
        return NackCauseAnswer{r.value<NackCause>(json.value("cause"), readNackCause, false)};
    case TaskKind::ClockStretch:
        return ClockStretchAnswer{r.value<double>(json.value("heldUs"), readMicroseconds),
                                  r.value<int>(json.value("afterByte"), count)};
    case TaskKind::RegisterRead:
        // Asked by its bits, a register read is answered as SDA.
        if (json.contains("sda")) {
            return FrameBitsAnswer{json.value("sda").toString().toStdString()};
        }
        return RegisterReadAnswer{r.value<int>(json.value("pointer"), hexByte),
                                  r.list<int>(json.value("data"), hexByte)};
    case TaskKind::Eeprom:
        return EepromAnswer{r.list<int>(json.value("bytes"), hexByte),
                            r.list<int>(json.value("landAt"), wordAddress)};
    case TaskKind::Register:
        return RegisterAnswer{r.value<double>(json.value("value"), readCelsius),
                              r.value<std::string>(json.value("datetime"), readDateTime, false)};
    case TaskKind::Recording:
        // Without the task: a fault's answer by its keys, else a transfer's.
        return readAnswer(json.contains("parameter") || json.contains("atUs")
                              ? TaskKind::TimingViolation
                              : TaskKind::ReadFrame,
                          json, r);
    }
    return FrameBitsAnswer{};
}

} // namespace

Answer answerFromJson(TaskKind kind, const QJsonObject& whole) {
    const QJsonObject json =
        whole.value("answer").isObject() ? whole.value("answer").toObject() : whole;
    Reader r;
    Answer a = readAnswer(kind, json, r);
    std::visit([&r](auto& given) { given.unreadable = r.unreadable; }, a);
    return a;
}

Answer answerFromJson(const Task& task, const QJsonObject& whole) {
    return answerFromJson(task.kind == TaskKind::Recording ? answeredAs(task).kind : task.kind,
                          whole);
}

// SHA-256 of the compact JSON of everything but the checksum (Qt writes an object's keys in
// order, so that the same series always gives the same text).
static QString checksumOf(QJsonObject json) {
    json.remove("checksum");
    return QString::fromLatin1(
        QCryptographicHash::hash(QJsonDocument(json).toJson(QJsonDocument::Compact),
                                 QCryptographicHash::Sha256)
            .toHex());
}

QJsonObject seriesJson(const Series& series) {
    QJsonArray tasks;
    for (const SeriesEntry& e : series.entries) {
        QJsonObject t{{"kind", q(kindKey(e.task.kind))},
                      {"seed", static_cast<qint64>(e.task.seed)},
                      {"level", q(levelKey(e.task.level))},
                      {"hint", e.hint},
                      {"shown", e.shownFirst}};
        t["answer"] = e.answer ? QJsonValue(answerJson(e.task, *e.answer)) : QJsonValue();
        const bool first = !e.attempts.empty();
        t["correct"] =
            first ? QJsonValue(!e.practice() && e.attempts.front().grade.correct) : QJsonValue();
        t["points"] = first ? QJsonValue(e.points()) : QJsonValue();
        QJsonArray attempts;
        for (const Attempt& a : e.attempts) {
            attempts.append(QJsonObject{
                {"answer", answerJson(e.task, a.answer)}, {"hint", a.hint}, {"at", a.atSeconds}});
        }
        t["attempts"] = attempts;
        tasks.append(t);
    }
    QJsonObject out{{"kind", series.kind ? q(kindKey(*series.kind)) : QStringLiteral("mixed")},
                    {"level", q(levelKey(series.level))},
                    {"firstSeed", static_cast<qint64>(series.firstSeed)},
                    {"count", static_cast<int>(series.entries.size())},
                    {"current", static_cast<int>(series.current)},
                    {"seconds", series.seconds},
                    {"exam", series.exam},
                    {"handedIn", series.handedIn},
                    {"right", series.right()},
                    {"points", series.points()},
                    {"student", QString::fromStdString(series.student)},
                    {"tasks", tasks}};
    if (!series.entries.empty() && series.entries.front().task.recording) {
        // The recording the tasks are made from, to be found again and told if changed.
        const RecordingOrigin& o = *series.entries.front().task.recording;
        out["recording"] = QString::fromStdString(o.file);
        out["sha256"] = QString::fromStdString(o.sha256);
    }
    out["checksum"] = checksumOf(out);
    return out;
}

bool seriesIntact(const QJsonObject& json) {
    return json.value("checksum").isString() &&
           json.value("checksum").toString() == checksumOf(json);
}

std::optional<SeriesRecording> seriesRecording(const QJsonObject& json) {
    if (json.value("kind").toString() != q(kindKey(TaskKind::Recording))) {
        return std::nullopt;
    }
    return SeriesRecording{json.value("recording").toString(), json.value("sha256").toString()};
}

std::optional<Series> seriesFromJson(const QJsonObject& json, const RecordingSource* recording) {
    const QString kind = json.value("kind").toString();
    const std::optional<Level> level = levelFromKey(json.value("level").toString().toStdString());
    const std::optional<int> count = integer(json.value("count"));
    const double first = json.value("firstSeed").toDouble(-1);
    if (!level || !count || *count < 1 || *count > 500 || first < 0 || first > 4294967295.0 ||
        first != std::floor(first) ||
        (kind != QLatin1String("mixed") && !kindFromKey(kind.toStdString()))) {
        return std::nullopt;
    }
    const std::optional<TaskKind> k =
        kind == QLatin1String("mixed") ? std::nullopt : kindFromKey(kind.toStdString());
    if (k == TaskKind::Recording && !recording) {
        return std::nullopt;
    }
    Series s = k == TaskKind::Recording
                   ? recordingSeries(*recording, *level, static_cast<std::uint32_t>(first), *count)
                   : makeSeries(k, *level, static_cast<std::uint32_t>(first), *count);
    if (s.entries.empty()) {
        return std::nullopt;
    }
    const QJsonArray tasks = json.value("tasks").toArray();
    for (qsizetype i = 0; i < tasks.size() && i < static_cast<qsizetype>(s.entries.size()); ++i) {
        SeriesEntry& e = s.entries[static_cast<std::size_t>(i)];
        const QJsonObject t = tasks[i].toObject();
        // The task as the file names it (its kind, seed and level): a series keeps its tasks
        // whatever rule made them.
        if (const std::optional<Task> named = taskFromJson(t);
            named && named->kind != TaskKind::Recording && k != TaskKind::Recording) {
            e.task = *named;
        }
        e.hint = t.value("hint").toBool();
        e.shownFirst = t.value("shown").toBool();
        // Every attempt graded again from its answer; a file from before attempts were kept
        // holds its one answer.
        QJsonArray attempts = t.value("attempts").toArray();
        if (attempts.isEmpty() && t.value("answer").isObject()) {
            attempts.append(QJsonObject{{"answer", t.value("answer")}, {"hint", e.hint}});
        }
        for (const QJsonValue& a : attempts) {
            const QJsonObject attempt = a.toObject();
            if (attempt.value("answer").isObject()) {
                e.attempt(answerFromJson(e.task, attempt.value("answer").toObject()),
                          attempt.value("hint").toBool(),
                          std::max(0LL, static_cast<long long>(attempt.value("at").toDouble())));
            }
        }
    }
    s.current = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(0, integer(json.value("current")).value_or(0))),
        s.entries.size() - 1);
    s.seconds = std::max(0LL, static_cast<long long>(json.value("seconds").toDouble()));
    s.exam = json.value("exam").toBool();
    s.student = json.value("student").toString().left(200).toStdString();
    s.handedIn = s.exam && json.value("handedIn").toBool();
    return s;
}

QJsonObject gradeJson(const Grade& grade) {
    QJsonArray feedback;
    for (const QString& line : feedbackTexts(grade)) {
        feedback.append(line);
    }
    return {{"correct", grade.correct}, {"points", grade.points}, {"feedback", feedback}};
}

} // namespace i2c::gyakorlas
