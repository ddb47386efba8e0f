#include "i2c_gyakorlas/export/exercise_words.h"

#include "i2c_gyakorlas/export/exercise_texts.h"

#include "i2c_gyakorlas/export/bus_kind_words.h"
#include "i2c_gyakorlas/export/part_task_words.h"
#include "i2c_gyakorlas/export/recording_words.h"
#include "i2c_gyakorlas/recording_task.h"

#include "i2c/bus/pull_up.h"
#include "i2c/bus/smbus_pec.h"
#include "i2c/export/hungarian_article.h"
#include "i2c/export/pull_up_words.h"
#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::gyakorlas {

namespace {

// The working of each kind's key.
class KeyWorking {
    Q_DECLARE_TR_FUNCTIONS(KeyWorking)

public:
    static QStringList frame(const FrameTask& t) {
        QStringList out;
        const std::vector<int> bytes = busBytes(t.frame);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const QString bits = QString::fromStdString(t.sda.substr(9 * i, 9));
            out << tr("%1. bájt: %2 = %3 %4, nyugtázó bit %5")
                       .arg(i + 1)
                       .arg(ExerciseWords::hex(bytes[i]), bits.left(4), bits.mid(4, 4),
                            bits.mid(8) == QLatin1String("0") ? QStringLiteral("0 (ACK)")
                                                              : QStringLiteral("1 (NACK)"));
        }
        return out;
    }
    static QStringList pullUp(const PullUpTask& p) {
        const bus::PullUpResult r = bus::sizePullUp({p.mode, p.vdd, p.cbPf, p.iolMa, std::nullopt});
        const bus::Limit& rise = bus::limitsOf(p.mode).sclRise();
        QStringList out{
            tr("VOL = %1 V (%2), IOL = %3 mA, tr(max) = %4.")
                .arg(ui::numberText(r.vol, 2),
                     p.vdd <= 2.0 ? tr("0,2 · VDD, mert VDD ≤ 2 V") : tr("mert VDD > 2 V"),
                     ui::numberText(r.iolMa, 1),
                     rise.max ? ui::timeText(*rise.max) : QStringLiteral("–")),
            tr("Rp(min) = (VDD − VOL) / IOL = (%1 V − %2 V) / %3 mA = %4.")
                .arg(ui::numberText(p.vdd, 2), ui::numberText(r.vol, 2), ui::numberText(r.iolMa, 1),
                     ui::ohmsText(r.rpMin.value_or(0))),
            tr("Rp(max) = tr(max) / (%1 · Cb) = %2 / (%1 · %3 pF) = %4.")
                .arg(ui::numberText(bus::riseTimeConstants, 4),
                     rise.max ? ui::timeText(*rise.max) : QStringLiteral("–"),
                     ui::numberText(p.cbPf, 1), ui::ohmsText(r.rpMax.value_or(0)))};
        return out + ui::pullUpVerdict(r);
    }
    static QStringList pec(const PecTask& p) {
        std::vector<int> message{p.address << 1 | (p.rw == Direction::Read ? 1 : 0)};
        message.insert(message.end(), p.data.begin(), p.data.end());
        QStringList steps;
        for (std::size_t n = 1; n <= message.size(); ++n) {
            steps << tr("%1 → CRC %2")
                         .arg(ExerciseWords::hex(message[n - 1]),
                              ExerciseWords::hex(bus::smbusPec(std::vector<int>(
                                  message.begin(), message.begin() + static_cast<long>(n)))));
        }
        return {tr("A CRC bájtonként: %1.").arg(steps.join(QStringLiteral("; ")))};
    }
    static QStringList timing(const TimingTask& t) {
        return {tr("%1 %2 és %3 között: %4 mérve, legalább %5 kell; a diagramon jelölve.")
                    .arg(QString::fromLatin1(bus::parameterName(t.parameter).data()),
                         ui::timeText(t.fromUs * 1000), ui::timeText(t.toUs * 1000),
                         ui::timeText(t.measuredNs), ui::timeText(t.limitNs))};
    }
    static QStringList riseTime(const RiseTimeTask& t) {
        const bus::PullUpResult r = bus::sizePullUp({t.mode, t.vdd, t.cbPf, std::nullopt, t.rpOhm});
        return QStringList{tr("tr = %1 · Rp · Cb = %1 · %2 · %3 pF = %4; tr(max) = %5.")
                               .arg(ui::numberText(bus::riseTimeConstants, 4),
                                    ui::ohmsText(t.rpOhm), ui::numberText(t.cbPf, 1),
                                    ui::timeText(t.trNs), ui::timeText(t.trMaxNs))} +
               ui::pullUpVerdict(r);
    }
    static QString wire() { return tr("busz"); }
    static QString lostAt(int clock, int loser) {
        return tr("↑ a(z) %1. órajel: M%2 1-et küld, a buszon 0 van.").arg(clock).arg(loser);
    }
};

