#include "i2c_advetszim/ui/transaction_settings_pages.h"

#include "i2c/export/device_words.h"

#include <QComboBox>
#include <QTextEdit>
#include "i2c/picture/interface_font.h"

#include "i2c/ui/caption_keeper.h"

#include "i2c/ui/display_group.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace i2c::advetszim {

namespace {

// A caption marked for translation, kept by the page's keeper in the language of the moment.
QLabel* label(ui::CaptionKeeper& captions, const char* source, QWidget* parent, int x, int y,
              const QString& name = QString(), int wrapWidth = 0) {
    return ui::makeLabel(captions, source, parent, x, y, ui::LabelStyle::Plain, wrapWidth, name);
}

QLabel* heading(ui::CaptionKeeper& captions, const char* source, QWidget* parent, int x, int y) {
    return ui::makeLabel(captions, source, parent, x, y, ui::LabelStyle::Bold);
}

// A symbol or unit that reads the same in every language ("DEC", "MSB", "bps").
QLabel* symbol(const QString& text, QWidget* parent, int x, int y, const QString& name = QString()) {
    return ui::makeLabel(text, parent, x, y, ui::LabelStyle::Plain, 0, name);
}

QLabel* warning(ui::CaptionKeeper& captions, const QString& name, const char* source, QWidget* parent, int x, int y) {
    QLabel* l = label(captions, source, parent, x, y, name);
    l->setFont(ui::boldOf(l->font()));
    QPalette red = l->palette();
    red.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    l->setPalette(red);
    l->adjustSize();
    l->hide();
    return l;
}

void rule(QWidget* parent, int y) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, y, 780, 2);
}

// The range 1 to 4 matches the four byte rows and the four-element arrays of TransactionSettings;
// a larger maximum would need all three extended.
ui::SpinField* countField(const QString& name, QWidget* parent, int x, int y) {
    auto* field = new ui::SpinField(1, 4, 4, parent);
    field->setObjectName(name);
    field->setFixedWidth(56);
    field->move(x, y);
    field->adjustSize();
    return field;
}

struct RateItem {
    const char* text;
    int rate;
};
const std::array<RateItem, 6> rateItems = {{
    {QT_TRANSLATE_NOOP("i2c::advetszim::TransactionSettingsPages", "10 000 bps (normál mód)"), 10000},
    {QT_TRANSLATE_NOOP("i2c::advetszim::TransactionSettingsPages", "50 000 bps  (normál mód)"), 50000},
    {QT_TRANSLATE_NOOP("i2c::advetszim::TransactionSettingsPages", "100 000 bps (normál mód)"), 100000},
    {QT_TRANSLATE_NOOP("i2c::advetszim::TransactionSettingsPages", "400 000 bps (gyors mód)"), 400000},
    {QT_TRANSLATE_NOOP("i2c::advetszim::TransactionSettingsPages", "1 000 000 bps (gyors mód plusz)"), 1000000},
    {QT_TRANSLATE_NOOP("i2c::advetszim::TransactionSettingsPages", "3 400 000 bps (nagysebességű mód)"), 3400000},
}};

// Left edges of the value fields and of the pattern charts. Address and byte rows share them,
// which keeps the columns aligned down the page.
constexpr int valueX = 90;
constexpr int chartX = 330;

const char* const sizeNote = QT_TRANSLATE_NOOP(
    "i2c::advetszim::TransactionSettingsPages",
    "Az adathossz nem része a protokollnak, mivel korlátlan számú adat küldhető egy adásvétel "
    "során. Így az adathossz beállítás csak egy szimulációs korlátozás az egyszerű megértés "
    "érdekében.");

} // namespace

