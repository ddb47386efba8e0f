#include "i2c_gyakorlas/export/exercise_words.h"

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

class ExerciseWords {
    Q_DECLARE_TR_FUNCTIONS(ExerciseWords)

public:
    static QString kind(TaskKind k) {
        switch (k) {
        case TaskKind::FrameBits:
            return tr("Rajzolja meg az SDA bitjeit");
        case TaskKind::ReadFrame:
            return tr("Olvassa le a keretet");
        case TaskKind::TransactionVerdict:
            return tr("Jósolja meg az adatkommunikáció eredményét");
        case TaskKind::PullUp:
            return tr("Méretezze a felhúzó ellenállást");
        case TaskKind::Arbitration:
            return tr("Ki nyeri az arbitrációt?");
        case TaskKind::Pec:
            return tr("Számolja ki az SMBus PEC-et");
        case TaskKind::TimingViolation:
            return tr("Keresse meg az időzítési hibát");
        case TaskKind::RiseTime:
            return tr("Számolja ki a felfutási időt");
        case TaskKind::NackCause:
        case TaskKind::ClockStretch:
            return busKindName(k);
        case TaskKind::RegisterRead:
        case TaskKind::Eeprom:
        case TaskKind::Register:
            return partKindName(k);
        case TaskKind::Recording:
            return recordingKindName();
        }
        return {};
    }
    static QString level(Level l) {
        switch (l) {
        case Level::Easy:
            return tr("könnyű");
        case Level::Medium:
            return tr("közepes");
        case Level::Hard:
            return tr("nehéz");
        }
        return {};
    }
    static QString label(int kind, unsigned seed) {
        return tr("feladat %1-%2").arg(kind).arg(seed);
    }
    static QString hex(int value) { return ui::hexText(value, 2); }
    static QString hex3(int value) { return ui::hexText(value, 3); }
    static QString bytes(const std::vector<int>& values) {
        QStringList out;
        for (int v : values) {
            out << hex(v);
        }
        return out.isEmpty() ? tr("nincs") : out.join(QStringLiteral(", "));
    }
    static QString acks(const std::vector<bool>& values) {
        QStringList out;
        for (bool ack : values) {
            out << (ack ? QStringLiteral("ACK") : QStringLiteral("NACK"));
        }
        return out.join(QStringLiteral(", "));
    }
    static QString direction(Direction rw) {
        return rw == Direction::Write ? tr("írás (W)") : tr("olvasás (R)");
    }
    static QString address(const Frame& f) {
        return f.tenBit ? tr("10 bites cím: %1 (%2)").arg(hex3(f.address)).arg(f.address)
                        : tr("7 bites cím: %1 (%2)").arg(hex(f.address)).arg(f.address);
    }

