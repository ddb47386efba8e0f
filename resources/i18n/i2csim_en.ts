<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="hu_HU">
    <context>
        <name>AnalogWords</name>
        <message>
            <source>VDD %1 V (megadva)</source>
            <translation>VDD %1 V (given)</translation>
        </message>
        <message>
            <source>%1: feszültség, %2, VIL %3 V, VIH %4 V</source>
            <translation>%1: voltage, %2, VIL %3 V, VIH %4 V</translation>
        </message>
        <message>
            <source>VOL: az %1 alacsony szintje %2 V, legfeljebb %3 V lehet (VIL − 0,1 VDD; VOL(max) %4 V)</source>
            <translation>VOL: the low level of %1 is %2 V, at most %3 V is allowed (VIL − 0.1 VDD; VOL(max) %4 V)</translation>
        </message>
        <message>
            <source>VDD %1 V (mért)</source>
            <translation>VDD %1 V (measured)</translation>
        </message>
        <message>
            <source>SCL és SDA</source>
            <translation>SCL and SDA</translation>
        </message>
        <message>
            <source>Az %1 alacsony szintje %2 V, a VIL − 0,1 VDD határ (%3 V) fölött: nem marad zajtávolság.</source>
            <translation>The low level of %1 is %2 V, above the limit VIL − 0.1 VDD (%3 V): no noise margin is left.</translation>
        </message>
    </context>
    <context>
        <name>AnnotationWords</name>
        <message>
            <source>10 bites cím %1</source>
            <translation>10-bit address %1</translation>
        </message>
        <message>
            <source>10b %1</source>
            <translation>10b %1</translation>
        </message>
        <message>
            <source>START bájt</source>
            <translation>START byte</translation>
        </message>
        <message>
            <source>SB</source>
            <translation>SB</translation>
        </message>
        <message>
            <source>MK</source>
            <translation>MC</translation>
        </message>
        <message>
            <source>mesterkód %1</source>
            <translation>master code %1</translation>
        </message>
        <message>
            <source>általános hívás (general call)</source>
            <translation>general call</translation>
        </message>
        <message>
            <source>CBUS-cím</source>
            <translation>CBUS address</translation>
        </message>
        <message>
            <source>más buszformátumnak fenntartva</source>
            <translation>reserved for a different bus format</translation>
        </message>
        <message>
            <source>későbbi célra fenntartva</source>
            <translation>reserved for future use</translation>
        </message>
        <message>
            <source>eszközazonosító (device ID)</source>
            <translation>device ID</translation>
        </message>
        <message>
            <source>10 bites cím fejléce</source>
            <translation>10-bit address header</translation>
        </message>
        <message>
            <source>foglalt cím: %1</source>
            <translation>reserved address: %1</translation>
        </message>
        <message>
            <source>Hs mesterkód</source>
            <translation>Hs master code</translation>
        </message>
    </context>
    <context>
        <name>AnswerWords</name>
        <message>
            <source>Cím (hex):</source>
            <translation>Address (hex):</translation>
        </message>
        <message>
            <source>Irány:</source>
            <translation>Direction:</translation>
        </message>
        <message>
            <source>Adatbájtok (hex), sorban:</source>
            <translation>Data bytes (hex), in order:</translation>
        </message>
        <message>
            <source>Nyugtázások (ACK/NACK), sorban:</source>
            <translation>Acknowledge bits (ACK/NACK), in order:</translation>
        </message>
        <message>
            <source>sikeres</source>
            <translation>succeeds</translation>
        </message>
        <message>
            <source>sikertelen</source>
            <translation>fails</translation>
        </message>
        <message>
            <source>A Slave fogad:</source>
            <translation>The Slave receives:</translation>
        </message>
        <message>
            <source>bájtot</source>
            <translation>bytes</translation>
        </message>
        <message>
            <source>A Master fogad:</source>
            <translation>The Master receives:</translation>
        </message>
        <message>
            <source>E12 értékek (vagy: nincs):</source>
            <translation>E12 values (or: none):</translation>
        </message>
        <message>
            <source>Nyertes:</source>
            <translation>Winner:</translation>
        </message>
        <message>
            <source>senki</source>
            <translation>nobody</translation>
        </message>
        <message>
            <source>A vesztes kiesik a(z)</source>
            <translation>The loser drops out at clock</translation>
        </message>
        <message>
            <source>. órajelnél</source>
            <translation>(from 1)</translation>
        </message>
        <message>
            <source>Paraméter:</source>
            <translation>Parameter:</translation>
        </message>
        <message>
            <source>Helye (a diagramon is jelölje):</source>
            <translation>Where (mark it on the chart too):</translation>
        </message>
        <message>
            <source>%1. bájt</source>
            <translation>byte %1</translation>
        </message>
        <message>
            <source>A mód tr(max) értékébe:</source>
            <translation>Within the mode's tr(max):</translation>
        </message>
        <message>
            <source>belefér</source>
            <translation>holds</translation>
        </message>
        <message>
            <source>nem fér bele</source>
            <translation>does not hold</translation>
        </message>
        <message>
            <source>Az ok:</source>
            <translation>The cause:</translation>
        </message>
        <message>
            <source>Az SCL alacsony:</source>
            <translation>SCL low for:</translation>
        </message>
        <message>
            <source>ennyiedik bájt után (0: a cím):</source>
            <translation>after byte no. (0: the address):</translation>
        </message>
        <message>
            <source>Az adatkommunikáció:</source>
            <translation>The transaction:</translation>
        </message>
        <message>
            <source>Regisztermutató (hex):</source>
            <translation>Register pointer (hex):</translation>
        </message>
        <message>
            <source>Olvasott bájtok (hex), sorban:</source>
            <translation>Bytes read (hex), in order:</translation>
        </message>
        <message>
            <source>Visszaolvasott bájtok (hex), sorban:</source>
            <translation>Bytes read back (hex), in order:</translation>
        </message>
        <message>
            <source>A keret bájtjai (hex), a címbájttal kezdve:</source>
            <translation>The frame's bytes (hex), from the address byte on:</translation>
        </message>
        <message>
            <source>A bájtok helye (hex címek), sorban:</source>
            <translation>Where the bytes land (hex addresses), in order:</translation>
        </message>
        <message>
            <source>Hőmérséklet:</source>
            <translation>Temperature:</translation>
        </message>
        <message>
            <source>Dátum és idő (ÉÉÉÉ-HH-NN ÓÓ:PP:MM):</source>
            <translation>Date and time (YYYY-MM-DD HH:MM:SS):</translation>
        </message>
    </context>
    <context>
        <name>Application</name>
        <message>
            <source>A tengely minimuma nem lehet nagyobb a maximumánál.</source>
            <translation>The axis minimum cannot be more than its maximum.</translation>
        </message>
        <message>
            <source>A tengely maximuma nem lehet kisebb a minimumánál.</source>
            <translation>The axis maximum cannot be less than its minimum.</translation>
        </message>
        <message>
            <source>Ismeretlen hiba történt.</source>
            <translation>An unknown error occurred.</translation>
        </message>
    </context>
    <context>
        <name>AssignmentWords</name>
        <message>
            <source>az utolsó bájt hiányzik</source>
            <translation>the last byte is missing</translation>
        </message>
        <message numerus="yes">
            <source>az utolsó %n bájt hiányzik</source>
            <translation>
                <numerusform>the last byte is missing</numerusform>
                <numerusform>the last %n bytes are missing</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n bájttal több</source>
            <translation>
                <numerusform>one byte too many</numerusform>
                <numerusform>%n bytes too many</numerusform>
            </translation>
        </message>
        <message>
            <source>Sorrend</source>
            <translation>Sequence</translation>
        </message>
        <message>
            <source>%1. lépés</source>
            <translation>Step %1</translation>
        </message>
        <message>
            <source>Időzítés</source>
            <translation>Timing</translation>
        </message>
        <message>
            <source>Bitsebesség</source>
            <translation>Bit rate</translation>
        </message>
        <message>
            <source>a felvétel előbb véget ér</source>
            <translation>the recording ends first</translation>
        </message>
        <message>
            <source>más a cím</source>
            <translation>another address</translation>
        </message>
        <message>
            <source>más az irány (W/R)</source>
            <translation>another direction (W/R)</translation>
        </message>
        <message>
            <source>NACK a címre, ahol ACK várt</source>
            <translation>NACK to the address where an ACK was expected</translation>
        </message>
        <message>
            <source>ACK a címre, ahol NACK várt</source>
            <translation>ACK to the address where a NACK was expected</translation>
        </message>
        <message>
            <source>a(z) %1. bájtra NACK jött</source>
            <translation>byte %1 was NACKed</translation>
        </message>
        <message>
            <source>a(z) %1. bájt más</source>
            <translation>byte %1 differs</translation>
        </message>
        <message>
            <source>STOP jött ismételt START helyett</source>
            <translation>a STOP instead of a repeated START</translation>
        </message>
        <message>
            <source>ismételt START jött STOP helyett</source>
            <translation>a repeated START instead of a STOP</translation>
        </message>
        <message>
            <source>a feladatban nem szereplő átvitel</source>
            <translation>a transfer the assignment does not have</translation>
        </message>
        <message>
            <source>a részegység más műveletet végzett</source>
            <translation>the part did another operation</translation>
        </message>
        <message>
            <source>a részegység egyik művelete sem illik rá</source>
            <translation>it fits none of the part's operations</translation>
        </message>
        <message>
            <source>más a szócím</source>
            <translation>another word address</translation>
        </message>
        <message>
            <source>a bitsebesség %1</source>
            <translation>the bit rate is %1</translation>
        </message>
        <message>
            <source>a bitsebesség nem mérhető</source>
            <translation>the bit rate cannot be measured</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1. lépés: %2 várt — %3, %4</source>
            <translation>step %1: %2 expected — %3, %4</translation>
        </message>
        <message>
            <source>%1. átvitel: %2 látott — %3, %4</source>
            <translation>transfer %1: %2 seen — %3, %4</translation>
        </message>
        <message>
            <source>%1. átvitel: %2 várt, %3 látott — %4, %5</source>
            <translation>transfer %1: %2 expected, %3 seen — %4, %5</translation>
        </message>
        <message numerus="yes">
            <source>%n bájt</source>
            <translation>
                <numerusform>%n byte</numerusform>
                <numerusform>%n bytes</numerusform>
            </translation>
        </message>
        <message>
            <source>a(z) %1 cím megszólítása, amelyre NACK a válasz</source>
            <translation>addressing %1, answered with NACK</translation>
        </message>
        <message>
            <source>olvasás a(z) %1 címről</source>
            <translation>read from %1</translation>
        </message>
        <message>
            <source>olvasás a(z) %1 címről: %2</source>
            <translation>read from %1: %2</translation>
        </message>
        <message>
            <source>írás a(z) %1 címre</source>
            <translation>write to %1</translation>
        </message>
        <message>
            <source>írás a(z) %1 címre: %2</source>
            <translation>write to %1: %2</translation>
        </message>
        <message>
            <source>%1, az utolsó bájtra NACK</source>
            <translation>%1, NACK on the last byte</translation>
        </message>
        <message>
            <source>%1, majd ismételt START</source>
            <translation>%1, then a repeated START</translation>
        </message>
        <message>
            <source>%1, majd STOP</source>
            <translation>%1, then STOP</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>%1 a(z) %2h szócímen</source>
            <translation>%1 at word address %2h</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%1 ± %2 %</source>
            <translation>%1 ± %2 %</translation>
        </message>
        <message>
            <source>pontosan ebben a sorrendben</source>
            <translation>in exactly this order</translation>
        </message>
        <message>
            <source>közben más átvitel is lehet</source>
            <translation>other transfers may come between</translation>
        </message>
        <message>
            <source>nyugtázás-lekérdezés (polling) bárhol lehet</source>
            <translation>acknowledge polling allowed anywhere</translation>
        </message>
        <message>
            <source>a(z) %1. bájtra ACK jött, ahol NACK várt</source>
            <translation>ACK on byte %1 where a NACK was expected</translation>
        </message>
        <message>
            <source>nyugtázás-lekérdezés (polling), amit a feladat nem enged</source>
            <translation>acknowledge polling, which the assignment does not allow</translation>
        </message>
    </context>
    <context>
        <name>BatchRun</name>
        <message>
            <source>Fájl</source>
            <translation>File</translation>
        </message>
    </context>
    <context>
        <name>BitRowWords</name>
        <message>
            <source>START bájt %1. bit</source>
            <translation>START byte bit %1</translation>
        </message>
        <message>
            <source>PEC %1. bit</source>
            <translation>PEC bit %1</translation>
        </message>
        <message>
            <source>start feltétel</source>
            <translation>START</translation>
        </message>
        <message>
            <source>ismételt start</source>
            <translation>repeated START</translation>
        </message>
        <message>
            <source>stop feltétel</source>
            <translation>STOP</translation>
        </message>
        <message>
            <source>fix bit</source>
            <translation>fixed bit</translation>
        </message>
        <message>
            <source>nyugtázó bit</source>
            <translation>acknowledge bit</translation>
        </message>
        <message>
            <source>%1 = %2</source>
            <translation>%1 = %2</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>SCL impulzus</source>
            <translation>SCL pulse</translation>
        </message>
        <message>
            <source>Nr.</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>Idő (µs)</source>
            <translation>Time (µs)</translation>
        </message>
        <message>
            <source>Küldő</source>
            <translation>By</translation>
        </message>
        <message>
            <source>Típus</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Ért.</source>
            <translation>Val.</translation>
        </message>
        <message>
            <source>mesterkód %1. bit</source>
            <translation>master code bit %1</translation>
        </message>
        <message>
            <source>cím (W) %1. bit (A%2)</source>
            <translation>addr. (W) bit %1 (A%2)</translation>
        </message>
        <message>
            <source>cím (R) %1. bit (A%2)</source>
            <translation>addr. (R) bit %1 (A%2)</translation>
        </message>
        <message>
            <source>adat (W) %1. bit (D%2)</source>
            <translation>data (W) bit %1 (D%2)</translation>
        </message>
        <message>
            <source>adat (R) %1. bit (D%2)</source>
            <translation>data (R) bit %1 (D%2)</translation>
        </message>
    </context>
    <context>
        <name>BreakdownTabs</name>
        <message>
            <source>Célcím:</source>
            <translation>Target address:</translation>
        </message>
        <message>
            <source>Cím típusa</source>
            <translation>Address type</translation>
        </message>
        <message>
            <source>7 bit</source>
            <translation>7 bit</translation>
        </message>
        <message>
            <source>10 bit</source>
            <translation>10 bit</translation>
        </message>
        <message>
            <source>A cím típusától függően más a keret felépítése.</source>
            <translation>The frame is built differently for each address type.</translation>
        </message>
        <message>
            <source>R/W:</source>
            <translation>R/W:</translation>
        </message>
        <message>
            <source>Az adatátvitel irányát határozza meg. (W-írás, R-olvasás Master szempontjából)</source>
            <translation>Sets the direction of the transfer. (W: write, R: read, as seen by the Master)</translation>
        </message>
        <message>
            <source>Adathossz:</source>
            <translation>Data length:</translation>
        </message>
        <message>
            <source>%1. adat:</source>
            <translation>Data %1:</translation>
        </message>
        <message>
            <source>Az adat bitjei bájtonként MSB...LSB sorrendben kerülnek átküldésre.</source>
            <translation>The bits of each data byte are sent MSB...LSB.</translation>
        </message>
        <message>
            <source>start feltétel</source>
            <translation>START</translation>
        </message>
        <message>
            <source>cím (W)</source>
            <translation>address (W)</translation>
        </message>
        <message>
            <source>adat (W)</source>
            <translation>data (W)</translation>
        </message>
        <message>
            <source>ismételt start</source>
            <translation>repeated START</translation>
        </message>
        <message>
            <source>cím (R)</source>
            <translation>address (R)</translation>
        </message>
        <message>
            <source>adat (R)</source>
            <translation>data (R)</translation>
        </message>
        <message>
            <source>stop feltétel</source>
            <translation>STOP</translation>
        </message>
        <message>
            <source>A start feltétel: az órajel magas értéke alatt az adatvonal "1" szintről "0" szintre vált. Az adatok között ez azért nem fordulhat elő, mivel az adatoknak az órajel magas értéke alatt stabilnak kell lennie (nem válthat értéket).</source>
            <translation>The START condition: while the clock is high, the data line changes from "1" to "0". This cannot happen among the data bits, since data must stay stable while the clock is high.</translation>
        </message>
        <message>
            <source>Az ismételt start feltétel: az órajel magas értéke alatt az adatvonal "1" szintről "0" szintre vált. Ez a fajta start feltétel egy start és egy stop feltétel közt szerepel.</source>
            <translation>The repeated START condition: while the clock is high, the data line changes from "1" to "0". This kind of START stands between a START and a STOP condition.</translation>
        </message>
        <message>
            <source>ismételt start feltétel</source>
            <translation>repeated START condition</translation>
        </message>
        <message>
            <source>A stop feltétel: az órajel magas értéke alatt az adatvonal "0" szintről "1" szintre vált.</source>
            <translation>The STOP condition: while the clock is high, the data line changes from "0" to "1".</translation>
        </message>
        <message>
            <source>Nyugta:</source>
            <translation>Acknowledge bit:</translation>
        </message>
        <message>
            <source>A nyugtázó bitet mindig az éppen fogadó egység küldi.</source>
            <translation>The acknowledge bit is always sent by the unit that is receiving.</translation>
        </message>
    </context>
    <context>
        <name>BusKindWords</name>
        <message>
            <source>a címbájt</source>
            <translation>the address byte</translation>
        </message>
        <message>
            <source>a(z) %1. adatbájt</source>
            <translation>data byte %1</translation>
        </message>
        <message>
            <source>A Master a %1 címre ír (W), ezeket a bájtokat küldené: %2.</source>
            <translation>The Master writes (W) to address %1; it would send these bytes: %2.</translation>
        </message>
        <message>
            <source>A buszon: egy EEPROM a %1 címen (írási ciklusa tWR = %2), és egy Slave a %3 címen, amely a(z) %4. neki írt bájtot már NACK-kal utasítja el.</source>
            <translation>On the bus: an EEPROM at address %1 (its write cycle tWR = %2), and a Slave at address %3 that refuses written byte no. %4 with a NACK.</translation>
        </message>
        <message>
            <source>Az EEPROM-ba írt legutóbbi bájtot záró STOP %1 ezzel a START előtt volt.</source>
            <translation>The STOP that ended the last write to the EEPROM came %1 before this START.</translation>
        </message>
        <message>
            <source>A diagram a keretet mutatja, amely NACK-kal végződik. Miért? Karikázza be az okát.</source>
            <translation>The chart shows the frame; it ends in a NACK. Why? Circle the cause.</translation>
        </message>
        <message>
            <source>A diagram a keretet mutatja, amely NACK-kal végződik. Miért? Válassza ki az okát.</source>
            <translation>The chart shows the frame; it ends in a NACK. Why? Choose the cause.</translation>
        </message>
        <message>
            <source>A Master %1 sebességgel a %2 címre ír: %3.</source>
            <translation>The Master writes at %1 to address %2: %3.</translation>
        </message>
        <message>
            <source>A Slave egy nyugtázás után alacsonyan tartja az SCL-t (órajel-nyújtás). Mérje meg a diagramon, mennyi ideig alacsony ott az SCL (az esésétől az emelkedéséig), és írja fel, melyik bájt után nyújt.</source>
            <translation>After an acknowledge the Slave holds SCL low (clock stretching). Measure on the chart how long SCL stays low there (from its fall to its rise), and write down after which byte the Slave stretches.</translation>
        </message>
        <message>
            <source>A Slave egy nyugtázás után alacsonyan tartja az SCL-t (órajel-nyújtás). Mérje meg a diagramon, mennyi ideig alacsony ott az SCL (az esésétől az emelkedéséig), és adja meg, melyik bájt után nyújt.</source>
            <translation>After an acknowledge the Slave holds SCL low (clock stretching). Measure on the chart how long SCL stays low there (from its fall to its rise), and give the byte after which the Slave stretches.</translation>
        </message>
        <message>
            <source>Tűrés: ± %1.</source>
            <translation>Tolerance: ± %1.</translation>
        </message>
        <message>
            <source>A %1 címen nincs eszköz: az EEPROM a %2, a Slave a %3 címen van, és egyikük címbájtja sem %1.</source>
            <translation>No device has address %1: the EEPROM is at %2, the Slave at %3, and neither's address byte is %1.</translation>
        </message>
        <message>
            <source>%1 a %2 című eszköz 8 bites alakja (a cím balra léptetve, R/W-vel): 7 bites címként megadva egy üres címre megy. A helyes cím %2.</source>
            <translation>%1 is the 8-bit form of the device at %2 (the address shifted left, with R/W): given as a 7-bit address it goes to an empty address. The right address is %2.</translation>
        </message>
        <message>
            <source>Az EEPROM az írást záró STOP után tWR = %2 ideig a belső írási ciklusában van, és ezalatt a címét sem nyugtázza; a START csak %1 múlva jött. Ezt a várakozást nyugtázás-lekérdezéssel (ACK polling) lehet kivárni.</source>
            <translation>After the STOP that ends a write the EEPROM is in its internal write cycle for tWR = %2 and does not even acknowledge its address then; the START came only %1 later. Acknowledge polling waits this out.</translation>
        </message>
        <message>
            <source>A Slave a címet nyugtázta, de a(z) %1. adatbájtot NACK-kal elutasította: több bájtot nem fogad.</source>
            <translation>The Slave acknowledged its address but refused data byte %1 with a NACK: it takes no more bytes.</translation>
        </message>
        <message>
            <source>Olvasáskor a Master az utolsó (%1.) bájt után NACK-kal jelzi a Slave-nek, hogy nem kér többet: ez az olvasás szabályos vége, nem hiba.</source>
            <translation>In a read the Master tells the Slave with a NACK after the last byte (byte %1) that it wants no more: this is how a read ends, not a fault.</translation>
        </message>
        <message>
            <source>nincs eszköz ezen a címen</source>
            <translation>no device at this address</translation>
        </message>
        <message>
            <source>8 bites cím 7 bitesként megadva</source>
            <translation>an 8-bit address given as a 7-bit one</translation>
        </message>
        <message>
            <source>a vevő foglalt (EEPROM írási ciklusa)</source>
            <translation>the receiver is busy (an EEPROM's write cycle)</translation>
        </message>
        <message>
            <source>a Slave elutasított egy adatbájtot</source>
            <translation>the Slave refused a data byte</translation>
        </message>
        <message>
            <source>a Master NACK-ja az utolsó olvasott bájt után</source>
            <translation>the Master's NACK after the last byte it reads</translation>
        </message>
        <message>
            <source>Miért NACK?</source>
            <translation>Why this NACK?</translation>
        </message>
        <message>
            <source>Mérje meg az órajel-nyújtást</source>
            <translation>Measure the clock stretching</translation>
        </message>
        <message>
            <source>Melyik bit NACK: a címé vagy egy adatbájté? Olvassa le a címet, és vesse össze a buszon lévő eszközökével (és a kétszeresükkel); olvasásnál ki küldi a NACK-ot?</source>
            <translation>Which bit is the NACK: the address's or a data byte's? Read the address and compare it with the devices on the bus (and with twice theirs); in a read, who sends the NACK?</translation>
        </message>
        <message>
            <source>Keresse meg azt az SCL alacsony szakaszt, amely sokkal hosszabb a többinél; két kurzorral mérje az esésétől az emelkedéséig.</source>
            <translation>Find the low phase of SCL that is much longer than the others; measure it with two cursors from its fall to its rise.</translation>
        </message>
        <message>
            <source>Az SCL %1 és %2 között alacsony: %3; a Master saját alacsony ideje %4, a nyújtás tehát %5-tal hosszabb; a diagramon jelölve.</source>
            <translation>SCL is low from %1 to %2: %3; the Master's own low is %4, so the stretch is %5 longer; marked on the chart.</translation>
        </message>
        <message>
            <source>Az ok: %1.</source>
            <translation>The cause: %1.</translation>
        </message>
        <message>
            <source>Az SCL %1 ideig alacsony, %2 nyugtázása után.</source>
            <translation>SCL is low for %1, after the acknowledge of %2.</translation>
        </message>
        <message>
            <source>Az SCL %1 ideig alacsony (± %2).</source>
            <translation>SCL is low for %1 (± %2).</translation>
        </message>
        <message>
            <source>A nyújtás %1 nyugtázása után jön.</source>
            <translation>The stretch comes after the acknowledge of %1.</translation>
        </message>
        <message>
            <source>Az SCL %1-tól %2-ig alacsony; a Master magától csak %3 ideig tartaná alacsonyan, a többi a Slave nyújtása.</source>
            <translation>SCL is low from %1 to %2; on its own the Master would hold it low for only %3, the rest is the Slave's stretch.</translation>
        </message>
        <message>
            <source>%1, %2 után</source>
            <translation>%1, after %2</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>cause</translation>
        </message>
        <message>
            <source>a nyújtás hossza</source>
            <translation>length of the stretch</translation>
        </message>
        <message>
            <source>a bájt</source>
            <translation>the byte</translation>
        </message>
        <message>
            <source>A Master a %1 címről olvas (R): %2 bájtot kér.</source>
            <translation>The Master reads (R) from address %1: it asks for %2 bytes.</translation>
        </message>
    </context>
    <context>
        <name>ChartExport</name>
        <message>
            <source>PNG kép (*.png)</source>
            <translation>PNG image (*.png)</translation>
        </message>
        <message>
            <source>PNG kép, kétszeres méret (*.png)</source>
            <translation>PNG image, double size (*.png)</translation>
        </message>
        <message>
            <source>SVG vektoros kép (*.svg)</source>
            <translation>SVG vector image (*.svg)</translation>
        </message>
        <message>
            <source>PDF dokumentum (*.pdf)</source>
            <translation>PDF document (*.pdf)</translation>
        </message>
        <message>
            <source>VCD jelalak logikai analizátorhoz (*.vcd)</source>
            <translation>VCD waveform for logic analysers (*.vcd)</translation>
        </message>
        <message>
            <source>CSV táblázat (*.csv)</source>
            <translation>CSV table (*.csv)</translation>
        </message>
        <message>
            <source>VCD feszültségekkel (*.vcd)</source>
            <translation>VCD with the voltages (*.vcd)</translation>
        </message>
    </context>
    <context>
        <name>ChartPicture</name>
        <message>
            <source>yyyy.MM.dd. HH:mm</source>
            <translation>d MMM yyyy HH:mm</translation>
        </message>
    </context>
    <context>
        <name>ChartTools</name>
        <message>
            <source>Nézet másolása        </source>
            <translation>Copy view        </translation>
        </message>
        <message>
            <source>Nézet nyomtatása     </source>
            <translation>Print view     </translation>
        </message>
        <message>
            <source>Nézet mentése        </source>
            <translation>Save view        </translation>
        </message>
        <message>
            <source>Időtengely összenyomása: kétszer annyi idő látszik</source>
            <translation>Compress the time axis: twice the time in view</translation>
        </message>
        <message>
            <source>Időtengely nyújtása: fele annyi idő látszik, részletesebben</source>
            <translation>Stretch the time axis: half the time in view, in more detail</translation>
        </message>
        <message>
            <source>A nyomtató nem indítható el.</source>
            <translation>The printer cannot be started.</translation>
        </message>
        <message>
            <source>A diagram külön, átméretezhető ablakban (F11)</source>
            <translation>The chart in a window of its own, resizable (F11)</translation>
        </message>
    </context>
    <context>
        <name>ChartWords</name>
        <message>
            <source>%1 bitidő</source>
            <translation>%1 bit periods</translation>
        </message>
        <message>
            <source>t = %1</source>
            <translation>t = %1</translation>
        </message>
        <message>
            <source>Δt = %1</source>
            <translation>Δt = %1</translation>
        </message>
        <message>
            <source>Δt = %1   1/Δt = %2</source>
            <translation>Δt = %1   1/Δt = %2</translation>
        </message>
    </context>
    <context>
        <name>ClassTablePdfWords</name>
        <message>
            <source>Hallgató</source>
            <translation>Student</translation>
        </message>
        <message>
            <source>Összesen</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>(név nélkül)</source>
            <translation>(no name)</translation>
        </message>
        <message>
            <source>Visszajelzés hallgatónként</source>
            <translation>Feedback, student by student</translation>
        </message>
    </context>
    <context>
        <name>ClassTableWords</name>
        <message>
            <source>Hallgató</source>
            <translation>Student</translation>
        </message>
        <message>
            <source>Fájl</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Összesen</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Elérhető</source>
            <translation>Possible</translation>
        </message>
        <message>
            <source>Megjegyzés</source>
            <translation>Notes</translation>
        </message>
    </context>
    <context>
        <name>ClassWords</name>
        <message>
            <source>Gyakorlás: a csoport eredménye</source>
            <translation>Practice: the class's results</translation>
        </message>
        <message>
            <source>%1. feladat</source>
            <translation>Task %1</translation>
        </message>
        <message>
            <source>nem JSON objektum (%1)</source>
            <translation>not a JSON object (%1)</translation>
        </message>
        <message>
            <source>nem gyakorló sorozat</source>
            <translation>not a practice series</translation>
        </message>
        <message>
            <source>Az ellenőrzőösszeg nem egyezik: a fájl sérült, vagy kézzel szerkesztették. A pontok a benne lévő válaszokból számolva.</source>
            <translation>The checksum does not match: the file is damaged or was edited by hand. The points are worked out from the answers it holds.</translation>
        </message>
        <message>
            <source>A fájl nem nevez meg hallgatót.</source>
            <translation>The file names no student.</translation>
        </message>
        <message>
            <source>Vizsga.</source>
            <translation>Exam.</translation>
        </message>
        <message numerus="yes">
            <source>%n feladat gyakorlás volt (a megoldás az ellenőrzés előtt látszott).</source>
            <translation>
                <numerusform>%n task was practice (its solution was seen before the check).</numerusform>
                <numerusform>%n tasks were practice (their solution was seen before the check).</numerusform>
            </translation>
        </message>
        <message>
            <source>nincs válasz</source>
            <translation>no answer</translation>
        </message>
        <message>
            <source>gyakorlás, 0 pont</source>
            <translation>practice, 0 points</translation>
        </message>
        <message>
            <source>%1. %2 (%3): %4 – %5</source>
            <translation>%1. %2 (%3): %4 – %5</translation>
        </message>
        <message>
            <source>%1 pont</source>
            <translation>%1 points</translation>
        </message>
        <message>
            <source>1 pont</source>
            <translation>1 point</translation>
        </message>
    </context>
    <context>
        <name>ClockText</name>
        <message>
            <source>vasárnap</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>hétfő</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>kedd</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>szerda</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>csütörtök</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>péntek</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>szombat</source>
            <translation>Saturday</translation>
        </message>
    </context>
    <context>
        <name>ColourSwatch</name>
        <message>
            <source>start</source>
            <translation>start</translation>
        </message>
        <message>
            <source>stop</source>
            <translation>stop</translation>
        </message>
        <message>
            <source>cím</source>
            <translation>address</translation>
        </message>
        <message>
            <source>adat</source>
            <translation>data</translation>
        </message>
        <message>
            <source>R/W</source>
            <translation>R/W</translation>
        </message>
        <message>
            <source>ACK/NACK</source>
            <translation>ACK/NACK</translation>
        </message>
        <message>
            <source>busz tétlen/vár</source>
            <translation>bus idle/wait</translation>
        </message>
        <message>
            <source>start színminta</source>
            <translation>START colour</translation>
        </message>
        <message>
            <source>cím (W) színminta</source>
            <translation>address (W) colour</translation>
        </message>
        <message>
            <source>R/W színminta</source>
            <translation>R/W colour</translation>
        </message>
        <message>
            <source>adat színminta</source>
            <translation>data colour</translation>
        </message>
        <message>
            <source>ismételt start színminta</source>
            <translation>repeated START colour</translation>
        </message>
        <message>
            <source>cím (R) színminta</source>
            <translation>address (R) colour</translation>
        </message>
        <message>
            <source>stop színminta</source>
            <translation>STOP colour</translation>
        </message>
        <message>
            <source>nyugta színminta</source>
            <translation>acknowledge bit colour</translation>
        </message>
    </context>
    <context>
        <name>DeviceDecodeWords</name>
        <message>
            <source>nincs ilyen részegység: "%1" (a listát az i2csim-export devices írja)%2</source>
            <translation>no such part: "%1" (i2csim-export devices lists them)%2</translation>
        </message>
        <message>
            <source>a(z) %1 címét meg kell adni: --device %1@CÍM</source>
            <translation>the address of %1 must be given: --device %1@ADDRESS</translation>
        </message>
        <message>
            <source>a(z) %1 címe nem lehet %2h; lehet: %3</source>
            <translation>%1 cannot be at %2h; it can be at %3</translation>
        </message>
        <message>
            <source>Idő (µs)</source>
            <translation>Time (µs)</translation>
        </message>
        <message>
            <source>Vége (µs)</source>
            <translation>End (µs)</translation>
        </message>
        <message>
            <source>Részegység</source>
            <translation>Part</translation>
        </message>
        <message>
            <source>Cím</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Művelet</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Leírás</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Nem hozható létre ideiglenes fájl: %1</source>
            <translation>Cannot create a temporary file: %1</translation>
        </message>
        <message>
            <source>Az ideiglenes fájl nem írható: %1</source>
            <translation>Cannot write the temporary file: %1</translation>
        </message>
    </context>
    <context>
        <name>DeviceWords</name>
        <message>
            <source>Bájtírás</source>
            <translation>Byte write</translation>
        </message>
        <message>
            <source>Lapírás</source>
            <translation>Page write</translation>
        </message>
        <message>
            <source>Olvasás az aktuális címről</source>
            <translation>Current address read</translation>
        </message>
        <message>
            <source>Véletlen olvasás</source>
            <translation>Random read</translation>
        </message>
        <message>
            <source>Sorozatos véletlen olvasás</source>
            <translation>Sequential random read</translation>
        </message>
        <message>
            <source>Sorozatos olvasás az aktuális címről</source>
            <translation>Sequential current address read</translation>
        </message>
        <message>
            <source>Nyugtázás-lekérdezés (írási ciklus alatt)</source>
            <translation>Acknowledge polling (during the write cycle)</translation>
        </message>
        <message>
            <source>Regiszterírás</source>
            <translation>Register write</translation>
        </message>
        <message>
            <source>Regiszterolvasás</source>
            <translation>Register read</translation>
        </message>
        <message>
            <source>Port írása</source>
            <translation>Port write</translation>
        </message>
        <message>
            <source>Port olvasása</source>
            <translation>Port read</translation>
        </message>
        <message>
            <source>Parancs</source>
            <translation>Command</translation>
        </message>
        <message>
            <source>EDID-blokk</source>
            <translation>EDID block</translation>
        </message>
        <message>
            <source>Quick Command</source>
            <translation>Quick Command</translation>
        </message>
        <message>
            <source>Send Byte</source>
            <translation>Send Byte</translation>
        </message>
        <message>
            <source>Receive Byte</source>
            <translation>Receive Byte</translation>
        </message>
        <message>
            <source>Write Byte</source>
            <translation>Write Byte</translation>
        </message>
        <message>
            <source>Read Byte</source>
            <translation>Read Byte</translation>
        </message>
        <message>
            <source>Write Word</source>
            <translation>Write Word</translation>
        </message>
        <message>
            <source>Read Word</source>
            <translation>Read Word</translation>
        </message>
        <message>
            <source>Block Write</source>
            <translation>Block Write</translation>
        </message>
        <message>
            <source>Block Read</source>
            <translation>Block Read</translation>
        </message>
        <message>
            <source>Process Call</source>
            <translation>Process Call</translation>
        </message>
        <message>
            <source>Block Write-Block Read Process Call</source>
            <translation>Block Write-Block Read Process Call</translation>
        </message>
        <message>
            <source>Nem illik a részegység egyetlen műveletéhez sem</source>
            <translation>Fits none of the part's operations</translation>
        </message>
        <message>
            <source>cím %1</source>
            <translation>address %1</translation>
        </message>
        <message numerus="yes">
            <source>%n bájt</source>
            <translation>
                <numerusform>%n byte</numerusform>
                <numerusform>%n bytes</numerusform>
            </translation>
        </message>
        <message>
            <source>a lap végén az írás a lap elejére fordult (%1–%2 lap)</source>
            <translation>the write wrapped round to the start of its page (page %1–%2)</translation>
        </message>
        <message>
            <source>%1 bájt egy %2 bájtos lapra: az elsők felülíródtak</source>
            <translation>%1 bytes to a page of %2 bytes: the first ones were overwritten</translation>
        </message>
        <message>
            <source>az olvasás a memória végén (%1) a 0000h címre fordult</source>
            <translation>the read rolled over from the end of memory (%1) to 0000h</translation>
        </message>
        <message>
            <source>írásvédett terület (%1–%2): ott nem íródott semmi</source>
            <translation>write-protected area (%1–%2): nothing was written there</translation>
        </message>
        <message>
            <source>a részegység %1 bájtos szócímet vár, nem %2 bájtosat</source>
            <translation>the part takes a %1-byte word address, not a %2-byte one</translation>
        </message>
        <message>
            <source>csak a szócímet állítja be (%1), olvasás nem követi</source>
            <translation>sets the word address only (%1); no read follows</translation>
        </message>
        <message>
            <source>a részegység nem nyugtázta a címét</source>
            <translation>the part did not acknowledge its address</translation>
        </message>
        <message>
            <source>STOP a címírás és az olvasás között, nem ismételt START</source>
            <translation>a STOP between the address write and the read, not a repeated START</translation>
        </message>
        <message>
            <source>a %1. adatbájtot a részegység nem nyugtázta</source>
            <translation>the part did not acknowledge data byte %1</translation>
        </message>
        <message>
            <source>csak olvasható regiszter: %1</source>
            <translation>read-only register: %1</translation>
        </message>
        <message>
            <source>ismeretlen regisztercím: %1</source>
            <translation>unknown register address: %1</translation>
        </message>
        <message>
            <source>ismeretlen parancs: %1</source>
            <translation>unknown command: %1</translation>
        </message>
        <message>
            <source>hibás PEC: %1 járna, %2 érkezett</source>
            <translation>wrong PEC: %1 expected, %2 sent</translation>
        </message>
        <message>
            <source>hiányzik a PEC</source>
            <translation>the PEC is missing</translation>
        </message>
        <message>
            <source>hibás ellenőrzőösszeg: %1 járna, %2 áll ott</source>
            <translation>wrong checksum: %1 expected, %2 stored</translation>
        </message>
        <message>
            <source>az EDID fejléce nem 00 FF FF FF FF FF FF 00</source>
            <translation>the EDID header is not 00 FF FF FF FF FF FF 00</translation>
        </message>
        <message>
            <source>a bájtszám %1, de %2 bájt következett</source>
            <translation>the byte count is %1, but %2 bytes followed</translation>
        </message>
        <message>
            <source>a LINEAR16 érték a VOUT_MODE nélkül nem számolható</source>
            <translation>the LINEAR16 value cannot be worked out without VOUT_MODE</translation>
        </message>
        <message>
            <source>csak a cím, adat nélkül</source>
            <translation>the address only, without data</translation>
        </message>
        <message>
            <source>%1: nem nyitható meg (%2)</source>
            <translation>%1: cannot be opened (%2)</translation>
        </message>
        <message>
            <source>%1: túl nagy (legfeljebb %2 bájt)</source>
            <translation>%1: too large (at most %2 bytes)</translation>
        </message>
        <message>
            <source>%1: nem JSON (%2)</source>
            <translation>%1: not JSON (%2)</translation>
        </message>
        <message>
            <source>%1: hiányzik a(z) "%2" kulcs</source>
            <translation>%1: the key "%2" is missing</translation>
        </message>
        <message>
            <source>%1: a(z) "%2" értéke %3 legyen</source>
            <translation>%1: the value of "%2" must be a %3</translation>
        </message>
        <message>
            <source>%1: a(z) "%2" értéke (%3) a megengedetten kívül esik</source>
            <translation>%1: the value of "%2" (%3) is out of range</translation>
        </message>
        <message>
            <source>%1: a(z) "%2" értéke ismeretlen: "%3"</source>
            <translation>%1: unknown value of "%2": "%3"</translation>
        </message>
        <message>
            <source>%1: a(z) "%2" kétszer szerepel: %3</source>
            <translation>%1: "%2" is there twice: %3</translation>
        </message>
        <message>
            <source>%1: ismeretlen kulcs: "%2"</source>
            <translation>%1: unknown key: "%2"</translation>
        </message>
        <message>
            <source>%1: nincs benne részegység leírása</source>
            <translation>%1: it describes no part</translation>
        </message>
        <message>
            <source>szám</source>
            <translation>number</translation>
        </message>
        <message>
            <source>szöveg</source>
            <translation>text</translation>
        </message>
        <message>
            <source>lista</source>
            <translation>list</translation>
        </message>
        <message>
            <source>objektum</source>
            <translation>object</translation>
        </message>
        <message>
            <source>két szám listája</source>
            <translation>list of two numbers</translation>
        </message>
        <message>
            <source>az SCL %1 ms-ig alacsony: túl a tTIMEOUT-on (25–35 ms), az SMBus eszköz elengedheti az átvitelt</source>
            <translation>SCL low for %1 ms: past tTIMEOUT (25–35 ms), an SMBus device may give the transfer up</translation>
        </message>
        <message>
            <source>port: %1</source>
            <translation>port: %1</translation>
        </message>
    </context>
    <context>
        <name>EdgeWords</name>
        <message>
            <source>alacsony szint</source>
            <translation>low level</translation>
        </message>
        <message>
            <source>túllövés VDD fölé</source>
            <translation>overshoot above VDD</translation>
        </message>
        <message>
            <source>alullövés 0 V alá</source>
            <translation>undershoot below 0 V</translation>
        </message>
        <message>
            <source>≤ %1 (VIL − 0,1 VDD); VOL(max) %2</source>
            <translation>≤ %1 (VIL − 0.1 VDD); VOL(max) %2</translation>
        </message>
        <message>
            <source>a tápsínen túl</source>
            <translation>beyond the rail</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
        <message>
            <source>hibás</source>
            <translation>broken</translation>
        </message>
        <message>
            <source>Vonal</source>
            <translation>Line</translation>
        </message>
        <message>
            <source>Mérés</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>Idő (µs)</source>
            <translation>Time (µs)</translation>
        </message>
        <message>
            <source>Mért</source>
            <translation>Measured</translation>
        </message>
        <message>
            <source>Határ</source>
            <translation>Limit</translation>
        </message>
        <message>
            <source>Ért.</source>
            <translation>Val.</translation>
        </message>
        <message numerus="yes">
            <source>… és további %n mérés, a lista nem tartja meg</source>
            <translation>
                <numerusform>… and %n more measurement, not kept in the list</numerusform>
                <numerusform>… and %n more measurements, not kept in the list</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ExerciseWords</name>
        <message>
            <source>Rajzolja meg az SDA bitjeit</source>
            <translation>Draw the bits of SDA</translation>
        </message>
        <message>
            <source>Olvassa le a keretet</source>
            <translation>Read the frame</translation>
        </message>
        <message>
            <source>Méretezze a felhúzó ellenállást</source>
            <translation>Size the pull-up resistor</translation>
        </message>
        <message>
            <source>Ki nyeri az arbitrációt?</source>
            <translation>Who wins the arbitration?</translation>
        </message>
        <message>
            <source>Számolja ki az SMBus PEC-et</source>
            <translation>Work out the SMBus PEC</translation>
        </message>
        <message>
            <source>könnyű</source>
            <translation>easy</translation>
        </message>
        <message>
            <source>közepes</source>
            <translation>medium</translation>
        </message>
        <message>
            <source>nehéz</source>
            <translation>hard</translation>
        </message>
        <message>
            <source>feladat %1-%2</source>
            <translation>task %1-%2</translation>
        </message>
        <message>
            <source>nincs</source>
            <translation>none</translation>
        </message>
        <message>
            <source>írás (W)</source>
            <translation>write (W)</translation>
        </message>
        <message>
            <source>olvasás (R)</source>
            <translation>read (R)</translation>
        </message>
        <message>
            <source>10 bites cím: %1 (%2)</source>
            <translation>10-bit address: %1 (%2)</translation>
        </message>
        <message>
            <source>7 bites cím: %1 (%2)</source>
            <translation>7-bit address: %1 (%2)</translation>
        </message>
        <message>
            <source>Egy keret: %1, %2.</source>
            <translation>A frame: %1, %2.</translation>
        </message>
        <message>
            <source>Adatbájtok: %1.</source>
            <translation>Data bytes: %1.</translation>
        </message>
        <message>
            <source>Nyugtázások a buszon, sorban: %1.</source>
            <translation>Acknowledge bits on the bus, in order: %1.</translation>
        </message>
        <message>
            <source>Írja le az SDA bitjeit bájtonként: a 8 bitet a legnagyobb helyiértékkel kezdve, majd a nyugtázó bitet (0 = ACK, 1 = NACK). A START, az ismételt START és a STOP nem bit.</source>
            <translation>Write down the bits of SDA byte by byte: the 8 bits, most significant first, then the acknowledge bit (0 = ACK, 1 = NACK). START, repeated START and STOP are not bits.</translation>
        </message>
        <message>
            <source>Adja meg a címet, az irányt (R/W), az adatbájtokat és minden nyugtázást.</source>
            <translation>Give the address, the direction (R/W), the data bytes and every acknowledge bit.</translation>
        </message>
        <message>
            <source>ír, majd olvas</source>
            <translation>writes, then reads</translation>
        </message>
        <message>
            <source>ír</source>
            <translation>writes</translation>
        </message>
        <message>
            <source>olvas</source>
            <translation>reads</translation>
        </message>
        <message>
            <source>A Master a %1 címet szólítja meg és %2: %3 bájtot küld, %4 bájtot kér.</source>
            <translation>The Master calls the address %1 and %2: it sends %3 bytes and asks for %4.</translation>
        </message>
        <message>
            <source>A Slave saját címe %1; %2 bájtot tud küldeni.</source>
            <translation>The Slave's own address is %1; it has %2 bytes to send.</translation>
        </message>
        <message>
            <source>A Slave minden fogadott bájtot nyugtáz.</source>
            <translation>The Slave acknowledges every byte it receives.</translation>
        </message>
        <message>
            <source>%1, VDD = %2 V, Cb = %3 pF, IOL = %4 mA.</source>
            <translation>%1, VDD = %2 V, Cb = %3 pF, IOL = %4 mA.</translation>
        </message>
        <message>
            <source>Adja meg Rp(min) és Rp(max) értékét (2 %-on belül), és az E12 sor minden értékét, amely közéjük esik (vagy azt, hogy nincs megfelelő).</source>
            <translation>Give Rp(min) and Rp(max) (within 2 %), and every value of the E12 series between them (or that none fits).</translation>
        </message>
        <message>
            <source>Egyszerre kezdenek, mindketten írnak, minden bájtot nyugtáznak. Ki nyer, és hányadik SCL órajelnél esik ki a vesztes (az első címbittől 1-gyel kezdve, a nyugtázó órajeleket is számolva)?</source>
            <translation>They start at once, both write, every byte is acknowledged. Who wins, and at which SCL clock does the loser drop out (counting from 1 at the first address bit, the acknowledge clocks included)?</translation>
        </message>
        <message>
            <source>Cím %1, %2, adat %3.</source>
            <translation>Address %1, %2, data %3.</translation>
        </message>
        <message>
            <source>Számolja ki az SMBus PEC-et: CRC-8, polinom 07h, kezdőérték 0, a címbájtra (R/W bittel) és az adatbájtokra.</source>
            <translation>Work out the SMBus PEC: CRC-8, polynomial 07h, initial value 0, over the address byte (with its R/W bit) and the data bytes.</translation>
        </message>
        <message>
            <source>A 10 bites cím első bájtja 11110, a cím két felső bitje és az R/W bit; olvasáshoz az ismételt START után ez a bájt jön újra, R bittel.</source>
            <translation>A 10-bit address's first byte is 11110, the address's two upper bits and the R/W bit; to read, this byte comes again after the repeated START, with R.</translation>
        </message>
        <message>
            <source>A címbájt a 7 címbit, utána az R/W bit (0 = írás, 1 = olvasás).</source>
            <translation>The address byte is the 7 address bits, then the R/W bit (0 = write, 1 = read).</translation>
        </message>
        <message>
            <source>Ha a Slave címe nem egyezik, senki sem nyugtázza a címet: a Master STOP-pal leáll.</source>
            <translation>Where the Slave's address differs, nobody acknowledges the address: the Master stops with a STOP.</translation>
        </message>
        <message>
            <source>Rp(min) = (VDD − VOL) / IOL, VOL = 0,4 V 2 V fölött, 0,2 · VDD alatta; Rp(max) = tr(max) / (0,8473 · Cb).</source>
            <translation>Rp(min) = (VDD − VOL) / IOL, VOL = 0.4 V above 2 V, 0.2 · VDD below; Rp(max) = tr(max) / (0.8473 · Cb).</translation>
        </message>
        <message>
            <source>Írja egymás alá a két üzenet bitjeit: az első eltérésnél az veszít, amelyik 1-et küld.</source>
            <translation>Write the bits of the two messages one under the other: at the first difference the one that sends 1 loses.</translation>
        </message>
        <message>
            <source>A címbájt a cím balra léptetve, az R/W bittel: 50h írásnál A0h.</source>
            <translation>The address byte is the address shifted left, with the R/W bit: 50h for a write gives A0h.</translation>
        </message>
        <message>
            <source>Helyes.</source>
            <translation>Right.</translation>
        </message>
        <message>
            <source>%1 bitet adott meg; a buszon %2 bit van (bájtonként 8 és a nyugtázó bit).</source>
            <translation>You gave %1 bits; the bus has %2 (8 for each byte and its acknowledge bit).</translation>
        </message>
        <message>
            <source>%1. bájt a buszon: %2, %3.</source>
            <translation>Byte %1 on the bus: %2, %3.</translation>
        </message>
        <message>
            <source>A cím: %1.</source>
            <translation>The address: %1.</translation>
        </message>
        <message>
            <source>Az irány: %1.</source>
            <translation>The direction: %1.</translation>
        </message>
        <message>
            <source>Az adatbájtok: %1.</source>
            <translation>The data bytes: %1.</translation>
        </message>
        <message>
            <source>A nyugtázások: %1.</source>
            <translation>The acknowledge bits: %1.</translation>
        </message>
        <message numerus="yes">
            <source>A Slave %n bájtot fogad.</source>
            <translation>
                <numerusform>The Slave receives %n byte.</numerusform>
                <numerusform>The Slave receives %n bytes.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>A Master %n bájtot fogad.</source>
            <translation>
                <numerusform>The Master receives %n byte.</numerusform>
                <numerusform>The Master receives %n bytes.</numerusform>
            </translation>
        </message>
        <message>
            <source>Rp(min) = %1.</source>
            <translation>Rp(min) = %1.</translation>
        </message>
        <message>
            <source>Rp(max) = %1.</source>
            <translation>Rp(max) = %1.</translation>
        </message>
        <message>
            <source>Az E12 értékek a tartományban: %1.</source>
            <translation>The E12 values in the range: %1.</translation>
        </message>
        <message>
            <source>Nincs megfelelő ellenállás: Rp(min) nagyobb, mint Rp(max).</source>
            <translation>No resistor fits: Rp(min) is more than Rp(max).</translation>
        </message>
        <message>
            <source>Senki sem veszít: a két üzenet azonos.</source>
            <translation>Nobody loses: the two messages are the same.</translation>
        </message>
        <message>
            <source>M%1 nyer.</source>
            <translation>M%1 wins.</translation>
        </message>
        <message>
            <source>A vesztes a(z) %1. órajelnél esik ki.</source>
            <translation>The loser drops out at clock %1.</translation>
        </message>
        <message>
            <source>A(z) %1. órajelnél M%2 1-et küldött, a vonalon azonban 0 volt (huzalozott ÉS): visszaolvasva észreveszi, és elengedi az SDA-t.</source>
            <translation>At clock %1 M%2 sent 1, but the line was 0 (wired AND): reading it back it notices, and lets go of SDA.</translation>
        </message>
        <message>
            <source>A PEC: %1.</source>
            <translation>The PEC: %1.</translation>
        </message>
        <message>
            <source>A CRC ezekre a bájtokra fut: %1.</source>
            <translation>The CRC runs over these bytes: %1.</translation>
        </message>
        <message>
            <source>Nincs válasz.</source>
            <translation>No answer.</translation>
        </message>
        <message>
            <source>Segítséggel: a pontszám fele jár.</source>
            <translation>With a hint: half the points.</translation>
        </message>
        <message>
            <source>SDA: %1</source>
            <translation>SDA: %1</translation>
        </message>
        <message>
            <source>%1 A Slave %2, a Master %3 bájtot fogad.</source>
            <translation>%1 The Slave receives %2 bytes, the Master %3.</translation>
        </message>
        <message>
            <source>Sikeres.</source>
            <translation>It succeeds.</translation>
        </message>
        <message>
            <source>Hibás.</source>
            <translation>It fails.</translation>
        </message>
        <message>
            <source>Rp(min) = %1, Rp(max) = %2; E12: %3</source>
            <translation>Rp(min) = %1, Rp(max) = %2; E12: %3</translation>
        </message>
        <message>
            <source>nincs megfelelő</source>
            <translation>none fits</translation>
        </message>
        <message>
            <source>M%1 nyer; a vesztes a(z) %2. órajelnél esik ki.</source>
            <translation>M%1 wins; the loser drops out at clock %2.</translation>
        </message>
        <message>
            <source>PEC = %1</source>
            <translation>PEC = %1</translation>
        </message>
        <message>
            <source>Keresse meg az időzítési hibát</source>
            <translation>Find the timing fault</translation>
        </message>
        <message>
            <source>Egy felvétel: %1, %2, bájtok: %3.</source>
            <translation>A recording: %1, %2, bytes: %3.</translation>
        </message>
        <message>
            <source>Egyetlen időzítési paraméter sérül, egyetlen helyen. Melyik? Válassza ki, és kattintson a diagramon oda, ahol sérül (egy bitidőn belül).</source>
            <translation>One timing parameter is broken, in one place. Which? Choose it, and click on the chart where it breaks (within one bit period).</translation>
        </message>
        <message>
            <source>Mérje meg két kurzorral az SCL alacsony és magas szakaszait, és a START, a STOP körüli időket; a hibás szakasz rövidebb a többinél.</source>
            <translation>Measure SCL's low and high phases with two cursors, and the times around START and STOP; the faulty one is shorter than the others.</translation>
        </message>
        <message>
            <source>A sérült paraméter: %1.</source>
            <translation>The broken parameter: %1.</translation>
        </message>
        <message>
            <source>A hiba helye: %1 és %2 között.</source>
            <translation>The fault lies between %1 and %2.</translation>
        </message>
        <message>
            <source>Ott %1 = %2, de legalább %3 kell: %4</source>
            <translation>There %1 = %2, but it must be at least %3: %4</translation>
        </message>
        <message>
            <source>%1 = %2 &lt; %3, %4 és %5 között</source>
            <translation>%1 = %2 &lt; %3, between %4 and %5</translation>
        </message>
        <message>
            <source>%1 · %2 · %3</source>
            <translation>%1 · %2 · %3</translation>
        </message>
        <message>
            <source>A diagram egy keretet mutat a bittáblázata nélkül: fent az SDA, alatta az SCL és a mintavétel pillanatai.</source>
            <translation>The chart shows a frame without its bit table: SDA at the top, under it SCL and the sampling instants.</translation>
        </message>
        <message>
            <source>A Slave a(z) %1. fogadott bájtra NACK-kal válaszol (ha a Master annyit küld).</source>
            <translation>The Slave answers received byte no. %1 with NACK (if the Master sends that many).</translation>
        </message>
        <message>
            <source>Egyetlen időzítési paraméter sérül, egyetlen helyen. Melyik? Karikázza be, jelölje meg a diagramon, hol sérül, és írja fel az időpontját (egy bitidőn belül).</source>
            <translation>One timing parameter is broken, in one place. Which? Tick it, mark on the chart where it breaks, and write down its time (within one bit period).</translation>
        </message>
        <message numerus="yes">
            <source>%n bit hibás; az első a(z) %1. bit, a(z) %2. bájt nyugtázó bitje.</source>
            <translation>
                <numerusform>%n bit is wrong; it is bit %1, the acknowledge of byte %2.</numerusform>
                <numerusform>%n bits are wrong; the first is bit %1, the acknowledge of byte %2.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n bit hibás; az első a(z) %1. bit, a(z) %2. bájt %3. bitje (balról).</source>
            <translation>
                <numerusform>%n bit is wrong; it is bit %1, bit %3 (from the left) of byte %2.</numerusform>
                <numerusform>%n bits are wrong; the first is bit %1, bit %3 (from the left) of byte %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>Nem értelmezhető: „%1” – ezért nem jár rá pont.</source>
            <translation>Not understood: “%1” – it scores nothing.</translation>
        </message>
        <message>
            <source>A cím %1, nem %2: %2 a címbájt az R/W bittel együtt (%1 · 2 + %3). A 7 bites cím a bájt felső hét bitje.</source>
            <translation>The address is %1, not %2: %2 is the address byte with its R/W bit (%1 · 2 + %3). The 7-bit address is the byte's upper seven bits.</translation>
        </message>
        <message>
            <source>A címbájt első 8 bitjébe a %1 cím balra léptetés nélkül került: a 7 címbit után jön az R/W bit, a címbájt %2.</source>
            <translation>The first 8 bits hold the address %1 without its shift to the left: the R/W bit follows the 7 address bits, the address byte is %2.</translation>
        </message>
        <message>
            <source>A(z) %1. bájt nyugtázása: %2.</source>
            <translation>The acknowledge bit of byte %1: %2.</translation>
        </message>
        <message>
            <source>Pontozás: 1 pont, ha helyes.</source>
            <translation>Scoring: 1 point if right.</translation>
        </message>
        <message>
            <source>Pontozás: %1 – részenként 1/%2 pont; segítséggel a fele.</source>
            <translation>Scoring: %1 – 1/%2 point each part; half of it with the hint.</translation>
        </message>
        <message>
            <source>%1 / %2 rész helyes: a pontnak ennyi része jár.</source>
            <translation>%1 of %2 parts right: that share of the point is earned.</translation>
        </message>
        <message>
            <source>cím</source>
            <translation>address</translation>
        </message>
        <message>
            <source>irány</source>
            <translation>direction</translation>
        </message>
        <message>
            <source>adatbájtok</source>
            <translation>data bytes</translation>
        </message>
        <message>
            <source>nyugtázások</source>
            <translation>acknowledge bits</translation>
        </message>
        <message>
            <source>ítélet</source>
            <translation>verdict</translation>
        </message>
        <message>
            <source>a Slave bájtjai</source>
            <translation>the Slave's bytes</translation>
        </message>
        <message>
            <source>a Master bájtjai</source>
            <translation>the Master's bytes</translation>
        </message>
        <message>
            <source>E12 értékek</source>
            <translation>E12 values</translation>
        </message>
        <message>
            <source>nyertes</source>
            <translation>winner</translation>
        </message>
        <message>
            <source>órajel</source>
            <translation>clock</translation>
        </message>
        <message>
            <source>paraméter</source>
            <translation>parameter</translation>
        </message>
        <message>
            <source>hely</source>
            <translation>place</translation>
        </message>
        <message>
            <source>a Slave nyugtázta a címet (W)</source>
            <translation>the Slave acknowledged the address (W)</translation>
        </message>
        <message>
            <source>senki sem nyugtázta a címet (W): sikertelen</source>
            <translation>nobody acknowledged the address (W): fails</translation>
        </message>
        <message>
            <source>a Slave nyugtázta a címet (R)</source>
            <translation>the Slave acknowledged the address (R)</translation>
        </message>
        <message>
            <source>senki sem nyugtázta a címet (R): sikertelen</source>
            <translation>nobody acknowledged the address (R): fails</translation>
        </message>
        <message numerus="yes">
            <source>a Slave %n bájtot fogadott</source>
            <translation>
                <numerusform>the Slave received %n byte</numerusform>
                <numerusform>the Slave received %n bytes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>a Master %n bájtot fogadott</source>
            <translation>
                <numerusform>the Master received %n byte</numerusform>
                <numerusform>the Master received %n bytes</numerusform>
            </translation>
        </message>
        <message>
            <source>a Slave NACK-kal leállította az írást: nincs adatvesztés, sikeres</source>
            <translation>the Slave stopped the write with NACK: no data lost, succeeds</translation>
        </message>
        <message>
            <source>a Master kevesebbet küldött, mint amennyit a Slave fogadna: nincs adatvesztés, sikeres</source>
            <translation>the Master sent fewer bytes than the Slave would take: no data lost, succeeds</translation>
        </message>
        <message>
            <source>a Master hamarabb zárta NACK-kal az olvasást, mint ahány bájtot a Slave küldene: adat veszett el, sikertelen</source>
            <translation>the Master ended the read with NACK before the Slave had sent all its bytes: data lost, fails</translation>
        </message>
        <message>
            <source>a Master többet olvasott, mint amennyit a Slave küld: a tétlen buszt olvasta, sikertelen</source>
            <translation>the Master read more than the Slave sends: it read the idle bus, fails</translation>
        </message>
        <message>
            <source>valós/cél bájtszám: %1/%2</source>
            <translation>bytes actual/target: %1/%2</translation>
        </message>
        <message>
            <source>A szimuláció: %1.</source>
            <translation>The simulation: %1.</translation>
        </message>
        <message>
            <source>A Master a %1 10 bites címet szólítja meg és %2: %3 bájtot küld, %4 bájtot kér.</source>
            <translation>The Master calls the 10-bit address %1 and %2: it sends %3 bytes and asks for %4.</translation>
        </message>
        <message>
            <source>Számolja ki a felfutási időt</source>
            <translation>Work out the rise time</translation>
        </message>
        <message>
            <source>%1, VDD = %2 V, Cb = %3 pF, Rp = %4.</source>
            <translation>%1, VDD = %2 V, Cb = %3 pF, Rp = %4.</translation>
        </message>
        <message>
            <source>Mennyi a vonal felfutási ideje, tr (30 %-tól 70 %-ig, 2 %-on belül)? Belefér a mód tr(max) értékébe?</source>
            <translation>What is the line's rise time tr (30 % to 70 %, within 2 %)? Does it stay within the mode's tr(max)?</translation>
        </message>
        <message>
            <source>tr = %1; %2</source>
            <translation>tr = %1; %2</translation>
        </message>
        <message>
            <source>belefér</source>
            <translation>holds</translation>
        </message>
        <message>
            <source>nem fér bele</source>
            <translation>does not hold</translation>
        </message>
        <message>
            <source>belefér-e</source>
            <translation>whether it holds</translation>
        </message>
        <message>
            <source>Az RC töltés 30 %-tól 70 %-ig 0,8473 időállandó: tr = 0,8473 · Rp · Cb (kΩ · pF = ns).</source>
            <translation>An RC charge takes 0.8473 time constants from 30 % to 70 %: tr = 0.8473 · Rp · Cb (kΩ · pF = ns).</translation>
        </message>
        <message>
            <source>tr = %1.</source>
            <translation>tr = %1.</translation>
        </message>
        <message>
            <source>Belefér a mód tr(max) = %1 értékébe.</source>
            <translation>It stays within the mode's tr(max) = %1.</translation>
        </message>
        <message>
            <source>Nem fér bele a mód tr(max) = %1 értékébe.</source>
            <translation>It does not stay within the mode's tr(max) = %1.</translation>
        </message>
        <message>
            <source>tr = %1: belefér (tr(max) = %2).</source>
            <translation>tr = %1: within (tr(max) = %2).</translation>
        </message>
        <message>
            <source>tr = %1: nem fér bele (tr(max) = %2).</source>
            <translation>tr = %1: too slow (tr(max) = %2).</translation>
        </message>
        <message>
            <source>Egyetlen időzítési paraméter sérül, egyetlen helyen. Melyik? Válassza ki, és írja be, hol sérül a diagramon (µs-ban, egy bitidőn belül).</source>
            <translation>One timing parameter is broken, in one place. Which? Choose it, and type where on the chart it breaks (in µs, within one bit period).</translation>
        </message>
        <message>
            <source>%1, %2; adat: %3; nyugtázások: %4</source>
            <translation>%1, %2; data: %3; acknowledge bits: %4</translation>
        </message>
        <message>
            <source>Jósolja meg az adatkommunikáció eredményét</source>
            <translation>Predict the transaction's verdict</translation>
        </message>
        <message>
            <source>Sikeres lesz az adatkommunikáció? Hány bájtot fogad a Slave, és hányat a Master?</source>
            <translation>Will the transaction succeed? How many bytes does the Slave receive, and how many the Master?</translation>
        </message>
        <message>
            <source>A szabály: az adatkommunikáció sikertelen, ha egy címet senki sem nyugtáz, vagy ha a Master kevesebb vagy több bájtot olvas, mint amennyit a Slave küldeni akar (adat vész el, vagy a tétlen buszt olvassa). Ha írás közben a Slave NACK-kal leállítja a Mastert, vagy a Master kevesebbet küld, mint amennyit a Slave fogadna, nincs adatvesztés: az adatkommunikáció sikeres. A fogadott bájtok közé a NACK-kal válaszolt bájt is beletartozik.</source>
            <translation>The rule: the transaction fails when nobody acknowledges an address, or when the Master reads fewer or more bytes than the Slave has to send (data is lost, or the idle bus is read). When the Slave stops a write with NACK, or the Master sends fewer bytes than the Slave would take, no data is lost: the transaction succeeds. The byte answered with NACK counts among the bytes received.</translation>
        </message>
        <message>
            <source>Az adatkommunikáció sikeres.</source>
            <translation>The transaction succeeds.</translation>
        </message>
        <message>
            <source>Az adatkommunikáció sikertelen.</source>
            <translation>The transaction fails.</translation>
        </message>
        <message>
            <source>M%1: 10 bites cím %2, adat %3.</source>
            <translation>M%1: 10-bit address %2, data %3.</translation>
        </message>
        <message>
            <source>M%1: cím %2, adat %3.</source>
            <translation>M%1: address %2, data %3.</translation>
        </message>
    </context>
    <context>
        <name>ExportScene</name>
        <message>
            <source>start feltétel</source>
            <translation>START</translation>
        </message>
        <message>
            <source>cím (W)</source>
            <translation>address (W)</translation>
        </message>
        <message>
            <source>adat (W)</source>
            <translation>data (W)</translation>
        </message>
        <message>
            <source>ismételt start</source>
            <translation>repeated START</translation>
        </message>
        <message>
            <source>cím (R)</source>
            <translation>address (R)</translation>
        </message>
        <message>
            <source>adat (R)</source>
            <translation>data (R)</translation>
        </message>
        <message>
            <source>stop feltétel</source>
            <translation>STOP</translation>
        </message>
        <message>
            <source>hiba</source>
            <translation>error</translation>
        </message>
        <message>
            <source>Nem hozható létre ideiglenes fájl: %1</source>
            <translation>Cannot create a temporary file: %1</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <source>Logikai analizátor felvételei (*.vcd *.sr *.csv *.bin);;Minden fájl (*)</source>
            <translation>Logic analyser recordings (*.vcd *.sr *.csv *.bin);;All files (*)</translation>
        </message>
    </context>
    <context>
        <name>FrameStrip</name>
        <message>
            <source>Start
(SDA 1→0)</source>
            <translation>Start
(SDA 1→0)</translation>
        </message>
        <message>
            <source>Ismételt
start</source>
            <translation>Repeated
start</translation>
        </message>
        <message>
            <source>Stop
(SDA 0→1)</source>
            <translation>Stop
(SDA 0→1)</translation>
        </message>
        <message>
            <source>Slave cím
A6…A0</source>
            <translation>Slave address
A6…A0</translation>
        </message>
        <message>
            <source>Fix
1111 0</source>
            <translation>Fixed
1111 0</translation>
        </message>
        <message>
            <source>Cím
A9…A8</source>
            <translation>Address
A9…A8</translation>
        </message>
        <message>
            <source>Slave cím
A7…A0</source>
            <translation>Slave address
A7…A0</translation>
        </message>
        <message>
            <source>R/W
1 (R)</source>
            <translation>R/W
1 (R)</translation>
        </message>
        <message>
            <source>R/W
0 (W)</source>
            <translation>R/W
0 (W)</translation>
        </message>
        <message>
            <source>ACK
0</source>
            <translation>ACK
0</translation>
        </message>
        <message>
            <source>NACK
1</source>
            <translation>NACK
1</translation>
        </message>
        <message>
            <source>(N)ACK</source>
            <translation>(N)ACK</translation>
        </message>
        <message>
            <source>Adat
D7…D0</source>
            <translation>Data
D7…D0</translation>
        </message>
    </context>
    <context>
        <name>KeyWorking</name>
        <message>
            <source>VOL = %1 V (%2), IOL = %3 mA, tr(max) = %4.</source>
            <translation>VOL = %1 V (%2), IOL = %3 mA, tr(max) = %4.</translation>
        </message>
        <message>
            <source>0,2 · VDD, mert VDD ≤ 2 V</source>
            <translation>0.2 · VDD, since VDD ≤ 2 V</translation>
        </message>
        <message>
            <source>mert VDD &gt; 2 V</source>
            <translation>since VDD &gt; 2 V</translation>
        </message>
        <message>
            <source>Rp(min) = (VDD − VOL) / IOL = (%1 V − %2 V) / %3 mA = %4.</source>
            <translation>Rp(min) = (VDD − VOL) / IOL = (%1 V − %2 V) / %3 mA = %4.</translation>
        </message>
        <message>
            <source>Rp(max) = tr(max) / (%1 · Cb) = %2 / (%1 · %3 pF) = %4.</source>
            <translation>Rp(max) = tr(max) / (%1 · Cb) = %2 / (%1 · %3 pF) = %4.</translation>
        </message>
        <message>
            <source>%1 → CRC %2</source>
            <translation>%1 → CRC %2</translation>
        </message>
        <message>
            <source>A CRC bájtonként: %1.</source>
            <translation>The CRC byte by byte: %1.</translation>
        </message>
        <message>
            <source>%1 %2 és %3 között: %4 mérve, legalább %5 kell; a diagramon jelölve.</source>
            <translation>%1 between %2 and %3: %4 measured, at least %5 needed; marked on the chart.</translation>
        </message>
        <message>
            <source>busz</source>
            <translation>bus</translation>
        </message>
        <message>
            <source>↑ a(z) %1. órajel: M%2 1-et küld, a buszon 0 van.</source>
            <translation>↑ clock %1: M%2 sends 1, the bus carries 0.</translation>
        </message>
        <message>
            <source>tr = %1 · Rp · Cb = %1 · %2 · %3 pF = %4; tr(max) = %5.</source>
            <translation>tr = %1 · Rp · Cb = %1 · %2 · %3 pF = %4; tr(max) = %5.</translation>
        </message>
        <message>
            <source>%1. bájt: %2 = %3 %4, nyugtázó bit %5</source>
            <translation>byte %1: %2 = %3 %4, acknowledge bit %5</translation>
        </message>
    </context>
    <context>
        <name>Language</name>
        <message>
            <source>i2csim:language</source>
            <translation>en</translation>
        </message>
    </context>
    <context>
        <name>Messages</name>
        <message>
            <source>Az adott fájl nem található!</source>
            <translation>The file cannot be found!</translation>
        </message>
    </context>
    <context>
        <name>PacketLabelWords</name>
        <message>
            <source>Master adó (cím 7 bit)</source>
            <translation>Master TX (7-bit)</translation>
        </message>
        <message>
            <source>Master vevő (cím 7 bit)</source>
            <translation>Master RX (7-bit)</translation>
        </message>
        <message>
            <source>Master adó/vevő (cím 7 bit)</source>
            <translation>Master TX/RX (7-bit)</translation>
        </message>
        <message>
            <source>Master adó (cím 10 bit)</source>
            <translation>Master TX (10-bit)</translation>
        </message>
        <message>
            <source>Master vevő (cím 10 bit)</source>
            <translation>Master RX (10-bit)</translation>
        </message>
        <message>
            <source>Master adó/vevő (cím 10 bit)</source>
            <translation>Master TX/RX (10-bit)</translation>
        </message>
        <message>
            <source>cím: %1, adat: %2</source>
            <translation>address: %1, data: %2</translation>
        </message>
        <message>
            <source>Egyszerűsített keret: %1</source>
            <translation>Simplified frame: %1</translation>
        </message>
        <message>
            <source>cím: %1</source>
            <translation>address: %1</translation>
        </message>
        <message>
            <source>, küldött: %1</source>
            <translation>, sent: %1</translation>
        </message>
        <message>
            <source>, fogadott: %1</source>
            <translation>, received: %1</translation>
        </message>
        <message>
            <source>Adatcsomag szimuláció: %1</source>
            <translation>Packet simulation: %1</translation>
        </message>
    </context>
    <context>
        <name>PageTree</name>
        <message>
            <source>Egyszerűsített nézet</source>
            <translation>Simplified view</translation>
        </message>
        <message>
            <source>Összetett nézet</source>
            <translation>Composite view</translation>
        </message>
        <message>
            <source>Adatcsomag beállításai</source>
            <translation>Packet settings</translation>
        </message>
        <message>
            <source>Összeállított adatcsomag</source>
            <translation>Assembled packet</translation>
        </message>
        <message>
            <source>Színmagyarázat</source>
            <translation>Colour legend</translation>
        </message>
        <message>
            <source>Szimulációs folyamat elindítása</source>
            <translation>Start the simulation</translation>
        </message>
        <message>
            <source>     Szimuláció            </source>
            <translation>     Simulate            </translation>
        </message>
        <message>
            <source>Szimuláció leírása</source>
            <translation>About the simulation</translation>
        </message>
        <message>
            <source>Master beállításai</source>
            <translation>Master settings</translation>
        </message>
        <message>
            <source>Slave beállításai</source>
            <translation>Slave settings</translation>
        </message>
        <message>
            <source>Szimuláció</source>
            <translation>Simulation</translation>
        </message>
        <message>
            <source>1. lap</source>
            <translation>Page 1</translation>
        </message>
        <message>
            <source>2. lap</source>
            <translation>Page 2</translation>
        </message>
        <message>
            <source>Master/Slave viszony</source>
            <translation>Master/Slave relation</translation>
        </message>
        <message>
            <source>Adatkommunikáció összefoglalása</source>
            <translation>Communication summary</translation>
        </message>
        <message>
            <source>Adatkommunikáció eredménye</source>
            <translation>Communication result</translation>
        </message>
        <message>
            <source>Beállítások</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Jelalak és ellenőrzés</source>
            <translation>Waveform and check</translation>
        </message>
        <message>
            <source>Esemény és beállítások</source>
            <translation>Event and settings</translation>
        </message>
        <message>
            <source>Jelalak és bittáblázat</source>
            <translation>Waveform and bit table</translation>
        </message>
        <message>
            <source>Jelalak és átvitelek</source>
            <translation>Waveform and transfers</translation>
        </message>
        <message>
            <source>Elemek</source>
            <translation>Elements</translation>
        </message>
        <message>
            <source>Időzítés</source>
            <translation>Timing</translation>
        </message>
        <message>
            <source>Topológiai leírás</source>
            <translation>Topology</translation>
        </message>
        <message>
            <source>Adatcsomag szimuláció</source>
            <translation>Packet simulation</translation>
        </message>
        <message>
            <source>Adásvétel szimuláció</source>
            <translation>Transaction simulation</translation>
        </message>
        <message>
            <source>Busz események</source>
            <translation>Bus events</translation>
        </message>
        <message>
            <source>Mérés</source>
            <translation>Measurement</translation>
        </message>
        <message>
            <source>I2C topológiai leírás</source>
            <translation>I2C topology description</translation>
        </message>
        <message>
            <source>I2C szimuláció leírás</source>
            <translation>I2C simulation description</translation>
        </message>
        <message>
            <source>Gyakorlás</source>
            <translation>Practice</translation>
        </message>
        <message>
            <source>Részegységek</source>
            <translation>Parts</translation>
        </message>
    </context>
    <context>
        <name>PartTaskWords</name>
        <message>
            <source>nincs</source>
            <translation>none</translation>
        </message>
        <message>
            <source>Írja le az SDA bitjeit bájtonként: a 8 bitet a legnagyobb helyiértékkel kezdve, majd a nyugtázó bitet (0 = ACK, 1 = NACK). A START, az ismételt START és a STOP nem bit.</source>
            <translation>Write the bits of SDA byte by byte: the 8 bits, most significant first, then the acknowledge bit (0 = ACK, 1 = NACK). START, repeated START and STOP are no bits.</translation>
        </message>
        <message numerus="yes">
            <source>Egy regiszteres eszköz a %1 címen. A Master a regisztermutatót %2 értékre állítja, majd ismételt START után %n bájtot olvas (a regiszterek tartalma: %3); az utolsót NACK-kal zárja.</source>
            <translation>
                <numerusform>A register device at address %1. The Master sets the register pointer to %2, then after a repeated START reads one byte (the register holds %3), ending it with NACK.</numerusform>
                <numerusform>A register device at address %1. The Master sets the register pointer to %2, then after a repeated START reads %n bytes (the registers hold %3), ending the last with NACK.</numerusform>
            </translation>
        </message>
        <message>
            <source>A diagram egy regiszteres eszköz olvasását mutatja: a regisztermutató írása, ismételt START, majd az olvasott bájtok.</source>
            <translation>The chart shows a register device being read: the register pointer written, a repeated START, then the bytes read.</translation>
        </message>
        <message>
            <source>Adja meg a regisztermutatót és az olvasott bájtokat (hexában).</source>
            <translation>Give the register pointer and the bytes read (in hex).</translation>
        </message>
        <message numerus="yes">
            <source>Egy %1 EEPROM a %2 címen: %3 bájt, %4 bájtos lapok, %n bájtos szócím.</source>
            <translation>
                <numerusform>A %1 EEPROM at address %2: %3 bytes, pages of %4 bytes, a one-byte word address.</numerusform>
                <numerusform>A %1 EEPROM at address %2: %3 bytes, pages of %4 bytes, a %n-byte word address.</numerusform>
            </translation>
        </message>
        <message>
            <source>Írja le a bájt írás keretét, amely a %1 címre %2 értéket ír: a buszon küldött bájtokat sorban, a címbájttal kezdve (hexában).</source>
            <translation>Write the byte write frame that writes %2 to address %1: the bytes sent on the bus in order, from the address byte on (in hex).</translation>
        </message>
        <message>
            <source>Írja le a lapírás keretét, amely a %1 címtől kezdve a(z) %2 bájtokat írja (a címbájttal kezdve, hexában), és hogy az egyes bájtok melyik címre kerülnek.</source>
            <translation>Write the page write frame that writes the bytes %2 from address %1 on (from the address byte on, in hex), and the address each byte lands at.</translation>
        </message>
        <message numerus="yes">
            <source>Írja le a véletlen olvasás keretét, amely a %1 címről %n bájtot olvas: a Master által küldött bájtokat sorban (a címbájtokat is, az ismételt START utáni R címbájttal együtt), hexában.</source>
            <translation>
                <numerusform>Write the random read frame that reads one byte from address %1: the bytes the Master sends, in order (the address bytes too, with the R address byte after the repeated START), in hex.</numerusform>
                <numerusform>Write the random read frame that reads %n bytes from address %1: the bytes the Master sends, in order (the address bytes too, with the R address byte after the repeated START), in hex.</numerusform>
            </translation>
        </message>
        <message>
            <source>A felvétel ezeket az írásokat mutatja, közöttük az írási ciklusnál tovább várva:</source>
            <translation>The recording shows these writes, waiting longer than the write cycle between them:</translation>
        </message>
        <message>
            <source>    %1. átvitel: %2</source>
            <translation>    transfer %1: %2</translation>
        </message>
        <message numerus="yes">
            <source>Mit ad vissza ezután egy %n bájtos véletlen olvasás a %1 címről? (A soha nem írt bájt FFh.)</source>
            <translation>
                <numerusform>What does a random read of one byte from address %1 return then? (A byte never written is FFh.)</numerusform>
                <numerusform>What does a random read of %n bytes from address %1 return then? (A byte never written is FFh.)</numerusform>
            </translation>
        </message>
        <message>
            <source>Egy %1 valós idejű óra a %2 címen; a Master az időt olvassa ki:</source>
            <translation>A %1 real-time clock at address %2; the Master reads the time:</translation>
        </message>
        <message>
            <source>    A keret: %1</source>
            <translation>    the frame: %1</translation>
        </message>
        <message>
            <source>Mit mutat az óra? Adja meg a dátumot és az időt (ÉÉÉÉ-HH-NN ÓÓ:PP:MM, 24 órás alakban).</source>
            <translation>What does the clock show? Give the date and the time (YYYY-MM-DD HH:MM:SS, in 24-hour form).</translation>
        </message>
        <message>
            <source>Egy %1 hőmérő a %2 címen: a Master a mutatót %3 értékre állítja, majd ismételt START után a hőmérséklet két bájtját olvassa.</source>
            <translation>A %1 temperature sensor at address %2: the Master sets the pointer to %3, then after a repeated START reads the temperature's two bytes.</translation>
        </message>
        <message>
            <source>Olvassa le a bájtokat a diagramról.</source>
            <translation>Read the bytes off the chart.</translation>
        </message>
        <message>
            <source>Mennyi a hőmérséklet (°C-ban, a rész saját felbontásával)?</source>
            <translation>What is the temperature (in °C, to the part's own resolution)?</translation>
        </message>
        <message>
            <source>%1: a címbájt, W</source>
            <comment>register read</comment>
            <translation>%1: the address byte, W</translation>
        </message>
        <message>
            <source>%1: a regisztermutató</source>
            <translation>%1: the register pointer</translation>
        </message>
        <message>
            <source>Sr, %1: a címbájt, R</source>
            <translation>Sr, %1: the address byte, R</translation>
        </message>
        <message>
            <source>%1: a regiszterek tartalma %2-tól; az utolsó bájt után NACK.</source>
            <translation>%1: the registers from %2 on; NACK after the last byte.</translation>
        </message>
        <message>
            <source>Minden írás a szócímtől kezdve tölti a lapot, a lap végén a lap elejére fordulva; a későbbi írás felülírja a korábbit.</source>
            <translation>Each write fills the page from its word address on, wrapping from the end of the page to its start; a later write overwrites an earlier one.</translation>
        </message>
        <message>
            <source>A %1 címtől olvasva: %2.</source>
            <translation>Read from address %1: %2.</translation>
        </message>
        <message>
            <source>%1: a címbájt (W) és a szócím</source>
            <translation>%1: the address byte (W) and the word address</translation>
        </message>
        <message>
            <source>Sr, %1: a címbájt (R); a rész a szócímtől küldi a bájtokat, a Master az utolsót NACK-kal zárja.</source>
            <translation>Sr, %1: the address byte (R); the part sends the bytes from the word address on, the Master ends the last with NACK.</translation>
        </message>
        <message>
            <source>%1: az adatbájtok, STOP; utána az írási ciklus.</source>
            <translation>%1: the data bytes, STOP; then the write cycle.</translation>
        </message>
        <message>
            <source>A lap %1–%2: a lap végén a cím a lap elejére fordul; a bájtok helye: %3.</source>
            <translation>The page %1–%2: at the end of the page the address wraps to its start; the bytes land at %3.</translation>
        </message>
        <message>
            <source>BCD mezők: másodperc %1, perc %2, óra %3, a hét napja %4, nap %5, hónap %6, év %7.</source>
            <translation>BCD fields: seconds %1, minutes %2, hours %3, weekday %4, date %5, month %6, year %7.</translation>
        </message>
        <message>
            <source>%1 = %2: a %3–%4. bit előjeles értéke × %5 %6.</source>
            <translation>%1 = %2: the signed value of bits %3–%4 × %5 %6.</translation>
        </message>
        <message>
            <source>Olvasson regisztert</source>
            <translation>Read a register</translation>
        </message>
        <message>
            <source>Írjon és olvasson EEPROM-ot</source>
            <translation>Write and read an EEPROM</translation>
        </message>
        <message>
            <source>Olvassa le a hőmérőt vagy az órát</source>
            <translation>Read the sensor or the clock</translation>
        </message>
        <message>
            <source>Az írás egyetlen adatbájtja a regisztermutató; az olvasás minden bájtja után a mutató eggyel nő.</source>
            <translation>The write's one data byte is the register pointer; after each byte read the pointer steps by one.</translation>
        </message>
        <message>
            <source>A címbájt a rész címe (a 24C04–24C16-nál a szócím felső bitjeivel) és az R/W; utána a szócím, a nagyobb részeknél két bájton. Lapírásnál a cím a lapon belül fordul körbe.</source>
            <translation>The address byte is the part's address (on a 24C04–24C16 with the word address's upper bits) and R/W; then the word address, in two bytes on the larger parts. In a page write the address wraps within the page.</translation>
        </message>
        <message>
            <source>A hőmérséklet a két bájt balra igazított, kettes komplemens értéke: LM75: 9 bit × 0,5 °C, LM75B: 11 bit × 0,125 °C, TMP102: 12 bit × 0,0625 °C.</source>
            <translation>The temperature is the two bytes' left-justified two's complement value: LM75: 9 bits × 0.5 °C, LM75B: 11 bits × 0.125 °C, TMP102: 12 bits × 0.0625 °C.</translation>
        </message>
        <message>
            <source>Az óra regiszterei BCD kódúak: másodperc, perc, óra (12 órás alakban a 6. bit 1, az 5. bit a délután), a hét napja, nap, hónap, év (20ÉÉ; a DS3231 hónapjának 7. bitje a következő század).</source>
            <translation>The clock's registers are BCD: seconds, minutes, hours (in 12-hour form bit 6 is 1 and bit 5 is PM), weekday, date, month, year (20YY; bit 7 of a DS3231's month is the next century).</translation>
        </message>
        <message>
            <source>Mutató: %1; bájtok: %2</source>
            <translation>Pointer: %1; bytes: %2</translation>
        </message>
        <message>
            <source>Visszaolvasva: %1</source>
            <translation>Read back: %1</translation>
        </message>
        <message>
            <source>Keret: %1; a bájtok helye: %2</source>
            <translation>Frame: %1; the bytes land at: %2</translation>
        </message>
        <message>
            <source>Keret: %1</source>
            <translation>Frame: %1</translation>
        </message>
        <message>
            <source>Bájtok: %1</source>
            <translation>Bytes: %1</translation>
        </message>
        <message>
            <source>Bájtok: %1; helyük: %2</source>
            <translation>Bytes: %1; they land at: %2</translation>
        </message>
        <message>
            <source>A regisztermutató: %1.</source>
            <translation>The register pointer: %1.</translation>
        </message>
        <message>
            <source>A keret bájtjai: %1.</source>
            <translation>The frame's bytes: %1.</translation>
        </message>
        <message>
            <source>A bájtok helye: %1.</source>
            <translation>The bytes land at: %1.</translation>
        </message>
        <message>
            <source>A lap %1–%2 (%3 bájt): a cím a lap végén a lap elejére fordul, a bájtok ott folytatódnak.</source>
            <translation>The page %1–%2 (%3 bytes): at the end of the page the address wraps to its start, and the bytes go on there.</translation>
        </message>
        <message>
            <source>Az érték: %1 %2.</source>
            <translation>The value: %1 %2.</translation>
        </message>
        <message>
            <source>Az idő: %1.</source>
            <translation>The time: %1.</translation>
        </message>
        <message>
            <source>A megadott keretet az eszköz így érti: %1.</source>
            <translation>The device reads the frame given as: %1.</translation>
        </message>
        <message>
            <source>regisztermutató</source>
            <translation>register pointer</translation>
        </message>
        <message>
            <source>keret</source>
            <translation>frame</translation>
        </message>
        <message>
            <source>a bájtok helye</source>
            <translation>where the bytes land</translation>
        </message>
        <message>
            <source>érték</source>
            <translation>value</translation>
        </message>
        <message>
            <source>idő</source>
            <translation>time</translation>
        </message>
    </context>
    <context>
        <name>PullUpWords</name>
        <message>
            <source>Az ultragyors (UFm) busz push-pull meghajtású: a vonalakat a meghajtó mindkét irányba aktívan húzza, felhúzó ellenállást nem kell méretezni.</source>
            <translation>The ultra-fast (UFm) bus is push-pull: the driver pulls the lines actively both ways, so there is no pull-up resistor to size.</translation>
        </message>
        <message>
            <source>A tápfeszültség 0 V: a buszon nincs jel, az ellenállás nem méretezhető.</source>
            <translation>The supply is 0 V: there is no signal on the bus, the resistor cannot be sized.</translation>
        </message>
        <message>
            <source>IOL = 0 mA: a meghajtó nem nyel áramot, így a vonalat nem tudja alacsony szintre húzni; a busz nem működik.</source>
            <translation>IOL = 0 mA: the driver sinks no current, so it cannot pull the line low; the bus does not work.</translation>
        </message>
        <message>
            <source>Rp = 0 Ω: a vonal közvetlenül a tápra kapcsolódik, a meghajtó nem tudja alacsony szintre húzni; a busz nem működik.</source>
            <translation>Rp = 0 Ω: the line is tied straight to the supply, the driver cannot pull it low; the bus does not work.</translation>
        </message>
        <message>
            <source>Nincs megfelelő ellenállás: Rp(min) = %1 nagyobb, mint Rp(max) = %2. Csökkenteni kell a busz kapacitását, vagy nagyobb nyelőáramú meghajtó (gyorsabb mód) kell.</source>
            <translation>No resistor fits: Rp(min) = %1 is more than Rp(max) = %2. Lower the bus capacitance, or use a driver with a larger sink current (a faster mode).</translation>
        </message>
        <message>
            <source>A választott %1 kisebb, mint Rp(min) = %2: a meghajtó nem tudja a vonalat VOL = %3 V alá húzni.</source>
            <translation>The chosen %1 is less than Rp(min) = %2: the driver cannot pull the line below VOL = %3 V.</translation>
        </message>
        <message>
            <source>A választott %1 nagyobb, mint Rp(max) = %2: a felfutási idő (%3 ns) hosszabb a megengedett %4 ns-nál.</source>
            <translation>The chosen %1 is more than Rp(max) = %2: the rise time (%3 ns) is longer than the allowed %4 ns.</translation>
        </message>
        <message>
            <source>A választott %1 megfelelő: Rp(min) és Rp(max) közé esik.</source>
            <translation>The chosen %1 is right: it lies between Rp(min) and Rp(max).</translation>
        </message>
        <message>
            <source>Egy ±5 %-os példány (%1 … %2) már kilóghat a tartományból: a legkisebb a VOL szintet sem biztosítja.</source>
            <translation>A ±5 % part (%1 … %2) may fall outside the range: the smallest does not even ensure VOL.</translation>
        </message>
        <message>
            <source>Egy ±5 %-os példány (%1 … %2) már kilóghat a tartományból: a legnagyobbal a felfutás %3 ns, több a megengedett %4 ns-nál.</source>
            <translation>A ±5 % part (%1 … %2) may fall outside the range: with the largest the rise takes %3 ns, more than the allowed %4 ns.</translation>
        </message>
        <message>
            <source>Egy ±5 %-os példány (%1 … %2) is a tartományban marad.</source>
            <translation>A ±5 % part (%1 … %2) stays in the range too.</translation>
        </message>
        <message>
            <source>Egy ±5 %-os példány (%1 … %2) is a tartományban marad: a felfutás legfeljebb %3 ns a megengedett %4 ns-ból.</source>
            <translation>A ±5 % part (%1 … %2) stays in the range too: the rise takes at most %3 ns of the allowed %4 ns.</translation>
        </message>
        <message>
            <source>Megfelelő ellenállás választható Rp(min) és Rp(max) között.</source>
            <translation>A suitable resistor can be chosen between Rp(min) and Rp(max).</translation>
        </message>
        <message>
            <source>Nincs olyan E12 érték, amely ±5 %-os tűréssel is Rp(min) és Rp(max) közé esne: szűkebb tűrésű alkatrész vagy más kapacitás, nyelőáram kell.</source>
            <translation>No E12 value lies between Rp(min) and Rp(max) even 5 % off: a part of closer tolerance, or another capacitance or sink current, is needed.</translation>
        </message>
        <message>
            <source>Cb = 0 pF: kapacitás nélkül a felfutás azonnali, ezért Rp(max) nem korlátos; a valós buszon a vezetékek és a bemenetek mindig adnak kapacitást.</source>
            <translation>Cb = 0 pF: without capacitance the rise is instant, so Rp(max) is unbounded; on a real bus the wires and inputs always add capacitance.</translation>
        </message>
        <message>
            <source>A busz kapacitása (%1 pF) meghaladja a mód megengedett értékét (%2 pF).</source>
            <translation>The bus capacitance (%1 pF) exceeds the mode's limit (%2 pF).</translation>
        </message>
        <message>
            <source>Nagysebességű módban a Master az SCLH vonalon áramgenerátoros felhúzást kapcsol be a felfutás gyorsítására; az ellenállás egymagában ritkán elég.</source>
            <translation>In high-speed mode the Master switches on a current-source pull-up on SCLH to speed up the rise; the resistor alone is seldom enough.</translation>
        </message>
        <message>
            <source>Push-pull buszon (UFm) nincs felhúzó ellenállás.</source>
            <translation>A push-pull bus (UFm) has no pull-up resistor.</translation>
        </message>
        <message>
            <source>A meghajtó nem nyel áramot (IOL = 0 mA), így egyetlen ellenállással sem működik a busz.</source>
            <translation>The driver sinks no current (IOL = 0 mA), so no resistor makes the bus work.</translation>
        </message>
        <message>
            <source>Nincs megfelelő ellenállás, mert Rp(min) = %1 nagyobb, mint Rp(max) = %2.</source>
            <translation>No resistor fits, as Rp(min) = %1 is more than Rp(max) = %2.</translation>
        </message>
        <message>
            <source>Nincs olyan E12 érték, amely ±5 %-os tűréssel is Rp(min) = %1 és Rp(max) = %2 közé esne.</source>
            <translation>No E12 value lies between Rp(min) = %1 and Rp(max) = %2 even 5 % off.</translation>
        </message>
        <message>
            <source>A vonal nem éri el a VIL szintet: a meghajtó a felhúzó ellenállás ellenében csak %1 V-ig tudja lehúzni (VIL = %2 V), a vevők sosem olvasnak alacsony szintet.</source>
            <translation>The line never reaches VIL: against the pull-up resistor the driver can pull it down only to %1 V (VIL = %2 V), so the receivers never read a low.</translation>
        </message>
        <message>
            <source>A meghajtó a felhúzó ellenállás ellenében csak %1 V-ig tudja lehúzni a vonalat: ez még VIL = %2 V alatt van, de a zajtartalék kisebb a megengedettnél.</source>
            <translation>Against the pull-up resistor the driver can pull the line down only to %1 V: still below VIL = %2 V, but with less noise margin than allowed.</translation>
        </message>
        <message>
            <source>A választott %1 kisebb, mint Rp(min) = %2: a felfutás (%3 ns) gyorsabb a megengedett legrövidebb %4 ns-nál.</source>
            <translation>The chosen %1 is less than Rp(min) = %2: the rise (%3 ns) is faster than the shortest allowed, %4 ns.</translation>
        </message>
        <message>
            <source>2 V-os vagy kisebb tápfeszültségen a kimenet jellemzője VOL = 0,2 · VDD = %1 V %2 mA nyelőáramnál: ezzel számol Rp(min).</source>
            <translation>At a supply of 2 V or less an output is rated VOL = 0.2 · VDD = %1 V at a sink current of %2 mA: Rp(min) is computed with that.</translation>
        </message>
        <message>
            <source>Normál módban a szabvány 2 V-os vagy kisebb tápfeszültségre nem ad kimeneti szintet; a számítás a gyors mód értékével (VOL = 0,2 · VDD = %1 V %2 mA-nél) készül.</source>
            <translation>For standard mode the standard gives no output level at a supply of 2 V or less; the sizing uses fast mode's rating (VOL = 0.2 · VDD = %1 V at %2 mA).</translation>
        </message>
        <message>
            <source>Rp(min) itt a felfutás legrövidebb megengedett idejéből adódik: %1 alatt a vonal %2 ns-nál gyorsabban futna fel.</source>
            <translation>Here Rp(min) follows from the shortest rise allowed: below %1 the line would rise faster than %2 ns.</translation>
        </message>
        <message>
            <source>Gyors módban 200 pF fölött (itt %1 pF) a felhúzás a szabvány szerint áramgenerátor (legfeljebb 3 mA) vagy kapcsolt ellenállás, nem egyetlen ellenállás; az ellenállás mérete itt csak tájékoztató.</source>
            <translation>In fast mode above 200 pF (here %1 pF) the standard's pull-up is a current source (3 mA at most) or a switched resistor, not a resistor alone; the resistor sized here is only a guide.</translation>
        </message>
        <message>
            <source>A %1 mA-es kimenet ekkora terheléssel is működhet, de 400 kHz-en 400 pF-ot nem hajt meg: ehhez a szabvány 6 mA-t ír elő VOL = 0,6 V-nál.</source>
            <translation>A %1 mA output can still work with this load, but it cannot drive 400 pF at 400 kHz: for that the standard requires 6 mA at VOL = 0.6 V.</translation>
        </message>
        <message>
            <source>A kimenet lefutását a meredekség-szabályozás a megengedett legrövidebb %1 ns-ra lassítja.</source>
            <translation>The output's slope control slows its fall to the shortest allowed, %1 ns.</translation>
        </message>
        <message>
            <source>Gyenge meghajtó: minden feszültségen csak IOL = %1 mA-t nyel, és ebből a felhúzó ellenállás árama visszafolyik, ezért a lefutás %2 ns. A szabványos kimenet VOL fölött jóval többet nyel.</source>
            <translation>Weak driver: it sinks only IOL = %1 mA at any voltage, and the pull-up resistor's current flows back against it, so the fall takes %2 ns. A compliant output sinks far more above VOL.</translation>
        </message>
        <message>
            <source>A meghajtó IOL = %1 mA-e kisebb a mód %2 mA-es értékénél, ezért lassabban húz le: a lefutás %3 ns.</source>
            <translation>The driver's IOL = %1 mA is less than the mode's %2 mA, so it pulls down more slowly: the fall takes %3 ns.</translation>
        </message>
        <message>
            <source>A rajzon minden élt az ellenállás tölt, ezért Rp(max) a trCL határából adódik; az SDAH éleinek és az SCLH ismételt START, illetve nyugtázó bit utáni felfutásának (trCL1) kétszer ennyi idő is megengedett.</source>
            <translation>In the drawing the resistor charges every edge, so Rp(max) follows from trCL's limit; SDAH's edges and SCLH's rise after a repeated START or an acknowledge bit (trCL1) may take twice as long.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Egy Slave a kiválasztott bájt nyugtázása után tovább tartja alacsonyan az SCL-t, mert még nem kész a következőre. A Master elengedi az SCL-t, de vár, amíg a vonal magas lesz.</source>
            <translation>After acknowledging the chosen byte, a Slave keeps SCL low, because it is not ready for the next one. The Master releases SCL but waits until the line is high.</translation>
        </message>
        <message>
            <source>Két Master egyszerre kezd, saját címmel, adatokkal és sebességgel. Az SCL közös (órajel-szinkronizáció), az SDA-n bitenként dől el, ki nyer: aki 1-et küld és 0-t olvas, kiesik.</source>
            <translation>Two Masters start at once, each with its own address, data and rate. SCL is shared (clock synchronisation); on SDA each bit decides who wins: whoever sends 1 and reads 0 drops out.</translation>
        </message>
        <message>
            <source>A 0-s cím írással minden eszközt megszólít. A második bájt mondja meg, mit tegyenek: 06h alaphelyzet és cím betöltése, 04h csak a cím betöltése.</source>
            <translation>Address 0 with write calls every device. The second byte says what to do: 06h reset and load the address, 04h only load the address.</translation>
        </message>
        <message>
            <source>A 0000 0001 bájt lassú, szoftveres figyelésű eszközöknek jelzi az átvitel kezdetét. Senki sem nyugtázza, ismételt START és a rendes átvitel követi.</source>
            <translation>The byte 0000 0001 tells slow, software-polled devices that a transfer begins. Nobody acknowledges it; a repeated START and the normal transfer follow.</translation>
        </message>
        <message>
            <source>Gyors módban a 0000 1XXX mesterkód jelzi a Hs-módba lépést; nem nyugtázza senki. Az ismételt START-tól az átvitel Hs-sebességgel folyik.</source>
            <translation>In fast mode the master code 0000 1XXX announces Hs mode; nobody acknowledges it. From the repeated START on, the transfer runs at the Hs rate.</translation>
        </message>
        <message>
            <source>Egy Slave egy félbeszakadt átvitelből még alacsonyan tartja az SDA-t. A Master legfeljebb kilenc SCL-impulzussal kilépteti, majd START és STOP következik.</source>
            <translation>A Slave still holds SDA low from an interrupted transfer. The Master clocks it out with at most nine SCL pulses, then START and STOP follow.</translation>
        </message>
        <message>
            <source>SMBus írás, amelynek utolsó bájtja a csomaghiba-kód: CRC-8 a címbájton és minden adatbájton. A vevő ugyanígy számol, és összeveti.</source>
            <translation>An SMBus write whose last byte is the packet error code: CRC-8 over the address byte and every data byte. The receiver computes the same and compares.</translation>
        </message>
        <message>
            <source>Egy 24C02 EEPROM a Slave: a Master lapírással ír neki, a STOP után az írási ciklusban a részegység a címét sem nyugtázza, a Master addig kérdezi, majd véletlen olvasással visszaolvassa a bájtokat.</source>
            <translation>A 24C02 EEPROM is the Slave: the Master writes to it with a page write; after the STOP, during its write cycle, the part does not even acknowledge its address, the Master keeps asking, then reads the bytes back with a random read.</translation>
        </message>
    </context>
    <context>
        <name>QuizWords</name>
        <message>
            <source>%1. bájt</source>
            <translation>byte %1</translation>
        </message>
        <message>
            <source>sikeres</source>
            <translation>succeeds</translation>
        </message>
        <message>
            <source>sikertelen</source>
            <translation>fails</translation>
        </message>
        <message>
            <source>senki (ugyanazt küldik)</source>
            <translation>nobody (they send the same)</translation>
        </message>
        <message>
            <source>nincs megfelelő</source>
            <translation>none fits</translation>
        </message>
        <message>
            <source>belefér</source>
            <translation>holds</translation>
        </message>
        <message>
            <source>nem fér bele</source>
            <translation>does not hold</translation>
        </message>
        <message>
            <source>A feladat diagramja</source>
            <translation>The task's chart</translation>
        </message>
        <message>
            <source>I2C gyakorlás</source>
            <translation>I2C practice</translation>
        </message>
        <message>
            <source>%1, mag %2–%3</source>
            <translation>%1, seeds %2–%3</translation>
        </message>
        <message>
            <source>%1 … %2 (mindegyik E12 érték)</source>
            <translation>%1 … %2 (every E12 value)</translation>
        </message>
        <message>
            <source>%1. bájt (8 bit és a nyugtázó bit)</source>
            <translation>byte %1 (8 bits and the acknowledge bit)</translation>
        </message>
        <message>
            <source>%1. nyugtázó bit</source>
            <translation>acknowledge bit %1</translation>
        </message>
    </context>
    <context>
        <name>ReadErrorWords</name>
        <message>
            <source>(szabványos bemenet)</source>
            <translation>(standard input)</translation>
        </message>
        <message>
            <source>%1, %2. sor: %3</source>
            <translation>%1, line %2: %3</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>a fájl nem nyitható meg</source>
            <translation>the file cannot be opened</translation>
        </message>
        <message>
            <source>ez egy mappa, nem felvétel</source>
            <translation>this is a folder, not a recording</translation>
        </message>
        <message>
            <source>a fájl üres</source>
            <translation>the file is empty</translation>
        </message>
        <message>
            <source>nem felvétel (bináris adat: sem VCD, sem sigrok munkamenet, sem CSV)</source>
            <translation>not a recording (binary data: neither a VCD, nor a sigrok session, nor a CSV)</translation>
        </message>
        <message>
            <source>UTF-16 kódolású szöveg (a VCD és a CSV ASCII vagy UTF-8 kódolású legyen)</source>
            <translation>UTF-16 text (a VCD or a CSV must be ASCII or UTF-8)</translation>
        </message>
        <message>
            <source>egy csőből olvasott sigrok munkamenet legfeljebb 1 GiB lehet (mentse fájlba, és azt nyissa meg)</source>
            <translation>a sigrok session read from a pipe may be 1 GiB at most (save it to a file and open that)</translation>
        </message>
        <message>
            <source>nincs "%1" nevű egybites jel (van: %2)</source>
            <translation>there is no one-bit signal named "%1" (there are: %2)</translation>
        </message>
        <message>
            <source>nincs "%1" nevű egybites jel (van: egy sem)</source>
            <translation>there is no one-bit signal named "%1" (there is none)</translation>
        </message>
        <message>
            <source>két egybites jel kell (SCL és SDA), a fájlban egy sincs</source>
            <translation>two one-bit signals are needed (SCL and SDA), the file has none</translation>
        </message>
        <message>
            <source>két egybites jel kell (SCL és SDA), a fájlban csak %1 van</source>
            <translation>two one-bit signals are needed (SCL and SDA), the file has only %1</translation>
        </message>
        <message>
            <source>az SCL és az SDA ugyanaz a jel ("%1")</source>
            <translation>SCL and SDA are the same signal ("%1")</translation>
        </message>
        <message>
            <source>érvénytelen mintavételi frekvencia</source>
            <translation>invalid sample rate</translation>
        </message>
        <message>
            <source>a mintavételi frekvencia túl nagy (legfeljebb 1 THz: az idők pikoszekundumban állnak)</source>
            <translation>the sample rate is too high (at most 1 THz: times are kept in picoseconds)</translation>
        </message>
        <message>
            <source>a felvétel túl hosszú ehhez a mintavételi frekvenciához (az idők túllépnék a 106 napot)</source>
            <translation>the recording is too long for this sample rate (its times would pass 106 days)</translation>
        </message>
        <message>
            <source>túl sok jelváltás (legfeljebb %1 millió vonalanként)</source>
            <translation>too many edges (at most %1 million per line)</translation>
        </message>
        <message>
            <source>túl sok jelváltás (legfeljebb %1 vonalanként)</source>
            <translation>too many edges (at most %1 per line)</translation>
        </message>
        <message>
            <source>ez nem VCD fájl (nincs benne $var és $enddefinitions)</source>
            <translation>this is not a VCD file (it has no $var and $enddefinitions)</translation>
        </message>
        <message>
            <source>ez nem VCD fájl (váratlan szöveg: "%1")</source>
            <translation>this is not a VCD file (unexpected text: "%1")</translation>
        </message>
        <message>
            <source>váratlan szöveg a fejlécben: "%1"</source>
            <translation>unexpected text in the header: "%1"</translation>
        </message>
        <message>
            <source>túl hosszú szó (legfeljebb %1 karakter)</source>
            <translation>word too long (at most %1 characters)</translation>
        </message>
        <message>
            <source>a $timescale nincs lezárva ($end hiányzik)</source>
            <translation>$timescale is not closed ($end missing)</translation>
        </message>
        <message>
            <source>érvénytelen időlépték: "%1" (1, 10 vagy 100 és s, ms, us, ns, ps, fs)</source>
            <translation>invalid timescale: "%1" (1, 10 or 100 and s, ms, us, ns, ps, fs)</translation>
        </message>
        <message>
            <source>a fájl csonka: a %1 nincs lezárva ($end hiányzik)</source>
            <translation>the file is cut short: %1 is not closed ($end missing)</translation>
        </message>
        <message>
            <source>a fájl csonka: a $var nincs lezárva ($end hiányzik)</source>
            <translation>the file is cut short: $var is not closed ($end missing)</translation>
        </message>
        <message>
            <source>hiányos $var sor (típus, szélesség, azonosító és név kell)</source>
            <translation>incomplete $var line (type, width, identifier and name are needed)</translation>
        </message>
        <message>
            <source>túl hosszú jelnév vagy azonosító (legfeljebb %1 karakter)</source>
            <translation>signal name or identifier too long (at most %1 characters)</translation>
        </message>
        <message>
            <source>túl nagy fejléc (legfeljebb %1 MiB a $enddefinitions előtt)</source>
            <translation>header too large (at most %1 MiB before $enddefinitions)</translation>
        </message>
        <message>
            <source>a fájl csonka: a fejléc nem ér véget ($enddefinitions hiányzik)</source>
            <translation>the file is cut short: the header does not end ($enddefinitions missing)</translation>
        </message>
        <message>
            <source>túl sok jel (legfeljebb %1)</source>
            <translation>too many signals (at most %1)</translation>
        </message>
        <message>
            <source>érvénytelen időbélyeg: "%1"</source>
            <translation>invalid timestamp: "%1"</translation>
        </message>
        <message>
            <source>az időbélyeg túl nagy: %1</source>
            <translation>timestamp too large: %1</translation>
        </message>
        <message>
            <source>az idő visszafelé lép: %1</source>
            <translation>time goes backwards: %1</translation>
        </message>
        <message>
            <source>hiányzó azonosító az értékváltozásban</source>
            <translation>missing identifier in a value change</translation>
        </message>
        <message>
            <source>a fájl csonka: a vektorértékhez nem tartozik azonosító</source>
            <translation>the file is cut short: a vector value has no identifier</translation>
        </message>
        <message>
            <source>érvénytelen értékváltozás: "%1"</source>
            <translation>invalid value change: "%1"</translation>
        </message>
        <message>
            <source>a fájlban nincs adat</source>
            <translation>the file holds no data</translation>
        </message>
        <message>
            <source>túl hosszú sor (legfeljebb %1 karakter)</source>
            <translation>line too long (at most %1 characters)</translation>
        </message>
        <message>
            <source>a sor pontosvesszővel tagolt, a program vesszővel tagolt CSV-t olvas (a táblázatkezelőben vesszőt válasszon elválasztónak)</source>
            <translation>the line is separated by semicolons, the program reads comma-separated CSV (choose the comma as separator in the spreadsheet)</translation>
        </message>
        <message>
            <source>túl sok oszlop (legfeljebb %1)</source>
            <translation>too many columns (at most %1)</translation>
        </message>
        <message>
            <source>%1 oszlop kell, ebben a sorban %2 van</source>
            <translation>%1 columns are needed, this line has %2</translation>
        </message>
        <message>
            <source>a jelek értéke 0 vagy 1 lehet</source>
            <translation>signal values can be 0 or 1</translation>
        </message>
        <message>
            <source>érvénytelen idő: "%1"</source>
            <translation>invalid time: "%1"</translation>
        </message>
        <message>
            <source>az idő túl nagy: %1</source>
            <translation>time too large: %1</translation>
        </message>
        <message>
            <source>nincs megadva a mintavételi frekvencia (samplerate), és az első oszlop nem idő</source>
            <translation>no sample rate is given, and the first column is not time</translation>
        </message>
        <message>
            <source>a sigrok munkamenet nem olvasható, mert a libzip könyvtár (Debian: libzip4) hiányzik</source>
            <translation>the sigrok session cannot be read: the libzip library (Debian: libzip4) is missing</translation>
        </message>
        <message>
            <source>nem olvasható sigrok munkamenet (a zip fájl sérült vagy nem zip)</source>
            <translation>unreadable sigrok session (the zip file is damaged or not a zip)</translation>
        </message>
        <message>
            <source>a(z) "%1" bejegyzés nem olvasható</source>
            <translation>the entry "%1" cannot be read</translation>
        </message>
        <message>
            <source>a(z) "%1" bejegyzés nem nyitható meg</source>
            <translation>the entry "%1" cannot be opened</translation>
        </message>
        <message>
            <source>nincs benne "%1" (ez nem sigrok munkamenet)</source>
            <translation>it has no "%1" (this is not a sigrok session)</translation>
        </message>
        <message>
            <source>a(z) "%1" túl nagy (legfeljebb 64 KiB)</source>
            <translation>"%1" is too large (at most 64 KiB)</translation>
        </message>
        <message>
            <source>a(z) "%1" tömörített adata sérült</source>
            <translation>the compressed data of "%1" is damaged</translation>
        </message>
        <message>
            <source>érvénytelen unitsize: "%1" (1 … 8 lehet)</source>
            <translation>invalid unitsize: "%1" (1 … 8)</translation>
        </message>
        <message>
            <source>a metadata nem nevez meg logikai adatot (capturefile hiányzik)</source>
            <translation>the metadata names no logic data (capturefile missing)</translation>
        </message>
        <message>
            <source>a metadata nem ad meg érvényes mintavételi frekvenciát (samplerate)</source>
            <translation>the metadata gives no valid sample rate</translation>
        </message>
        <message>
            <source>nincs benne logikai adat ("%1")</source>
            <translation>it has no logic data ("%1")</translation>
        </message>
        <message>
            <source>túl sok minta (legfeljebb %1 milliárd)</source>
            <translation>too many samples (at most %1 billion)</translation>
        </message>
        <message>
            <source>a(z) "%1" tömörített adata sérült vagy csonka</source>
            <translation>the compressed data of "%1" is damaged or cut short</translation>
        </message>
        <message>
            <source>a logikai adat üres</source>
            <translation>the logic data is empty</translation>
        </message>
        <message>
            <source>a(z) "%1" feszültségén nem látszik a tápfeszültség (sosem emelkedik 1 V fölé): adja meg a VDD-t</source>
            <translation>the voltage of "%1" shows no supply (it never rises above 1 V): give VDD</translation>
        </message>
        <message>
            <source>a feszültség nem szám: "%1"</source>
            <translation>the voltage is not a number: "%1"</translation>
        </message>
        <message>
            <source>%1 jelváltás után sincs egyetlen átvitel sem, pedig a fájl ennél jóval kisebb (egy tömörített munkamenet csak jelváltást ad?): az olvasás leállt</source>
            <translation>no transfer at all after %1 changes, although the file is far smaller than that (a compressed session that gives nothing but changes?): the reading was stopped</translation>
        </message>
        <message>
            <source>a(z) "%1" jel %2 bites vektor; SCL és SDA csak egybites jel lehet (válasszon másik jelet)</source>
            <translation>the signal "%1" is a %2-bit vector; SCL and SDA can only be one-bit signals (choose another signal)</translation>
        </message>
        <message>
            <source>túl sok feszültségminta egy csatornán (legfeljebb %1 millió)</source>
            <translation>too many voltage samples in a channel (at most %1 million)</translation>
        </message>
        <message>
            <source>csonka bináris export: %1 bájt után véget ér, pedig a fejléce több adatot ígér</source>
            <translation>binary export cut short: it ends after %1 bytes, though its header promises more data</translation>
        </message>
        <message>
            <source>ismeretlen változatú bináris export (%1 bájt után: %2; a 0. és az 1. változat olvasható)</source>
            <translation>binary export of an unknown version (after %1 bytes: %2; versions 0 and 1 can be read)</translation>
        </message>
        <message>
            <source>ismeretlen adattípus a bináris exportban (%1 bájt után: %2; 0: digitális, 1: analóg)</source>
            <translation>unknown data type in the binary export (after %1 bytes: %2; 0: digital, 1: analog)</translation>
        </message>
        <message>
            <source>érvénytelen érték a bináris exportban %1 bájt után</source>
            <translation>invalid value in the binary export after %1 bytes</translation>
        </message>
        <message>
            <source>az idő visszafelé lép a bináris exportban %1 bájt után</source>
            <translation>the time steps back in the binary export after %1 bytes</translation>
        </message>
        <message>
            <source>fölösleges adat a bináris export végén, %1 bájt után</source>
            <translation>superfluous data at the end of the binary export, after %1 bytes</translation>
        </message>
        <message>
            <source>ez egy bináris export egyetlen csatornája (csatornánként egy fájl): nyissa meg az export mappáját vagy annak egy fájlját</source>
            <translation>this is a single channel of a binary export (one file a channel): open the export's folder or one of its files</translation>
        </message>
        <message>
            <source>a mappában túl sok bejegyzés van egy bináris exporthoz (legfeljebb %1)</source>
            <translation>the folder holds too many entries for a binary export (at most %1)</translation>
        </message>
        <message>
            <source>túl sok darabra szakadt csatorna a bináris exportban (%1 bájt után: legfeljebb %2 darab olvasható)</source>
            <translation>a channel broken into too many pieces in the binary export (after %1 bytes: at most %2 pieces are read)</translation>
        </message>
    </context>
    <context>
        <name>RecordingLabelWords</name>
        <message>
            <source>sigrok munkamenet</source>
            <translation>sigrok session</translation>
        </message>
        <message>
            <source>%1 (a sebességből)</source>
            <translation>%1 (from the rate)</translation>
        </message>
        <message>
            <source>%1, SCL: %2, SDA: %3, %4</source>
            <translation>%1, SCL: %2, SDA: %3, %4</translation>
        </message>
        <message>
            <source>, mért: %1</source>
            <translation>, measured: %1</translation>
        </message>
        <message numerus="yes">
            <source>, %n átvitel</source>
            <translation>
                <numerusform>, %n transfer</numerusform>
                <numerusform>, %n transfers</numerusform>
            </translation>
        </message>
        <message>
            <source>Mérés: %1</source>
            <translation>Measurement: %1</translation>
        </message>
        <message>
            <source>bináris export</source>
            <translation>binary export</translation>
        </message>
    </context>
    <context>
        <name>RecordingSourceWords</name>
        <message>
            <source>A(z) %1 felvételben nincs egyetlen megcímzett átvitel sem: nem lesz belőle feladat.</source>
            <translation>The recording %1 holds no addressed transfer: no task can be made from it.</translation>
        </message>
        <message>
            <source>A sorozat felvétele nem található: %1 (adja meg a --file kapcsolóval, vagy tegye a sorozat mellé).</source>
            <translation>The series' recording is not found: %1 (name it with --file, or put it beside the series).</translation>
        </message>
        <message>
            <source>A(z) %1 felvétel megváltozott, amióta a sorozat készült (az SHA-256 ellenőrzőösszege más): a feladatai nem készíthetők el újra.</source>
            <translation>The recording %1 has changed since the series was made (its SHA-256 checksum differs): its tasks cannot be made again.</translation>
        </message>
    </context>
    <context>
        <name>RecordingWords</name>
        <message>
            <source>A diagram a(z) %1 felvétel %2 és %3 közötti szakaszát mutatja.</source>
            <translation>The chart shows the recording %1 from %2 to %3.</translation>
        </message>
        <message>
            <source>Az átvitel a START (vagy az ismételt START) után a címbájttal kezdődik: 7 címbit, utána az R/W bit; minden bájtot egy nyugtázó bit követ.</source>
            <translation>A transfer begins after its START (or repeated START) with the address byte: 7 address bits, then the R/W bit; every byte is followed by an acknowledge bit.</translation>
        </message>
        <message>
            <source>A(z) %1 felvétel ellenőrzése szerint:</source>
            <translation>As the check of the recording %1 finds it:</translation>
        </message>
        <message>
            <source>A(z) %1 felvétel dekódolása szerint:</source>
            <translation>As the decoding of the recording %1 reads it:</translation>
        </message>
        <message>
            <source>A program időzítés-ellenőrzője %1 szerint hibát talált benne.</source>
            <translation>The program's timing checker found a fault in it, judged as %1.</translation>
        </message>
        <message>
            <source>Melyik paraméter sérül? Válassza ki, és kattintson a diagramon oda, ahol sérül (egy bitidőn belül).</source>
            <translation>Which parameter is broken? Choose it, and click on the chart where it is broken (within one bit period).</translation>
        </message>
        <message>
            <source>Melyik paraméter sérül? Válassza ki, és írja be, hol sérül a diagramon (µs-ban, egy bitidőn belül).</source>
            <translation>Which parameter is broken? Choose it, and type where on the chart it is broken (in µs, within one bit period).</translation>
        </message>
        <message>
            <source>Melyik paraméter sérül? Karikázza be, jelölje meg a diagramon, hol sérül, és írja fel az időpontját (egy bitidőn belül).</source>
            <translation>Which parameter is broken? Circle it, mark on the chart where it is broken, and write down its time (within one bit period).</translation>
        </message>
        <message>
            <source>Olvassa le a(z) %1-nál kezdődő átvitelt: a címet, az irányt (R/W), az adatbájtokat és minden nyugtázást.</source>
            <translation>Read the transfer that begins at %1: the address, the direction (R/W), the data bytes and every acknowledge.</translation>
        </message>
        <message>
            <source>Tanári felvétel</source>
            <translation>Teacher's recording</translation>
        </message>
    </context>
    <context>
        <name>ScenarioLabelWords</name>
        <message>
            <source>cím: %1, adat: %2, %3</source>
            <translation>address: %1, data: %2, %3</translation>
        </message>
        <message>
            <source>, nyújtás: %1 µs %2 után</source>
            <translation>, stretch: %1 µs after %2</translation>
        </message>
        <message>
            <source>; M2 cím: %1, adat: %2, %3</source>
            <translation>; M2 address: %1, data: %2, %3</translation>
        </message>
        <message>
            <source>második bájt: %1, %2</source>
            <translation>second byte: %1, %2</translation>
        </message>
        <message>
            <source>, mesterkód: %1, Hs: %2</source>
            <translation>, master code: %1, Hs: %2</translation>
        </message>
        <message>
            <source>beragadt bitek: %1, %2</source>
            <translation>stuck bits: %1, %2</translation>
        </message>
        <message>
            <source>Busz események: %1</source>
            <translation>Bus events: %1</translation>
        </message>
        <message>
            <source>, %1, szócím: %2</source>
            <translation>, %1, word address: %2</translation>
        </message>
    </context>
    <context>
        <name>ScenarioWords</name>
        <message>
            <source>a címbájt</source>
            <translation>the address byte</translation>
        </message>
        <message>
            <source>az %1. adatbájt</source>
            <translation>data byte %1</translation>
        </message>
        <message>
            <source>a %1. adatbájt</source>
            <translation>data byte %1</translation>
        </message>
        <message>
            <source>Órajel-nyújtás (clock stretching)</source>
            <translation>Clock stretching</translation>
        </message>
        <message>
            <source>Arbitráció két Master között</source>
            <translation>Arbitration between two Masters</translation>
        </message>
        <message>
            <source>Általános hívás (general call)</source>
            <translation>General call</translation>
        </message>
        <message>
            <source>START bájt</source>
            <translation>START byte</translation>
        </message>
        <message>
            <source>Belépés Hs-módba (mesterkód)</source>
            <translation>Entering Hs mode (master code)</translation>
        </message>
        <message>
            <source>Beragadt busz felszabadítása</source>
            <translation>Clearing a stuck bus</translation>
        </message>
        <message>
            <source>SMBus csomaghiba-kód (PEC)</source>
            <translation>SMBus packet error code (PEC)</translation>
        </message>
        <message>
            <source>%1, %2.</source>
            <translation>%1, %2.</translation>
        </message>
        <message numerus="yes">
            <source>M1 ír S1-nek (cím %1) %n adatbájtot, %2-mal.</source>
            <translation>
                <numerusform>M1 writes %n data byte to S1 (address %1) at %2.</numerusform>
                <numerusform>M1 writes %n data bytes to S1 (address %1) at %2.</numerusform>
            </translation>
        </message>
        <message>
            <source>S1 %1 nyugtázása után nem nyújtja az órajelet: az alacsony szakasz a Master saját %2 ideje.</source>
            <translation>After acknowledging %1, S1 does not stretch the clock: the low phase is the Master's own %2.</translation>
        </message>
        <message>
            <source>S1 %1 nyugtázása után %2-tól %3-ig alacsonyan tartja az SCL-t: ez az alacsony szakasz %4 helyett %5.</source>
            <translation>After acknowledging %1, S1 holds SCL low from %2 to %3: this low phase lasts %5 instead of %4.</translation>
        </message>
        <message>
            <source>M1 a saját alacsony ideje végén elengedi az SCL-t, de a vonal alacsony marad: megvárja, amíg S1 is elengedi, és csak azután folytatja.</source>
            <translation>At the end of its own low time M1 releases SCL, but the line stays low: it waits until S1 releases it too, and only then goes on.</translation>
        </message>
        <message>
            <source>M1 (cím %1, %2) és M2 (cím %3, %4) egyszerre kezd.</source>
            <translation>M1 (address %1, %2) and M2 (address %3, %4) start at once.</translation>
        </message>
        <message>
            <source>Órajel-szinkronizáció: az SCL alacsony, amíg bármelyik Master lehúzza, ezért alacsony ideje a hosszabbik (%1), magas ideje a rövidebbik (%2).</source>
            <translation>Clock synchronisation: SCL is low while any Master pulls it low, so its low time is the longer one (%1) and its high time the shorter one (%2).</translation>
        </message>
        <message>
            <source>%1 a táblázat %2. sorában („%3”, %4) 1-et küldött, %5 pedig 0-t: a huzalozott ÉS miatt a vonalon 0 lett, és a visszaolvasott 0 nem egyezik a küldött 1-gyel. Elvesztette az arbitrációt, azonnal elengedi az SDA-t, és a bájt végéig még órajelet ad.</source>
            <translation>In row %2 of the table (“%3”, %4) %1 sent 1 and %5 sent 0: the wired AND made the line 0, and the 0 read back differs from the 1 sent. It has lost the arbitration, releases SDA at once and keeps clocking to the end of the byte.</translation>
        </message>
        <message>
            <source>%1 nyert, és nem is vesz észre semmit: átvitelét a címzett Slave nyugtázza, és STOP-pal zárja. A vesztes a STOP után újra próbálkozhat.</source>
            <translation>%1 won and notices nothing: the addressed Slave acknowledges its transfer, which it ends with STOP. The loser may try again after the STOP.</translation>
        </message>
        <message>
            <source>Senki sem vesztett: a két Master ugyanazt a címet és ugyanazokat az adatokat küldte, így minden bitnél azt olvasták vissza, amit küldtek. Mindkettő végigviszi az átvitelt, és egy közös STOP-pal zárja; a Slave egyetlen üzenetet kap.</source>
            <translation>Nobody lost: both Masters sent the same address and the same data, so at every bit they read back what they sent. Both carry the transfer through and end it with one shared STOP; the Slave receives a single message.</translation>
        </message>
        <message>
            <source>M1 a 0-s címet küldi írással (0000 0000), majd a második bájtot: %1 (%2).</source>
            <translation>M1 sends address 0 with write (0000 0000), then the second byte: %1 (%2).</translation>
        </message>
        <message>
            <source>A címet S1 és S2 is nyugtázza: a vonalon egyetlen ACK látszik, mert mindkettő ugyanazt a nullát húzza le.</source>
            <translation>Both S1 and S2 acknowledge the address: the line shows a single ACK, because both pull down the same zero.</translation>
        </message>
        <message>
            <source>06h: a hívást fogadó Slave-ek nyugtázzák, alaphelyzetbe állnak, és betöltik címük programozható részét.</source>
            <translation>06h: the Slaves that take the call acknowledge it, reset, and load the programmable part of their address.</translation>
        </message>
        <message>
            <source>04h: a hívást fogadó Slave-ek nyugtázzák, és alaphelyzetbe állás nélkül betöltik címük programozható részét.</source>
            <translation>04h: the Slaves that take the call acknowledge it and load the programmable part of their address without a reset.</translation>
        </message>
        <message>
            <source>Az utolsó bit 1: hardveres általános hívás. A második bájt felső 7 bitje a küldő Master saját címe (%1); utána adatok következhetnek, a Slave-ek nyugtázzák.</source>
            <translation>The last bit is 1: a hardware general call. The upper 7 bits of the second byte are the sending Master's own address (%1); data may follow, and the Slaves acknowledge it.</translation>
        </message>
        <message>
            <source>M1 a 0000 0001 START bájtot küldi: egy lassú, az SDA-t csak ritkán mintavételező eszköz a hosszú 0-sorozatból is észreveszi, hogy átvitel kezdődik.</source>
            <translation>M1 sends the START byte 0000 0001: a slow device that samples SDA only now and then notices from the long run of zeros that a transfer begins.</translation>
        </message>
        <message>
            <source>Erre senki sem válaszolhat: a nyugtázó bitnél az SDA magas marad (NACK), M1 ezt így várja.</source>
            <translation>Nobody may answer it: SDA stays high at the acknowledge bit (NACK), as M1 expects.</translation>
        </message>
        <message numerus="yes">
            <source>Ismételt START következik, majd a rendes átvitel: cím %1 (W) és %n adatbájt S1-nek.</source>
            <translation>
                <numerusform>A repeated START follows, then the normal transfer: address %1 (W) and %n data byte to S1.</numerusform>
                <numerusform>A repeated START follows, then the normal transfer: address %1 (W) and %n data bytes to S1.</numerusform>
            </translation>
        </message>
        <message>
            <source>M1 normál módban (%1) START után a %2 mesterkódot küldi (%3).</source>
            <translation>In standard mode (%1), after START M1 sends the master code %2 (%3).</translation>
        </message>
        <message>
            <source>M1 gyors módban (%1) START után a %2 mesterkódot küldi (%3).</source>
            <translation>In fast mode (%1), after START M1 sends the master code %2 (%3).</translation>
        </message>
        <message>
            <source>A mesterkódot egyetlen eszköz sem nyugtázhatja (NACK); több Hs-Master között ezen dől el az arbitráció, mert mindegyiknek saját kódja van.</source>
            <translation>No device may acknowledge the master code (NACK); among several Hs Masters it decides the arbitration, since each has its own code.</translation>
        </message>
        <message>
            <source>Az ismételt START-tól M1 Hs-módban, %1-mal folytatja: cím %2 (W) és az adatok; a STOP után a busz visszatér gyors módba.</source>
            <translation>From the repeated START on, M1 goes on in Hs mode at %1: address %2 (W) and the data; after the STOP the bus returns to fast mode.</translation>
        </message>
        <message numerus="yes">
            <source>S1 egy félbeszakadt olvasás közepén még %n bitig alacsonyan tartja az SDA-t (például mert M1 közben újraindult).</source>
            <translation>
                <numerusform>In the middle of an interrupted read, S1 still holds SDA low for %n bit (for example because M1 restarted meanwhile).</numerusform>
                <numerusform>In the middle of an interrupted read, S1 still holds SDA low for %n bits (for example because M1 restarted meanwhile).</numerusform>
            </translation>
        </message>
        <message>
            <source>M1 az SDA-t elengedve SCL-impulzusokat ad, legfeljebb kilencet; S1 minden impulzusra a következő bitjére lép. Minden impulzus után, az SCL alacsony szakaszában M1 megnézi az SDA-t.</source>
            <translation>With SDA released, M1 sends SCL pulses, at most nine; S1 moves to its next bit at every pulse. After each pulse, while SCL is low, M1 looks at SDA.</translation>
        </message>
        <message>
            <source>Kilenc impulzus után is alacsony az SDA: a busz így nem szabadítható fel, a beragadt eszközt hardveresen kell alaphelyzetbe állítani.</source>
            <translation>SDA is still low after nine pulses: the bus cannot be cleared this way, and the stuck device needs a hardware reset.</translation>
        </message>
        <message>
            <source>Az %1. impulzus után az SDA magas: S1 elengedte. M1 STOP-ot ad: az SCL alacsony szakaszában lehúzza az SDA-t, elengedi az SCL-t, majd az SDA-t, és a busz újra szabad.</source>
            <translation>After pulse %1 SDA is high: S1 has let it go. M1 sends STOP: it pulls SDA low while SCL is low, lets SCL go, then SDA, and the bus is free again.</translation>
        </message>
        <message>
            <source>A %1. impulzus után az SDA magas: S1 elengedte. M1 STOP-ot ad: az SCL alacsony szakaszában lehúzza az SDA-t, elengedi az SCL-t, majd az SDA-t, és a busz újra szabad.</source>
            <translation>After pulse %1 SDA is high: S1 has let it go. M1 sends STOP: it pulls SDA low while SCL is low, lets SCL go, then SDA, and the bus is free again.</translation>
        </message>
        <message>
            <source>PEC = CRC-8 (x⁸ + x² + x + 1, kezdőérték 0) a címbájton (%1) és minden adatbájton: %2.</source>
            <translation>PEC = CRC-8 (x⁸ + x² + x + 1, initial value 0) over the address byte (%1) and every data byte: %2.</translation>
        </message>
        <message>
            <source>S1 a vett bájtokból ugyanezt számolja: egyezik, az üzenet épen érkezett.</source>
            <translation>S1 computes the same from the bytes it received: they match, the message arrived intact.</translation>
        </message>
        <message>
            <source>S1 a vett bájtokból mást számol: az üzenet sérült.</source>
            <translation>S1 computes something else from the bytes it received: the message is damaged.</translation>
        </message>
        <message>
            <source>Minden bájtot nyugtáztak.</source>
            <translation>Every byte was acknowledged.</translation>
        </message>
        <message>
            <source>Nem minden bájtot nyugtáztak (NACK).</source>
            <translation>Not every byte was acknowledged (NACK).</translation>
        </message>
        <message>
            <source>A táblázat és az események a két vonalból visszafejtve: azt mutatják, amit egy logikai analizátor látna.</source>
            <translation>The table and the events are read back from the two lines: they show what a logic analyser would see.</translation>
        </message>
        <message>
            <source>A szimuláció a lépésszám korlátjánál megállt.</source>
            <translation>The simulation stopped at its step limit.</translation>
        </message>
        <message numerus="yes">
            <source>A nyújtás az %1. adatbájt után van kérve, de csak %n adatbájt van.</source>
            <translation>
                <numerusform>The stretch is asked for after data byte %1, but there is only %n data byte.</numerusform>
                <numerusform>The stretch is asked for after data byte %1, but there are only %n data bytes.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>A nyújtás a %1. adatbájt után van kérve, de csak %n adatbájt van.</source>
            <translation>
                <numerusform>The stretch is asked for after data byte %1, but there is only %n data byte.</numerusform>
                <numerusform>The stretch is asked for after data byte %1, but there are only %n data bytes.</numerusform>
            </translation>
        </message>
        <message>
            <source>A két Master címe és adatai a rövidebb átvitel végéig megegyeznek, de az egyik hosszabb: az arbitráció nem dönthet, és az egyik STOP-ja a másik adatbitjével ütközne. Adjon meg eltérő címet, adatot vagy azonos hosszt.</source>
            <translation>The two Masters' addresses and data agree up to the end of the shorter transfer, but one is longer: arbitration cannot decide, and one STOP would meet the other's data bit. Give a different address or data, or the same length.</translation>
        </message>
        <message>
            <source>A Hs-mód sebessége (%1) nem nagyobb, mint a kezdő sebesség (%2): a mesterkód után gyorsabban kell folytatni.</source>
            <translation>The Hs-mode rate (%1) is not above the starting rate (%2): after the master code the transfer must go on faster.</translation>
        </message>
        <message>
            <source>EEPROM: lapírás, nyugtázás-lekérdezés, olvasás</source>
            <translation>EEPROM: page write, acknowledge polling, read</translation>
        </message>
        <message numerus="yes">
            <source>M1 a(z) %1 részegységnek (S1, cím %2) a(z) %3 szócímtől %n bájtot ír egy lapírással, majd ugyanonnan visszaolvassa.</source>
            <translation>
                <numerusform>M1 writes %n byte to the %1 (S1, address %2) from word address %3 with a page write, then reads it back from there.</numerusform>
                <numerusform>M1 writes %n bytes to the %1 (S1, address %2) from word address %3 with a page write, then reads them back from there.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>A STOP után indul az írási ciklus (vége %1): addig S1 a címét sem nyugtázza, M1 %n alkalommal kérdezi hiába, és csak azután küldi a szócímet.</source>
            <translation>
                <numerusform>The write cycle starts at the STOP (it ends at %1): until then S1 does not even acknowledge its address; M1 asks %n time in vain, and only then sends the word address.</numerusform>
                <numerusform>The write cycle starts at the STOP (it ends at %1): until then S1 does not even acknowledge its address; M1 asks %n times in vain, and only then sends the word address.</numerusform>
            </translation>
        </message>
        <message>
            <source>A(z) %1 részegység leírása nem található: az esemény nem futtatható.</source>
            <translation>The description of %1 cannot be found: the event cannot run.</translation>
        </message>
        <message>
            <source>S1 szerint: %1</source>
            <translation>S1 says: %1</translation>
        </message>
        <message numerus="yes">
            <source>S1 szerint: %1, %2 szócímtől %n bájt: %3</source>
            <translation>
                <numerusform>S1 says: %1, %n byte from word address %2: %3</numerusform>
                <numerusform>S1 says: %1, %n bytes from word address %2: %3</numerusform>
            </translation>
        </message>
        <message>
            <source>00h: a szabvány szerint ez a kód nem lehet a második bájt, nem megengedett; a Slave-ek nem fogadják: senki sem nyugtázza (NACK), M1 STOP-pal zár.</source>
            <translation>00h: the standard does not allow this code as the second byte; the Slaves do not take it: nobody acknowledges (NACK), and M1 ends with STOP.</translation>
        </message>
        <message>
            <source>%1: ezt a kódot a szabvány nem rögzíti (jelentése csak a 06h-nak és a 04h-nak van, a 00h nem megengedett), ezért a Slave-eknek figyelmen kívül kell hagyniuk: senki sem nyugtázza (NACK), M1 STOP-pal zár.</source>
            <translation>%1: the standard has not fixed this code (only 06h and 04h have a meaning, and 00h is not allowed), so the Slaves must ignore it: nobody acknowledges (NACK), and M1 ends with STOP.</translation>
        </message>
        <message>
            <source>Az ismételt START-tól M1 Hs-módban, %1-mal folytatja: cím %2 (W) és az adatok; a STOP után a busz visszatér normál módba.</source>
            <translation>From the repeated START on, M1 goes on in Hs mode at %1: address %2 (W) and the data; after the STOP the bus returns to standard mode.</translation>
        </message>
        <message numerus="yes">
            <source>M1 SMBus írást végez S1-nek (cím %1): %n adatbájt, majd még egy bájt, a csomaghiba-kód (PEC).</source>
            <translation>
                <numerusform>M1 makes an SMBus write to S1 (address %1): %n data byte, then one more byte, the packet error code (PEC).</numerusform>
                <numerusform>M1 makes an SMBus write to S1 (address %1): %n data bytes, then one more byte, the packet error code (PEC).</numerusform>
            </translation>
        </message>
        <message>
            <source>Ez a cím (%1) azonban fenntartott (a 0000 XXX és az 1111 XXX csoportot a szabvány saját céljaira tartja fenn): Master saját címeként nem megengedett.</source>
            <translation>But this address (%1) is reserved (the standard keeps the groups 0000 XXX and 1111 XXX for its own purposes): it is not allowed as a Master's own address.</translation>
        </message>
    </context>
    <context>
        <name>SigrokRunWords</name>
        <message>
            <source>A sigrok-cli több mint %1 MB szöveget írt ki; leállítva.</source>
            <translation>sigrok-cli wrote more than %1 MB; it was stopped.</translation>
        </message>
    </context>
    <context>
        <name>SigrokWords</name>
        <message>
            <source>A sigrok-cli nem indítható: telepítse a Debian sigrok-cli csomagját.</source>
            <translation>sigrok-cli cannot be started: install Debian's sigrok-cli package.</translation>
        </message>
        <message>
            <source>A logikai analizátor firmware-e hiányzik (Debian: sigrok-firmware-fx2lafw): %1</source>
            <translation>The logic analyser's firmware is missing (Debian: sigrok-firmware-fx2lafw): %1</translation>
        </message>
        <message>
            <source>Az eszköz nem nyitható meg, nincs jogosultság (a libsigrok udev szabályai és a plugdev csoport tagsága kell): %1</source>
            <translation>The device cannot be opened: no permission (libsigrok's udev rules and membership of the plugdev group are needed): %1</translation>
        </message>
        <message>
            <source>A sigrok-cli nem rögzített: %1</source>
            <translation>sigrok-cli recorded nothing: %1</translation>
        </message>
        <message>
            <source>A sigrok-cli %1 másodperc alatt sem végzett; leállítva.</source>
            <translation>sigrok-cli had not finished after %1 seconds; stopped.</translation>
        </message>
        <message>
            <source>Az eszköz rögzítés közben elérhetetlenné vált (kihúzták?): %1</source>
            <translation>The device could no longer be reached during the capture (was it unplugged?): %1</translation>
        </message>
        <message>
            <source>A sigrok-cli nem írt felvételt.</source>
            <translation>sigrok-cli wrote no recording.</translation>
        </message>
        <message>
            <source>A felvétel rövidebb a kértnél: %1 minta (%2 ms) a kért %3 minta (%4 ms) helyett, mert az eszköz az indítás után csak ennyi mintát küldött.</source>
            <translation>The capture is shorter than asked: %1 samples (%2 ms) instead of the %3 samples (%4 ms) asked for, because the device sent only so many samples after its trigger.</translation>
        </message>
        <message>
            <source>A felvétel rövidebb a kértnél: %1 minta (%2 ms) a kért %3 minta (%4 ms) helyett, mert az eszköz csak ennyi mintát küldött.</source>
            <translation>The capture is shorter than asked: %1 samples (%2 ms) instead of the %3 samples (%4 ms) asked for, because the device sent only so many samples.</translation>
        </message>
        <message>
            <source>A sigrok-cli szerint: „%1”</source>
            <translation>sigrok-cli says: “%1”</translation>
        </message>
    </context>
    <context>
        <name>StartOptions</name>
        <message>
            <source>Ismeretlen nyelv: „%1” (hu vagy en).</source>
            <translation>Unknown language: "%1" (hu or en).</translation>
        </message>
        <message>
            <source>Ismeretlen kapcsoló: „%1” (lásd --help).</source>
            <translation>Unknown option: "%1" (see --help).</translation>
        </message>
        <message>
            <source>Egyszerre egy felvétel nyitható meg, „%1” már a második.</source>
            <translation>One recording can be opened at a time; "%1" is a second one.</translation>
        </message>
        <message>
            <source>Használat: i2csim [--lang hu|en] [FÁJL]
  FÁJL            egy logikai analizátor felvétele (VCD, sigrok .sr vagy CSV),
                  a „Mérés” lapon megnyitva
  --lang hu|en    a felület nyelve erre az indításra (a menüben választott a maradandó)
  -h, --help      ez a leírás
  -v, --version   a program változata
A --kapcsoló=érték alak is használható.
</source>
            <translation>Usage: i2csim [--lang hu|en] [FILE]
  FILE            a logic analyser's recording (VCD, sigrok .sr or CSV),
                  opened on the "Measurement" page
  --lang hu|en    the interface's language for this start (the menu's choice is the lasting one)
  -h, --help      this text
  -v, --version   the program's version