TransactionSettingsPages::TransactionSettingsPages(QWidget* masterPage1, QWidget* masterPage2,
                                                   QWidget* slavePage1)
    : QObject(masterPage1), captions_(new ui::CaptionKeeper(masterPage1, staticMetaObject.className())),
      parts_(ui::installedParts()) {
    ui::CaptionKeeper& k = *captions_;
    heading(k, QT_TR_NOOP("Master egység beállításai"), masterPage1, 8, 6);
    label(k, QT_TR_NOOP("Kommunikáció általános beállításai:"), masterPage1, 8, 40);
    mode_ = ui::makeRadioGroup(k, QT_TR_NOOP("Adatküldés"), {QT_TR_NOOP("adás"), QT_TR_NOOP("vétel"), QT_TR_NOOP("adás és vétel")},
                               3, masterPage1);
    mode_->setObjectName("lab_i2c_avsz_m_adatkulde");
    mode_->setItemIndex(2);
    mode_->move(230, 26);
    mode_->resize(mode_->sizeHint());
    order_ = ui::makeRadioGroup(k, QT_TR_NOOP("Adás, vétel sorrend"), {QT_TR_NOOP("adás, vétel"), QT_TR_NOOP("vétel, adás")},
                                2, masterPage1);
    order_->setObjectName("lab_i2c_avsz_m_advetsorrend");
    order_->setItemIndex(0);
    // The order stands right of the mode, also once a language's captions have resized it.
    const auto placeOrder = [this] { order_->move(mode_->x() + mode_->width() + 10, 26); };
    placeOrder();
    k.onChange(placeOrder);
    order_->resize(order_->sizeHint());
    buildParty(masterPage1, master_, "lab_i2c_avsz_m_", QT_TR_NOOP("Címbeállítások:"), QT_TR_NOOP("Célcím:"), 76);
    buildMasterReceive(masterPage1, 440);

    buildRatePage(masterPage2);

    heading(k, QT_TR_NOOP("Slave egység beállításai"), slavePage1, 8, 6);
    label(k, QT_TR_NOOP("Kommunikáció általános beállításai:"), slavePage1, 8, 30);
    label(k, QT_TR_NOOP("A Slave egység nem kezdeményezhet sem adást, sem vételt, erre csak a Master egységnek "
            "van meg a jogosultsága. A Slave egység csak a Master egység által kezdeményezett "
            "irányú kommunikációt szolgálhatja ki."),
          slavePage1, 230, 30, QString(), 540);
    buildParty(slavePage1, slave_, "lab_i2c_avsz_s_", QT_TR_NOOP("Címbeállítások:"), QT_TR_NOOP("Saját cím:"), 76);
    buildSlaveReceive(slavePage1, 440);
    buildSlavePart(slavePage1, 600);

    connect(mode_, &ui::RadioGroup::clicked, this,
            &TransactionSettingsPages::lab_i2c_avsz_m_adatkuldeClick);
    connect(master_.addressType, &ui::RadioGroup::clicked, this,
            [this] { addressTypeRule(master_, true); });
    connect(slave_.addressType, &ui::RadioGroup::clicked, this,
            [this] { addressTypeRule(slave_, false); });
}

