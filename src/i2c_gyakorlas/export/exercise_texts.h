// The words the practice texts share: the kinds' and levels' names, a task's given data and
// question, the transaction engine's reasons; one translation context for all of them.
#pragma once

#include "i2c_gyakorlas/exercise.h"
#include "i2c_gyakorlas/export/bus_kind_words.h"
#include "i2c_gyakorlas/export/part_task_words.h"
#include "i2c_gyakorlas/export/recording_words.h"

#include "i2c/export/pull_up_words.h"
#include "i2c/export/timing_words.h"

#include <QCoreApplication>
#include <QStringList>

namespace i2c::gyakorlas {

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
        const auto master = [](int m, int address, bool tenBit, const std::vector<int>& data) {
            return (tenBit ? tr("M%1: 10 bites cím %2, adat %3.")
                           : tr("M%1: cím %2, adat %3."))
                .arg(m)
                .arg(tenBit ? hex3(address) : hex(address), bytes(data));
        };
        return {master(1, a.address1, a.tenBit1, a.data1),
                master(2, a.address2, a.tenBit2, a.data2),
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

} // namespace i2c::gyakorlas