    static QStringList frameBits(const FrameTask& t) {
        return {tr("Egy keret: %1, %2.").arg(address(t.frame), direction(t.frame.rw)),
                tr("Adatbájtok: %1.").arg(bytes(t.frame.data)),
                tr("Nyugtázások a buszon, sorban: %1.").arg(acks(t.frame.acks)),
                tr("Írja le az SDA bitjeit bájtonként: a 8 bitet a legnagyobb helyiértékkel "
                   "kezdve, majd a "
                   "nyugtázó bitet (0 = ACK, 1 = NACK). A START, az ismételt START és a STOP nem "
                   "bit.")};
    }
    static QStringList readFrame() {
        return {tr("A diagram egy keretet mutat a bittáblázata nélkül: fent az SDA, alatta az SCL "
                   "és a mintavétel "
                   "pillanatai."),
                tr("Adja meg a címet, az irányt (R/W), az adatbájtokat és minden nyugtázást.")};
    }
    static QStringList verdict(const VerdictTask& v) {
        const QString mode = v.send && v.receive ? tr("ír, majd olvas")
                             : v.send            ? tr("ír")
                                                 : tr("olvas");
        const auto address = [&v](int a) { return v.tenBit ? hex3(a) : hex(a); };
        QStringList out{(v.tenBit ? tr("A Master a %1 10 bites címet szólítja meg és %2: %3 "
                                       "bájtot küld, %4 bájtot kér.")
                                  : tr("A Master a %1 címet szólítja meg és %2: %3 bájtot küld, "
                                       "%4 bájtot kér."))
                            .arg(address(v.masterAddress), mode)
                            .arg(v.send ? v.masterLength : 0)
                            .arg(v.receive ? v.masterReadCount : 0),
                        tr("A Slave saját címe %1; %2 bájtot tud küldeni.")
                            .arg(address(v.slaveAddress))
                            .arg(v.slaveLength)};
        out << (v.slaveNackAfter
                    ? tr("A Slave a(z) %1. fogadott bájtra NACK-kal válaszol (ha a Master annyit "
                         "küld).")
                          .arg(*v.slaveNackAfter)
                    : tr("A Slave minden fogadott bájtot nyugtáz."));
        out << verdictRule();
        out << tr("Sikeres lesz az adatkommunikáció? Hány bájtot fogad a Slave, és hányat a Master?");
        return out;
    }
    static QStringList riseTime(const RiseTimeTask& t) {
        return {tr("%1, VDD = %2 V, Cb = %3 pF, Rp = %4.")
                    .arg(ui::modeName(t.mode), ui::numberText(t.vdd, 2), ui::numberText(t.cbPf, 1),
                         ui::ohmsText(t.rpOhm)),
                tr("Mennyi a vonal felfutási ideje, tr (30 %-tól 70 %-ig, 2 %-on belül)? Belefér "
                   "a mód tr(max) értékébe?")};
    }
    // What the transaction engine decided and why, in the words of a task's feedback.
    static QString reason(const TransactionLine& l) {
        const auto n = [&l](std::size_t i) { return i < l.numbers.size() ? l.numbers[i] : 0; };
        using S = TransactionSay;
        switch (l.say) {
        case S::WriteAddressAcked:
        case S::TenBitFirstByteAcked:
            return tr("a Slave nyugtázta a címet (W)");
        case S::WriteAddressRefused:
        case S::TenBitFirstByteRefused:
            return tr("senki sem nyugtázta a címet (W): sikertelen");
        case S::ReadAddressAcked:
            return tr("a Slave nyugtázta a címet (R)");
        case S::ReadAddressRefused:
            return tr("senki sem nyugtázta a címet (R): sikertelen");
        case S::SlaveReceived:
            return tr("a Slave %n bájtot fogadott", "", n(0));
        case S::MasterReceived:
            return tr("a Master %n bájtot fogadott", "", n(0));
        case S::SlaveCutTheWrite:
            return tr("a Slave NACK-kal leállította az írást: nincs adatvesztés, sikeres");
        case S::MasterSentLess:
            return tr("a Master kevesebbet küldött, mint amennyit a Slave fogadna: nincs "
                      "adatvesztés, sikeres");
        case S::MasterCutTheRead:
            return tr("a Master hamarabb zárta NACK-kal az olvasást, mint ahány bájtot a Slave "
                      "küldene: adat veszett el, sikertelen");
        case S::MasterReadMore:
            return tr("a Master többet olvasott, mint amennyit a Slave küld: a tétlen buszt "
                      "olvasta, sikertelen");
        case S::Quantities:
            return tr("valós/cél bájtszám: %1/%2").arg(n(0)).arg(n(1));
        case S::Break:
        case S::PartOperation: // a described part's: a verdict task has none (verdictReasons)
            break;
        }
        return {};
    }
    // The rule the transaction engine judges by, said in the task so that it is not guessed.
    static QString verdictRule() {
        return tr("A szabály: az adatkommunikáció sikertelen, ha egy címet senki sem nyugtáz, vagy ha "
                  "a Master kevesebb vagy több bájtot olvas, mint amennyit a Slave küldeni akar "
                  "(adat vész el, vagy a tétlen buszt olvassa). Ha írás közben a Slave NACK-kal "
                  "leállítja a Mastert, vagy a Master kevesebbet küld, mint amennyit a Slave "
                  "fogadna, nincs adatvesztés: az adatkommunikáció sikeres. A fogadott bájtok közé a "
                  "NACK-kal válaszolt bájt is beletartozik.");
    }
    static QStringList pullUp(const PullUpTask& p) {
        return {tr("%1, VDD = %2 V, Cb = %3 pF, IOL = %4 mA.")
                    .arg(ui::modeName(p.mode), ui::numberText(p.vdd, 2), ui::numberText(p.cbPf, 1),
                         ui::numberText(p.iolMa, 1)),
                tr("Adja meg Rp(min) és Rp(max) értékét (2 %-on belül), és az E12 sor minden "
                   "értékét, amely "
                   "közéjük esik (vagy azt, hogy nincs megfelelő).")};
    }
    static QStringList arbitration(const ArbitrationTask& a) {
        return {tr("M1: cím %1, adat %2.").arg(hex(a.address1), bytes(a.data1)),
                tr("M2: cím %1, adat %2.").arg(hex(a.address2), bytes(a.data2)),
                tr("Egyszerre kezdenek, mindketten írnak, minden bájtot nyugtáznak. Ki nyer, és "
                   "hányadik "
                   "SCL órajelnél esik ki a vesztes (az első címbittől 1-gyel kezdve, a nyugtázó "
                   "órajeleket is "
                   "számolva)?")};
    }
    static QStringList timing(const TimingTask& t, TaskMedium medium) {
        return {tr("Egy felvétel: %1, %2, bájtok: %3.")
                    .arg(ui::modeName(t.mode), ui::rateText(t.rate), bytes(t.bytes)),
                medium == TaskMedium::Window
                    ? tr("Egyetlen időzítési paraméter sérül, egyetlen helyen. Melyik? Válassza "
                         "ki, és kattintson a diagramon oda, ahol sérül (egy bitidőn belül).")
                : medium == TaskMedium::Quiz
                    ? tr("Egyetlen időzítési paraméter sérül, egyetlen helyen. Melyik? Válassza "
                         "ki, és írja be, hol sérül a diagramon (µs-ban, egy bitidőn belül).")
                    : tr("Egyetlen időzítési paraméter sérül, egyetlen helyen. Melyik? Karikázza "
                         "be, jelölje meg a diagramon, hol sérül, és írja fel az időpontját (egy "
                         "bitidőn belül).")};
    }
    static QStringList pec(const PecTask& p) {
        return {tr("Cím %1, %2, adat %3.").arg(hex(p.address), direction(p.rw), bytes(p.data)),
                tr("Számolja ki az SMBus PEC-et: CRC-8, polinom 07h, kezdőérték 0, a címbájtra "
                   "(R/W bittel) és "
                   "az adatbájtokra.")};
    }
};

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
    const std::string m1 = arbitrationBits(a.address1, a.data1).substr(0, n);
    const std::string m2 = arbitrationBits(a.address2, a.data2).substr(0, n);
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