// Bits grouped as they stand on the bus: four, four, then the acknowledge.
QString grouped(const std::string& bits) {
    QString out;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        out += QLatin1Char(bits[i]);
        out += i % 9 == 3 || i % 9 == 7 ? QStringLiteral(" ")
               : i % 9 == 8             ? QStringLiteral(" | ")
                                        : QString();
    }
    return out.trimmed();
}

} // namespace

namespace {

QString orDash(const std::optional<QString>& text) {
    return text.value_or(QStringLiteral("–"));
}

template <typename T, typename F> std::optional<QString> shownAs(const std::optional<T>& v, F f) {
    return v ? std::optional<QString>(f(*v)) : std::nullopt;
}

} // namespace

static QString givenAnswerTextComposed(const Task& task, const Answer& answer) {
    using T = ExerciseWords;
    const auto hex = [](int v) { return T::hex(v); };
    if (const auto* a = std::get_if<FrameBitsAnswer>(&answer)) {
        return ExerciseWords::tr("SDA: %1").arg(QString::fromStdString(a->sda));
    }
    if (const auto* a = std::get_if<ReadFrameAnswer>(&answer)) {
        return ExerciseWords::tr("%1, %2; adat: %3; nyugtázások: %4")
            .arg(orDash(shownAs(a->address, hex)),
                 orDash(shownAs(a->rw, [](Direction d) { return T::direction(d); })),
                 T::bytes(a->data), T::acks(a->acks));
    }
    if (const auto* a = std::get_if<VerdictAnswer>(&answer)) {
        return ExerciseWords::tr("%1 A Slave %2, a Master %3 bájtot fogad.")
            .arg(orDash(shownAs(a->ok,
                                [](bool ok) {
                                    return ok ? ExerciseWords::tr("Sikeres.")
                                              : ExerciseWords::tr("Hibás.");
                                })),
                 orDash(shownAs(a->slaveReceived, [](int n) { return QString::number(n); })),
                 orDash(shownAs(a->masterReceived, [](int n) { return QString::number(n); })));
    }
    if (const auto* a = std::get_if<PullUpAnswer>(&answer)) {
        QStringList values;
        for (double v : a->e12) {
            values << ui::ohmsText(v);
        }
        return ExerciseWords::tr("Rp(min) = %1, Rp(max) = %2; E12: %3")
            .arg(orDash(shownAs(a->rpMinOhm, ui::ohmsText)),
                 orDash(shownAs(a->rpMaxOhm, ui::ohmsText)),
                 values.isEmpty() ? ExerciseWords::tr("nincs megfelelő")
                                  : values.join(QStringLiteral(", ")));
    }
    if (const auto* a = std::get_if<ArbitrationAnswer>(&answer)) {
        return a->winner ? ExerciseWords::tr("M%1 nyer; a vesztes a(z) %2. órajelnél esik ki.")
                               .arg(*a->winner)
                               .arg(orDash(shownAs(a->lostAtClock,
                                                   [](int n) { return QString::number(n); })))
                         : ExerciseWords::tr("Senki sem veszít: a két üzenet azonos.");
    }
    if (const auto* a = std::get_if<PecAnswer>(&answer)) {
        return ExerciseWords::tr("PEC = %1").arg(orDash(shownAs(a->pec, hex)));
    }
    if (const auto* a = std::get_if<RiseTimeAnswer>(&answer)) {
        return ExerciseWords::tr("tr = %1; %2")
            .arg(orDash(shownAs(a->trNs, [](double ns) { return ui::timeText(ns); })),
                 orDash(shownAs(a->holds, [](bool holds) {
                     return holds ? ExerciseWords::tr("belefér")
                                  : ExerciseWords::tr("nem fér bele");
                 })));
    }
    if (const auto* a = std::get_if<TimingAnswer>(&answer)) {
        return QStringLiteral("%1, %2").arg(
            orDash(shownAs(a->parameter,
                           [](bus::Parameter p) {
                               return QString::fromLatin1(bus::parameterName(p).data());
                           })),
            orDash(shownAs(a->atUs, [](double us) { return ui::timeText(us * 1000); })));
    }
    if (const std::optional<QString> text = busKindGivenAnswer(answer)) {
        return *text;
    }
    if (auto text = partGivenAnswerText(answer)) {
        return *text;
    }
    (void)task;
    return {};
}