// Fills the given PartyControls with the address row, the send group and their charts. The party
// must be a member of this object, since the connection at the end keeps a reference to it.
void TransactionSettingsPages::buildParty(QWidget* page, PartyControls& party,
                                          const QString& prefix, const char* headingText,
                                          const char* addressCaption, int top) {
    ui::CaptionKeeper& k = *captions_;
    rule(page, top);
    heading(k, headingText, page, 8, top + 8);
    party.addressType = ui::makeRadioGroup(k, QT_TR_NOOP("Cím típusa"), {QT_TR_NOOP("7 bit"), QT_TR_NOOP("10 bit")}, 2, page);
    party.addressType->setObjectName(prefix + "cimtip");
    party.addressType->setItemIndex(0);
    party.addressType->move(230, top + 4);
    party.addressType->resize(party.addressType->sizeHint());

    const int row = top + 56;
    label(k, addressCaption, page, 8, row + 4);
    // Headings and value groups exist for both address types and lie on the same spot; the 10-bit
    // pair starts hidden to agree with item 0 of the type list.
    party.heads7 = ui::DisplayGroup::makeHeadings(ValueKind::Address7, page);
    party.heads7->move(valueX, row - 16);
    party.heads7->adjustSize();
    party.heads10 = ui::DisplayGroup::makeHeadings(ValueKind::Address10, page);
    party.heads10->move(valueX, row - 16);
    party.heads10->adjustSize();
    party.heads10->hide();
    symbol("MSB", page, chartX, row - 16);
    symbol("LSB", page, chartX + 374 - 22, row - 16);
    // Addresses run from 8 to 119, because the I2C standard reserves the 7-bit groups 0000xxx (0
    // to 7) and 1111xxx (120 to 127). The 10-bit field below has its whole range, 0 to 1023.
    party.address7 = new ui::DisplayGroup({prefix + "cim7", ValueKind::Address7, 8, 119, 8, false}, page);
    party.address7->move(valueX, row + 2);
    party.address7->adjustSize();
    party.address10 = new ui::DisplayGroup({prefix + "cim10", ValueKind::Address10, 0, 1023, 0, false}, page);
    party.address10->move(valueX, row + 2);
    party.address10->adjustSize();
    party.address10->hide();
    // One chart serves both address groups. It starts 7 bits wide to fit the 7-bit type, and
    // addressTypeRule changes the width when the type changes.
    party.addressChart = ui::makePatternChart(prefix + "cimc", prefix + "cims", 7, page);
    party.addressChart->setGeometry(chartX, row, 374, 33);
    party.address7->attachPattern(party.addressChart, prefix + "cims");
    party.address10->attachPattern(party.addressChart, prefix + "cims");

    const int sendTop = row + 44;
    rule(page, sendTop);
    heading(k, QT_TR_NOOP("Küldendő adatok:"), page, 8, sendTop + 8);
    // The warning lies in the area of the send group made below; the mode handler shows one of the
    // two and hides the other.
    party.sendForbidden = warning(k, prefix + "aktilt", QT_TR_NOOP("Adatküldés tiltott!"), page, 8, sendTop + 30);

    // The send group: length, column heads, four byte rows and the note, shown and hidden whole.
    party.sendGroup = new QWidget(page);
    // Everything in the group is placed relative to it, so the whole send part can be hidden with
    // one call and no control is left behind.
    party.sendGroup->setGeometry(0, sendTop + 26, 800, 224);
    QWidget* g = party.sendGroup;
    label(k, QT_TR_NOOP("Adathossz:"), g, 8, 4, prefix + "ahl");
    party.length = countField(prefix + "adathossz", g, valueX, 0);
    symbol("DEC", g, valueX + 62, 4, prefix + "ahdecl");
    const int heads = 30;
    const char* headNames[] = {"decl", "hexl", "binl", "asciil"};
    const char* headTexts[] = {"DEC", "HEX", "BIN", "ASCII"};
    int x = valueX;
    for (int c = 0; c < 4; ++c) {
        symbol(headTexts[c], g, x, heads, prefix + headNames[c]);
        // Each head moves on by the real width of the column before it plus a gap of 4, so the
        // heads follow the byte groups if their column widths change.
        x += ui::DisplayGroup::columnWidth(ValueKind::Byte, c) + 4;
    }
    symbol("MSB", g, chartX, heads, prefix + "msbl");
    symbol("LSB", g, chartX + 290 - 22, heads, prefix + "lsbl");
    for (int i = 0; i < 4; ++i) {
        // Rows stand 36 pixels apart at 48, 84, 120 and 156. The last chart ends at 189 and the
        // note starts at 194, inside the group's height of 224.
        const int y = heads + 18 + i * 36;
        const QString n = QString::number(i + 1);
        QLabel* caption = symbol(QString(), g, 8, y + 6, prefix + "d" + n + "l");
        // The keeper translates the pattern and the function then puts in the number, giving "3.
        // adat:" for the third row. n is captured by value because the function is called again
        // after this loop has ended.
        k.keep(caption, "text", QT_TR_NOOP("%1. adat:"), [n](const QString& text) { return text.arg(n); });
        auto* group = new ui::DisplayGroup({prefix + "d" + n, ValueKind::Byte, 0, 255, 0, false}, g);
        group->move(valueX, y + 2);
        group->adjustSize();
        ui::SignalChart* chart = ui::makePatternChart(prefix + "d" + n + "c", prefix + "d" + n + "s", 8, g);
        chart->setGeometry(chartX, y, 290, 33);
        group->attachPattern(chart, prefix + "d" + n + "s");
        party.bytes[static_cast<std::size_t>(i)] = group;
        // Caption, value group and chart are remembered together, so that a row is shown or hidden
        // as a unit.
        party.byteRows[static_cast<std::size_t>(i)] = {caption, group, chart};
    }
    label(k, sizeNote, g, 8, heads + 18 + 4 * 36 + 2, prefix + "ahsziml", 760);
    // party refers to master_ or slave_, which live as long as this object, and the connection
    // ends with it; a reference to a local would dangle here.
    connect(party.length, &ui::SpinField::changed, this, [&party] { byteRowRule(party); });
}

