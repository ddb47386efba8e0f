#include "i2c/export/read_error_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>
#include <QStringList>

namespace i2c::ui {

namespace {

// The class name is the catalogue context of these sentences, so renaming it cuts them off from
// their translations.
class ReadErrorWords {
    Q_DECLARE_TR_FUNCTIONS(ReadErrorWords)
};

// A missing value becomes empty text, so an error with too few details still gives a message. The
// bytes are decoded as UTF-8.
QString value(const capture::ReadError& e, std::size_t i) {
    return i < e.values.size() ? QString::fromStdString(e.values[i]) : QString();
}

// Each name in quotes, as the file has it: a name is never a word to translate.
QString quotedNames(const capture::ReadError& e, std::size_t from) {
    QStringList names;
    // Starts at `from` because the values before it mean something else: with {"CLK", "D0", "D1"}
    // and from = 1 the result is "D0", "D1", each in its quotes.
    for (std::size_t i = from; i < e.values.size(); ++i) {
        names << QLatin1Char('"') + value(e, i) + QLatin1Char('"');
    }
    return names.join(QStringLiteral(", "));
}

QString reason(const capture::ReadError& e) {
    using S = capture::ReadSay;
    switch (e.say) {
    case S::CannotOpen:
        return ReadErrorWords::tr("a fájl nem nyitható meg");
    case S::Directory:
        return ReadErrorWords::tr("ez egy mappa, nem felvétel");
    case S::Empty:
        return ReadErrorWords::tr("a fájl üres");
    case S::Binary:
        return ReadErrorWords::tr("nem felvétel (bináris adat: sem VCD, sem sigrok munkamenet, sem CSV)");
    case S::Utf16:
        return ReadErrorWords::tr("UTF-16 kódolású szöveg (a VCD és a CSV ASCII vagy UTF-8 kódolású legyen)");
    case S::PipedSessionTooLarge:
        return ReadErrorWords::tr("egy csőből olvasott sigrok munkamenet legfeljebb 1 GiB lehet (mentse fájlba, és azt nyissa meg)");
    case S::NoSuchChannel:
        return e.values.size() > 1 ? ReadErrorWords::tr("nincs \"%1\" nevű egybites jel (van: %2)").arg(value(e, 0), quotedNames(e, 1))
                                   : ReadErrorWords::tr("nincs \"%1\" nevű egybites jel (van: egy sem)").arg(value(e, 0));
    case S::TwoChannelsNeeded:
        return value(e, 0) == QLatin1String("0") ? ReadErrorWords::tr("két egybites jel kell (SCL és SDA), a fájlban egy sincs")
                                                 : ReadErrorWords::tr("két egybites jel kell (SCL és SDA), a fájlban csak %1 van").arg(value(e, 0));
    case S::SameChannel:
        return ReadErrorWords::tr("az SCL és az SDA ugyanaz a jel (\"%1\")").arg(value(e, 0));
    case S::InvalidSampleRate:
        return ReadErrorWords::tr("érvénytelen mintavételi frekvencia");
    case S::SampleRateTooHigh:
        return ReadErrorWords::tr("a mintavételi frekvencia túl nagy (legfeljebb 1 THz: az idők pikoszekundumban állnak)");
    case S::TooLongForSampleRate:
        return ReadErrorWords::tr("a felvétel túl hosszú ehhez a mintavételi frekvenciához (az idők túllépnék a 106 napot)");
    case S::TooManyEdges: {
        const qulonglong limit = value(e, 0).toULongLong();
        return limit % 1'000'000 == 0 ? ReadErrorWords::tr("túl sok jelváltás (legfeljebb %1 millió vonalanként)").arg(limit / 1'000'000)
                                      : ReadErrorWords::tr("túl sok jelváltás (legfeljebb %1 vonalanként)").arg(limit);
    }
    case S::NotVcd:
        return ReadErrorWords::tr("ez nem VCD fájl (nincs benne $var és $enddefinitions)");
    case S::NotVcdText:
        return ReadErrorWords::tr("ez nem VCD fájl (váratlan szöveg: \"%1\")").arg(value(e, 0));
    case S::UnexpectedInHeader:
        return ReadErrorWords::tr("váratlan szöveg a fejlécben: \"%1\"").arg(value(e, 0));
    case S::WordTooLong:
        return ReadErrorWords::tr("túl hosszú szó (legfeljebb %1 karakter)").arg(value(e, 0));
    case S::TimescaleNotClosed:
        return ReadErrorWords::tr("a $timescale nincs lezárva ($end hiányzik)");
    case S::TimescaleInvalid:
        return ReadErrorWords::tr("érvénytelen időlépték: \"%1\" (1, 10 vagy 100 és s, ms, us, ns, ps, fs)").arg(value(e, 0));
    case S::KeywordNotClosed:
        return ReadErrorWords::tr("a fájl csonka: a %1 nincs lezárva ($end hiányzik)").arg(value(e, 0));
    case S::VarNotClosed:
        return ReadErrorWords::tr("a fájl csonka: a $var nincs lezárva ($end hiányzik)");
    case S::VarIncomplete:
        return ReadErrorWords::tr("hiányos $var sor (típus, szélesség, azonosító és név kell)");
    case S::NameTooLong:
        return ReadErrorWords::tr("túl hosszú jelnév vagy azonosító (legfeljebb %1 karakter)").arg(value(e, 0));
    case S::HeaderTooLarge:
        return ReadErrorWords::tr("túl nagy fejléc (legfeljebb %1 MiB a $enddefinitions előtt)").arg(value(e, 0));
    case S::HeaderNotEnded:
        return ReadErrorWords::tr("a fájl csonka: a fejléc nem ér véget ($enddefinitions hiányzik)");
    case S::TooManySignals:
        return ReadErrorWords::tr("túl sok jel (legfeljebb %1)").arg(value(e, 0));
    case S::TimestampInvalid:
        return ReadErrorWords::tr("érvénytelen időbélyeg: \"%1\"").arg(value(e, 0));
    case S::TimestampTooLarge:
        return ReadErrorWords::tr("az időbélyeg túl nagy: %1").arg(value(e, 0));
    case S::TimeGoesBack:
        return ReadErrorWords::tr("az idő visszafelé lép: %1").arg(value(e, 0));
    case S::ValueWithoutId:
        return ReadErrorWords::tr("hiányzó azonosító az értékváltozásban");
    case S::VectorWithoutId:
        return ReadErrorWords::tr("a fájl csonka: a vektorértékhez nem tartozik azonosító");
    case S::ValueChangeInvalid:
        return ReadErrorWords::tr("érvénytelen értékváltozás: \"%1\"").arg(value(e, 0));
    case S::NoData:
        return ReadErrorWords::tr("a fájlban nincs adat");
    case S::LineTooLong:
        return ReadErrorWords::tr("túl hosszú sor (legfeljebb %1 karakter)").arg(value(e, 0));
    case S::SemicolonSeparated:
        return ReadErrorWords::tr("a sor pontosvesszővel tagolt, a program vesszővel tagolt CSV-t olvas (a táblázatkezelőben vesszőt "
                     "válasszon elválasztónak)");
    case S::TooManyColumns:
        return ReadErrorWords::tr("túl sok oszlop (legfeljebb %1)").arg(value(e, 0));
    case S::ColumnCount:
        return ReadErrorWords::tr("%1 oszlop kell, ebben a sorban %2 van").arg(value(e, 0), value(e, 1));
    case S::LevelNotBinary:
        return ReadErrorWords::tr("a jelek értéke 0 vagy 1 lehet");
    case S::TimeInvalid:
        return ReadErrorWords::tr("érvénytelen idő: \"%1\"").arg(value(e, 0));
    case S::TimeTooLarge:
        return ReadErrorWords::tr("az idő túl nagy: %1").arg(value(e, 0));
    case S::NoSampleRateNoTime:
        return ReadErrorWords::tr("nincs megadva a mintavételi frekvencia (samplerate), és az első oszlop nem idő");
    case S::NoLibzip:
        return ReadErrorWords::tr("a sigrok munkamenet nem olvasható, mert a libzip könyvtár (Debian: libzip4) hiányzik");
    case S::NotZip:
        return ReadErrorWords::tr("nem olvasható sigrok munkamenet (a zip fájl sérült vagy nem zip)");
    case S::EntryUnreadable:
        return ReadErrorWords::tr("a(z) \"%1\" bejegyzés nem olvasható").arg(value(e, 0));
    case S::EntryCannotOpen:
        return ReadErrorWords::tr("a(z) \"%1\" bejegyzés nem nyitható meg").arg(value(e, 0));
    case S::EntryMissing:
        return ReadErrorWords::tr("nincs benne \"%1\" (ez nem sigrok munkamenet)").arg(value(e, 0));
    case S::EntryTooLarge:
        return ReadErrorWords::tr("a(z) \"%1\" túl nagy (legfeljebb 64 KiB)").arg(value(e, 0));
    case S::EntryCorrupt:
        return ReadErrorWords::tr("a(z) \"%1\" tömörített adata sérült").arg(value(e, 0));
    case S::UnitsizeInvalid:
        return ReadErrorWords::tr("érvénytelen unitsize: \"%1\" (1 … 8 lehet)").arg(value(e, 0));
    case S::NoCaptureFile:
        return ReadErrorWords::tr("a metadata nem nevez meg logikai adatot (capturefile hiányzik)");
    case S::NoSessionSampleRate:
        return ReadErrorWords::tr("a metadata nem ad meg érvényes mintavételi frekvenciát (samplerate)");
    case S::NoSupplyLevel:
        return ReadErrorWords::tr("a(z) \"%1\" feszültségén nem látszik a tápfeszültség (sosem emelkedik 1 V fölé): "
                                  "adja meg a VDD-t")
            .arg(value(e, 0));
    case S::VoltageInvalid:
        return ReadErrorWords::tr("a feszültség nem szám: \"%1\"").arg(value(e, 0));
    case S::TooManyVoltageSamples:
        return ReadErrorWords::tr("túl sok feszültségminta egy csatornán (legfeljebb %1 millió)").arg(value(e, 0));
    case S::NoLogicData:
        return ReadErrorWords::tr("nincs benne logikai adat (\"%1\")").arg(value(e, 0));
    case S::TooManySamples:
        return ReadErrorWords::tr("túl sok minta (legfeljebb %1 milliárd)").arg(value(e, 0));
    case S::ChunkCorrupt:
        return ReadErrorWords::tr("a(z) \"%1\" tömörített adata sérült vagy csonka").arg(value(e, 0));
    case S::LogicDataEmpty:
        return ReadErrorWords::tr("a logikai adat üres");
    case S::ChannelNotOneBit:
        return ReadErrorWords::tr("a(z) \"%1\" jel %2 bites vektor; SCL és SDA csak egybites jel lehet (válasszon másik jelet)")
            .arg(value(e, 0), value(e, 1));
    case S::NoTransfer:
        return ReadErrorWords::tr("%1 jelváltás után sincs egyetlen átvitel sem, pedig a fájl ennél jóval kisebb (egy tömörített munkamenet csak jelváltást ad?): az olvasás leállt")
            .arg(numberText(value(e, 0).toDouble(), 0));
    case S::BinaryTruncated:
        return ReadErrorWords::tr("csonka bináris export: %1 bájt után véget ér, pedig a fejléce több adatot ígér")
            .arg(numberText(value(e, 0).toDouble(), 0));
    case S::BinaryVersion:
        return ReadErrorWords::tr("ismeretlen változatú bináris export (%1 bájt után: %2; a 0. és az 1. változat olvasható)")
            .arg(numberText(value(e, 0).toDouble(), 0), value(e, 1));
    case S::BinaryType:
        return ReadErrorWords::tr("ismeretlen adattípus a bináris exportban (%1 bájt után: %2; 0: digitális, 1: analóg)")
            .arg(numberText(value(e, 0).toDouble(), 0), value(e, 1));
    case S::BinaryValueInvalid:
        return ReadErrorWords::tr("érvénytelen érték a bináris exportban %1 bájt után").arg(numberText(value(e, 0).toDouble(), 0));
    case S::BinaryTimeGoesBack:
        return ReadErrorWords::tr("az idő visszafelé lép a bináris exportban %1 bájt után").arg(numberText(value(e, 0).toDouble(), 0));
    case S::BinaryTrailing:
        return ReadErrorWords::tr("fölösleges adat a bináris export végén, %1 bájt után").arg(numberText(value(e, 0).toDouble(), 0));
    case S::BinaryExportPiped:
        return ReadErrorWords::tr("ez egy bináris export egyetlen csatornája (csatornánként egy fájl): nyissa meg az export mappáját vagy annak egy fájlját");
    case S::BinaryTooManyWaveforms:
        return ReadErrorWords::tr("túl sok darabra szakadt csatorna a bináris exportban (%1 bájt után: legfeljebb %2 darab olvasható)")
            .arg(numberText(value(e, 0).toDouble(), 0), numberText(value(e, 1).toDouble(), 0));
    case S::ExportFolderTooLarge:
        return ReadErrorWords::tr("a mappában túl sok bejegyzés van egy bináris exporthoz (legfeljebb %1)").arg(value(e, 0));
    }
    return {};
}

} // namespace

QString readErrorText(const capture::ReadError& e) {
    // "-" is the usual command-line name for standard input, so it is shown in words.
    const QString file = e.file == "-" ? ReadErrorWords::tr("(szabványos bemenet)") : QString::fromStdString(e.file);
    return e.line > 0 ? ReadErrorWords::tr("%1, %2. sor: %3").arg(file, QString::number(e.line), reason(e))
                      : ReadErrorWords::tr("%1: %2").arg(file, reason(e));
}

} // namespace i2c::ui
