<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="hu_HU">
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
            <source>A vonal nem éri el a VIL szintet: a pontosan IOL áramot nyelő meghajtóval %1 V-ig süllyed (VIL = %2 V), a vevők sosem olvasnak alacsony szintet.</source>
            <translation>The line does not reach VIL: with a driver that sinks exactly IOL it only falls to %1 V (VIL = %2 V), and the receivers never read a low.</translation>
        </message>
        <message>
            <source>A pontosan IOL áramot nyelő meghajtóval az alacsony szint %1 V: még VIL = %2 V alatt van, de a zajtartalék kisebb a megengedettnél.</source>
            <translation>With a driver that sinks exactly IOL the low level is %1 V: still below VIL = %2 V, but with less noise margin than allowed.</translation>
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
            <source>A rajzon minden élt az ellenállás tölt, ezért Rp(max) a trCL határából adódik; az SDAH éleinek és az SCLH ismételt START, illetve nyugta utáni felfutásának (trCL1) kétszer ennyi idő is megengedett.</source>
            <translation>In the drawing the resistor charges every edge, so Rp(max) follows from trCL's limit; SDAH's edges and SCLH's rise after a repeated START or an acknowledge (trCL1) may take twice as long.</translation>
        </message>
        <message>
            <source>Push-pull buszon (UFm) nincs felhúzó ellenállás.</source>
            <translation>A push-pull bus (UFm) has no pull-up resistor.</translation>
        </message>
        <message>
            <source>A meghajtó nem nyel áramot (IOL = 0 mA), így egyetlen ellenállással sem működik a busz.</source>
            <translation>The driver sinks no current (IOL = 0 mA), so the bus works with no resistor.</translation>
        </message>
        <message>
            <source>Nincs megfelelő ellenállás, mert Rp(min) = %1 nagyobb, mint Rp(max) = %2.</source>
            <translation>No resistor fits, as Rp(min) = %1 is more than Rp(max) = %2.</translation>
        </message>
        <message>
            <source>Nincs olyan E12 érték, amely ±5 %-os tűréssel is Rp(min) = %1 és Rp(max) = %2 közé esne.</source>
            <translation>No E12 value lies between Rp(min) = %1 and Rp(max) = %2 even 5 % off.</translation>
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
            <source>A beállított %1 helyett %2: a lassú felfutás miatt a Master később kezdi a magas szakaszt (órajel-szinkron).</source>
            <translation>%2 instead of the set %1: the slow rise makes the Master begin its high phase later (clock synchronisation).</translation>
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
            <source>a gyors mód plussz (Fm+)</source>
            <translation>fast mode plus (Fm+)</translation>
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
            <source>nyugta érvényessé válása</source>
            <translation>acknowledge valid time</translation>
        </message>
        <message>
            <source>SCLH felfutási ideje</source>
            <translation>SCLH rise time</translation>
        </message>
        <message>
            <source>SCLH felfutása Sr és nyugta után</source>
            <translation>SCLH rise after Sr and acknowledge</translation>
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
            <source>az adatbit túl későn válik érvényessé az SCL lefutása után (nyújtott alacsony szakaszban ezt nem, csak a tSU;DAT-ot ellenőrzi a program)</source>
            <translation>the data bit becomes valid too late after SCL falls (in a stretched low phase the program checks tSU;DAT only)</translation>
        </message>
        <message>
            <source>a nyugta túl későn válik érvényessé az SCL lefutása után (nyújtott alacsony szakaszban ezt nem, csak a tSU;DAT-ot ellenőrzi a program)</source>
            <translation>the acknowledge becomes valid too late after SCL falls (in a stretched low phase the program checks tSU;DAT only)</translation>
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
            <source>gyors mód plussz (Fm+)</source>
            <translation>fast mode plus (Fm+)</translation>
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
    </context>
    <context>
        <name>i2c::advetszim::TransactionResultPages</name>
        <message>
            <source>Időzítés</source>
            <translation>Timing</translation>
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
            <source>Egy másik jelenet van kiválasztva: a „Szimuláció” gomb futtatja.</source>
            <translation>Another scenario is chosen: the “Simulation” button runs it.</translation>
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
            <source>Átvitelek (idő, cím, R/W, bájtok, nyugták)</source>
            <translation>Transfers (time, address, R/W, bytes, acknowledges)</translation>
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
            <source>nem mérhető</source>
            <translation>not measurable</translation>
        </message>
        <message>
            <source>%1 (%2): SCL = %3, SDA = %4; %5 jelváltás, %6 átvitel, mért sebesség %7, %8</source>
            <translation>%1 (%2): SCL = %3, SDA = %4; %5 edges, %6 transfers, measured rate %7, %8</translation>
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
    </context>
</TS>
