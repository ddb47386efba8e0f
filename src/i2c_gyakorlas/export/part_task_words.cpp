#include "i2c_gyakorlas/export/part_task_words.h"

#include "i2c/export/device_words.h"
#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::gyakorlas {

namespace {

class PartTaskWords {
    Q_DECLARE_TR_FUNCTIONS(PartTaskWords)

public:
    static QString hex(int v) { return ui::hexText(v, 2); }
    static QString bytes(const std::vector<int>& values) {
        QStringList out;
        for (int v : values) {
            out << hex(v);
        }
        return out.isEmpty() ? tr("nincs") : out.join(QStringLiteral(", "));
    }
    // A word address with as many digits as the part's memory needs.
    static QString word(const devices::Part* p, int address) {
        const int digits = p == nullptr           ? 2
                           : p->memorySize > 4096 ? 4
                           : p->memorySize > 256  ? 3
                                                  : 2;
        return ui::hexText(address, digits);
    }
    static QString words(const devices::Part* p, const std::vector<int>& addresses) {
        QStringList out;
        for (int a : addresses) {
            out << word(p, a);
        }
        return out.join(QStringLiteral(", "));
    }
    static QString bitsRule() {
        return tr("Írja le az SDA bitjeit bájtonként: a 8 bitet a legnagyobb helyiértékkel "
                  "kezdve, majd a nyugtázó bitet (0 = ACK, 1 = NACK). A START, az ismételt START "
                  "és a STOP nem bit.");
    }

    static QStringList registerRead(const RegisterReadTask& r) {
        if (r.byBits) {
            return {tr("Egy regiszteres eszköz a %1 címen. A Master a regisztermutatót %2 értékre "
                       "állítja, majd ismételt START után %n bájtot olvas (a regiszterek tartalma: "
                       "%3); az utolsót NACK-kal zárja.",
                       nullptr, static_cast<int>(r.data.size()))
                        .arg(hex(r.address), hex(r.pointer), bytes(r.data)),
                    bitsRule()};
        }
        return {tr("A diagram egy regiszteres eszköz olvasását mutatja: a regisztermutató írása, "
                   "ismételt START, majd az olvasott bájtok."),
                tr("Adja meg a regisztermutatót és az olvasott bájtokat (hexában).")};
    }

    static QString eepromPart(const EepromTask& e, const devices::Part& p) {
        return tr("Egy %1 EEPROM a %2 címen: %3 bájt, %4 bájtos lapok, %n bájtos szócím.", nullptr,
                  p.wordAddressBytes)
            .arg(QString::fromStdString(p.name), hex(e.address))
            .arg(p.memorySize)
            .arg(p.pageSize);
    }
    static QStringList eeprom(const EepromTask& e) {
        const devices::Part* p = taskPart(e.part);
        if (p == nullptr) {
            return {};
        }
        QStringList out{eepromPart(e, *p)};
        switch (e.ask) {
        case EepromAsk::ByteWrite:
            out << tr("Írja le a bájt írás keretét, amely a %1 címre %2 értéket ír: a buszon "
                      "küldött bájtokat sorban, a címbájttal kezdve (hexában).")
                       .arg(word(p, e.wordAddress), hex(e.data.front()));
            break;
        case EepromAsk::PageWrite:
            out << tr("Írja le a lapírás keretét, amely a %1 címtől kezdve a(z) %2 bájtokat írja "
                      "(a címbájttal kezdve, hexában), és hogy az egyes bájtok melyik címre "
                      "kerülnek.")
                       .arg(word(p, e.wordAddress), bytes(e.data));
            break;
        case EepromAsk::RandomRead:
            out << tr("Írja le a véletlen olvasás keretét, amely a %1 címről %n bájtot olvas: a "
                      "Master által küldött bájtokat sorban (a címbájtokat is, az ismételt START "
                      "utáni R címbájttal együtt), hexában.",
                      nullptr, e.readCount)
                       .arg(word(p, e.wordAddress));
            break;
        case EepromAsk::ReadBack:
            out << tr("A felvétel ezeket az írásokat mutatja, közöttük az írási ciklusnál tovább "
                      "várva:");
            for (std::size_t i = 0; i < e.recording.size(); ++i) {
                out << tr("    %1. átvitel: %2")
                           .arg(i + 1)
                           .arg(transferText(e.recording[i], false, true));
            }
            out << tr("Mit ad vissza ezután egy %n bájtos véletlen olvasás a %1 címről? "
                      "(A soha nem írt bájt FFh.)",
                      nullptr, e.readCount)
                       .arg(word(p, e.wordAddress));
            break;
        }
        return out;
    }