// The receive group both tabs share: the NACK box, the byte count and its note. Returns the
// count's label, field, "DEC" label and note, which the Slave's NACK box shows and hides.
std::array<QWidget*, 4> TransactionSettingsPages::buildReceive(QWidget* page, PartyControls& party,
                                                               const QString& prefix, int top,
                                                               const char* countNote) {
    ui::CaptionKeeper& k = *captions_;
    rule(page, top);
    heading(k, QT_TR_NOOP("Vételi adatok:"), page, 8, top + 8);
    party.receiveForbidden = warning(k, prefix + "avtilt", QT_TR_NOOP("Adatvétel tiltott!"), page, 8, top + 30);
    party.receiveGroup = new QWidget(page);
    party.receiveGroup->setGeometry(0, top + 26, 800, 130);
    QWidget* g = party.receiveGroup;
    party.nack = new QCheckBox(g);
    k.keep(party.nack, "text", QT_TR_NOOP("NACK jel generálás"));
    party.nack->setObjectName(prefix + "nackvane");
    // Ticked before the callers connect to toggled, so their handlers do not run while the page is
    // still being built.
    party.nack->setChecked(true);
    party.nack->move(8, 2);
    party.nack->adjustSize();
    QLabel* countLabel = label(k, QT_TR_NOOP("Adathossz:"), g, 200, 4, prefix + "nackahl");
    party.nackCount = countField(prefix + "nackah", g, 270, 0);
    QLabel* dec = symbol("DEC", g, 332, 4, prefix + "nackdecl");
    QLabel* note = label(k, countNote, g, 8, 30, prefix + "nackl", 760);
    // The count's label, field, unit and note are handed back and not stored, because just one of
    // the two callers needs them.
    return {countLabel, party.nackCount, dec, note};
}

void TransactionSettingsPages::buildMasterReceive(QWidget* page, int top) {
    buildReceive(page, master_, "lab_i2c_avsz_m_", top,
                 QT_TR_NOOP("Ennyi darab vett bájt után a Master egység NACK jelet fog generálni és a "
                   "további adás megszakad."));
    label(*captions_, QT_TR_NOOP("A NACK jel generálás Master egység adatvétele esetén kötelező."), master_.receiveGroup,
          8, 52, "lab_i2c_avsz_m_nacksziml", 760);
    // The Master always answers the last byte it reads with NACK: a fact shown, not a choice
    // offered. The box stays ticked and cannot be cleared, and it says why.
    master_.nack->setEnabled(false);
    captions_->keep(master_.nack, "toolTip",
                    QT_TR_NOOP("Mindig bekapcsolva: a Master az utolsó vett bájtra NACK jellel válaszol, "
                               "így jelzi a Slave-nek, hogy nem kér több adatot."));
    connect(master_.nack, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) {
            master_.nack->setChecked(true);
        }
    });
}

void TransactionSettingsPages::buildSlaveReceive(QWidget* page, int top) {
    const std::array<QWidget*, 4> details = buildReceive(
        page, slave_, "lab_i2c_avsz_s_", top,
        QT_TR_NOOP("Ennyi darab vett bájt után a Slave egység NACK jelet küld, és az adatátvitel "
          "megszakad."));
    // The destination needs room for four pointers, the size of the array buildReceive returns.
    // The mode handler uses this list too.
    std::copy(details.begin(), details.end(), slaveNackDetails_);
    label(*captions_, QT_TR_NOOP("A NACK jel generálásának akkor van jelentősége, ha fix méretű adatcsomagokról van szó. "
            "Ha az adatcsomag mérete változik, akkor érdemesebb kikapcsolni. Ekkor a Slave minden "
            "méretű adatcsomag kezelésére alkalmassá válik (megfelelő programozás esetén)."),
          slave_.receiveGroup, 8, 54, "lab_i2c_avsz_s_nackinfl", 760);
    // Without a NACK the count has no meaning, so its four widgets go out of sight. The number
    // itself is kept and is back when the box is ticked again.
    connect(slave_.nack, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : slaveNackDetails_) {
            w->setVisible(on);
        }
    });
}