QString givenAnswerText(const Task& task, const Answer& answer) {
    return ui::withArticles(givenAnswerTextComposed(task, answer));
}

QStringList arbitrationRows(const ArbitrationTask& a) {
    if (!a.winner || !a.lostAtClock) {
        return {};
    }
    const std::size_t n = static_cast<std::size_t>(*a.lostAtClock);
    const std::string m1 = arbitrationBits(a.address1, a.data1, a.tenBit1).substr(0, n);
    const std::string m2 = arbitrationBits(a.address2, a.data2, a.tenBit2).substr(0, n);
    std::string wire;
    for (std::size_t i = 0; i < n && i < m1.size() && i < m2.size(); ++i) {
        wire += m1[i] == '1' && m2[i] == '1' ? '1' : '0';
    }
    const QString bus = grouped(wire);
    const QString wireName = KeyWorking::wire();
    const int width = std::max(3, static_cast<int>(wireName.size()));
    return {QStringLiteral("M1").leftJustified(width) + QStringLiteral(": ") + grouped(m1),
            QStringLiteral("M2").leftJustified(width) + QStringLiteral(": ") + grouped(m2),
            wireName.leftJustified(width) + QStringLiteral(": ") + bus,
            QString(width + 2 + static_cast<int>(bus.size()) - 1, QLatin1Char(' ')) +
                KeyWorking::lostAt(*a.lostAtClock, 3 - *a.winner)};
}

static QStringList keyWorkingComposed(const Task& task) {
    switch (task.kind) {
    case TaskKind::FrameBits:
    case TaskKind::ReadFrame:
        return KeyWorking::frame(std::get<FrameTask>(task.given));
    case TaskKind::TransactionVerdict: {
        QStringList out;
        for (const TransactionLine& line : verdictReasons(std::get<VerdictTask>(task.given))) {
            out << ExerciseWords::reason(line);
        }
        return out;
    }
    case TaskKind::PullUp:
        return KeyWorking::pullUp(std::get<PullUpTask>(task.given));
    case TaskKind::Arbitration:
        return arbitrationRows(std::get<ArbitrationTask>(task.given));
    case TaskKind::Pec:
        return KeyWorking::pec(std::get<PecTask>(task.given));
    case TaskKind::TimingViolation:
        return KeyWorking::timing(std::get<TimingTask>(task.given));
    case TaskKind::RiseTime:
        return KeyWorking::riseTime(std::get<RiseTimeTask>(task.given));
    case TaskKind::NackCause:
    case TaskKind::ClockStretch:
        return busKindWorking(task);
    case TaskKind::RegisterRead:
    case TaskKind::Eeprom:
    case TaskKind::Register:
        return partKeyWorking(task);
    case TaskKind::Recording:
        return recordingWorking(task);
    }
    return {};
}

QStringList keyWorking(const Task& task) {
    QStringList lines = keyWorkingComposed(task);
    for (QString& line : lines) {
        line = ui::withArticles(line);
    }
    return lines;
}

QString kindName(TaskKind kind) {
    return ExerciseWords::kind(kind);
}

QString partName(TaskPart part) {
    switch (part) {
    case TaskPart::Address:
        return ExerciseWords::tr("cím");
    case TaskPart::Direction:
        return ExerciseWords::tr("irány");
    case TaskPart::Data:
        return ExerciseWords::tr("adatbájtok");
    case TaskPart::Acks:
        return ExerciseWords::tr("nyugtázások");
    case TaskPart::Verdict:
        return ExerciseWords::tr("ítélet");
    case TaskPart::SlaveCount:
        return ExerciseWords::tr("a Slave bájtjai");
    case TaskPart::MasterCount:
        return ExerciseWords::tr("a Master bájtjai");
    case TaskPart::RpMin:
        return QStringLiteral("Rp(min)");
    case TaskPart::RpMax:
        return QStringLiteral("Rp(max)");
    case TaskPart::E12:
        return ExerciseWords::tr("E12 értékek");
    case TaskPart::Winner:
        return ExerciseWords::tr("nyertes");
    case TaskPart::Clock:
        return ExerciseWords::tr("órajel");
    case TaskPart::Pec:
        return QStringLiteral("PEC");
    case TaskPart::Parameter:
        return ExerciseWords::tr("paraméter");
    case TaskPart::Place:
        return ExerciseWords::tr("hely");
    case TaskPart::RiseTime:
        return QStringLiteral("tr");
    case TaskPart::ModeHolds:
        return ExerciseWords::tr("belefér-e");
    case TaskPart::Cause:
    case TaskPart::StretchLength:
    case TaskPart::StretchByte:
        return busKindPartName(part).value_or(QString());
    case TaskPart::Pointer:
    case TaskPart::Frame:
    case TaskPart::LandAt:
    case TaskPart::Value:
    case TaskPart::DateTime:
        return partPartName(part).value_or(QString());
    }
    return {};
}