static QString feedbackTextComposed(const Feedback& f) {
    using T = ExerciseWords;
    const auto n = [&f](std::size_t i) { return i < f.numbers.size() ? f.numbers[i] : 0; };
    const auto list = [&f] {
        std::vector<int> v(f.numbers.begin(), f.numbers.end());
        return T::bytes(v);
    };
    switch (f.say) {
    case FeedbackSay::AllRight:
        return ExerciseWords::tr("Helyes.");
    case FeedbackSay::WrongBits: {
        const long long byte = (n(1) - 1) / 9 + 1;
        const long long place = (n(1) - 1) % 9 + 1;
        return (place == 9 ? ExerciseWords::tr("%n bit hibás; az első a(z) %1. bit, a(z) %2. "
                                               "bájt nyugtázó bitje.",
                                               "", ui::pluralCount(n(0)))
                                 .arg(n(1))
                                 .arg(byte)
                           : ExerciseWords::tr("%n bit hibás; az első a(z) %1. bit, a(z) %2. "
                                               "bájt %3. bitje (balról).",
                                               "", ui::pluralCount(n(0)))
                                 .arg(n(1))
                                 .arg(byte)
                                 .arg(place));
    }
    case FeedbackSay::PartlyRight:
        return ExerciseWords::tr("%1 / %2 rész helyes: a pontnak ennyi része jár.")
            .arg(n(0))
            .arg(n(1));
    case FeedbackSay::WrongRiseTime:
        return ExerciseWords::tr("tr = %1.").arg(ui::timeText(static_cast<double>(n(0)) / 1000));
    case FeedbackSay::WrongHolds:
        return (n(0) != 0 ? ExerciseWords::tr("Belefér a mód tr(max) = %1 értékébe.")
                          : ExerciseWords::tr("Nem fér bele a mód tr(max) = %1 értékébe."))
            .arg(ui::timeText(static_cast<double>(n(1)) / 1000));
    case FeedbackSay::WrongPointer:
    case FeedbackSay::WrongFrame:
    case FeedbackSay::WrongLanding:
    case FeedbackSay::WhyPageWrap:
    case FeedbackSay::WrongValue:
    case FeedbackSay::WrongDateTime:
    case FeedbackSay::YourFrameIs:
        return partFeedbackText(f).value_or(QString());
    case FeedbackSay::NotUnderstood:
        return ExerciseWords::tr("Nem értelmezhető: „%1” – ezért nem jár rá pont.")
            .arg(QString::fromStdString(f.text));
    case FeedbackSay::AddressWithRw:
        return ExerciseWords::tr("A cím %1, nem %2: %2 a címbájt az R/W bittel együtt (%1 · 2 + "
                                 "%3). A 7 bites cím a bájt felső hét bitje.")
            .arg(T::hex(static_cast<int>(n(1))), T::hex(static_cast<int>(n(0))))
            .arg(n(2));
    case FeedbackSay::AddressNotShifted:
        return ExerciseWords::tr("A címbájt első 8 bitjébe a %1 cím balra léptetés nélkül került: "
                                 "a 7 címbit után jön az R/W bit, a címbájt %2.")
            .arg(T::hex(static_cast<int>(n(0))), T::hex(static_cast<int>(n(1))));
    case FeedbackSay::WrongAckOf:
        return ExerciseWords::tr("A(z) %1. bájt nyugtázása: %2.")
            .arg(n(0))
            .arg(n(1) != 0 ? QStringLiteral("ACK") : QStringLiteral("NACK"));
    case FeedbackSay::BitCount:
        return ExerciseWords::tr(
                   "%1 bitet adott meg; a buszon %2 bit van (bájtonként 8 és a nyugtázó bit).")
            .arg(n(0))
            .arg(n(1));
    case FeedbackSay::ByteOnBus:
        return ExerciseWords::tr("%1. bájt a buszon: %2, %3.")
            .arg(n(0))
            .arg(T::hex(static_cast<int>(n(1))),
                 n(2) != 0 ? QStringLiteral("ACK") : QStringLiteral("NACK"));
    case FeedbackSay::WrongAddress:
        return ExerciseWords::tr("A cím: %1.")
            .arg(n(0) > 0x7F ? T::hex3(static_cast<int>(n(0))) : T::hex(static_cast<int>(n(0))));
    case FeedbackSay::WrongDirection:
        return ExerciseWords::tr("Az irány: %1.")
            .arg(T::direction(n(0) != 0 ? Direction::Read : Direction::Write));
    case FeedbackSay::WrongData:
        return ExerciseWords::tr("Az adatbájtok: %1.").arg(list());
    case FeedbackSay::WrongAcks: {
        std::vector<bool> acks;
        for (long long a : f.numbers) {
            acks.push_back(a != 0);
        }
        return ExerciseWords::tr("A nyugtázások: %1.").arg(T::acks(acks));
    }
    case FeedbackSay::WrongVerdict:
        return n(0) != 0 ? ExerciseWords::tr("Az adatkommunikáció sikeres.")
                         : ExerciseWords::tr("Az adatkommunikáció sikertelen.");
    case FeedbackSay::WrongCount:
        return n(0) == 0
                   ? ExerciseWords::tr("A Slave %n bájtot fogad.", "", ui::pluralCount(n(1)))
                   : ExerciseWords::tr("A Master %n bájtot fogad.", "", ui::pluralCount(n(1)));
    case FeedbackSay::WhyTransaction: {
        TransactionLine line{static_cast<TransactionSay>(n(0)), {}};
        for (std::size_t i = 1; i < f.numbers.size(); ++i) {
            line.numbers.push_back(static_cast<int>(f.numbers[i]));
        }
        return ExerciseWords::tr("A szimuláció: %1.").arg(ExerciseWords::reason(line));
    }
    case FeedbackSay::RpMinOff:
        return ExerciseWords::tr("Rp(min) = %1.").arg(ui::ohmsText(static_cast<double>(n(0)) / 10));
    case FeedbackSay::RpMaxOff:
        return ExerciseWords::tr("Rp(max) = %1.").arg(ui::ohmsText(static_cast<double>(n(0)) / 10));
    case FeedbackSay::WrongE12: {
        QStringList values;
        for (long long v : f.numbers) {
            values << ui::ohmsText(static_cast<double>(v));
        }
        return ExerciseWords::tr("Az E12 értékek a tartományban: %1.")
            .arg(values.join(QStringLiteral(", ")));
    }
    case FeedbackSay::NoneFits:
        return ExerciseWords::tr("Nincs megfelelő ellenállás: Rp(min) nagyobb, mint Rp(max).");
    case FeedbackSay::WrongWinner:
        return n(0) == 0 ? ExerciseWords::tr("Senki sem veszít: a két üzenet azonos.")
                         : ExerciseWords::tr("M%1 nyer.").arg(n(0));
    case FeedbackSay::WrongClock:
        return ExerciseWords::tr("A vesztes a(z) %1. órajelnél esik ki.").arg(n(0));
    case FeedbackSay::WhyArbitration:
        return ExerciseWords::tr(
                   "A(z) %1. órajelnél M%2 1-et küldött, a vonalon azonban 0 volt (huzalozott ÉS): "
                   "visszaolvasva észreveszi, és elengedi az SDA-t.")
            .arg(n(0))
            .arg(n(1));
    case FeedbackSay::WrongPec:
        return ExerciseWords::tr("A PEC: %1.").arg(T::hex(static_cast<int>(n(0))));
    case FeedbackSay::WhyPec:
        return ExerciseWords::tr("A CRC ezekre a bájtokra fut: %1.").arg(list());
    case FeedbackSay::WrongParameter:
        return ExerciseWords::tr("A sérült paraméter: %1.")
            .arg(QString::fromLatin1(bus::parameterName(static_cast<bus::Parameter>(n(0))).data()));
    case FeedbackSay::WrongPlace:
        return ExerciseWords::tr("A hiba helye: %1 és %2 között.")
            .arg(ui::timeText(static_cast<double>(n(0))), ui::timeText(static_cast<double>(n(1))));
    case FeedbackSay::WhyTiming: {
        const auto p = static_cast<bus::Parameter>(n(0));
        return ExerciseWords::tr("Ott %1 = %2, de legalább %3 kell: %4")
            .arg(QString::fromLatin1(bus::parameterName(p).data()),
                 ui::timeText(static_cast<double>(n(1))), ui::timeText(static_cast<double>(n(2))),
                 ui::explanationText(p, bus::Bound::Min));
    }
    case FeedbackSay::NotAnswered:
        return ExerciseWords::tr("Nincs válasz.");
    case FeedbackSay::HintUsed:
        return ExerciseWords::tr("Segítséggel: a pontszám fele jár.");
    case FeedbackSay::WrongCause:
    case FeedbackSay::WhyNack:
    case FeedbackSay::WrongStretch:
    case FeedbackSay::WrongStretchByte:
    case FeedbackSay::WhyStretch:
        return busKindFeedback(f).value_or(QString());
    }
    return {};
}

QString feedbackText(const Feedback& f) {
    return ui::withArticles(feedbackTextComposed(f));
}

QStringList feedbackTexts(const Grade& grade) {
    QStringList out;
    for (const Feedback& f : grade.feedback) {
        out << feedbackText(f);
    }
    return out;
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