--option=value may be written too.
</translation>
        </message>
    </context>
    <context>
        <name>TimingLabelWords</name>
        <message>
            <source>%1, VDD %2 V, Cb %3 pF</source>
            <translation>%1, VDD %2 V, Cb %3 pF</translation>
        </message>
        <message>
            <source>Időzítés: %1</source>
            <translation>Timing: %1</translation>
        </message>
    </context>
    <context>
        <name>TimingSceneWords</name>
        <message>
            <source>Nincs mérhető időzítés: a vonal nem éri el a VIL szintet, a vevők sosem olvasnak alacsony szintet.</source>
            <translation>Nothing to measure: the line does not reach VIL, and the receivers never read a low.</translation>
        </message>
        <message>
            <source>Nincs mérhető időzítés: az SCL nem éri el a VIH szintet, a vevők nem látnak órajelet.</source>
            <translation>Nothing to measure: SCL does not reach VIH, and the receivers see no clock.</translation>
        </message>
        <message>
            <source>A vonalak szintje azonban hibás: a hibák listájának elején áll, miért.</source>
            <translation>The levels of the lines are wrong, though: the start of the list of faults says why.</translation>
        </message>
        <message>
            <source>VOL: a vonal nem éri el a VIL szintet (%1 V)</source>
            <translation>VOL: the line does not reach VIL (%1 V)</translation>
        </message>
        <message>
            <source>VOL: az alacsony szint %1 V (legfeljebb %2 V)</source>
            <translation>VOL: the low level is %1 V (at most %2 V)</translation>
        </message>
        <message numerus="yes">
            <source>VIH: az SCL %n helyen nem éri el a VIH szintet, mielőtt a Master újra lehúzza: a Master nem várja meg a felfutást, a vevők ezeket az órajeleket nem látják.</source>
            <translation>
                <numerusform>VIH: in %n place SCL does not reach VIH before the Master pulls it low again: the Master does not wait for the rise, and the receivers do not see this clock.</numerusform>
                <numerusform>VIH: in %n places SCL does not reach VIH before the Master pulls it low again: the Master does not wait for the rise, and the receivers do not see these clocks.</numerusform>
            </translation>
        </message>
        <message>
            <source>Nincs javasolható ellenállás, a rajz a legkisebb E12 értékkel (%1 Ω) készült, amelyet a meghajtó ±5 %-kal is le tud húzni.</source>
            <translation>No resistor can be suggested: the drawing uses the smallest E12 value (%1 Ω) that the driver can pull low even 5 % off.</translation>
        </message>
        <message>
            <source>A vonalakat senki nem tudja alacsony szintre húzni, ezért a buszon nincs átvitel.</source>
            <translation>Nobody can pull the lines low, so there is no transfer on the bus.</translation>
        </message>
        <message>
            <source>A vonal nem éri el a VIL szintet: a Master húzza, de a vevők sosem olvasnak alacsony szintet, ezért a buszon nincs átvitel.</source>
            <translation>The line does not reach VIL: the Master pulls it, but the receivers never read a low, so there is no transfer on the bus.</translation>
        </message>
        <message>
            <source>Az UFm busz push-pull: mindkét élt a meghajtó hajtja, és nincs nyugtázás, a kilencedik órajelnél a Master magasan tartja az SDA-t.</source>
            <translation>The UFm bus is push-pull: the driver drives both edges, and there is no acknowledge; at the ninth clock the Master holds SDA high.</translation>
        </message>
        <message>
            <source>A tSU;STA ismételt START nélkül nem mérhető; ez az átvitel nem tartalmaz ismételt STARTot.</source>
            <translation>tSU;STA cannot be measured without a repeated START; this transfer has none.</translation>
        </message>
        <message>
            <source>A beállított %1 helyett %2: a Master az alacsony szakaszt attól számolja, hogy az SCL a VIL alá esett, a magasat attól, hogy elérte a VIH szintet, így minden periódushoz hozzáadódik, amíg a vonal felfut (%3 a VIH-ig) és lefut (%4 a VIL-ig) (órajel-szinkron).</source>
            <translation>%2 instead of the set %1: the Master counts its low period from SCL falling below VIL and its high period from SCL reaching VIH, so every period gains the time the line takes to rise (%3 to VIH) and to fall (%4 to VIL) (clock synchronisation).</translation>
        </message>
    </context>
    <context>
        <name>TimingWords</name>
        <message>
            <source>a normál mód (Sm)</source>
            <translation>standard mode (Sm)</translation>
        </message>
        <message>
            <source>a gyors mód (Fm)</source>
            <translation>fast mode (Fm)</translation>
        </message>
        <message>
            <source>a nagysebességű mód (Hs)</source>
            <translation>high-speed mode (Hs)</translation>
        </message>
        <message>
            <source>az ultragyors mód (UFm)</source>
            <translation>ultra-fast mode (UFm)</translation>
        </message>
        <message>
            <source>SCL órajel frekvenciája</source>
            <translation>SCL clock frequency</translation>
        </message>
        <message>
            <source>START tartási ideje</source>
            <translation>hold time of START</translation>
        </message>
        <message>
            <source>SCL alacsony ideje</source>
            <translation>SCL low time</translation>
        </message>
        <message>
            <source>SCL magas ideje</source>
            <translation>SCL high time</translation>
        </message>
        <message>
            <source>ismételt START előkészítése</source>
            <translation>set-up of a repeated START</translation>
        </message>
        <message>
            <source>adattartási idő</source>
            <translation>data hold time</translation>
        </message>
        <message>
            <source>adat-előkészítési idő</source>
            <translation>data set-up time</translation>
        </message>
        <message>
            <source>felfutási idő (30 % → 70 %)</source>
            <translation>rise time (30 % → 70 %)</translation>
        </message>
        <message>
            <source>lefutási idő (70 % → 30 %)</source>
            <translation>fall time (70 % → 30 %)</translation>
        </message>
        <message>
            <source>STOP előkészítési ideje</source>
            <translation>set-up time of STOP</translation>
        </message>
        <message>
            <source>szabad busz STOP és START között</source>
            <translation>bus free time from STOP to START</translation>
        </message>
        <message>
            <source>adat érvényessé válása</source>
            <translation>data valid time</translation>
        </message>
        <message>
            <source>SCLH felfutási ideje</source>
            <translation>SCLH rise time</translation>
        </message>
        <message>
            <source>SCLH lefutási ideje</source>
            <translation>SCLH fall time</translation>
        </message>
        <message>
            <source>SDAH felfutási ideje</source>
            <translation>SDAH rise time</translation>
        </message>
        <message>
            <source>SDAH lefutási ideje</source>
            <translation>SDAH fall time</translation>
        </message>
        <message>
            <source>az órajel gyorsabb a mód legnagyobb frekvenciájánál</source>
            <translation>the clock is faster than the mode's highest frequency</translation>
        </message>
        <message>
            <source>a START után túl korán esik le az SCL</source>
            <translation>SCL falls too soon after the START</translation>
        </message>
        <message>
            <source>az SCL alacsony szakasza rövidebb a megengedettnél</source>
            <translation>the SCL low phase is shorter than allowed</translation>
        </message>
        <message>
            <source>az SCL magas szakasza rövidebb a megengedettnél</source>
            <translation>the SCL high phase is shorter than allowed</translation>
        </message>
        <message>
            <source>az ismételt START túl korán követi az SCL felfutását</source>
            <translation>the repeated START follows the SCL rise too soon</translation>
        </message>
        <message>
            <source>az SDA már az SCL lefutásának vége előtt változik</source>
            <translation>SDA changes before SCL has finished falling</translation>
        </message>
        <message>
            <source>az SDA túl későn változik az SCL lefutása után</source>
            <translation>SDA changes too late after SCL falls</translation>
        </message>
        <message>
            <source>az SDA túl későn áll be az SCL felfutása előtt</source>
            <translation>SDA settles too late before SCL rises</translation>
        </message>
        <message>
            <source>túl meredek felfutó él</source>
            <translation>rising edge too steep</translation>
        </message>
        <message>
            <source>túl lassú felfutó él (túl nagy Rp · Cb)</source>
            <translation>rising edge too slow (Rp · Cb too large)</translation>
        </message>
        <message>
            <source>túl meredek lefutó él</source>
            <translation>falling edge too steep</translation>
        </message>
        <message>
            <source>túl lassú lefutó él (kevés a meghajtó nyelőárama)</source>
            <translation>falling edge too slow (the driver sinks too little current)</translation>
        </message>
        <message>
            <source>a STOP túl korán követi az SCL felfutását</source>
            <translation>the STOP follows the SCL rise too soon</translation>
        </message>
        <message>
            <source>a STOP és a következő START között túl rövid ideig szabad a busz</source>
            <translation>the bus is free too briefly between STOP and the next START</translation>
        </message>
        <message>
            <source>&lt; 1 minta (≤ %1)</source>
            <translation>&lt; 1 sample (≤ %1)</translation>
        </message>
        <message>
            <source>&lt; 1 minta</source>
            <translation>&lt; 1 sample</translation>
        </message>
        <message>
            <source>normál mód (Sm)</source>
            <translation>standard mode (Sm)</translation>
        </message>
        <message>
            <source>gyors mód (Fm)</source>
            <translation>fast mode (Fm)</translation>
        </message>
        <message>
            <source>nagysebességű mód (Hs)</source>
            <translation>high-speed mode (Hs)</translation>
        </message>
        <message>
            <source>ultragyors mód (UFm)</source>
            <translation>ultra-fast mode (UFm)</translation>
        </message>
        <message>
            <source>%1 = %2 &lt; %3 (%4-nál): %5.</source>
            <translation>%1 = %2 &lt; %3 (at %4): %5.</translation>
        </message>
        <message>
            <source>%1 = %2 &gt; %3 (%4-nál): %5.</source>
            <translation>%1 = %2 &gt; %3 (at %4): %5.</translation>
        </message>
        <message>
            <source>%1 &lt; 1 minta (≤ %2) &lt; %3 (%4-nál): %5.</source>
            <translation>%1 &lt; 1 sample (≤ %2) &lt; %3 (at %4): %5.</translation>
        </message>
        <message>
            <source>%1 &lt; 1 minta &lt; %2 (%3-nál): %4.</source>
            <translation>%1 &lt; 1 sample &lt; %2 (at %3): %4.</translation>
        </message>
        <message>
            <source>Nincs mérhető időzítés: az SCL órajelez, de a jelek között nincs START feltétel.</source>
            <translation>Nothing to measure: SCL is clocking, but the lines hold no START condition.</translation>
        </message>
        <message>
            <source>Nincs mérhető időzítés: a jelek között nincs START feltétel.</source>
            <translation>Nothing to measure: the lines hold no START condition.</translation>
        </message>
        <message>
            <source>Az időzítés megfelel %1 előírásainak.</source>
            <translation>The timing meets the requirements of %1.</translation>
        </message>
        <message numerus="yes">
            <source>Az időzítés nem felel meg %1 előírásainak: %2 (%n helyen).</source>
            <translation>
                <numerusform>The timing does not meet the requirements of %1: %2 (in %n place).</numerusform>
                <numerusform>The timing does not meet the requirements of %1: %2 (in %n places).</numerusform>
            </translation>
        </message>
        <message>
            <source>A tr és a tf kétszintű felvételből nem mérhető.</source>
            <translation>tr and tf cannot be measured from a two-level recording.</translation>
        </message>
        <message>
            <source>A felvétel egy átvitel közben ér véget (az átvitel %1-nál kezdődött).</source>
            <translation>The recording ends inside a transfer (begun at %1).</translation>
        </message>
        <message>
            <source>Egy mintán belül a határon: %1 (ennyit a felvétel nem dönt el).</source>
            <translation>Within one sample of the limit: %1 (finer than the recording can tell).</translation>
        </message>
        <message>
            <source>A felvétel buszkapacitása nem ismert: a nagysebességű mód határai itt a 100 pF-os buszéi (400 pF-ig a határok tágabbak, az órajel lassabb).</source>
            <translation>The recording does not tell its bus capacitance: High-speed mode's limits here are those of a 100 pF bus (up to 400 pF they are wider and the clock slower).</translation>
        </message>
        <message>
            <source>az SDA túl hamar változik az SCL lefutása után</source>
            <translation>SDA changes too soon after SCL falls</translation>
        </message>
        <message>
            <source>az adatbit túl későn válik érvényessé az SCL lefutása után (a határ csak nem nyújtott alacsony szakaszra érvényes: amelyik alacsony szakasz több mint 10 %-kal hosszabb az átvitel alacsony szakaszainak mediánjánál, azt a program nyújtottnak veszi, és ott csak a tSU;DAT-ot ellenőrzi)</source>
            <translation>the data bit becomes valid too late after SCL falls (the limit holds only where the low phase is not stretched: a low phase more than 10 % longer than the median of the transfer's low phases counts as stretched, and there the program checks tSU;DAT only)</translation>
        </message>
        <message>
            <source>arbitráció</source>
            <translation>arbitration</translation>
        </message>
        <message>
            <source>a gyors mód plusz (Fm+)</source>
            <translation>fast mode plus (Fm+)</translation>
        </message>
        <message>
            <source>gyors mód plusz (Fm+)</source>
            <translation>fast mode plus (Fm+)</translation>
        </message>
        <message>
            <source>A START és a mesterkód részében, %1 határaival.</source>
            <translation>In the START and master code part, by the limits of %1.</translation>
        </message>
        <message>
            <source>A nagysebességű részben, %1 határaival.</source>
            <translation>In the high-speed part, by the limits of %1.</translation>
        </message>
        <message>
            <source>A nagysebességű mód határai itt a megadott %1 pF-os buszéi.</source>
            <translation>High-speed mode's limits here are those of the given %1 pF bus.</translation>
        </message>
        <message>
            <source>nyugtázó bit érvényessé válása</source>
            <translation>acknowledge bit valid time</translation>
        </message>
        <message>
            <source>SCLH felfutása Sr és nyugtázó bit után</source>
            <translation>SCLH rise after Sr and acknowledge bit</translation>
        </message>
        <message>
            <source>a nyugtázó bit túl későn válik érvényessé az SCL lefutása után (a határ csak nem nyújtott alacsony szakaszra érvényes: amelyik alacsony szakasz több mint 10 %-kal hosszabb az átvitel alacsony szakaszainak mediánjánál, azt a program nyújtottnak veszi, és ott csak a tSU;DAT-ot ellenőrzi)</source>
            <translation>the acknowledge bit becomes valid too late after SCL falls (the limit holds only where the low phase is not stretched: a low phase more than 10 % longer than the median of the transfer's low phases counts as stretched, and there the program checks tSU;DAT only)</translation>
        </message>
        <message>
            <source>A START-tól a mesterkódon és nyugtázó bitjén át az ismételt START előkészítéséig %1 határaival mérve (a rész órajele szerint), az ismételt START tartásától a STOP-ig %2 határaival.</source>
            <translation>From the START through the master code and its acknowledge bit to the setup of the repeated START judged by the limits of %1 (by that part's clock), from the hold of the repeated START to the STOP by those of %2.</translation>
        </message>
    </context>
    <context>
        <name>TransactionLabelWords</name>
        <message>
            <source>adás</source>
            <translation>write</translation>
        </message>
        <message>
            <source>vétel</source>
            <translation>read</translation>
        </message>
        <message>
            <source>vétel, adás</source>
            <translation>read, write</translation>
        </message>
        <message>
            <source>adás, vétel</source>
            <translation>write, read</translation>
        </message>
        <message>
            <source>Master cím: %1, %2</source>
            <translation>Master address: %1, %2</translation>
        </message>
        <message>
            <source>, küldött: %1</source>
            <translation>, sent: %1</translation>
        </message>
        <message>
            <source>, %1; Slave cím: %2</source>
            <translation>, %1; Slave address: %2</translation>
        </message>
        <message>
            <source>Adatátvitel szimuláció: Master / Slave</source>
            <translation>Transaction simulation: Master / Slave</translation>
        </message>
    </context>
    <context>
        <name>TransactionWords</name>
        <message>
            <source>Cím (W) nyugtázás megfelelő, Slave egység válaszolt.</source>
            <translation>Address (W) acknowledged, the Slave unit answered.</translation>
        </message>
        <message>
            <source>HIBA! Cím (W) nyugtázás nem megfelelő, Slave egység nem válaszolt.</source>
            <translation>ERROR! Address (W) not acknowledged, the Slave unit did not answer.</translation>
        </message>
        <message>
            <source>Cím (W) 1. bájt nyugtázás megfelelő, Slave egység válaszolt. (De még nem teljes a cím.)</source>
            <translation>Address (W) byte 1 acknowledged, the Slave unit answered. (The address is not complete yet.)</translation>
        </message>
        <message>
            <source>HIBA! Cím (W) 1. bájt nyugtázás nem megfelelő, Slave egység nem válaszolt.</source>
            <translation>ERROR! Address (W) byte 1 not acknowledged, the Slave unit did not answer.</translation>
        </message>
        <message>
            <source>Cím (R) nyugtázás megfelelő, Slave egység válaszolt.</source>
            <translation>Address (R) acknowledged, the Slave unit answered.</translation>
        </message>
        <message>
            <source>HIBA! Cím (R) nyugtázás nem megfelelő, Slave egység nem válaszolt.</source>
            <translation>ERROR! Address (R) not acknowledged, the Slave unit did not answer.</translation>
        </message>
        <message>
            <source>A Slave egység által vett bájtok száma: %1</source>
            <translation>Bytes received by the Slave unit: %1</translation>
        </message>
        <message>
            <source>A Master egység által vett bájtok száma: %1</source>
            <translation>Bytes received by the Master unit: %1</translation>
        </message>
        <message>
            <source>A Master egység nem tudta az előre beállított adatmennyiséget elküldeni, mivel a Slave egység NACK jelet küldött, ezáltal befejezve a kommunikációt. Viszont nem volt adatvesztés, így az adatkommunikáció sikeresnek tekinthető (Ezt a Master egység kezelni tudja.).</source>
            <translation>The Master unit could not send the amount of data set, because the Slave unit sent NACK and so ended the communication. No data was lost, however, so the communication counts as successful (the Master unit can handle this).</translation>
        </message>
        <message>
            <source>HIBA! A Slave egység nem tudta az előre beállított adatmennyiséget elküldeni, mivel a Master egység NACK jelet küldött, ezáltal befejezve a kommunikációt. Így a kommunikáció során adatvesztés történt, tehát az adatkommunikáció sikertelen volt.</source>
            <translation>ERROR! The Slave unit could not send the amount of data set, because the Master unit sent NACK and so ended the communication. Data was lost, so the communication failed.</translation>
        </message>
        <message>
            <source>HIBA! A Master egység több adatot vett, mint a Slave egység küldött. Így a busz tétlen jelet vette a Master egység. Az adatkommunikáció során így olyan adatot vett a Master egység, melyet nem is küldött a Slave egység, tehát a kommunikáció sikertelen volt.</source>
            <translation>ERROR! The Master unit received more data than the Slave unit sent, so it read the idle bus. It received data the Slave unit never sent, so the communication failed.</translation>
        </message>
        <message>
            <source>Az adatmennyiségek (valós/cél): %1/%2</source>
            <translation>Amounts of data (actual/target): %1/%2</translation>
        </message>
        <message>
            <source>A Master egység kevesebb adatot küldött, mint amennyit a Slave egység venni szeretet volna. Viszont nem volt adatvesztés, így az adatkommunikáció sikeresnek tekinthető (Ezt a Master egység kezelni tudja.).</source>
            <translation>The Master unit sent less data than the Slave unit wanted to receive. No data was lost, however, so the communication counts as successful (the Master unit can handle this).</translation>
        </message>
    </context>
    <context>
        <name>TransferWords</name>
        <message>
            <source>(nincs cím)</source>
            <translation>(no address)</translation>
        </message>
        <message numerus="yes">
            <source>%1 µs: %2, %n bájt</source>
            <translation>
                <numerusform>%1 µs: %2, %n byte</numerusform>
                <numerusform>%1 µs: %2, %n bytes</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Usage</name>
        <message>
            <source>%1: egész számot vár (decimálisan vagy 0x-szel hexában) %2..%3 között, nem "%4"</source>
            <translation>%1 takes a whole number (decimal or 0x-hex) in %2..%3, not "%4"</translation>
        </message>
        <message>
            <source>%1: %2 vesszővel elválasztott számot vár %3..%4 között</source>
            <translation>%1 takes %2 comma-separated numbers in %3..%4</translation>
        </message>
        <message>
            <source>%1: %2–%3 vesszővel elválasztott számot vár %4..%5 között</source>
            <translation>%1 takes %2 to %3 comma-separated numbers in %4..%5</translation>
        </message>
        <message>
            <source>%1 értéke lehet: %2; nem "%3"</source>
            <translation>%1 takes %2, not "%3"</translation>
        </message>
        <message>
            <source>%1: %2..%3 %4 közötti számot vár, nem "%5"</source>
            <translation>%1 takes a number in %2..%3 %4, not "%5"</translation>
        </message>
        <message>
            <source>a --mode megadása szükséges: sm|fm|fmplus|hs|ufm</source>
            <translation>--mode is needed: sm|fm|fmplus|hs|ufm</translation>
        </message>
        <message>
            <source>a --to nem lehet a --from előtt</source>
            <translation>--to must not be before --from</translation>
        </message>
        <message>
            <source>a(z) %1 nem beállítása ennek: --kind %2</source>
            <translation>%1 is not a setting of --kind %2</translation>
        </message>
        <message>
            <source>a --stretch-after %1 nem létező adatbájtot jelöl: a --data %2 bájtot ad</source>
            <translation>--stretch-after %1 names a data byte that does not exist: --data has %2</translation>
        </message>
        <message>
            <source>a két master a rövidebb átvitel végéig ugyanazt a címet és adatot küldi: az arbitráció nem dönthet; adjon meg más --address2 vagy --data2 értéket</source>
            <translation>the two masters send the same address and data up to the end of the shorter transfer: arbitration cannot decide; give a different --address2 or --data2</translation>
        </message>
        <message>
            <source>a --hs-rate %1 legyen nagyobb a --rate %2 értékénél: a Hs-mód gyorsabban folytatja, mint a mesterkód</source>
            <translation>--hs-rate %1 must exceed --rate %2: Hs-mode goes on faster than the master code</translation>
        </message>
        <message>
            <source>a --type megadása szükséges: MasterTx7|MasterRx7|MasterTxRx7|MasterTx10|MasterRx10|MasterTxRx10</source>
            <translation>--type is needed: MasterTx7|MasterRx7|MasterTxRx7|MasterTx10|MasterRx10|MasterTxRx10</translation>
        </message>
        <message>
            <source>a --type megadása szükséges: 0..5</source>
            <translation>--type is needed: 0..5</translation>
        </message>
        <message>
            <source>a check a felvételt várja: i2csim-export check FÁJL.vcd --mode MÓD</source>
            <translation>check needs the recording: i2csim-export check FILE.vcd --mode MODE</translation>
        </message>
        <message>
            <source>a decode a felvételt várja: i2csim-export decode FÁJL [--mode MÓD]</source>
            <translation>decode needs the recording: i2csim-export decode FILE [--mode MODE]</translation>
        </message>
        <message>
            <source>ismeretlen kapcsoló a(z) %2 parancsnál: "%1" (lásd --help)</source>
            <translation>unknown option "%1" for %2 (see --help)</translation>
        </message>
        <message>
            <source>a(z) %1 értéket vár</source>
            <translation>%1 needs a value</translation>
        </message>
        <message>
            <source>az --output fájlnevet vár (nélküle a kimenet a szabványos kimenetre megy)</source>
            <translation>--output needs a file name (without it the output goes to standard output)</translation>
        </message>
        <message>
            <source>a --format svg és png az --output FÁJL megadását kéri</source>
            <translation>--format svg and png need --output FILE</translation>
        </message>
        <message>
            <source>a --format csv a packet és a transaction parancsé: a keretnek nincs bittáblázata</source>
            <translation>--format csv is for packet and transaction: a frame has no bit table</translation>
        </message>
        <message>
            <source>a check csak --format json kimenetet ír</source>
            <translation>check writes --format json only</translation>
        </message>
        <message>
            <source>a képeket (svg, png) az i2csim-export-pictures rajzolja, amely itt nem indítható; a többi formátumhoz elég ez a program</source>
            <translation>pictures (svg, png) are drawn by i2csim-export-pictures, which cannot be started here; the other formats need no more than this program</translation>
        </message>
        <message>
            <source>az --answer egy feladat válaszát értékeli: a --count nem adható meg vele</source>
            <translation>--answer grades the answer to one task: --count cannot go with it</translation>
        </message>
        <message>
            <source>a válasz nem olvasható: %1 (%2)</source>
            <translation>the answer cannot be read: %1 (%2)</translation>
        </message>
        <message>
            <source>a válasz nem JSON objektum: %1 (%2)</source>
            <translation>the answer is not a JSON object: %1 (%2)</translation>
        </message>
        <message>
            <source>az --answer értékelése JSON: a --format pdf munkalapot ír</source>
            <translation>the grade of --answer is JSON: --format pdf writes a worksheet</translation>
        </message>
        <message>
            <source>%1: csatornanevet vár (betűk, számjegyek, _), nem "%2"</source>
            <translation>%1 takes a channel name (letters, digits, _), not "%2"</translation>
        </message>
        <message>
            <source>%1: eszköznevet vár (betűk, számjegyek, %2), nem "%3"</source>
            <translation>%1 takes a device name (letters, digits, %2), not "%3"</translation>
        </message>
        <message>
            <source>a capture --scan csak --format json kimenetet ír</source>
            <translation>capture --scan writes --format json only</translation>
        </message>
        <message>
            <source>a capture a --driver, a --samplerate és a --samples vagy a --duration megadását kéri (az eszközöket a capture --scan sorolja fel)</source>
            <translation>capture needs --driver, --samplerate and either --samples or --duration (capture --scan lists the devices)</translation>
        </message>
        <message>
            <source>az --scl és az --sda két külön csatorna legyen</source>
            <translation>--scl and --sda must be two different channels</translation>
        </message>
        <message>
            <source>a capture --format json, csv, vcd vagy sr kimenetet ír</source>
            <translation>capture writes --format json, csv, vcd or sr</translation>
        </message>
        <message>
            <source>a --format sr a capture parancsé</source>
            <translation>--format sr belongs to capture</translation>
        </message>
        <message>
            <source>a --pre-trigger a --trigger start mellé kell</source>
            <translation>--pre-trigger goes with --trigger start</translation>
        </message>
        <message>
            <source>az exercise --grade a sorozatfájlokból értékel: a(z) %1 nem adható meg vele</source>
            <translation>exercise --grade grades the series files: %1 cannot be given with it</translation>
        </message>
        <message>
            <source>az exercise --grade --format json, csv vagy pdf táblát ír</source>
            <translation>exercise --grade writes a --format json, csv or pdf table</translation>
        </message>
        <message>
            <source>nem olvasható: %1</source>
            <translation>cannot be read: %1</translation>
        </message>
        <message>
            <source>%1 egy egész sorozat: az exercise --grade FÁJL… értékeli</source>
            <translation>%1 is a whole series: exercise --grade FILE… grades it</translation>
        </message>
        <message>
            <source>%1 egy másik feladatra felel (%2, %3, %4), mint amit a kapcsolók neveznek</source>
            <translation>%1 answers another task (%2, %3, %4) than the options name</translation>
        </message>
        <message>
            <source>%1 nem nevezi meg a feladatot: adja meg a --kind és a --seed kapcsolót</source>
            <translation>%1 does not name its task: give --kind and --seed</translation>
        </message>
        <message>
            <source>a --device NÉV vagy NÉV@CÍM alakú (például 24C02@0x50), nem "%1"</source>
            <translation>--device takes NAME or NAME@ADDRESS (such as 24C02@0x50), not "%1"</translation>
        </message>
        <message>
            <source>a --devices auto és a --device együtt nem adható meg</source>
            <translation>--devices auto and --device cannot be given together</translation>
        </message>
        <message>
            <source>a devices csak --format json kimenetet ír</source>
            <translation>devices writes --format json only</translation>
        </message>
        <message>
            <source>a részegységek műveleteit a decode json vagy csv kimenete írja</source>
            <translation>the operations of parts are written by decode as json or csv</translation>
        </message>
        <message>
            <source>a grade a feladatot várja: i2csim-export grade --assignment FELADAT.json FÁJL…</source>
            <translation>grade needs the assignment: i2csim-export grade --assignment ASSIGNMENT.json FILE…</translation>
        </message>
        <message>
            <source>a grade legalább egy felvételt vár: i2csim-export grade --assignment FELADAT.json FÁJL…</source>
            <translation>grade needs at least one recording: i2csim-export grade --assignment ASSIGNMENT.json FILE…</translation>
        </message>
        <message>
            <source>parancs szükséges: frame, packet, transaction, timing, check, scenario, decode, exercise, capture, devices vagy grade (lásd --help)</source>
            <translation>a command is needed: frame, packet, transaction, timing, check, scenario, decode, exercise, capture, devices or grade (see --help)</translation>
        </message>
        <message>
            <source>ismeretlen parancs: "%1"; lehet: frame, packet, transaction, timing, check, scenario, decode, exercise, capture, devices vagy grade (lásd --help)</source>
            <translation>unknown command: "%1"; it can be frame, packet, transaction, timing, check, scenario, decode, exercise, capture, devices or grade (see --help)</translation>
        </message>
        <message>
            <source>több felvétel együtt json vagy csv kimenetet ír</source>
            <translation>several recordings together write json or csv</translation>
        </message>
        <message>
            <source>a --format pdf az exercise munkalapja vagy a grade osztálytáblázata, és az --output FÁJL megadását kéri</source>
            <translation>--format pdf is exercise's worksheet or grade's class table, and asks for --output FILE</translation>
        </message>
        <message>
            <source>a grade --format json, csv vagy pdf kimenetet ír</source>
            <translation>grade writes --format json, csv or pdf</translation>
        </message>
        <message>
            <source>az --analog a --format vcd kimenetét írja feszültségként</source>
            <translation>--analog writes the --format vcd output as voltages</translation>
        </message>
        <message>
            <source>a --address-bits a decode csv, svg és png kimenetének címeit írja: a json számai 7 bites címek</source>
            <translation>--address-bits sets how decode writes addresses as csv, svg and png: the numbers in json are 7-bit addresses</translation>
        </message>
        <message>
            <source>a --kind megadása szükséges: stretch|arbitration|general-call|start-byte|hs-entry|bus-clear|pec|eeprom</source>
            <translation>--kind is needed: stretch|arbitration|general-call|start-byte|hs-entry|bus-clear|pec|eeprom</translation>
        </message>
        <message>
            <source>az --answer értékelése JSON: a --format moodle kérdésbankot ír</source>
            <translation>grading an --answer gives JSON: --format moodle writes a question bank</translation>
        </message>
        <message>
            <source>a --variants a --format moodle kérdésbankjáé</source>
            <translation>--variants belongs to the --format moodle question bank</translation>
        </message>
        <message>
            <source>a --format moodle az exercise kérdésbankja</source>
            <translation>--format moodle is the question bank of exercise</translation>
        </message>
        <message>
            <source>a kérdésbank legfeljebb 5000 kérdés: a --count és a --variants szorzata most %1</source>
            <translation>a question bank holds at most 5000 questions: --count times --variants is %1 here</translation>
        </message>
        <message>
            <source>a(z) %1 feladat válasza nem a buszon futó sorozat, ezért nem írható belőle laborfeladat; a --format assignment ezekből ír: %2</source>
            <translation>the answer of a %1 task is no sequence on the bus, so no lab assignment can be written from it; --format assignment writes one from: %2</translation>
        </message>
        <message>
            <source>az exercise --format json, pdf, moodle vagy assignment kimenetet ír</source>
            <translation>exercise writes --format json, pdf, moodle or assignment</translation>
        </message>
        <message>
            <source>a --format assignment egy feladatból ír laborfeladatot: az --answer és a --count nem adható meg vele</source>
            <translation>--format assignment writes a lab assignment from one task: --answer and --count cannot be given with it</translation>
        </message>
        <message>
            <source>a --format assignment az exercise laborfeladata</source>
            <translation>--format assignment is exercise's lab assignment</translation>
        </message>
        <message>
            <source>a --kind recording a tanár felvételéből készít feladatot: adja meg a --file FÁJL kapcsolót (.vcd, .sr vagy .csv)</source>
            <translation>--kind recording makes its tasks from the teacher's recording: give --file FILE (.vcd, .sr or .csv)</translation>
        </message>
        <message>
            <source>a --file a --kind recording felvétele (vagy az --grade sorozatáé)</source>
            <translation>--file names the recording of --kind recording (or that of a --grade series)</translation>
        </message>
        <message>
            <source>a --kind recording feladataihoz nincs --variants: egy felvétel átvitelei kevesek</source>
            <translation>--kind recording has no --variants: a recording holds too few transfers</translation>
        </message>
        <message>
            <source>a recording feladat a felvételéből készül: adja meg a --file FÁJL kapcsolót</source>
            <translation>a recording task is made from its recording: give --file FILE</translation>
        </message>
        <message>
            <source>az exercise a --kind és a --seed megadását kéri: --kind frame-bits|read-frame|transaction-verdict|pull-up|timing-violation|arbitration|pec|rise-time|nack-cause|clock-stretch|register-read|eeprom|register|recording|mixed --seed N</source>
            <translation>exercise needs --kind and --seed: --kind frame-bits|read-frame|transaction-verdict|pull-up|timing-violation|arbitration|pec|rise-time|nack-cause|clock-stretch|register-read|eeprom|register|recording|mixed --seed N</translation>
        </message>
    </context>
    <context>
        <name>WorksheetWords</name>
        <message>
            <source>ZELK LAB4T2-I2C – Gyakorló feladatok</source>
            <translation>ZELK LAB4T2-I2C – Practice tasks</translation>
        </message>
        <message>
            <source>Megoldókulcs</source>
            <translation>Answer key</translation>
        </message>
        <message>
            <source>ZELK LAB4T2-I2C – Gyakorlás: a sorozat eredménye</source>
            <translation>ZELK LAB4T2-I2C – Practice: the series' results</translation>
        </message>
        <message>
            <source>Pontszám: %1 / %2, helyes: %3, idő: %4 perc %5 másodperc</source>
            <translation>Score: %1 / %2, right: %3, time: %4 min %5 s</translation>
        </message>
        <message>
            <source>helyes</source>
            <translation>right</translation>
        </message>
        <message>
            <source>hibás</source>
            <translation>broken</translation>
        </message>
        <message>
            <source>nincs válasz</source>
            <translation>not answered</translation>
        </message>
        <message>
            <source>Név:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Dátum:</source>
            <translation>Date:</translation>
        </message>
        <message numerus="yes">
            <source>%n feladat, sorszám %1–%2, szint: %3</source>
            <translation>
                <numerusform>%n task, seeds %1–%2, level: %3</numerusform>
                <numerusform>%n tasks, seeds %1–%2, level: %3</numerusform>
            </translation>
        </message>
        <message>
            <source>Nr.|Feladat|Eredmény|Pont|A válasz (első ellenőrzés)|A helyes válasz</source>
            <translation>No.|Task|Result|Points|The answer (first check)|The right answer</translation>
        </message>
        <message>
            <source>Hallgató: %1</source>
            <translation>Student: %1</translation>
        </message>
        <message>
            <source>gyakorlás</source>
            <translation>practice</translation>
        </message>
    </context>
    <context>
        <name>WriteWords</name>
        <message>
            <source>Nincs megadva fájlnév.</source>
            <translation>No file name was given.</translation>
        </message>
        <message>
            <source>A mappa nem létezik: %1</source>
            <translation>The folder does not exist: %1</translation>
        </message>
        <message>
            <source>A mappába nem lehet írni: %1</source>
            <translation>No file can be written into the folder: %1</translation>
        </message>
        <message>
            <source>Ez egy mappa, nem fájl: %1</source>
            <translation>This is a folder, not a file: %1</translation>
        </message>
        <message>
            <source>A fájl írásvédett: %1</source>
            <translation>The file is write-protected: %1</translation>
        </message>
        <message>
            <source>A fájl nem írható, mert megtelt a lemez: %1</source>
            <translation>The file cannot be written: the disk is full: %1</translation>
        </message>
        <message>
            <source>A fájl nem írható, mert túllépi a megengedett fájlméretet: %1</source>
            <translation>The file cannot be written: it exceeds the allowed file size: %1</translation>
        </message>
        <message>
            <source>A fájl nem írható: %1</source>
            <translation>The file cannot be written: %1</translation>
        </message>
        <message>
            <source>A fájl nem írható: %1 (%2)</source>
            <translation>The file cannot be written: %1 (%2)</translation>
        </message>
        <message>
            <source>a szabványos kimenet</source>
            <translation>the standard output</translation>
        </message>
    </context>
    <context>
        <name>foprogram::InfoPanel</name>
        <message>
            <source>I2C adatcsomag felépítése</source>
            <translation>How an I2C packet is built</translation>
        </message>
        <message>
            <source>I2C adatátvitel beállítása</source>
            <translation>Setting up an I2C transfer</translation>
        </message>
        <message>
            <source>I2C időzítés, felhúzó ellenállás</source>
            <translation>I2C timing, pull-up resistor</translation>
        </message>
        <message>
            <source>I2C megosztott busz, események</source>
            <translation>The shared I2C bus, events</translation>
        </message>
        <message>
            <source>A kiválasztott elem leírása</source>
            <translation>About the chosen item</translation>
        </message>
        <message>
            <source>Kérem válasszon egyet az alábbiak közül:</source>
            <translation>Please choose one of these:</translation>
        </message>
    </context>
    <context>
        <name>foprogram::TForm1</name>
        <message>
            <source>A súgó nem nyitható meg, mert nincs PDF-megjelenítő beállítva. A súgó fájlja: %1</source>
            <translation>The manual cannot be opened: no PDF viewer is set up. The manual's file: %1</translation>
        </message>
        <message>
            <source>A súgót a programhoz mellékelt pdf fájl (%1) tartalmazza, de nem található.</source>
            <translation>The manual is the PDF file that comes with the program (%1), but it cannot be found.</translation>
        </message>
        <message>
            <source>Mérés megnyitása</source>
            <translation>Open recording</translation>
        </message>
        <message>
            <source>Nézet mentése</source>
            <translation>Save view</translation>
        </message>
        <message>
            <source>Nyomtató beállításai</source>
            <translation>Printer settings</translation>
        </message>
        <message>
            <source>A képernyő felbontás nem megfelelő! A program működéséhez minimálisan szükséges: 1280x1024 vagy 1440x900 (16 bit) képernyőfelbontás.</source>
            <translation>The screen resolution is not suitable! The program needs at least a 1280x1024 or 1440x900 (16 bit) screen resolution.</translation>
        </message>
        <message>
            <source>ZELK LAB4T2-I2C V1.00 I2C kommunikációs szimulátor</source>
            <translation>ZELK LAB4T2-I2C V1.00 I2C communication simulator</translation>
        </message>
        <message>
            <source>&amp;Program kezelés</source>
            <translation>&amp;Program</translation>
        </message>
        <message>
            <source>&amp;Mérés megnyitása…</source>
            <translation>&amp;Open recording…</translation>
        </message>
        <message>
            <source>&amp;Legutóbbi felvételek</source>
            <translation>&amp;Recent recordings</translation>
        </message>
        <message>
            <source>&amp;Nyomtató beállításai</source>
            <translation>&amp;Printer settings</translation>
        </message>
        <message>
            <source>&amp;Kilépés</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>&amp;I2C modul</source>
            <translation>&amp;I2C module</translation>
        </message>
        <message>
            <source>&amp;Adatcsomag szimuláció</source>
            <translation>&amp;Packet simulation</translation>
        </message>
        <message>
            <source>Adás&amp;vétel szimuláció</source>
            <translation>&amp;Transaction simulation</translation>
        </message>
        <message>
            <source>&amp;Súgó</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>Súgó &amp;megnyitása</source>
            <translation>&amp;Open the manual</translation>
        </message>
        <message>
            <source>&amp;Névjegy</source>
            <translation>&amp;About</translation>
        </message>
        <message>
            <source>&amp;Rögzítés eszközről…</source>
            <translation>&amp;Capture from device…</translation>
        </message>
        <message>
            <source>Az ablak nagyobb a képernyőnél: az oldalak görgethetők.</source>
            <translation>The window is larger than the screen: the pages scroll.</translation>
        </message>
        <message>
            <source>&amp;Topológiai leírás</source>
            <translation>T&amp;opology</translation>
        </message>
        <message>
            <source>&amp;Időzítés</source>
            <translation>T&amp;iming</translation>
        </message>
        <message>
            <source>&amp;Busz események</source>
            <translation>&amp;Bus events</translation>
        </message>
        <message>
            <source>&amp;Mérés</source>
            <translation>&amp;Measurement</translation>
        </message>
        <message>
            <source>&amp;Gyakorlás</source>
            <translation>Pra&amp;ctice</translation>
        </message>
    </context>
    <context>
        <name>i2c::acsszim::CompositeResultPage</name>
        <message>
            <source>Grafikon</source>
            <translation>Chart</translation>
        </message>
        <message>
            <source>Master adatvonal meghajtása</source>
            <translation>Master drives the data line</translation>
        </message>
        <message>
            <source>Slave adatvonal meghajtása</source>
            <translation>Slave drives the data line</translation>
        </message>
        <message>
            <source>Adatvonal állapota (SDA)</source>
            <translation>Data line state (SDA)</translation>
        </message>
        <message>
            <source>Órajel (SCL)</source>
            <translation>Clock (SCL)</translation>
        </message>
        <message>
            <source>Adatcsomag szimuláció</source>
            <translation>Packet simulation</translation>
        </message>
        <message>
            <source>Szimuláció</source>
            <translation>Simulation</translation>
        </message>
        <message>
            <source>Adatcsomag tartalma</source>
            <translation>Packet contents</translation>
        </message>
    </context>
    <context>
        <name>i2c::acsszim::CompositeSettingsPage</name>
        <message>
            <source>Adatcsomag beállításai</source>
            <translation>Packet settings</translation>
        </message>
        <message>
            <source>Kommunikáció általános beállításai:</source>
            <translation>General communication settings:</translation>
        </message>
        <message>
            <source>Adatcsomag típusa</source>
            <translation>Packet type</translation>
        </message>
        <message>
            <source>Címbeállítások:</source>
            <translation>Address settings:</translation>
        </message>
        <message>
            <source>Célcím:</source>
            <translation>Target address:</translation>
        </message>
        <message>
            <source>Küldendő adatok:</source>
            <translation>Data to send:</translation>
        </message>
        <message>
            <source>Vételi adatok:</source>
            <translation>Data to receive:</translation>
        </message>
        <message>
            <source>%1. adat:</source>
            <translation>Data %1:</translation>
        </message>
        <message>
            <source>Az I2C protokoll felépítése miatt egy keretben akármennyi adatbájt átküldhető. Ebben az adatcsomagban fixen 2 adatbájt kerül átküldésre.</source>
            <translation>By the design of the I2C protocol, any number of data bytes can be sent in one frame. This packet always sends 2 data bytes.</translation>
        </message>
        <message>
            <source>Az I2C protokoll felépítése miatt egy keretben akármennyi adatbájtot küldhet a Slave egység. Ebben az adatcsomagban fixen 2 adatbájt kerül átküldésre.</source>
            <translation>By the design of the I2C protocol, the Slave unit can send any number of data bytes in one frame. This packet always sends 2 data bytes.</translation>
        </message>
    </context>
    <context>
        <name>i2c::acsszim::SimplifiedFrameTab</name>
        <message>
            <source>Vételi adat:</source>
            <translation>Data to receive:</translation>
        </message>
        <message>
            <source>Küldendő adat:</source>
            <translation>Data to send:</translation>
        </message>
        <message>
            <source>Célcím:</source>
            <translation>Target address:</translation>
        </message>
        <message>
            <source>Grafikon</source>
            <translation>Chart</translation>
        </message>
        <message>
            <source>Master adatvonal meghajtása</source>
            <translation>Master drives the data line</translation>
        </message>
        <message>
            <source>Slave adatvonal meghajtása</source>
            <translation>Slave drives the data line</translation>
        </message>
        <message>
            <source>Adatvonal állapota (SDA)</source>
            <translation>Data line state (SDA)</translation>
        </message>
        <message>
            <source>Órajel (SCL)</source>
            <translation>Clock (SCL)</translation>
        </message>
    </context>
    <context>
        <name>i2c::advetszim::TransactionResultPages</name>
        <message>
            <source>Időzítés</source>
            <translation>Timing</translation>
        </message>
        <message>
            <source>Master küldendő (cél):</source>
            <translation>Master sends (goal):</translation>
        </message>
        <message>
            <source>Slave vételi (cél):</source>
            <translation>Slave gets (goal):</translation>
        </message>
        <message>
            <source>Eltérés (valós-cél):</source>
            <translation>Difference:</translation>
        </message>
        <message>
            <source>Valós továbbított:</source>
            <translation>Actually sent:</translation>
        </message>
        <message>
            <source>Slave küldendő (cél):</source>
            <translation>Slave sends (goal):</translation>
        </message>
        <message>
            <source>Master vételi (cél):</source>
            <translation>Master gets (goal):</translation>
        </message>
        <message>
            <source>Master adatvonal meghajtása</source>
            <translation>Master drives the data line</translation>
        </message>
        <message>
            <source>Slave adatvonal meghajtása</source>
            <translation>Slave drives the data line</translation>
        </message>
        <message>
            <source>Adatvonal állapota (SDA)</source>
            <translation>Data line state (SDA)</translation>
        </message>
        <message>
            <source>Órajel (SCL)</source>
            <translation>Clock (SCL)</translation>
        </message>
        <message>
            <source>Mintavétel</source>
            <translation>Sampling</translation>
        </message>
        <message>
            <source>Master/Slave viszony</source>
            <translation>Master/Slave relation</translation>
        </message>
        <message>
            <source>Adatkommunikáció összefoglalása</source>
            <translation>Communication summary</translation>
        </message>
        <message>
            <source>Adatkommunikáció eredménye</source>
            <translation>Communication result</translation>
        </message>
        <message>
            <source>Adatmennyiségek</source>
            <translation>Amounts of data</translation>
        </message>
        <message>
            <source>Adatvonalon átküldött adatok</source>
            <translation>Data sent on the data line</translation>
        </message>
        <message>
            <source>Adatvonal állapotok összefoglalása</source>
            <translation>Summary of the data line states</translation>
        </message>
    </context>
    <context>
        <name>i2c::advetszim::TransactionSettingsPages</name>
        <message>
            <source>valós időzítés</source>
            <translation>real timing</translation>
        </message>
        <message>
            <source>Bejelölve a futás a sebességhez tartozó üzemmód időzítésével készül: az SCL alacsony és magas ideje a mód tLOW : tHIGH minimumainak arányában osztja fel a periódust, az SDA tHD;DAT idővel az SCL lefutása után változik, az élek véges meredekségűek. Kikapcsolva az idealizált rajz készül (egy bit 2T, 50 % kitöltés, függőleges élek). Az időzítés ellenőrzése mindkét esetben az eredmény „Időzítés” lapján olvasható.</source>
            <translation>When checked, the run uses the timing of the rate's mode: SCL low and high share the period in the ratio of the mode's tLOW : tHIGH minimums, SDA changes tHD;DAT after SCL falls, and edges have finite slopes. Unchecked, the idealised drawing is made (one bit is 2T, 50 % duty, vertical edges). Either way, the timing check is on the result's "Timing" tab.</translation>
        </message>
        <message>
            <source>10 000 bps (normál mód)</source>
            <translation>10,000 bit/s (standard mode)</translation>
        </message>
        <message>
            <source>50 000 bps  (normál mód)</source>
            <translation>50,000 bit/s (standard mode)</translation>
        </message>
        <message>
            <source>100 000 bps (normál mód)</source>
            <translation>100,000 bit/s (standard mode)</translation>
        </message>
        <message>
            <source>400 000 bps (gyors mód)</source>
            <translation>400,000 bit/s (fast mode)</translation>
        </message>
        <message>
            <source>3 400 000 bps (nagysebességű mód)</source>
            <translation>3,400,000 bit/s (high-speed mode)</translation>
        </message>
        <message>
            <source>Az adathossz nem része a protokollnak, mivel korlátlan számú adat küldhető egy adásvétel során. Így az adathossz beállítás csak egy szimulációs korlátozás az egyszerű megértés érdekében.</source>
            <translation>The data length is not part of the protocol, since any number of bytes can be sent in one transaction. The data length setting is only a limit of the simulation, to keep it easy to follow.</translation>
        </message>
        <message>
            <source>Master egység beállításai</source>
            <translation>Master unit settings</translation>
        </message>
        <message>
            <source>Kommunikáció általános beállításai:</source>
            <translation>General communication settings:</translation>
        </message>
        <message>
            <source>Adatküldés</source>
            <translation>Data transfer</translation>
        </message>
        <message>
            <source>adás</source>
            <translation>write</translation>
        </message>
        <message>
            <source>vétel</source>
            <translation>read</translation>
        </message>
        <message>
            <source>adás és vétel</source>
            <translation>both</translation>
        </message>
        <message>
            <source>Adás, vétel sorrend</source>
            <translation>Write/read order</translation>
        </message>
        <message>
            <source>adás, vétel</source>
            <translation>write, read</translation>
        </message>
        <message>
            <source>vétel, adás</source>
            <translation>read, write</translation>
        </message>
        <message>
            <source>Címbeállítások:</source>
            <translation>Address settings:</translation>
        </message>
        <message>
            <source>Célcím:</source>
            <translation>Target address:</translation>
        </message>
        <message>
            <source>Slave egység beállításai</source>
            <translation>Slave unit settings</translation>
        </message>
        <message>
            <source>A Slave egység nem kezdeményezhet sem adást, sem vételt, erre csak a Master egységnek van meg a jogosultsága. A Slave egység csak a Master egység által kezdeményezett irányú kommunikációt szolgálhatja ki.</source>
            <translation>The Slave unit can start neither sending nor receiving; only the Master unit may. The Slave unit can only serve the communication in the direction the Master unit started.</translation>
        </message>
        <message>
            <source>Saját cím:</source>
            <translation>Own address:</translation>
        </message>
        <message>
            <source>Cím típusa</source>
            <translation>Address type</translation>
        </message>
        <message>
            <source>7 bit</source>
            <translation>7 bit</translation>
        </message>
        <message>
            <source>10 bit</source>
            <translation>10 bit</translation>
        </message>
        <message>
            <source>Küldendő adatok:</source>
            <translation>Data to send:</translation>
        </message>
        <message>
            <source>Adatküldés tiltott!</source>
            <translation>Sending is disabled!</translation>
        </message>
        <message>
            <source>Adathossz:</source>
            <translation>Data length:</translation>
        </message>
        <message>
            <source>%1. adat:</source>
            <translation>Data %1:</translation>
        </message>
        <message>
            <source>Vételi adatok:</source>
            <translation>Data to receive:</translation>
        </message>
        <message>
            <source>Adatvétel tiltott!</source>
            <translation>Receiving is disabled!</translation>
        </message>
        <message>
            <source>NACK jel generálás</source>
            <translation>Generate NACK</translation>
        </message>
        <message>
            <source>Ennyi darab vett bájt után a Master egység NACK jelet fog generálni és a további adás megszakad.</source>
            <translation>After this many received bytes the Master unit generates NACK and the transfer stops.</translation>
        </message>
        <message>
            <source>A NACK jel generálás Master egység adatvétele esetén kötelező.</source>
            <translation>Generating NACK is mandatory when the Master unit receives.</translation>
        </message>
        <message>
            <source>Ennyi darab vett bájt után a Slave egység NACK jelet küld, és az adatátvitel megszakad.</source>
            <translation>After this many received bytes the Slave unit sends NACK, and the transfer stops.</translation>
        </message>
        <message>
            <source>A NACK jel generálásának akkor van jelentősége, ha fix méretű adatcsomagokról van szó. Ha az adatcsomag mérete változik, akkor érdemesebb kikapcsolni. Ekkor a Slave minden méretű adatcsomag kezelésére alkalmassá válik (megfelelő programozás esetén).</source>
            <translation>Generating NACK matters for packets of a fixed size. If the packet size varies, it is better switched off; the Slave can then handle packets of any size (when programmed accordingly).</translation>
        </message>
        <message>
            <source>Adatátviteli beállítások:</source>
            <translation>Transfer settings:</translation>
        </message>
        <message>
            <source>Adatátviteli sebesség:</source>
            <translation>Bit rate:</translation>
        </message>
        <message>
            <source>Leggyakrabban használt adatátviteli sebességek</source>
            <translation>The most common bit rates</translation>
        </message>
        <message>
            <source>Üzemmódok értelmezése:</source>
            <translation>The modes:</translation>
        </message>
        <message>
            <source>0-100kbps: normál mód</source>
            <translation>0–100 kbit/s: standard mode</translation>
        </message>
        <message>
            <source>0-400kbps: gyors mód</source>
            <translation>0–400 kbit/s: fast mode</translation>
        </message>
        <message>
            <source>0-3,4Mbps: nagysebességű mód</source>
            <translation>0-3.4Mbps: high-speed mode</translation>
        </message>
        <message>
            <source>Időzítés:</source>
            <translation>Timing:</translation>
        </message>
        <message>
            <source>Részegység mint Slave:</source>
            <translation>A part as the Slave:</translation>
        </message>
        <message>
            <source>általános Slave</source>
            <translation>generic Slave</translation>
        </message>
        <message>
            <source>A részegység a saját címén válaszol (a fenti cím, ha az övé lehet), a fenti adatok helyett a memóriájából; a memória futásról futásra megmarad.</source>
            <translation>The part answers at its own address (the address above, where that can be its own) from its memory instead of the data above; the memory is kept from run to run.</translation>
        </message>
        <message>
            <source>1 000 000 bps (gyors mód plusz)</source>
            <translation>1,000,000 bit/s (fast mode plus)</translation>
        </message>
        <message>
            <source>0-1Mbps: gyors mód plusz</source>
            <translation>0–1 Mbit/s: fast mode plus</translation>
        </message>
        <message>
            <source>Mindig bekapcsolva: a Master az utolsó vett bájtra NACK jellel válaszol, így jelzi a Slave-nek, hogy nem kér több adatot.</source>
            <translation>Always on: the Master answers the last byte it receives with NACK, telling the Slave that it wants no more data.</translation>
        </message>
    </context>
    <context>
        <name>i2c::buszesem::BusEventsPage</name>
        <message>
            <source>Az adatbájtok száma</source>
            <translation>The number of data bytes</translation>
        </message>
        <message>
            <source>%1. adatbájt (decimális)</source>
            <translation>Data byte %1 (decimal)</translation>
        </message>
        <message>
            <source>Esemény</source>
            <translation>Event</translation>
        </message>
        <message>
            <source>Beállítások</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Cím (S1):</source>
            <translation>Address (S1):</translation>
        </message>
        <message>
            <source>Adatbájtok (db, értékek):</source>
            <translation>Data bytes (count, values):</translation>
        </message>
        <message>
            <source>Sebesség (bit/s):</source>
            <translation>Rate (bit/s):</translation>
        </message>
        <message>
            <source>Nyújtás hossza (µs):</source>
            <translation>Stretch length (µs):</translation>
        </message>
        <message>
            <source>0: a cím nyugtázása után; 1–4: az adott adatbájt után</source>
            <translation>0: after the address is acknowledged; 1–4: after that data byte</translation>
        </message>
        <message>
            <source>Nyújtás a bájt után (0 = cím):</source>
            <translation>Stretch after byte (0 = address):</translation>
        </message>
        <message>
            <source>Cím (S2):</source>
            <translation>Address (S2):</translation>
        </message>
        <message>
            <source>M2 adatbájtjai (db, értékek):</source>
            <translation>M2 data bytes (count, values):</translation>
        </message>
        <message>
            <source>M2 sebessége (bit/s):</source>
            <translation>M2 rate (bit/s):</translation>
        </message>
        <message>
            <source>Második bájt:</source>
            <translation>Second byte:</translation>
        </message>
        <message>
            <source>A 0000 1XXX mesterkód XXX része</source>
            <translation>The XXX part of the master code 0000 1XXX</translation>
        </message>
        <message>
            <source>Mesterkód (XXX, 0–7):</source>
            <translation>Master code (XXX, 0–7):</translation>
        </message>
        <message>
            <source>Hs-sebesség (bit/s):</source>
            <translation>Hs rate (bit/s):</translation>
        </message>
        <message>
            <source>Beragadt bitek száma:</source>
            <translation>Stuck bits:</translation>
        </message>
        <message>
            <source>Szimuláció</source>
            <translation>Simulation</translation>
        </message>
        <message>
            <source>Az események leírása</source>
            <translation>About the events</translation>
        </message>
        <message>
            <source>Az eszközök meghajtása (SDA, SCL) és a busz vonalai; az idő µs-ban</source>
            <translation>What each device drives (SDA, SCL) and the bus lines; time in µs</translation>
        </message>
        <message>
            <source>Színmagyarázat (SDA)</source>
            <translation>Colour legend (SDA)</translation>
        </message>
        <message>
            <source>Az SCL az órajel színével rajzolódik.</source>
            <translation>SCL is drawn in the clock's colour.</translation>
        </message>
        <message>
            <source>Egy másik esemény van kiválasztva: a „Szimuláció” gomb futtatja.</source>
            <translation>Another event is chosen: the “Simulation” button runs it.</translation>
        </message>
        <message>
            <source>Szócím (24C02):</source>
            <translation>Word address (24C02):</translation>
        </message>
    </context>
    <context>
        <name>i2c::gyakorlas::PracticePage</name>
        <message>
            <source>Feladat választása</source>
            <translation>Choose a task</translation>
        </message>
        <message>
            <source>Vegyes sorozat</source>
            <translation>Mixed series</translation>
        </message>
        <message>
            <source>Feladat</source>
            <translation>Task</translation>
        </message>
        <message>
            <source>Sorozat indítása</source>
            <translation>Start a series</translation>
        </message>
        <message>
            <source>Sorszám:</source>
            <translation>Number:</translation>
        </message>
        <message>
            <source>Feladatok:</source>
            <translation>Tasks:</translation>
        </message>
        <message>
            <source>pl. 1010 0000 0 …: bájtonként 8 bit és a nyugtázó bit</source>
            <translation>e.g. 1010 0000 0 …: 8 bits for each byte and its acknowledge bit</translation>
        </message>
        <message>
            <source>SDA bitjei:</source>
            <translation>Bits of SDA:</translation>
        </message>
        <message>
            <source>Irány</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>Cím (decimálisan):</source>
            <translation>Address (decimal):</translation>
        </message>
        <message>
            <source>Adatbájtok (hexában):</source>
            <translation>Data bytes (hex):</translation>
        </message>
        <message>
            <source>Nyugtázások sorban:</source>
            <translation>Acknowledge bits in order:</translation>
        </message>
        <message>
            <source>sikeres</source>
            <translation>succeeds</translation>
        </message>
        <message>
            <source>hibás</source>
            <translation>broken</translation>
        </message>
        <message>
            <source>A Slave által fogadott bájtok:</source>
            <translation>Bytes the Slave receives:</translation>
        </message>
        <message>
            <source>A Master által fogadott bájtok:</source>
            <translation>Bytes the Master receives:</translation>
        </message>
        <message>
            <source>pl. 1000 1200 1500, vagy: nincs</source>
            <translation>e.g. 1000 1200 1500, or: none</translation>
        </message>
        <message>
            <source>Rp(min) (Ω):</source>
            <translation>Rp(min) (Ω):</translation>
        </message>
        <message>
            <source>Rp(max) (Ω):</source>
            <translation>Rp(max) (Ω):</translation>
        </message>
        <message>
            <source>E12 értékek a tartományban (Ω):</source>
            <translation>E12 values in the range (Ω):</translation>
        </message>
        <message>
            <source>A nyertes</source>
            <translation>The winner</translation>
        </message>
        <message>
            <source>senki (azonos üzenetek)</source>
            <translation>nobody (the same messages)</translation>
        </message>
        <message>
            <source>A vesztes kiesésének órajele:</source>
            <translation>The clock the loser drops out at:</translation>
        </message>
        <message>
            <source>A PEC (hexában):</source>
            <translation>The PEC (hex):</translation>
        </message>
        <message>
            <source>Ellenőrzés</source>
            <translation>Check</translation>
        </message>
        <message>
            <source>Segítség (fél pont)</source>
            <translation>Hint (half the points)</translation>
        </message>
        <message>
            <source>Következő</source>
            <translation>Next</translation>
        </message>
        <message>
            <source>Sorozat</source>
            <translation>Series</translation>
        </message>
        <message>
            <source>Mentés…</source>
            <translation>Save…</translation>
        </message>
        <message>
            <source>Sorozat mentése</source>
            <translation>Save the series</translation>
        </message>
        <message>
            <source>Gyakorlás (*.json)</source>
            <translation>Practice (*.json)</translation>
        </message>
        <message>
            <source>Nincs mentendő sorozat: indítson egyet a „Sorozat indítása” gombbal.</source>
            <translation>There is no series to save: start one with "Start a series".</translation>
        </message>
        <message>
            <source>A helyes válasz: %1</source>
            <translation>The right answer: %1</translation>
        </message>
        <message>
            <source>Segítség: %1</source>
            <translation>Hint: %1</translation>
        </message>
        <message>
            <source>Egy-egy feladat; sorozathoz válassza a „Sorozat indítása” gombot.</source>
            <translation>One task at a time; for a series choose "Start a series".</translation>
        </message>
        <message>
            <source>nincs még válasz</source>
            <translation>not answered yet</translation>
        </message>
        <message>
            <source>Szint:</source>
            <translation>Level:</translation>
        </message>
        <message>
            <source>kattintson a diagramon a hiba helyére</source>
            <translation>click on the chart where the fault is</translation>
        </message>
        <message>
            <source>A sérült paraméter:</source>
            <translation>The broken parameter:</translation>
        </message>
        <message>
            <source>A helye a diagramon:</source>
            <translation>Where it is on the chart:</translation>
        </message>
        <message>
            <source>Összesítő (PDF)…</source>
            <translation>Summary (PDF)…</translation>
        </message>
        <message>
            <source>Összesítő mentése</source>
            <translation>Save the summary</translation>
        </message>
        <message>
            <source>PDF dokumentum (*.pdf)</source>
            <translation>PDF document (*.pdf)</translation>
        </message>
        <message>
            <source>%1. %2 (%3): %4</source>
            <translation>%1. %2 (%3): %4</translation>
        </message>
        <message>
            <source>Vizsga</source>
            <translation>Exam</translation>
        </message>
        <message>
            <source>Beadás</source>
            <translation>Hand in</translation>
        </message>
        <message numerus="yes">
            <source>A válasz rögzítve (%n. ellenőrzés). Vizsga: az eredmény és a helyes válasz a sorozat beadása után látszik.</source>
            <translation>
                <numerusform>Answer recorded (check %n). Exam: the result and the right answer show once the series is handed in.</numerusform>
                <numerusform>Answer recorded (check %n). Exam: the result and the right answer show once the series is handed in.</numerusform>
            </translation>
        </message>
        <message>
            <source>Ismételt ellenőrzés: a pontszámba az első ellenőrzés számít (%1 pont).</source>
            <translation>Checked again: the score is the first check's (%1 points).</translation>
        </message>
        <message>
            <source>gyakorlás, nincs még válasz</source>
            <translation>practice, no answer yet</translation>
        </message>
        <message>
            <source>válasz rögzítve</source>
            <translation>answer recorded</translation>
        </message>
        <message>
            <source>gyakorlás, 0 pont</source>
            <translation>practice, 0 points</translation>
        </message>
        <message>
            <source>helyes, %1</source>
            <translation>right, %1</translation>
        </message>
        <message>
            <source>részben helyes, %1</source>
            <translation>partly right, %1</translation>
        </message>
        <message>
            <source>1 pont</source>
            <translation>1 point</translation>
        </message>
        <message>
            <source>%1 pont</source>
            <translation>%1 points</translation>
        </message>
        <message>
            <source>Pontszám: %1 / %2, helyes: %3, idő: %4</source>
            <translation>Score: %1 / %2, right: %3, time: %4</translation>
        </message>
        <message>
            <source>Vizsga: %1 / %2 feladat megválaszolva, idő: %3. Az eredmény a „Beadás” után látszik.</source>
            <translation>Exam: %1 of %2 tasks answered, time: %3. The result shows after "Hand in".</translation>
        </message>
        <message>
            <source>Név:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>a sorozat fájljába kerül</source>
            <translation>goes into the series' file</translation>
        </message>
        <message>
            <source>Sorozat megnyitása…</source>
            <translation>Open a series…</translation>
        </message>
        <message>
            <source>Sorozat megnyitása</source>
            <translation>Open a series</translation>
        </message>
        <message>
            <source>A sorozat nem olvasható: %1 (%2)</source>
            <translation>The series cannot be read: %1 (%2)</translation>
        </message>
        <message>
            <source>Ez nem gyakorló sorozat: %1 (%2)</source>
            <translation>This is not a practice series: %1 (%2)</translation>
        </message>
        <message>
            <source>gyakorlas</source>
            <translation>practice</translation>
        </message>
        <message>
            <source>Vizsga: az összesítő a sorozat beadása után készíthető.</source>
            <translation>Exam: the summary can be made once the series is handed in.</translation>
        </message>
        <message>
            <source>A mód tr(max) értékébe</source>
            <translation>Within the mode's tr(max)</translation>
        </message>
        <message>
            <source>belefér</source>
            <translation>holds</translation>
        </message>
        <message>
            <source>nem fér bele</source>
            <translation>does not hold</translation>
        </message>
        <message>
            <source>tr (ns-ban, vagy mértékegységgel):</source>
            <translation>tr (in ns, or with its unit):</translation>
        </message>
        <message>
            <source>Moodle-kérdésbank…</source>
            <translation>Moodle question bank…</translation>
        </message>
        <message>
            <source>Moodle-kérdésbank mentése</source>
            <translation>Save Moodle question bank</translation>
        </message>
        <message>
            <source>Moodle XML (*.xml)</source>
            <translation>Moodle XML (*.xml)</translation>
        </message>
        <message>
            <source>Vizsga: a kérdésbank a sorozat beadása után készíthető.</source>
            <translation>Exam: the question bank can be made once the series is handed in.</translation>
        </message>
        <message>
            <source>Laborfeladat</source>
            <translation>Lab assignment</translation>
        </message>
        <message>
            <source>Laborfeladat megnyitása…</source>
            <translation>Open lab assignment…</translation>
        </message>
        <message>
            <source>Felvétel értékelése…</source>
            <translation>Grade a recording…</translation>
        </message>
        <message>
            <source>Rögzítés eszközről…</source>
            <translation>Capture from device…</translation>
        </message>
        <message>
            <source>A feladat felvétele logikai analizátorral; a felvétel rögtön értékelődik</source>
            <translation>Record the assignment with a logic analyser; the recording is graded at once</translation>
        </message>
        <message>
            <source>Felvétel értékelése</source>
            <translation>Grade a recording</translation>
        </message>
        <message>
            <source>Vizsga: a helyes válasz és a „Mutassa meg” csak a sorozat beadása után</source>
            <translation>Exam: the right answer and "Show me" only after the series is handed in</translation>
        </message>
        <message>
            <source>Mutassa meg</source>
            <translation>Show me</translation>
        </message>
        <message>
            <source>Gyakorlás: a megoldás az első ellenőrzés előtt látszott („Mutassa meg”), ezért ez a feladat nem ér pontot.</source>
            <translation>Practice: the solution was seen before the first check ("Show me"), so this task scores nothing.</translation>
        </message>
        <message>
            <source>A NACK oka</source>
            <translation>The NACK's cause</translation>
        </message>
        <message>
            <source>Az SCL alacsony (µs-ban, vagy mértékegységgel):</source>
            <translation>SCL low (in µs, or with a unit):</translation>
        </message>
        <message>
            <source>Ennyiedik bájt után (0 = a cím):</source>
            <translation>After byte no. (0 = the address):</translation>
        </message>
        <message>
            <source>Felvétel…</source>
            <translation>Recording…</translation>
        </message>
        <message>
            <source>A tanár felvétele (.vcd, .sr, .csv), amelyből a feladatok készülnek</source>
            <translation>The teacher's recording (.vcd, .sr, .csv) the tasks are made from</translation>
        </message>
        <message>
            <source>Előbb válassza ki a felvételt („Felvétel…”), amelyből a feladat készül.</source>
            <translation>First choose the recording (“Recording…”) the task is made from.</translation>
        </message>
        <message>
            <source>Felvétel választása</source>
            <translation>Choose a recording</translation>
        </message>
        <message>
            <source>Az adatkommunikáció</source>
            <translation>The transaction</translation>
        </message>
        <message>
            <source>sikertelen</source>
            <translation>fails</translation>
        </message>
        <message>
            <source>pl. 12 A5 07</source>
            <translation>e.g. 12 A5 07</translation>
        </message>
        <message>
            <source>A regisztermutató (hexában):</source>
            <translation>The register pointer (in hex):</translation>
        </message>
        <message>
            <source>Az olvasott bájtok (hexában):</source>
            <translation>The bytes read (in hex):</translation>
        </message>
        <message>
            <source>pl. A0 1C 37</source>
            <translation>e.g. A0 1C 37</translation>
        </message>
        <message>
            <source>csak lapírásnál: pl. 1E 1F 18</source>
            <translation>page write only: e.g. 1E 1F 18</translation>
        </message>
        <message>
            <source>Keret / visszaolvasott bájtok (hex):</source>
            <translation>Frame / bytes read back (hex):</translation>
        </message>
        <message>
            <source>A bájtok helye (hex, lapírásnál):</source>
            <translation>Where the bytes land (hex, page write):</translation>
        </message>
        <message>
            <source>pl. 25,5 °C, vagy 2027-01-04 16:55:09</source>
            <translation>e.g. 25.5 °C, or 2027-01-04 16:55:09</translation>
        </message>
        <message>
            <source>A hőmérséklet (°C), vagy a dátum és az idő:</source>
            <translation>The temperature (°C), or the date and time:</translation>
        </message>
    </context>
    <context>
        <name>i2c::idozites::TimingPage</name>
        <message>
            <source>Busz beállításai</source>
            <translation>Bus settings</translation>
        </message>
        <message>
            <source>Üzemmód</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>a Master megvárja az SCL felfutását (órajel-szinkron)</source>
            <translation>the Master waits for SCL to rise (clock synchronisation)</translation>
        </message>
        <message>
            <source>Javasolt Rp</source>
            <translation>Suggested Rp</translation>
        </message>
        <message>
            <source>Felhúzó ellenállás méretezése</source>
            <translation>Sizing the pull-up resistor</translation>
        </message>
        <message>
            <source>Az üzemmódok időzítési határai (I2C-busz specifikáció, UM10204)</source>
            <translation>Timing limits of the modes (I2C-bus standard, UM10204)</translation>
        </message>
        <message>
            <source>Paraméter</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>Jelentése</source>
            <translation>Meaning</translation>
        </message>
        <message>
            <source>legnagyobb buszkapacitás</source>
            <translation>largest bus capacitance</translation>
        </message>
        <message>
            <source>Egy rövid átvitel valós időzítéssel: START, cím (55h, W), ACK, adat (A5h), ACK, STOP, majd a következő START</source>
            <translation>A short transfer with real timing: START, address (55h, W), ACK, data (A5h), ACK, STOP, then the next START</translation>
        </message>
        <message>
            <source>Az E12 sor legnagyobb ellenállása, amely ±5 %-os tűréssel is Rp(min) és Rp(max) közé esik</source>
            <translation>The largest E12 resistor that lies between Rp(min) and Rp(max) even 5 % off</translation>
        </message>
        <message>
            <source>Szaggatott vonalak sávonként felülről: VDD, VIH = 0,7 · VDD, VIL = 0,3 · VDD. A méretvonalak a paraméterek egy-egy előfordulását mutatják, a hibásakat pirossal; a hibák teljes listája a táblázat alatt áll.</source>
            <translation>Dashed lines in each lane from the top: VDD, VIH = 0.7 · VDD, VIL = 0.3 · VDD. The dimension lines show one occurrence of each parameter, failing ones in red; the full list of failures is below the table.</translation>
        </message>
        <message>
            <source>élenként</source>
            <translation>per edge</translation>
        </message>
        <message>
            <source>lásd tr</source>
            <translation>see tr</translation>
        </message>
        <message>
            <source>lásd tf</source>
            <translation>see tf</translation>
        </message>
        <message>
            <source>nincs korlát</source>
            <translation>no limit</translation>
        </message>
        <message>
            <source>Adatátviteli sebesség:</source>
            <translation>Bit rate:</translation>
        </message>
        <message>
            <source>Tápfeszültség (VDD):</source>
            <translation>Supply voltage (VDD):</translation>
        </message>
        <message>
            <source>Felhúzó ellenállás (Rp):</source>
            <translation>Pull-up resistor (Rp):</translation>
        </message>
        <message>
            <source>Nyelőáram (IOL):</source>
            <translation>Sink current (IOL):</translation>
        </message>
        <message>
            <source>%1, legfeljebb %2</source>
            <translation>%1, up to %2</translation>
        </message>
        <message>
            <source>Rp(min) = (VDD − VOL) / IOL:</source>
            <translation>Rp(min) = (VDD − VOL) / IOL:</translation>
        </message>
        <message>
            <source>Rp(max) = tr(max) / (0,8473 · Cb):</source>
            <translation>Rp(max) = tr(max) / (0.8473 · Cb):</translation>
        </message>
        <message>
            <source>tr = 0,8473 · Rp · Cb:</source>
            <translation>tr = 0.8473 · Rp · Cb:</translation>
        </message>
        <message>
            <source>VIL / VIH / VOL:</source>
            <translation>VIL / VIH / VOL:</translation>
        </message>
        <message>
            <source>gyenge meghajtó (VOL fölött sem nyel több áramot IOL-nál)</source>
            <translation>weak driver (sinks no more than IOL even above VOL)</translation>
        </message>
        <message>
            <source>tf (a meghajtó a felhúzó ellenében):</source>
            <translation>tf (the driver against the pull-up):</translation>
        </message>
        <message>
            <source>Lehúzva (a meghajtó és Rp osztója):</source>
            <translation>Pulled down (driver and Rp divide):</translation>
        </message>
        <message>
            <source>Hs mód: START, mesterkód (09h) és NACK Fm-ben, ismételt START, majd Hs-ben cím (55h, W), ACK, adat (A5h), ACK, STOP</source>
            <translation>Hs mode: START, master code (09h) and NACK in Fm, repeated START, then in Hs address (55h, W), ACK, data (A5h), ACK, STOP</translation>
        </message>
        <message>
            <source>Buszkapacitás (Cb):</source>
            <translation>Bus capacitance (Cb):</translation>
        </message>
        <message>
            <source>nincs nyugtázás</source>
            <translation>no acknowledge bit</translation>
        </message>
    </context>
    <context>
        <name>i2c::meres::CaptureDialog</name>
        <message>
            <source>Rögzítés eszközről</source>
            <translation>Capture from device</translation>
        </message>
        <message>
            <source>Keresés</source>
            <translation>Scan</translation>
        </message>
        <message>
            <source>Eszköz:</source>
            <translation>Device:</translation>
        </message>
        <message>
            <source>Mintavételi frekvencia:</source>
            <translation>Sample rate:</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>minta</source>
            <translation>samples</translation>
        </message>
        <message>
            <source>Hossz:</source>
            <translation>Length:</translation>
        </message>
        <message>
            <source>SCL csatorna:</source>
            <translation>SCL channel:</translation>
        </message>
        <message>
            <source>SDA csatorna:</source>
            <translation>SDA channel:</translation>
        </message>
        <message>
            <source>Indítás az első START feltételnél (SDA lefut, SCL magas)</source>
            <translation>Start at the first START condition (SDA falls while SCL is high)</translation>
        </message>
        <message>
            <source>Rögzítés</source>
            <translation>Capture</translation>
        </message>
        <message>
            <source>Megszakítás</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Mentés…</source>
            <translation>Save…</translation>
        </message>
        <message>
            <source>Bezárás</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Eszközök keresése…</source>
            <translation>Looking for devices…</translation>
        </message>
        <message>
            <source>Nem található logikai analizátor. Csatlakoztassa, majd nyomja meg a Keresés gombot.</source>
            <translation>No logic analyser was found. Connect one, then press Scan.</translation>
        </message>
        <message numerus="yes">
            <source>%n eszköz található.</source>
            <translation>
                <numerusform>%n device found.</numerusform>
                <numerusform>%n devices found.</numerusform>
            </translation>
        </message>
        <message>
            <source>Az SCL és az SDA csatorna nem lehet ugyanaz.</source>
            <translation>SCL and SDA cannot be the same channel.</translation>
        </message>
        <message>
            <source>Rögzítés…</source>
            <translation>Capturing…</translation>
        </message>
        <message>
            <source>A felvétel elkészült; a Mérés lapon látható.</source>
            <translation>The capture is done; it is shown on the Measurement page.</translation>
        </message>
        <message>
            <source>Nem hozható létre ideiglenes mappa a felvételnek.</source>
            <translation>No temporary folder can be made for the capture.</translation>
        </message>
        <message>
            <source>Rögzítés megszakítva.</source>
            <translation>Capture cancelled.</translation>
        </message>
        <message>
            <source>VCD felvétel (*.vcd)</source>
            <translation>VCD recording (*.vcd)</translation>
        </message>
        <message>
            <source>sigrok munkamenet (*.sr)</source>
            <translation>sigrok session (*.sr)</translation>
        </message>
        <message>
            <source>Felvétel mentése</source>
            <translation>Save capture</translation>
        </message>
        <message>
            <source>Mentve: %1</source>
            <translation>Saved: %1</translation>
        </message>
        <message>
            <source>A felvétel már nem olvasható.</source>
            <translation>The capture can no longer be read.</translation>
        </message>
        <message>
            <source>Munkamenet készítése…</source>
            <translation>Making the session…</translation>
        </message>
        <message>
            <source>Az addig rögzített rész a Mérés lapon látható.</source>
            <translation>What was recorded until then is shown on the Measurement page.</translation>
        </message>
        <message>
            <source>A START előtti rész:</source>
            <translation>Share before the START:</translation>
        </message>
        <message>
            <source>Menteni nem lehet: az ideiglenes másolata nem írható (%1).</source>
            <translation>It cannot be saved: its temporary copy could not be written (%1).</translation>
        </message>
        <message>
            <source>A felvétel %1 ms-nál megtelt (vonalanként legfeljebb %2 millió jelváltás fér el a memóriában), ezért a rögzítés ott leállt.</source>
            <translation>The recording filled up at %1 ms (at most %2 million changes a line fit in memory), so the capture stopped there.</translation>
        </message>
        <message>
            <source>A sigrok-cli kimenete nem olvasható tovább: %1</source>
            <translation>The output of sigrok-cli cannot be read any further: %1</translation>
        </message>
        <message>
            <source>Várakozás az első START feltételre…</source>
            <translation>Waiting for the first START condition…</translation>
        </message>
        <message>
            <source>Rögzítés… %1 / %2 ms</source>
            <translation>Capturing… %1 / %2 ms</translation>
        </message>
        <message>
            <source>Egy minta %1 ns: ennél rövidebb tüskét és ennél kisebb időzítési eltérést a felvétel nem mutat ki.</source>
            <translation>One sample is %1 ns: the recording shows no spike shorter than that and no timing deviation smaller.</translation>
        </message>
        <message>
            <source>Ez az eszköz az indítás után csak %1 mintát ad: ennél a frekvenciánál %2 ms.</source>
            <translation>After its trigger this device gives only %1 samples: %2 ms at this rate.</translation>
        </message>
    </context>
    <context>
        <name>i2c::meres::DevicePanel</name>
        <message>
            <source>Részegység:</source>
            <translation>Part:</translation>
        </message>
        <message>
            <source>Hozzáadás</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Keresés a címekből</source>
            <translation>Find from the addresses</translation>
        </message>
        <message>
            <source>Eltávolítás</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Memória és regiszterek a felvétel végén (a felvételben írt bájtok kiemelve):</source>
            <translation>Memory and registers at the end of the recording (bytes written in it highlighted):</translation>
        </message>
        <message>
            <source>%1h: egyik ismert részegységé sem</source>
            <translation>%1h: none of the known parts</translation>
        </message>
        <message>
            <source>%1h: több részegység lehet (%2), válasszon</source>
            <translation>%1h: several parts fit (%2); choose one</translation>
        </message>
        <message>
            <source>Minden nyugtázott címhez egy részegység illik.</source>
            <translation>One part fits each acknowledged address.</translation>
        </message>
        <message>
            <source>a felvételben írva</source>
            <translation>written in the recording</translation>
        </message>
        <message>
            <source>Cím</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Regiszter</source>
            <translation>Register</translation>
        </message>
        <message>
            <source>Érték</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Mezők</source>
            <translation>Fields</translation>
        </message>
    </context>
    <context>
        <name>i2c::meres::EdgeTable</name>
        <message>
            <source>A feszültségből mért élek, alacsony szintek és túllövések</source>
            <translation>Edges, low levels and overshoots measured from the voltage</translation>
        </message>
    </context>
    <context>
        <name>i2c::meres::MeasurementPage</name>
        <message>
            <source>Nincs megnyitott mérés. Program kezelés → Mérés megnyitása… (Ctrl+O), vagy húzzon ide egy VCD, sigrok (.sr) vagy CSV fájlt.</source>
            <translation>No recording is open. Program → Open recording… (Ctrl+O), or drop a VCD, sigrok (.sr) or CSV file here.</translation>
        </message>
        <message>
            <source>Az SCL és az SDA felcserélése</source>
            <translation>Swap SCL and SDA</translation>
        </message>
        <message>
            <source>Megszakítás</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>A kiválasztott átvitel bitjei</source>
            <translation>Bits of the chosen transfer</translation>
        </message>
        <message>
            <source>A kiválasztott átvitel elemei (az első négy adatbájt)</source>
            <translation>Elements of the chosen transfer (the first four data bytes)</translation>
        </message>
        <message>
            <source>Üzemmód:</source>
            <translation>Mode:</translation>
        </message>
        <message>
            <source>a mért sebességből</source>
            <translation>from the measured rate</translation>
        </message>
        <message>
            <source>Beolvasás: %1</source>
            <translation>Reading: %1</translation>
        </message>
        <message>
            <source>A beolvasás megszakadt; a korábbi mérés látható.</source>
            <translation>Reading was cancelled; the previous recording is shown.</translation>
        </message>
        <message>
            <source>Nincs megnyitott mérés.</source>
            <translation>No recording is open.</translation>
        </message>
        <message>
            <source>Időablak megnyitása</source>
            <translation>Open a time window</translation>
        </message>
        <message>
            <source>A(z) %1 túl hosszú ahhoz, hogy egészben megnyíljon: vonalanként legfeljebb %2 millió jelváltás fér el, és ez %3 µs-nál betelt. Megnyitható egy időablaka, a felvétel saját idejében mikroszekundumban. A teljes felvételt a parancssor dolgozza fel (i2csim-export decode FÁJL).</source>
            <translation>%1 is too long to open whole: a line holds at most %2 million changes, and they were used up at %3 µs. A time window of it can be opened, in microseconds of the recording's own time. The command line reads the whole recording (i2csim-export decode FILE).</translation>
        </message>
        <message>
            <source>Kezdete:</source>
            <translation>From:</translation>
        </message>
        <message>
            <source>Vége:</source>
            <translation>To:</translation>
        </message>
        <message>
            <source>időablak: %1 – %2 µs</source>
            <translation>time window: %1 – %2 µs</translation>
        </message>
        <message numerus="yes">
            <source>… és további %n átvitel</source>
            <translation>
                <numerusform>… and %n more transfer</numerusform>
                <numerusform>… and %n more transfers</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n tüske (tSP-nél rövidebb impulzus) kiszűrve</source>
            <translation>
                <numerusform>%n spike (a pulse shorter than tSP) filtered out</numerusform>
                <numerusform>%n spikes (pulses shorter than tSP) filtered out</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n jelváltás</source>
            <translation>
                <numerusform>%n edge</numerusform>
                <numerusform>%n edges</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n átvitel</source>
            <translation>
                <numerusform>%n transfer</numerusform>
                <numerusform>%n transfers</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: a felvétel nem fér el a memóriában</source>
            <translation>%1: the recording does not fit in memory</translation>
        </message>
        <message>
            <source>Dekódolás: %1</source>
            <translation>Decoding: %1</translation>
        </message>
        <message>
            <source>Műveletek (a Részegységek lapon választott részegységeké)</source>
            <translation>Operations (of the parts chosen on the Parts tab)</translation>
        </message>
        <message>
            <source>7 bites cím</source>
            <translation>7-bit address</translation>
        </message>
        <message>
            <source>8 bites cím (írás/olvasás bájt)</source>
            <translation>8-bit address (write/read byte)</translation>
        </message>
        <message>
            <source>cím (hex)</source>
            <translation>address (hex)</translation>
        </message>
        <message>
            <source>hiba</source>
            <translation>error</translation>
        </message>
        <message>
            <source>csak az időzítési hibát tartalmazó átvitelek</source>
            <translation>only the transfers with a timing violation</translation>
        </message>
        <message>
            <source>minden művelet</source>
            <translation>any operation</translation>
        </message>
        <message>
            <source>a sebesség nem mérhető</source>
            <translation>the rate cannot be measured</translation>
        </message>
        <message>
            <source>mért sebesség %1</source>
            <translation>measured rate %1</translation>
        </message>
        <message>
            <source>%1 (%2): SCL = %3, SDA = %4; %5, %6, %7, %8</source>
            <translation>%1 (%2): SCL = %3, SDA = %4; %5, %6, %7, %8</translation>
        </message>
        <message>
            <source>Ellenőrzés feladat szerint…</source>
            <translation>Check against assignment…</translation>
        </message>
        <message>
            <source>A megnyitott mérés összevetése egy laborfeladattal (JSON): a várt lépések, a pontok és az első eltérés</source>
            <translation>Hold the open recording against a lab assignment (JSON): the expected steps, the points and the first difference</translation>
        </message>
        <message>
            <source>A feladat bezárása: újra a kiválasztott átvitel bitjei</source>
            <translation>Close the assignment: the chosen transfer's bits again</translation>
        </message>
        <message>
            <source>Átvitelek (idő, cím, R/W, bájtok, nyugtázások)</source>
            <translation>Transfers (time, address, R/W, bytes, acknowledge bits)</translation>
        </message>
    </context>
    <context>
        <name>i2c::meres::SupplyField</name>
        <message>
            <source>A feszültségek VDD-je:</source>
            <translation>VDD of the voltages:</translation>
        </message>
        <message>
            <source>a felvételből</source>
            <translation>from the recording</translation>
        </message>
        <message>
            <source>A feszültségként rögzített vonalak ennél a tápfeszültségnél olvasódnak (VIL = 0,3 VDD, VIH = 0,7 VDD); 0: a felvétel beállt magas szintje</source>
            <translation>Lines recorded as voltages are read at this supply (VIL = 0.3 VDD, VIH = 0.7 VDD); 0: the recording's settled high level</translation>
        </message>
    </context>
    <context>
        <name>i2c::ui::DisplayGroup</name>
        <message>
            <source>Csak olvasható: az értéket a szimuláció írja.</source>
            <translation>Read only: the simulation writes this value.</translation>
        </message>
        <message>
            <source>Csak olvasható: az érték a DEC mezőben változtatható.</source>
            <translation>Read only: change the value in the DEC field.</translation>
        </message>
    </context>
    <context>
        <name>i2c::ui::LabCheckView</name>
        <message>
            <source>Ellenőrzés…</source>
            <translation>Checking…</translation>
        </message>
        <message>
            <source>A feladat nem ellenőrizhető</source>
            <translation>The assignment cannot be checked</translation>
        </message>
        <message>
            <source>Szempont</source>
            <translation>Criterion</translation>
        </message>
        <message>
            <source>Pont</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Ezt kell felvenni: a lépések sorban; %1.</source>
            <translation>To record: the steps in order; %1.</translation>
        </message>
        <message>
            <source>Összesen: %1 / %2 pont — megfelelt</source>
            <translation>Total: %1 / %2 points — passed</translation>
        </message>
        <message>
            <source>Összesen: %1 / %2 pont — nem felelt meg</source>
            <translation>Total: %1 / %2 points — not passed</translation>
        </message>
        <message>
            <source>Nincs eltérés.</source>
            <translation>No difference.</translation>
        </message>
        <message>
            <source>Laborfeladat megnyitása</source>
            <translation>Open lab assignment</translation>
        </message>
        <message>
            <source>Laborfeladatok (*.json);;Minden fájl (*)</source>
            <translation>Lab assignments (*.json);;All files (*)</translation>
        </message>
    </context>
    <context>
        <name>i2c::ui::TimingVerdictView</name>
        <message>
            <source>%1 (beállítva: %2)</source>
            <translation>%1 (set: %2)</translation>
        </message>
        <message>
            <source>nem mérhető</source>
            <translation>not measurable</translation>
        </message>
        <message>
            <source>nem mért</source>
            <translation>n/a</translation>
        </message>
        <message>
            <source>HIBA</source>
            <translation>FAIL</translation>
        </message>
        <message>
            <source>±1 minta</source>
            <translation>±1 sample</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
        <message>
            <source>Nincs időzítési hiba.</source>
            <translation>No timing violation.</translation>
        </message>
        <message numerus="yes">
            <source>… és további %n hely.</source>
            <translation>
                <numerusform>… and %n more place.</numerusform>
                <numerusform>… and %n more places.</numerusform>
            </translation>
        </message>
        <message>
            <source>Paraméter</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>Jelentése</source>
            <translation>Meaning</translation>
        </message>
        <message>
            <source>Legrosszabb</source>
            <translation>Worst</translation>
        </message>
        <message>
            <source>Határérték</source>
            <translation>Limit</translation>
        </message>
        <message>
            <source>Ért.</source>
            <translation>Val.</translation>
        </message>
    </context>
</TS>