    static QStringList registerQuestion(const RegisterTask& r) {
        const devices::Part* p = taskPart(r.part);
        if (p == nullptr) {
            return {};
        }
        const QString name = QString::fromStdString(p->name);
        std::vector<int> read{r.address << 1 | 1};
        read.insert(read.end(), r.data.begin(), r.data.end());
        const QString frame = transferText({r.address << 1, r.pointer}, false, false) +
                              QLatin1Char(' ') + transferText(read, true, true);
        if (p->clock) {
            return {tr("Egy %1 valós idejű óra a %2 címen; a Master az időt olvassa ki:")
                        .arg(name, hex(r.address)),
                    tr("    A keret: %1").arg(frame),
                    tr("Mit mutat az óra? Adja meg a dátumot és az időt "
                       "(ÉÉÉÉ-HH-NN ÓÓ:PP:MM, 24 órás alakban).")};
        }
        QStringList out{tr("Egy %1 hőmérő a %2 címen: a Master a mutatót %3 értékre állítja, majd "
                           "ismételt START után a hőmérséklet két bájtját olvassa.")
                            .arg(name, hex(r.address), hex(r.pointer))};
        out << (r.bytesGiven ? tr("    A keret: %1").arg(frame)
                             : tr("Olvassa le a bájtokat a diagramról."));
        out << tr("Mennyi a hőmérséklet (°C-ban, a rész saját felbontásával)?");
        return out;
    }

    static QStringList keyRegisterRead(const RegisterReadTask& r) {
        QStringList out{tr("%1: a címbájt, W", "register read").arg(hex(r.address << 1)),
                        tr("%1: a regisztermutató").arg(hex(r.pointer)),
                        tr("Sr, %1: a címbájt, R").arg(hex(r.address << 1 | 1)),
                        tr("%1: a regiszterek tartalma %2-tól; az utolsó bájt után NACK.")
                            .arg(bytes(r.data), hex(r.pointer))};
        if (r.byBits) {
            out << QStringLiteral("SDA: ") + QString::fromStdString(r.sda);
        }
        return out;
    }

    static QStringList keyEeprom(const EepromTask& e) {
        const devices::Part* p = taskPart(e.part);
        QStringList out;
        if (e.ask == EepromAsk::ReadBack) {
            out << tr("Minden írás a szócímtől kezdve tölti a lapot, a lap végén a lap elejére "
                      "fordulva; a későbbi írás felülírja a korábbit.");
            out << tr("A %1 címtől olvasva: %2.").arg(word(p, e.wordAddress), bytes(e.readBack));
            return out;
        }
        const std::size_t addressing =
            1 + static_cast<std::size_t>(p == nullptr ? 1 : p->wordAddressBytes);
        std::vector<int> first(
            e.frame.begin(),
            e.frame.begin() + static_cast<std::ptrdiff_t>(std::min(addressing, e.frame.size())));
        std::vector<int> rest(e.frame.begin() + static_cast<std::ptrdiff_t>(first.size()),
                              e.frame.end());
        out << tr("%1: a címbájt (W) és a szócím").arg(bytes(first));
        if (e.ask == EepromAsk::RandomRead) {
            out << tr("Sr, %1: a címbájt (R); a rész a szócímtől küldi a bájtokat, a Master az "
                      "utolsót NACK-kal zárja.")
                       .arg(bytes(rest));
        } else {
            out << tr("%1: az adatbájtok, STOP; utána az írási ciklus.").arg(bytes(rest));
        }
        if (e.ask == EepromAsk::PageWrite && p != nullptr) {
            const int page = e.wordAddress / p->pageSize * p->pageSize;
            out << tr("A lap %1–%2: a lap végén a cím a lap elejére fordul; a bájtok helye: %3.")
                       .arg(word(p, page), word(p, page + p->pageSize - 1), words(p, e.landAt));
        }
        return out;
    }