QString scoringText(const Task& task) {
    QStringList names;
    const std::vector<PartGrade> parts = grade(task, rightAnswer(task)).parts;
    for (const PartGrade& p : parts) {
        names << partName(p.part);
    }
    return parts.size() <= 1
               ? ExerciseWords::tr("Pontozás: 1 pont, ha helyes.")
               : ExerciseWords::tr("Pontozás: %1 – részenként 1/%2 pont; segítséggel a fele.")
                     .arg(names.join(QStringLiteral(", ")))
                     .arg(parts.size());
}
QString levelName(Level level) {
    return ExerciseWords::level(level);
}

QString taskLabel(const Task& task) {
    return ExerciseWords::label(static_cast<int>(task.kind) + 1, task.seed);
}

QString taskTitle(const Task& task) {
    return ExerciseWords::tr("%1 · %2 · %3")
        .arg(taskLabel(task), kindName(task.kind), levelName(task.level));
}

static QStringList taskQuestionComposed(const Task& task, TaskMedium medium) {
    switch (task.kind) {
    case TaskKind::FrameBits:
        return ExerciseWords::frameBits(std::get<FrameTask>(task.given));
    case TaskKind::ReadFrame:
        return ExerciseWords::readFrame();
    case TaskKind::TransactionVerdict:
        return ExerciseWords::verdict(std::get<VerdictTask>(task.given));
    case TaskKind::PullUp:
        return ExerciseWords::pullUp(std::get<PullUpTask>(task.given));
    case TaskKind::Arbitration:
        return ExerciseWords::arbitration(std::get<ArbitrationTask>(task.given));
    case TaskKind::Pec:
        return ExerciseWords::pec(std::get<PecTask>(task.given));
    case TaskKind::TimingViolation:
        return ExerciseWords::timing(std::get<TimingTask>(task.given), medium);
    case TaskKind::RiseTime:
        return ExerciseWords::riseTime(std::get<RiseTimeTask>(task.given));
    case TaskKind::NackCause:
    case TaskKind::ClockStretch:
        return busKindQuestion(task, medium);
    case TaskKind::RegisterRead:
    case TaskKind::Eeprom:
    case TaskKind::Register:
        return partQuestion(task);
    case TaskKind::Recording:
        return recordingQuestion(task, medium);
    }
    return {};
}

QStringList taskQuestion(const Task& task, TaskMedium medium) {
    QStringList lines = taskQuestionComposed(task, medium);
    for (QString& line : lines) {
        line = ui::withArticles(line);
    }
    return lines;
}

QString taskHint(const Task& task) {
    switch (task.kind) {
    case TaskKind::FrameBits:
    case TaskKind::ReadFrame:
        return std::get<FrameTask>(task.given).frame.tenBit
                   ? ExerciseWords::tr(
                         "A 10 bites cím első bájtja 11110, a cím két felső bitje és az R/W bit; "
                         "olvasáshoz az ismételt START után ez a bájt jön újra, R bittel.")
                   : ExerciseWords::tr(
                         "A címbájt a 7 címbit, utána az R/W bit (0 = írás, 1 = olvasás).");
    case TaskKind::TransactionVerdict:
        return ExerciseWords::tr(
            "Ha a Slave címe nem egyezik, senki sem nyugtázza a címet: a Master STOP-pal leáll.");
    case TaskKind::PullUp:
        return ExerciseWords::tr(
            "Rp(min) = (VDD − VOL) / IOL, VOL = 0,4 V 2 V fölött, 0,2 · VDD alatta; "
            "Rp(max) = tr(max) / (0,8473 · Cb).");
    case TaskKind::Arbitration:
        return ExerciseWords::tr("Írja egymás alá a két üzenet bitjeit: az első eltérésnél az "
                                 "veszít, amelyik 1-et küld.");
    case TaskKind::Pec:
        return ExerciseWords::tr("A címbájt a cím balra léptetve, az R/W bittel: 50h írásnál A0h.");
    case TaskKind::TimingViolation:
        return ExerciseWords::tr(
            "Mérje meg két kurzorral az SCL alacsony és magas szakaszait, és a START, a STOP "
            "körüli időket; a hibás szakasz rövidebb a többinél.");
    case TaskKind::RiseTime:
        return ExerciseWords::tr(
            "Az RC töltés 30 %-tól 70 %-ig 0,8473 időállandó: tr = 0,8473 · Rp · "
            "Cb (kΩ · pF = ns).");
    case TaskKind::NackCause:
    case TaskKind::ClockStretch:
        return busKindHint(task);
    case TaskKind::RegisterRead:
    case TaskKind::Eeprom:
    case TaskKind::Register:
        return partHint(task);
    case TaskKind::Recording:
        return recordingHint(task);
    }
    return {};
}