// The Slave as a described part: chosen here, at the Slave's own address where the part can
// have it; its memory is kept from run to run and shown after each.
void TransactionSettingsPages::buildSlavePart(QWidget* page, int top) {
    ui::CaptionKeeper& k = *captions_;
    rule(page, top);
    heading(k, QT_TR_NOOP("Részegység mint Slave:"), page, 8, top + 10);
    slavePart_ = new QComboBox(page);
    slavePart_->setObjectName("lab_i2c_avsz_s_eszkoz");
    slavePart_->setGeometry(230, top + 6, 200, 22);
    slavePart_->addItem(QString());
    k.keep(QT_TR_NOOP("általános Slave"), [this](const QString& t) { slavePart_->setItemText(0, t); });
    std::vector<std::size_t> order(parts_.parts.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return parts_.parts[a].name < parts_.parts[b].name; });
    for (const std::size_t i : order) {
        if (!parts_.parts[i].anyAddress) {
            slavePart_->addItem(QString::fromStdString(parts_.parts[i].name), static_cast<qulonglong>(i));
        }
    }
    label(k, QT_TR_NOOP("A részegység a saját címén válaszol (a fenti cím, ha az övé lehet), a fenti adatok helyett a "
                        "memóriájából; a memória futásról futásra megmarad."),
          page, 440, top + 4, "lab_i2c_avsz_s_eszkozl", 350);
    partMemory_ = new QTextEdit(page);
    partMemory_->setObjectName("lab_i2c_avsz_s_eszkozmemoria");
    partMemory_->setReadOnly(true);
    partMemory_->setGeometry(8, top + 44, 780, 56);
    connect(slavePart_, &QComboBox::activated, this, [this] { keepPartState(std::nullopt); });
}

std::optional<devices::ChosenPart> TransactionSettingsPages::chosenPart() const {
    if (slavePart_ == nullptr || slavePart_->currentIndex() <= 0) {
        return std::nullopt;
    }
    const devices::Part& p = parts_.parts[slavePart_->currentData().toULongLong()];
    const std::vector<int> possible = p.possibleAddresses();
    const int own = slave_.address7->value();
    const bool fits = std::find(possible.begin(), possible.end(), own) != possible.end();
    return devices::ChosenPart{p, fits ? own : possible.front()};
}

void TransactionSettingsPages::keepPartState(const std::optional<devices::PartState>& state) {
    partState_ = state;
    partMemory_->setHtml(partState_ ? ui::partMemoryHtml(*partState_) : QString());
}

void TransactionSettingsPages::buildRatePage(QWidget* page) {
    ui::CaptionKeeper& k = *captions_;
    heading(k, QT_TR_NOOP("Master egység beállításai"), page, 8, 6);
    heading(k, QT_TR_NOOP("Adatátviteli beállítások:"), page, 8, 40);
    label(k, QT_TR_NOOP("Adatátviteli sebesség:"), page, 8, 76);
    rate_ = new ui::SpinField(10000, 3400000, 100000, page);
    rate_->setObjectName("lab_i2c_avsz_m_seb");
    rate_->setFixedWidth(96);
    rate_->move(150, 72);
    rate_->adjustSize();
    symbol("bps", page, 252, 76);
    rateList_ = ui::makeRadioGroup(k, QT_TR_NOOP("Leggyakrabban használt adatátviteli sebességek"),
                                   {rateItems[0].text, rateItems[1].text, rateItems[2].text, rateItems[3].text,
                                    rateItems[4].text, rateItems[5].text},
                                   2, page);
    rateList_->setObjectName("lab_i2c_avsz_m_sebrg");
    rateList_->setItemIndex(2);
    rateList_->move(8, 110);
    rateList_->resize(rateList_->sizeHint().width() + 20, rateList_->sizeHint().height());
    int y = 110 + rateList_->height() + 16;
    for (const char* text : {QT_TR_NOOP("Üzemmódok értelmezése:"), QT_TR_NOOP("0-100kbps: normál mód"),
                             QT_TR_NOOP("0-400kbps: gyors mód"), QT_TR_NOOP("0-1Mbps: gyors mód plusz"),
                             QT_TR_NOOP("0-3,4Mbps: nagysebességű mód")}) {
        label(k, text, page, 8, y);
        y += 18;
    }
    y += 16;
    heading(k, QT_TR_NOOP("Időzítés:"), page, 8, y);
    realTiming_ = new QCheckBox(page);
    k.keep(realTiming_, "text", QT_TR_NOOP("valós időzítés"));
    realTiming_->setObjectName("lab_i2c_avsz_m_valosido");
    realTiming_->move(8, y + 24);
    realTiming_->adjustSize();
    label(k, QT_TR_NOOP("Bejelölve a futás a sebességhez tartozó üzemmód időzítésével készül: az SCL alacsony "
                               "és magas ideje a mód tLOW : tHIGH minimumainak arányában osztja fel a periódust, az "
                               "SDA tHD;DAT idővel az SCL lefutása után változik, az élek véges meredekségűek. "
                               "Kikapcsolva az idealizált rajz készül (egy bit 2T, 50 % kitöltés, függőleges élek). "
                               "Az időzítés ellenőrzése mindkét esetben az eredmény „Időzítés” lapján olvasható."),
          page, 8, y + 50, QString(), 540);
    connect(rate_, &ui::SpinField::changed, this, &TransactionSettingsPages::lab_i2c_avsz_m_sebChange);
    connect(rateList_, &ui::RadioGroup::clicked, this, &TransactionSettingsPages::lab_i2c_avsz_m_sebrgClick);
}

