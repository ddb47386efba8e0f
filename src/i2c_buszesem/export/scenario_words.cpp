#include "i2c_buszesem/export/scenario_words.h"

#include "i2c/export/bit_row_words.h"
#include "i2c/export/device_words.h"
#include "i2c/export/hungarian_article.h"
#include "i2c/export_label.h"
#include "i2c/export/timing_words.h"

#include <QCoreApplication>

#include <algorithm>


namespace i2c::buszesem {

namespace {

// Gives the free functions below a tr() with a translation context of its own; renaming the class
// would detach the existing translations.
class ScenarioWords {
    Q_DECLARE_TR_FUNCTIONS(ScenarioWords)
};

QString hex(long long value) { return ui::hexText(value & 0xFF); }

// "0000 0110": the byte's bits, in two groups of four.
QString binary(long long byte) {
    // The padding to eight digits is what makes position 4 the middle; without it 6 would be just
    // 110.
    QString out = QStringLiteral("%1").arg(byte & 0xFF, 8, 2, QLatin1Char('0'));
    out.insert(4, QLatin1Char(' '));
    return out;
}

// Memo numbers are integers, while the shared formatter is called with a double.
QString rateText(long long rate) { return ui::rateText(static_cast<double>(rate)); }

QString micro(bus::Tick t) { return ui::numberText(bus::toUs(t), 3) + QStringLiteral(" µs"); }

// Hungarian puts "az" before a numeral read with a vowel (1., 5.) and "a" before the others:
// such a sentence has a source for each.
long long number(const MemoLine& l, std::size_t i) { return i < l.numbers.size() ? l.numbers[i] : 0; }
bus::Tick time(const MemoLine& l, std::size_t i) { return i < l.times.size() ? l.times[i] : 0; }
QString name(const MemoLine& l, std::size_t i) {
    return i < l.names.size() ? QString::fromStdString(l.names[i]) : QString();
}

// The name of the table row a line points to (its first number, counted from 1).
QString rowName(const MemoLine& l, const std::vector<ScenarioRow>& rows) {
    const long long row = number(l, 0);
    return row >= 1 && static_cast<std::size_t>(row) <= rows.size() ? ui::bitRowText(rows[static_cast<std::size_t>(row - 1)].row)
                                                                     : QString();
}

} // namespace

QString stretchedByteName(long long index) {
    if (index == 0) {
        return ScenarioWords::tr("a címbájt");
    }
    return (ui::readsWithVowel(index) ? ScenarioWords::tr("az %1. adatbájt") : ScenarioWords::tr("a %1. adatbájt")).arg(index);
}

QString scenarioName(ScenarioKind kind) {
    switch (kind) {
    case ScenarioKind::Stretch:
        return ScenarioWords::tr("Órajel-nyújtás (clock stretching)");
    case ScenarioKind::Arbitration:
        return ScenarioWords::tr("Arbitráció két Master között");
    case ScenarioKind::GeneralCall:
        return ScenarioWords::tr("Általános hívás (general call)");
    case ScenarioKind::StartByte:
        return ScenarioWords::tr("START bájt");
    case ScenarioKind::HsEntry:
        return ScenarioWords::tr("Belépés Hs-módba (mesterkód)");
    case ScenarioKind::BusClear:
        return ScenarioWords::tr("Beragadt busz felszabadítása");
    case ScenarioKind::Pec:
        return ScenarioWords::tr("SMBus csomaghiba-kód (PEC)");
    case ScenarioKind::Eeprom:
        return ScenarioWords::tr("EEPROM: lapírás, nyugtázás-lekérdezés, olvasás");
    }
    return {};
}

QString memoText(const MemoLine& l, const std::vector<ScenarioRow>& rows) {
    using S = MemoSay;
    switch (l.say) {
    case S::Opening:
        return ScenarioWords::tr("%1, %2.")
            .arg(scenarioName(static_cast<ScenarioKind>(number(l, 0))), ui::modeName(static_cast<bus::SpeedMode>(number(l, 1))));
    case S::StretchWrites:
        return ScenarioWords::tr("M1 ír S1-nek (cím %1) %n adatbájtot, %2-mal.", nullptr, ui::pluralCount(number(l, 1)))
            .arg(hex(number(l, 0)), rateText(number(l, 2)));
    case S::NoStretch:
        return ScenarioWords::tr("S1 %1 nyugtázása után nem nyújtja az órajelet: az alacsony szakasz a Master saját %2 ideje.")
            .arg(stretchedByteName(number(l, 0)), micro(time(l, 0)));
    case S::Stretched:
        return ScenarioWords::tr("S1 %1 nyugtázása után %2-tól %3-ig alacsonyan tartja az SCL-t: ez az alacsony szakasz %4 "
                                 "helyett %5.")
            .arg(stretchedByteName(number(l, 0)), micro(time(l, 0)), micro(time(l, 1)), micro(time(l, 2)), micro(time(l, 3)));
    case S::StretchWaits:
        return ScenarioWords::tr("M1 a saját alacsony ideje végén elengedi az SCL-t, de a vonal alacsony marad: megvárja, "
                                 "amíg S1 is elengedi, és csak azután folytatja.");
    case S::ArbitrationStart:
        return ScenarioWords::tr("M1 (cím %1, %2) és M2 (cím %3, %4) egyszerre kezd.")
            .arg(hex(number(l, 0)), rateText(number(l, 1)), hex(number(l, 2)), rateText(number(l, 3)));
    case S::ClockSync:
        return ScenarioWords::tr("Órajel-szinkronizáció: az SCL alacsony, amíg bármelyik Master lehúzza, ezért alacsony "
                                 "ideje a hosszabbik (%1), magas ideje a rövidebbik (%2).")
            .arg(micro(time(l, 0)), micro(time(l, 1)));
    case S::LostAt:
        // The row named as the table names it.
        return ScenarioWords::tr("%1 a táblázat %2. sorában („%3”, %4) 1-et küldött, %5 pedig 0-t: a huzalozott ÉS miatt a "
                                 "vonalon 0 lett, és a visszaolvasott 0 nem egyezik a küldött 1-gyel. Elvesztette az "
                                 "arbitrációt, azonnal elengedi az SDA-t, és a bájt végéig még órajelet ad.")
            .arg(name(l, 0), QString::number(number(l, 0)), rowName(l, rows), micro(time(l, 0)), name(l, 1));
    case S::Won:
        return ScenarioWords::tr("%1 nyert, és nem is vesz észre semmit: átvitelét a címzett Slave nyugtázza, és STOP-pal "
                                 "zárja. A vesztes a STOP után újra próbálkozhat.")
            .arg(name(l, 0));
    case S::NobodyLost:
        return ScenarioWords::tr("Senki sem vesztett: a két Master ugyanazt a címet és ugyanazokat az adatokat küldte, így "
                                 "minden bitnél azt olvasták vissza, amit küldtek. Mindkettő végigviszi az átvitelt, és egy "
                                 "közös STOP-pal zárja; a Slave egyetlen üzenetet kap.");
    case S::GeneralCallSends:
        return ScenarioWords::tr("M1 a 0-s címet küldi írással (0000 0000), majd a második bájtot: %1 (%2).")
            .arg(hex(number(l, 0)), binary(number(l, 0)));
    case S::BothAcknowledge:
        return ScenarioWords::tr("A címet S1 és S2 is nyugtázza: a vonalon egyetlen ACK látszik, mert mindkettő ugyanazt a "
                                 "nullát húzza le.");
    case S::ResetAndLoad:
        return ScenarioWords::tr("06h: a hívást fogadó Slave-ek nyugtázzák, alaphelyzetbe állnak, és betöltik címük "
                                 "programozható részét.");
    case S::LoadWithoutReset:
        return ScenarioWords::tr("04h: a hívást fogadó Slave-ek nyugtázzák, és alaphelyzetbe állás nélkül betöltik címük "
                                 "programozható részét.");
    case S::HardwareCall:
        return ScenarioWords::tr("Az utolsó bit 1: hardveres általános hívás. A második bájt felső 7 bitje a küldő Master "
                                 "saját címe (%1); utána adatok következhetnek, a Slave-ek nyugtázzák.")
            .arg(hex(number(l, 0)));
    case S::ReservedMasterAddress:
        return ScenarioWords::tr("Ez a cím (%1) azonban fenntartott (a 0000 XXX és az 1111 XXX csoportot a szabvány saját "
                                 "céljaira tartja fenn): Master saját címeként nem megengedett.")
            .arg(hex(number(l, 0)));
    case S::NotAllowedCode:
        return ScenarioWords::tr("00h: a szabvány szerint ez a kód nem lehet a második bájt, nem megengedett; a Slave-ek "
                                 "nem fogadják: senki sem nyugtázza (NACK), M1 STOP-pal zár.");
    case S::MeaninglessCode:
        return ScenarioWords::tr("%1: ezt a kódot a szabvány nem rögzíti (jelentése csak a 06h-nak és a 04h-nak van, a 00h "
                                 "nem megengedett), ezért a Slave-eknek figyelmen kívül kell hagyniuk: senki sem nyugtázza "
                                 "(NACK), M1 STOP-pal zár.")
            .arg(hex(number(l, 0)));
    case S::StartByteSent:
        return ScenarioWords::tr("M1 a 0000 0001 START bájtot küldi: egy lassú, az SDA-t csak ritkán mintavételező eszköz a "
                                 "hosszú 0-sorozatból is észreveszi, hogy átvitel kezdődik.");
    case S::StartByteUnanswered:
        return ScenarioWords::tr("Erre senki sem válaszolhat: a nyugtázó bitnél az SDA magas marad (NACK), M1 ezt így várja.");
    case S::StartByteThen:
        return ScenarioWords::tr("Ismételt START következik, majd a rendes átvitel: cím %1 (W) és %n adatbájt S1-nek.", nullptr,
                                 ui::pluralCount(number(l, 1)))
            .arg(hex(number(l, 0)));
    case S::MasterCodeSent:
        return (number(l, 0) != 0 ? ScenarioWords::tr("M1 normál módban (%1) START után a %2 mesterkódot küldi (%3).")
                                  : ScenarioWords::tr("M1 gyors módban (%1) START után a %2 mesterkódot küldi (%3)."))
            .arg(rateText(number(l, 1)), binary(number(l, 2)), hex(number(l, 2)));
    case S::MasterCodeUnanswered:
        return ScenarioWords::tr("A mesterkódot egyetlen eszköz sem nyugtázhatja (NACK); több Hs-Master között ezen dől el "
                                 "az arbitráció, mert mindegyiknek saját kódja van.");
    case S::HsContinues:
        // After the STOP the bus is back in the mode the master code was sent in.
        return (number(l, 2) != 0 ? ScenarioWords::tr("Az ismételt START-tól M1 Hs-módban, %1-mal folytatja: cím %2 (W) és "
                                                      "az adatok; a STOP után a busz visszatér normál módba.")
                                  : ScenarioWords::tr("Az ismételt START-tól M1 Hs-módban, %1-mal folytatja: cím %2 (W) és "
                                                      "az adatok; a STOP után a busz visszatér gyors módba."))
            .arg(rateText(number(l, 0)), hex(number(l, 1)));
    case S::BusStuck:
        return ScenarioWords::tr("S1 egy félbeszakadt olvasás közepén még %n bitig alacsonyan tartja az SDA-t (például mert "
                                 "M1 közben újraindult).",
                                 nullptr, ui::pluralCount(number(l, 0)));
    case S::BusPulses:
        return ScenarioWords::tr("M1 az SDA-t elengedve SCL-impulzusokat ad, legfeljebb kilencet; S1 minden impulzusra a "
                                 "következő bitjére lép. Minden impulzus után, az SCL alacsony szakaszában M1 megnézi az "
                                 "SDA-t.");
    case S::BusStillStuck:
        return ScenarioWords::tr("Kilenc impulzus után is alacsony az SDA: a busz így nem szabadítható fel, a beragadt "
                                 "eszközt hardveresen kell alaphelyzetbe állítani.");
    case S::BusFreed: {
        const long long pulse = number(l, 0);
        return (ui::readsWithVowel(pulse)
                    ? ScenarioWords::tr("Az %1. impulzus után az SDA magas: S1 elengedte. M1 STOP-ot ad: az SCL alacsony "
                                        "szakaszában lehúzza az SDA-t, elengedi az SCL-t, majd az SDA-t, és a busz újra szabad.")
                    : ScenarioWords::tr("A %1. impulzus után az SDA magas: S1 elengedte. M1 STOP-ot ad: az SCL alacsony "
                                        "szakaszában lehúzza az SDA-t, elengedi az SCL-t, majd az SDA-t, és a busz újra szabad."))
            .arg(pulse);
    }
    case S::PecWrite:
        return ScenarioWords::tr("M1 SMBus írást végez S1-nek (cím %1): %n adatbájt, majd még egy bájt, a csomaghiba-kód "
                                 "(PEC).",
                                 nullptr, ui::pluralCount(number(l, 1)))
            .arg(hex(number(l, 0)));
    case S::PecValue:
        return ScenarioWords::tr("PEC = CRC-8 (x⁸ + x² + x + 1, kezdőérték 0) a címbájton (%1) és minden adatbájton: %2.")
            .arg(hex(number(l, 0)), hex(number(l, 1)));
    case S::PecMatches:
        return ScenarioWords::tr("S1 a vett bájtokból ugyanezt számolja: egyezik, az üzenet épen érkezett.");
    case S::PecDiffers:
        return ScenarioWords::tr("S1 a vett bájtokból mást számol: az üzenet sérült.");
    case S::EveryByteAcknowledged:
        return ScenarioWords::tr("Minden bájtot nyugtáztak.");
    case S::NotEveryByteAcknowledged:
        return ScenarioWords::tr("Nem minden bájtot nyugtáztak (NACK).");
    case S::ReadBack:
        return ScenarioWords::tr("A táblázat és az események a két vonalból visszafejtve: azt mutatják, amit egy logikai "
                                 "analizátor látna.");
    case S::StepLimit:
        return ScenarioWords::tr("A szimuláció a lépésszám korlátjánál megállt.");
    case S::EepromWrites:
        return ScenarioWords::tr("M1 a(z) %1 részegységnek (S1, cím %2) a(z) %3 szócímtől %n bájtot ír egy lapírással, "
                                 "majd ugyanonnan visszaolvassa.", nullptr, ui::pluralCount(number(l, 2)))
            .arg(QString::fromStdString(l.names.empty() ? std::string() : l.names.front()), hex(number(l, 0)), hex(number(l, 1)));
    case S::EepromPolls:
        return ScenarioWords::tr("A STOP után indul az írási ciklus (vége %1): addig S1 a címét sem nyugtázza, M1 "
                                 "%n alkalommal kérdezi hiába, és csak azután küldi a szócímet.", nullptr,
                                 ui::pluralCount(number(l, 0)))
            .arg(micro(time(l, 0)));
    case S::EepromNoPart:
        return ScenarioWords::tr("A(z) %1 részegység leírása nem található: az esemény nem futtatható.")
            .arg(QString::fromStdString(l.names.empty() ? std::string() : l.names.front()));
    case S::PartOperation:
        return {}; // told from the run's operations (memoLines)
    }
    return {};
}

QString contradictionWords(Contradiction c, const ScenarioSettings& s) {
    switch (c) {
    case Contradiction::StretchBeyondData:
        return (ui::readsWithVowel(s.stretchAfter)
                    ? ScenarioWords::tr("A nyújtás az %1. adatbájt után van kérve, de csak %n adatbájt van.", nullptr,
                                        ui::pluralCount(static_cast<long long>(s.data.size())))
                    : ScenarioWords::tr("A nyújtás a %1. adatbájt után van kérve, de csak %n adatbájt van.", nullptr,
                                        ui::pluralCount(static_cast<long long>(s.data.size()))))
            .arg(s.stretchAfter);
    case Contradiction::SameTransfers:
        return ScenarioWords::tr("A két Master címe és adatai a rövidebb átvitel végéig megegyeznek, de az egyik hosszabb: az "
                                 "arbitráció nem dönthet, és az egyik STOP-ja a másik adatbitjével ütközne. Adjon meg eltérő "
                                 "címet, adatot vagy azonos hosszt.");
    case Contradiction::HsRateNotAbove:
        return ScenarioWords::tr("A Hs-mód sebessége (%1) nem nagyobb, mint a kezdő sebesség (%2): a mesterkód után "
                                 "gyorsabban kell folytatni.")
            .arg(rateText(static_cast<long long>(s.hsRate)), rateText(static_cast<long long>(s.rate)));
    case Contradiction::None:
        break;
    }
    return {};
}

// "S1 szerint: Lapírás, 06h szócímtől 2 bájt: 12 34", each part a sentence of the language.
QString partOperationText(const devices::Operation& op) {
    const QString kind = ui::operationKindText(op.kind);
    if (!op.wordAddress || op.bytes.empty()) {
        return ScenarioWords::tr("S1 szerint: %1").arg(kind);
    }
    return ScenarioWords::tr("S1 szerint: %1, %2 szócímtől %n bájt: %3", nullptr,
                             ui::pluralCount(static_cast<long long>(op.bytes.size())))
        .arg(kind, hex(*op.wordAddress), QString::fromStdString(hexBytesText(op.bytes)));
}

ScenarioSettings withScenarioPart(ScenarioSettings s) {
    if (s.kind != ScenarioKind::Eeprom) {
        return s;
    }
    const devices::PartCatalogue parts = ui::installedParts();
    if (const devices::Part* p = devices::findPart(parts.parts, "24C02")) {
        s.part = *p;
        const std::vector<int> own = p->possibleAddresses();
        if (!own.empty() && std::find(own.begin(), own.end(), s.address) == own.end()) {
            s.address = own.front();
        }
    }
    return s;
}

QStringList memoLines(const ScenarioRun& run) {
    QStringList out;
    for (const MemoLine& line : run.memo) {
        const std::size_t op = line.numbers.empty() ? 0 : static_cast<std::size_t>(line.numbers.front());
        out << (line.say == MemoSay::PartOperation && op < run.operations.size() ? partOperationText(run.operations[op])
                                                                                  : memoText(line, run.rows));
    }
    return out;
}

} // namespace i2c::buszesem