static QString answerTextComposed(const Task& task) {
    using T = ExerciseWords;
    switch (task.kind) {
    case TaskKind::FrameBits:
        return ExerciseWords::tr("SDA: %1").arg(
            QString::fromStdString(std::get<FrameTask>(task.given).sda));
    case TaskKind::ReadFrame: {
        const Frame& f = std::get<FrameTask>(task.given).frame;
        return ExerciseWords::tr("%1, %2; adat: %3; nyugtázások: %4")
            .arg(T::address(f), T::direction(f.rw), T::bytes(f.data), T::acks(f.acks));
    }
    case TaskKind::TransactionVerdict: {
        const auto& v = std::get<VerdictTask>(task.given);
        return ExerciseWords::tr("%1 A Slave %2, a Master %3 bájtot fogad.")
            .arg(v.ok ? ExerciseWords::tr("Sikeres.") : ExerciseWords::tr("Hibás."))
            .arg(v.slaveReceived)
            .arg(v.masterReceived);
    }
    case TaskKind::PullUp: {
        const auto& p = std::get<PullUpTask>(task.given);
        QStringList values;
        for (double v : p.e12) {
            values << ui::ohmsText(v);
        }
        return ExerciseWords::tr("Rp(min) = %1, Rp(max) = %2; E12: %3")
            .arg(ui::ohmsText(p.rpMinOhm), ui::ohmsText(p.rpMaxOhm),
                 values.isEmpty() ? ExerciseWords::tr("nincs megfelelő")
                                  : values.join(QStringLiteral(", ")));
    }
    case TaskKind::Arbitration: {
        const auto& a = std::get<ArbitrationTask>(task.given);
        return a.winner ? ExerciseWords::tr("M%1 nyer; a vesztes a(z) %2. órajelnél esik ki.")
                              .arg(*a.winner)
                              .arg(a.lostAtClock.value_or(0))
                        : ExerciseWords::tr("Senki sem veszít: a két üzenet azonos.");
    }
    case TaskKind::Pec:
        return ExerciseWords::tr("PEC = %1").arg(T::hex(std::get<PecTask>(task.given).pec));
    case TaskKind::TimingViolation: {
        const auto& t = std::get<TimingTask>(task.given);
        return ExerciseWords::tr("%1 = %2 < %3, %4 és %5 között")
            .arg(QString::fromLatin1(bus::parameterName(t.parameter).data()),
                 ui::timeText(t.measuredNs), ui::timeText(t.limitNs), ui::timeText(t.fromUs * 1000),
                 ui::timeText(t.toUs * 1000));
    }
    case TaskKind::RiseTime: {
        const auto& r = std::get<RiseTimeTask>(task.given);
        return (r.holds ? ExerciseWords::tr("tr = %1: belefér (tr(max) = %2).")
                        : ExerciseWords::tr("tr = %1: nem fér bele (tr(max) = %2)."))
            .arg(ui::timeText(r.trNs), ui::timeText(r.trMaxNs));
    }
    case TaskKind::NackCause:
    case TaskKind::ClockStretch:
        return busKindAnswer(task);
    case TaskKind::RegisterRead:
    case TaskKind::Eeprom:
    case TaskKind::Register:
        return partAnswerText(task);
    case TaskKind::Recording:
        return answerText(answeredAs(task));
    }
    return {};
}

QString answerText(const Task& task) {
    return ui::withArticles(answerTextComposed(task));
}

} // namespace i2c::gyakorlas