// Each direction needs a sender and a receiver, so the groups go in pairs: when only the Master
// sends, its send group and the Slave's receive group are shown, and the opposite two give way to
// their warnings. When both directions are chosen, all four groups are shown and no warning is.
void TransactionSettingsPages::lab_i2c_avsz_m_adatkuldeClick() {
    const int item = mode_->itemIndex();
    // Exactly one of the three is true for any index. No selection (-1) counts as sending, as it
    // does in settings(), where the clamp turns it into item 0.
    const bool send = item <= 0;
    const bool receive = item == 1;
    const bool both = item >= 2;
    master_.sendGroup->setVisible(send || both);
    for (auto& row : master_.byteRows) {
        for (QWidget* w : row) {
            w->show();
        }
    }
    // An order can be chosen only when both directions take place and the Master uses 7-bit
    // addresses; addressTypeRule applies the same condition from its side. Change the two
    // together.
    order_->setVisible(both && master_.addressType->itemIndex() == 0);
    slave_.sendGroup->setVisible(receive || both);
    for (auto& row : slave_.byteRows) {
        for (QWidget* w : row) {
            w->show();
        }
    }
    master_.sendForbidden->setVisible(receive);
    master_.receiveForbidden->setVisible(send);
    master_.receiveGroup->setVisible(receive || both);
    slave_.sendForbidden->setVisible(send);
    slave_.receiveForbidden->setVisible(receive);
    slave_.receiveGroup->setVisible(send || both);
    for (QWidget* w : slaveNackDetails_) {
        w->show();
    }
}

// Swaps the 7-bit and 10-bit controls of one party. For the Master it also decides whether the
// order can be chosen, which 10-bit addressing excludes.
void TransactionSettingsPages::addressTypeRule(PartyControls& party, bool isMaster) {
    const bool tenBit = party.addressType->itemIndex() == 1;
    if (isMaster) {
        order_->setVisible(!tenBit && mode_->itemIndex() == 2);
    }
    party.address7->setVisible(!tenBit);
    party.heads7->setVisible(!tenBit);
    party.address10->setVisible(tenBit);
    party.heads10->setVisible(tenBit);
    // The chart is set to the new width before the group is refreshed, so that the pattern is
    // drawn on an axis with the right number of bits.
    party.addressChart->setBottomMaximum(tenBit ? 10 : 7);
    // The group coming into view is given a new value and does not take over the address of the
    // other type; the one going out of sight is left as it is.
    ui::DisplayGroup* group = tenBit ? party.address10 : party.address7;
    group->setValue(0);
    group->refresh();
}

// Shows as many byte rows as the length says: 2 leaves rows 1 and 2 and hides 3 and 4. The lower
// bound of 1 keeps the first row in view. Hidden rows keep their values, which return when the
// length grows.
void TransactionSettingsPages::byteRowRule(PartyControls& party) {
    const int n = std::max(party.length->value(), 1);
    for (int i = 0; i < 4; ++i) {
        for (QWidget* w : party.byteRows[static_cast<std::size_t>(i)]) {
            w->setVisible(i + 1 <= n);
        }
    }
}

void TransactionSettingsPages::lab_i2c_avsz_m_sebChange() {
    // Cleared first so that a rate outside the list leaves nothing selected: 250000 ends with -1,
    // while 400000 finds entry 3.
    rateList_->setItemIndex(-1);
    const int value = rate_->value();
    for (std::size_t i = 0; i < rateItems.size(); ++i) {
        if (rateItems[i].rate == value) {
            rateList_->setItemIndex(static_cast<int>(i));
        }
    }
}

