#include "i2c_gyakorlas/export/exercise_json.h"

#include "i2c_gyakorlas/export/exercise_words.h"

#include <QJsonArray>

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

std::optional<double> decimal(const QJsonValue& v) {
    return v.isDouble() && std::isfinite(v.toDouble()) ? std::optional(v.toDouble()) : std::nullopt;
}

std::vector<int> integers(const QJsonValue& v) {
    std::vector<int> out;
    for (const QJsonValue& item : v.toArray()) {
        if (const auto i = integer(item)) {
            out.push_back(*i);
        }
    }
    return out;
}

std::optional<Direction> direction(const QJsonValue& v) {
    if (v.toString() == QLatin1String("W")) {
        return Direction::Write;
    }
    if (v.toString() == QLatin1String("R")) {
        return Direction::Read;
    }
    return std::nullopt;
}

std::vector<bool> acks(const QJsonValue& v) {
    std::vector<bool> out;
    for (const QJsonValue& item : v.toArray()) {
        out.push_back(item.toString() == QLatin1String("ACK"));
    }
    return out;
}

QJsonValue orNull(const std::optional<int>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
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
    if (const auto* a = std::get_if<TimingAnswer>(&answer)) {
        return {{"parameter",
                 a->parameter ? QJsonValue(q(bus::parameterName(*a->parameter))) : QJsonValue()},
                {"atUs", a->atUs ? QJsonValue(*a->atUs) : QJsonValue()}};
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

Answer answerFromJson(TaskKind kind, const QJsonObject& whole) {
    const QJsonObject json =
        whole.value("answer").isObject() ? whole.value("answer").toObject() : whole;
    switch (kind) {
    case TaskKind::FrameBits:
        return FrameBitsAnswer{json.value("sda").toString().toStdString()};
    case TaskKind::ReadFrame:
        return ReadFrameAnswer{integer(json.value("address")), direction(json.value("rw")),
                               integers(json.value("data")), acks(json.value("acks"))};
    case TaskKind::TransactionVerdict:
        return VerdictAnswer{
            json.value("ok").isBool() ? std::optional(json.value("ok").toBool()) : std::nullopt,
            integer(json.value("slaveReceived")), integer(json.value("masterReceived"))};
    case TaskKind::PullUp: {
        PullUpAnswer a{decimal(json.value("rpMinOhm")), decimal(json.value("rpMaxOhm")), {}};
        for (const QJsonValue& v : json.value("e12").toArray()) {
            if (const auto d = decimal(v)) {
                a.e12.push_back(*d);
            }
        }
        return a;
    }
    case TaskKind::Arbitration: {
        ArbitrationAnswer a;
        const QString winner = json.value("winner").toString();
        if (winner == QLatin1String("M1") || winner == QLatin1String("M2")) {
            a.winner = winner == QLatin1String("M1") ? 1 : 2;
        }
        a.lostAtClock = integer(json.value("lostAtClock"));
        return a;
    }
    case TaskKind::Pec:
        return PecAnswer{integer(json.value("pec"))};
    case TaskKind::TimingViolation:
        return TimingAnswer{bus::parameterNamed(json.value("parameter").toString().toStdString()),
                            decimal(json.value("atUs"))};
    }
    return FrameBitsAnswer{};
}

QJsonObject seriesJson(const Series& series) {
    QJsonArray tasks;
    for (const SeriesEntry& e : series.entries) {
        QJsonObject t{{"kind", q(kindKey(e.task.kind))},
                      {"seed", static_cast<qint64>(e.task.seed)},
                      {"level", q(levelKey(e.task.level))},
                      {"hint", e.hint}};
        t["answer"] = e.answer ? QJsonValue(answerJson(e.task, *e.answer)) : QJsonValue();
        t["correct"] = e.grade ? QJsonValue(e.grade->correct) : QJsonValue();
        t["points"] = e.grade ? QJsonValue(e.grade->points) : QJsonValue();
        tasks.append(t);
    }
    return {{"kind", series.kind ? q(kindKey(*series.kind)) : QStringLiteral("mixed")},
            {"level", q(levelKey(series.level))},
            {"firstSeed", static_cast<qint64>(series.firstSeed)},
            {"count", static_cast<int>(series.entries.size())},
            {"current", static_cast<int>(series.current)},
            {"seconds", series.seconds},
            {"right", series.right()},
            {"points", series.points()},
            {"tasks", tasks}};
}

std::optional<Series> seriesFromJson(const QJsonObject& json) {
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
    Series s = makeSeries(k, *level, static_cast<std::uint32_t>(first), *count);
    const QJsonArray tasks = json.value("tasks").toArray();
    for (qsizetype i = 0; i < tasks.size() && i < static_cast<qsizetype>(s.entries.size()); ++i) {
        SeriesEntry& e = s.entries[static_cast<std::size_t>(i)];
        const QJsonObject t = tasks[i].toObject();
        e.hint = t.value("hint").toBool();
        if (t.value("answer").isObject()) {
            e.answer = answerFromJson(e.task.kind, t.value("answer").toObject());
            e.grade = grade(e.task, *e.answer, e.hint);
        }
    }
    s.current = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(0, integer(json.value("current")).value_or(0))),
        s.entries.size() - 1);
    s.seconds = std::max(0LL, static_cast<long long>(json.value("seconds").toDouble()));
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
