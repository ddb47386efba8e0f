#include "i2c/export/pull_up_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>

namespace i2c::ui {

namespace {

// Gives tr() the context under which the catalogue keeps these sentences; after a rename they
// would no longer be found and would appear in Hungarian.
class PullUpWords {
    Q_DECLARE_TR_FUNCTIONS(PullUpWords)
};

// This and the next two helpers give empty text for an index the line does not have, so a short
// line leaves a gap in the sentence instead of reading past the vector. Two decimals suit the
// volts it is used for.
QString at(const bus::PullUpLine& l, std::size_t i) { return i < l.values.size() ? numberText(l.values[i], 2) : QString(); }
QString ohmsAt(const bus::PullUpLine& l, std::size_t i) { return i < l.values.size() ? ohmsText(l.values[i]) : QString(); }
// Adds no unit, since the sentences carry their own; that is why CapacitanceTooLarge can use it
// for picofarads too.
QString nsAt(const bus::PullUpLine& l, std::size_t i, int decimals) {
    return i < l.values.size() ? numberText(l.values[i], decimals) : QString();
}

} // namespace

QString ohmsText(double ohms) { return numberText(ohms, 1) + QStringLiteral(" Ω"); }

QString pullUpText(const bus::PullUpLine& l) {
    using S = bus::PullUpSay;
    switch (l.say) {
    case S::PushPull:
        return PullUpWords::tr("Az ultragyors (UFm) busz push-pull meghajtású: a vonalakat a meghajtó mindkét irányba "
                               "aktívan húzza, felhúzó ellenállást nem kell méretezni.");
    case S::NoSupply:
        return PullUpWords::tr("A tápfeszültség 0 V: a buszon nincs jel, az ellenállás nem méretezhető.");
    case S::NoSinkCurrent:
        return PullUpWords::tr("IOL = 0 mA: a meghajtó nem nyel áramot, így a vonalat nem tudja alacsony szintre húzni; "
                               "a busz nem működik.");
    case S::ShortToSupply:
        return PullUpWords::tr("Rp = 0 Ω: a vonal közvetlenül a tápra kapcsolódik, a meghajtó nem tudja alacsony szintre "
                               "húzni; a busz nem működik.");
    case S::NoResistorFits:
        return PullUpWords::tr("Nincs megfelelő ellenállás: Rp(min) = %1 nagyobb, mint Rp(max) = %2. Csökkenteni kell a "
                               "busz kapacitását, vagy nagyobb nyelőáramú meghajtó (gyorsabb mód) kell.")
            .arg(ohmsAt(l, 0), ohmsAt(l, 1));
    case S::ChosenTooSmall:
        return PullUpWords::tr("A választott %1 kisebb, mint Rp(min) = %2: a meghajtó nem tudja a vonalat VOL = %3 V alá "
                               "húzni.")
            .arg(ohmsAt(l, 0), ohmsAt(l, 1), at(l, 2));
    case S::ChosenTooLarge:
        return PullUpWords::tr("A választott %1 nagyobb, mint Rp(max) = %2: a felfutási idő (%3 ns) hosszabb a "
                               "megengedett %4 ns-nál.")
            .arg(ohmsAt(l, 0), ohmsAt(l, 1), nsAt(l, 2, 1), nsAt(l, 3, 0));
    case S::ChosenFits:
        return PullUpWords::tr("A választott %1 megfelelő: Rp(min) és Rp(max) közé esik.").arg(ohmsAt(l, 0));
    case S::PartMayFailLow:
        return PullUpWords::tr("Egy ±5 %-os példány (%1 … %2) már kilóghat a tartományból: a legkisebb a VOL szintet sem "
                               "biztosítja.")
            .arg(ohmsAt(l, 0), ohmsAt(l, 1));
    case S::PartMayRiseTooSlowly:
        return PullUpWords::tr("Egy ±5 %-os példány (%1 … %2) már kilóghat a tartományból: a legnagyobbal a felfutás %3 ns, "
                               "több a megengedett %4 ns-nál.")
            .arg(ohmsAt(l, 0), ohmsAt(l, 1), nsAt(l, 2, 1), nsAt(l, 3, 0));
    case S::PartStaysWithin:
        return PullUpWords::tr("Egy ±5 %-os példány (%1 … %2) is a tartományban marad.").arg(ohmsAt(l, 0), ohmsAt(l, 1));
    case S::PartRisesWithin:
        return PullUpWords::tr("Egy ±5 %-os példány (%1 … %2) is a tartományban marad: a felfutás legfeljebb %3 ns a "
                               "megengedett %4 ns-ból.")
            .arg(ohmsAt(l, 0), ohmsAt(l, 1), nsAt(l, 2, 1), nsAt(l, 3, 0));
    case S::AnyBetweenBounds:
        return PullUpWords::tr("Megfelelő ellenállás választható Rp(min) és Rp(max) között.");
    case S::NoE12WithinTolerance:
        return PullUpWords::tr("Nincs olyan E12 érték, amely ±5 %-os tűréssel is Rp(min) és Rp(max) közé esne: szűkebb "
                               "tűrésű alkatrész vagy más kapacitás, nyelőáram kell.");
    case S::NeverLow:
        return PullUpWords::tr("A vonal nem éri el a VIL szintet: a meghajtó a felhúzó ellenállás ellenében csak %1 V-ig "
                               "tudja lehúzni (VIL = %2 V), a vevők sosem olvasnak alacsony szintet.")
            .arg(at(l, 0), at(l, 1));
    case S::LowWithoutMargin:
        return PullUpWords::tr("A meghajtó a felhúzó ellenállás ellenében csak %1 V-ig tudja lehúzni a vonalat: ez még "
                               "VIL = %2 V alatt van, de a zajtartalék kisebb a megengedettnél.")
            .arg(at(l, 0), at(l, 1));
    case S::ChosenRisesTooFast:
        return PullUpWords::tr("A választott %1 kisebb, mint Rp(min) = %2: a felfutás (%3 ns) gyorsabb a megengedett "
                               "legrövidebb %4 ns-nál.")
            .arg(ohmsAt(l, 0), ohmsAt(l, 1), nsAt(l, 2, 1), nsAt(l, 3, 0));
    case S::LowSupplyRating:
        return PullUpWords::tr("2 V-os vagy kisebb tápfeszültségen a kimenet jellemzője VOL = 0,2 · VDD = %1 V %2 mA "
                               "nyelőáramnál: ezzel számol Rp(min).")
            .arg(at(l, 0), at(l, 1));
    case S::NoLowSupplyRating:
        return PullUpWords::tr("Normál módban a szabvány 2 V-os vagy kisebb tápfeszültségre nem ad kimeneti szintet; a "
                               "számítás a gyors mód értékével (VOL = 0,2 · VDD = %1 V %2 mA-nél) készül.")
            .arg(at(l, 0), at(l, 1));
    case S::RiseMinimumBound:
        return PullUpWords::tr("Rp(min) itt a felfutás legrövidebb megengedett idejéből adódik: %1 alatt a vonal %2 ns-nál "
                               "gyorsabban futna fel.")
            .arg(ohmsAt(l, 0), nsAt(l, 1, 0));
    case S::FmResistorTo200pF:
        return PullUpWords::tr("Gyors módban 200 pF fölött (itt %1 pF) a felhúzás a szabvány szerint áramgenerátor (legfeljebb "
                               "3 mA) vagy kapcsolt ellenállás, nem egyetlen ellenállás; az ellenállás mérete itt csak "
                               "tájékoztató.")
            .arg(nsAt(l, 0, 0));
    case S::FmNeedsSixMa:
        return PullUpWords::tr("A %1 mA-es kimenet ekkora terheléssel is működhet, de 400 kHz-en 400 pF-ot nem hajt meg: "
                               "ehhez a szabvány 6 mA-t ír elő VOL = 0,6 V-nál.")
            .arg(at(l, 0));
    case S::SlopeControlled:
        return PullUpWords::tr("A kimenet lefutását a meredekség-szabályozás a megengedett legrövidebb %1 ns-ra lassítja.")
            .arg(nsAt(l, 0, 1));
    case S::WeakDriverFall:
        return PullUpWords::tr("Gyenge meghajtó: minden feszültségen csak IOL = %1 mA-t nyel, és ebből a felhúzó "
                               "ellenállás árama visszafolyik, ezért a lefutás %2 ns. A szabványos kimenet VOL fölött "
                               "jóval többet nyel.")
            .arg(at(l, 0), nsAt(l, 1, 1));
    case S::DriverBelowRating:
        return PullUpWords::tr("A meghajtó IOL = %1 mA-e kisebb a mód %2 mA-es értékénél, ezért lassabban húz le: a "
                               "lefutás %3 ns.")
            .arg(at(l, 0), at(l, 1), nsAt(l, 2, 1));
    case S::NoCapacitance:
        return PullUpWords::tr("Cb = 0 pF: kapacitás nélkül a felfutás azonnali, ezért Rp(max) nem korlátos; a valós "
                               "buszon a vezetékek és a bemenetek mindig adnak kapacitást.");
    case S::CapacitanceTooLarge:
        return PullUpWords::tr("A busz kapacitása (%1 pF) meghaladja a mód megengedett értékét (%2 pF).")
            .arg(nsAt(l, 0, 0), nsAt(l, 1, 0));
    case S::HsCurrentSource:
        return PullUpWords::tr("Nagysebességű módban a Master az SCLH vonalon áramgenerátoros felhúzást kapcsol be a "
                               "felfutás gyorsítására; az ellenállás egymagában ritkán elég.");
    case S::HsEdgesByResistor:
        return PullUpWords::tr("A rajzon minden élt az ellenállás tölt, ezért Rp(max) a trCL határából adódik; az SDAH "
                               "éleinek és az SCLH ismételt START, illetve nyugtázó bit utáni felfutásának (trCL1) kétszer "
                               "ennyi idő is megengedett.");
    case S::NoneOnPushPull:
        return PullUpWords::tr("Push-pull buszon (UFm) nincs felhúzó ellenállás.");
    case S::NoneWithoutSinkCurrent:
        return PullUpWords::tr("A meghajtó nem nyel áramot (IOL = 0 mA), így egyetlen ellenállással sem működik a busz.");
    case S::NoneBetweenBounds:
        return PullUpWords::tr("Nincs megfelelő ellenállás, mert Rp(min) = %1 nagyobb, mint Rp(max) = %2.")
            .arg(ohmsAt(l, 0), ohmsAt(l, 1));
    case S::NoE12BetweenBounds:
        return PullUpWords::tr("Nincs olyan E12 érték, amely ±5 %-os tűréssel is Rp(min) = %1 és Rp(max) = %2 közé esne.")
            .arg(ohmsAt(l, 0), ohmsAt(l, 1));
    }
    return {};
}

QStringList pullUpVerdict(const bus::PullUpResult& result) {
    QStringList out;
    for (const bus::PullUpLine& line : result.verdict) {
        // A line without a sentence still adds an empty entry, so the list keeps the length and
        // order of the verdict.
        out << pullUpText(line);
    }
    return out;
}

} // namespace i2c::ui