// Carries the chosen rate into the field. The change handler then looks that rate up and arrives
// at the same entry, so the two settle at once.
void TransactionSettingsPages::lab_i2c_avsz_m_sebrgClick() {
    const int item = rateList_->itemIndex();
    // The index is -1 when nothing is selected, and converting that to an unsigned index would
    // read far outside the array.
    if (item >= 0 && item < static_cast<int>(rateItems.size())) {
        rate_->setValue(rateItems[static_cast<std::size_t>(item)].rate);
    }
}

void TransactionSettingsPages::show(const TransactionSettings& s) {
    showParty(master_, s.masterTenBit, s.masterAddress7, s.masterAddress10, s.masterLength, s.masterData);
    mode_->setItemIndex(static_cast<int>(s.mode) - static_cast<int>(TransactionMode::Send));
    order_->setItemIndex(s.readFirst ? 1 : 0);
    master_.nackCount->setValue(s.masterReadCount);
    rate_->setValue(s.bitRate);
    realTiming_->setChecked(s.realTiming);
    showParty(slave_, s.slaveTenBit, s.slaveAddress7, s.slaveAddress10, s.slaveLength, s.slaveData);
    slave_.nack->setChecked(s.slaveNack);
    slave_.nackCount->setValue(s.slaveNackCount);
    showPart(s.slavePart);
}

void TransactionSettingsPages::showParty(PartyControls& party, bool tenBit, int address7, int address10,
                                         int length, const std::array<int, 4>& data) {
    // The type first: choosing it clears the address it shows.
    party.addressType->setItemIndex(tenBit ? 1 : 0);
    party.address7->setValue(address7);
    party.address10->setValue(address10);
    party.length->setValue(length);
    for (std::size_t i = 0; i < data.size(); ++i) {
        party.bytes[i]->setValue(data[i]);
    }
}

void TransactionSettingsPages::showPart(const std::optional<devices::PartState>& state) {
    const int item = state ? slavePart_->findText(QString::fromStdString(state->chosen.part.name)) : 0;
    slavePart_->setCurrentIndex(std::max(item, 0));
    keepPartState(item > 0 ? state : std::nullopt);
}

TransactionSettings TransactionSettingsPages::settings() const {
    TransactionSettings s;
    s.masterTenBit = master_.addressType->itemIndex() == 1;
    s.masterAddress7 = master_.address7->value();
    s.masterAddress7Bin = master_.address7->bin()->text().toStdString();
    s.masterAddress10 = master_.address10->value();
    s.masterAddress10Bin = master_.address10->bin()->text().toStdString();
    s.mode = static_cast<TransactionMode>(std::clamp(mode_->itemIndex(), 0, 2) + 1);
    s.readFirst = order_->itemIndex() == 1;
    s.masterLength = std::clamp(master_.length->value(), 1, 4);
    s.masterReadCount = std::clamp(master_.nackCount->value(), 1, 4);
    s.bitRate = rate_->value();
    s.realTiming = realTiming_->isChecked();
    s.slaveTenBit = slave_.addressType->itemIndex() == 1;
    s.slaveAddress7 = slave_.address7->value();
    s.slaveAddress10 = slave_.address10->value();
    s.slaveAddress10Bin = slave_.address10->bin()->text().toStdString();
    s.slaveLength = std::clamp(slave_.length->value(), 1, 4);
    s.slaveNack = slave_.nack->isChecked();
    s.slaveNackCount = std::clamp(slave_.nackCount->value(), 1, 4);
    if (const std::optional<devices::ChosenPart> part = chosenPart()) {
        const bool same = partState_ && partState_->chosen.part.name == part->part.name && partState_->chosen.address == part->address;
        s.slavePart = same ? *partState_ : devices::DeviceLayer({*part}).states().front();
    }
    for (std::size_t i = 0; i < 4; ++i) {
        s.masterData[i] = master_.bytes[i]->value();
        s.masterDataBin[i] = master_.bytes[i]->bin()->text().toStdString();
        s.slaveData[i] = slave_.bytes[i]->value();
        s.slaveDataBin[i] = slave_.bytes[i]->bin()->text().toStdString();
    }
    return s;
}

} // namespace i2c::advetszim