    static QStringList keyRegister(const RegisterTask& r) {
        const devices::Part* p = taskPart(r.part);
        if (p != nullptr && p->clock) {
            return {tr("BCD mezők: másodperc %1, perc %2, óra %3, a hét napja %4, nap %5, hónap "
                       "%6, év %7.")
                        .arg(hex(r.data[0]), hex(r.data[1]), hex(r.data[2]), hex(r.data[3]),
                             hex(r.data[4]), hex(r.data[5]), hex(r.data[6]))};
        }
        const int raw = r.data.size() >= 2 ? r.data[0] << 8 | r.data[1] : 0;
        const devices::ValueFormula* f =
            p != nullptr && !p->registers.empty() && p->registers.front().value
                ? &*p->registers.front().value
                : nullptr;
        if (f == nullptr) {
            return {};
        }
        return {tr("%1 = %2: a %3–%4. bit előjeles értéke × %5 %6.")
                    .arg(QString::fromStdString(p->registers.front().name), ui::hexText(raw, 4))
                    .arg(f->bits.high)
                    .arg(f->bits.low)
                    .arg(ui::numberText(f->scale, 4), QString::fromStdString(f->unit))};
    }

    static QString valueText(const RegisterTask& r) {
        return r.datetime.empty()
                   ? QStringLiteral("%1 %2").arg(ui::numberText(r.value.value_or(0), 4),
                                                 QString::fromStdString(r.unit))
                   : QString::fromStdString(r.datetime).replace(QLatin1Char('T'), QLatin1Char(' '));
    }
};

} // namespace

QString transferText(const std::vector<int>& bytes, bool repeated, bool stopped) {
    QStringList out{repeated ? QStringLiteral("Sr") : QStringLiteral("S")};
    for (int b : bytes) {
        out << PartTaskWords::hex(b);
    }
    if (stopped) {
        out << QStringLiteral("P");
    }
    return out.join(QLatin1Char(' '));
}

QString partKindName(TaskKind kind) {
    switch (kind) {
    case TaskKind::RegisterRead:
        return PartTaskWords::tr("Olvasson regisztert");
    case TaskKind::Eeprom:
        return PartTaskWords::tr("Írjon és olvasson EEPROM-ot");
    case TaskKind::Register:
        return PartTaskWords::tr("Olvassa le a hőmérőt vagy az órát");
    default:
        return {};
    }
}

QStringList partQuestion(const Task& task) {
    switch (task.kind) {
    case TaskKind::RegisterRead:
        return PartTaskWords::registerRead(std::get<RegisterReadTask>(task.given));
    case TaskKind::Eeprom:
        return PartTaskWords::eeprom(std::get<EepromTask>(task.given));
    case TaskKind::Register:
        return PartTaskWords::registerQuestion(std::get<RegisterTask>(task.given));
    default:
        return {};
    }
}

QString partHint(const Task& task) {
    switch (task.kind) {
    case TaskKind::RegisterRead:
        return PartTaskWords::tr("Az írás egyetlen adatbájtja a regisztermutató; az olvasás "
                                 "minden bájtja után a mutató eggyel nő.");
    case TaskKind::Eeprom:
        return PartTaskWords::tr(
            "A címbájt a rész címe (a 24C04–24C16-nál a szócím felső bitjeivel) és az R/W; utána "
            "a szócím, a nagyobb részeknél két bájton. Lapírásnál a cím a lapon belül fordul "
            "körbe.");
    case TaskKind::Register: {
        const auto& r = std::get<RegisterTask>(task.given);
        return r.datetime.empty()
                   ? PartTaskWords::tr(
                         "A hőmérséklet a két bájt balra igazított, kettes komplemens értéke: "
                         "LM75: 9 bit × 0,5 °C, LM75B: 11 bit × 0,125 °C, TMP102: 12 bit × "
                         "0,0625 °C.")
                   : PartTaskWords::tr(
                         "Az óra regiszterei BCD kódúak: másodperc, perc, óra (12 órás alakban a "
                         "6. bit 1, az 5. bit a délután), a hét napja, nap, hónap, év (20ÉÉ; a "
                         "DS3231 hónapjának 7. bitje a következő század).");
    }
    default:
        return {};
    }
}

QString partAnswerText(const Task& task) {
    switch (task.kind) {
    case TaskKind::RegisterRead: {
        const auto& r = std::get<RegisterReadTask>(task.given);
        return r.byBits ? QStringLiteral("SDA: ") + QString::fromStdString(r.sda)
                        : PartTaskWords::tr("Mutató: %1; bájtok: %2")
                              .arg(PartTaskWords::hex(r.pointer), PartTaskWords::bytes(r.data));
    }
    case TaskKind::Eeprom: {
        const auto& e = std::get<EepromTask>(task.given);
        const devices::Part* p = taskPart(e.part);
        switch (e.ask) {
        case EepromAsk::ReadBack:
            return PartTaskWords::tr("Visszaolvasva: %1").arg(PartTaskWords::bytes(e.readBack));
        case EepromAsk::PageWrite:
            return PartTaskWords::tr("Keret: %1; a bájtok helye: %2")
                .arg(PartTaskWords::bytes(e.frame), PartTaskWords::words(p, e.landAt));
        default:
            return PartTaskWords::tr("Keret: %1").arg(PartTaskWords::bytes(e.frame));
        }
    }
    case TaskKind::Register:
        return PartTaskWords::valueText(std::get<RegisterTask>(task.given));
    default:
        return {};
    }
}

QStringList partKeyWorking(const Task& task) {
    switch (task.kind) {
    case TaskKind::RegisterRead:
        return PartTaskWords::keyRegisterRead(std::get<RegisterReadTask>(task.given));
    case TaskKind::Eeprom:
        return PartTaskWords::keyEeprom(std::get<EepromTask>(task.given));
    case TaskKind::Register:
        return PartTaskWords::keyRegister(std::get<RegisterTask>(task.given));
    default:
        return {};
    }
}

std::optional<QString> partGivenAnswerText(const Answer& answer) {
    const auto dash = QStringLiteral("–");
    if (const auto* a = std::get_if<RegisterReadAnswer>(&answer)) {
        return PartTaskWords::tr("Mutató: %1; bájtok: %2")
            .arg(a->pointer ? PartTaskWords::hex(*a->pointer) : dash,
                 PartTaskWords::bytes(a->data));
    }
    if (const auto* a = std::get_if<EepromAnswer>(&answer)) {
        return a->landAt.empty()
                   ? PartTaskWords::tr("Bájtok: %1").arg(PartTaskWords::bytes(a->bytes))
                   : PartTaskWords::tr("Bájtok: %1; helyük: %2")
                         .arg(PartTaskWords::bytes(a->bytes), PartTaskWords::bytes(a->landAt));
    }
    if (const auto* a = std::get_if<RegisterAnswer>(&answer)) {
        if (a->datetime) {
            return QString::fromStdString(*a->datetime);
        }
        return a->value ? ui::numberText(*a->value, 4) : dash;
    }
    return std::nullopt;
}

std::optional<QString> partFeedbackText(const Feedback& f) {
    const auto n = [&f](std::size_t i) { return i < f.numbers.size() ? f.numbers[i] : 0; };
    const std::vector<int> list(f.numbers.begin(), f.numbers.end());
    switch (f.say) {
    case FeedbackSay::WrongPointer:
        return PartTaskWords::tr("A regisztermutató: %1.")
            .arg(PartTaskWords::hex(static_cast<int>(n(0))));
    case FeedbackSay::WrongFrame:
        return PartTaskWords::tr("A keret bájtjai: %1.").arg(PartTaskWords::bytes(list));
    case FeedbackSay::WrongLanding: {
        QStringList out;
        for (int a : list) {
            out << ui::hexText(a, 2);
        }
        return PartTaskWords::tr("A bájtok helye: %1.").arg(out.join(QStringLiteral(", ")));
    }
    case FeedbackSay::WhyPageWrap:
        return PartTaskWords::tr("A lap %1–%2 (%3 bájt): a cím a lap végén a lap elejére "
                                 "fordul, a bájtok ott folytatódnak.")
            .arg(ui::hexText(n(0), 2), ui::hexText(n(1), 2))
            .arg(n(2));
    case FeedbackSay::WrongValue:
        return PartTaskWords::tr("Az érték: %1 %2.")
            .arg(ui::numberText(static_cast<double>(n(0)) / 10000, 4),
                 QString::fromStdString(f.text));
    case FeedbackSay::WrongDateTime:
        return PartTaskWords::tr("Az idő: %1.").arg(QString::fromStdString(f.text));
    case FeedbackSay::YourFrameIs:
        return f.operation ? PartTaskWords::tr("A megadott keretet az eszköz így érti: %1.")
                                 .arg(ui::operationText(*f.operation))
                           : QString();
    default:
        return std::nullopt;
    }
}

std::optional<QString> partPartName(TaskPart part) {
    switch (part) {
    case TaskPart::Pointer:
        return PartTaskWords::tr("regisztermutató");
    case TaskPart::Frame:
        return PartTaskWords::tr("keret");
    case TaskPart::LandAt:
        return PartTaskWords::tr("a bájtok helye");
    case TaskPart::Value:
        return PartTaskWords::tr("érték");
    case TaskPart::DateTime:
        return PartTaskWords::tr("idő");
    default:
        return std::nullopt;
    }
}

} // namespace i2c::gyakorlas
