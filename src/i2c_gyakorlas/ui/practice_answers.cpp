// The practice page's answer fields: each kind's own, built once and stacked; emptied for a
// new task; read back as the kind's answer.
#include "i2c_gyakorlas/ui/practice_page.h"

#include "i2c_gyakorlas/ui/practice_widgets.h"

#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_gyakorlas/answer_reading.h"
#include "i2c_gyakorlas/export/bus_kind_words.h"
#include "i2c_gyakorlas/export/exercise_words.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace i2c::gyakorlas {

using namespace practice_widgets;

namespace {

// What a field holds, read as the sheets print it; a text that cannot be read goes to
// `unreadable` (an empty field is not answered).
template <typename T, typename Read>
std::optional<T> fieldValue(const QString& field, Read read, std::vector<std::string>& unreadable) {
    const std::string text = field.trimmed().toStdString();
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<T> v = read(text);
    if (!v) {
        unreadable.push_back(text);
    }
    return v;
}

template <typename T, typename Read>
std::vector<T> fieldList(const QString& field, Read read, std::vector<std::string>& unreadable) {
    std::vector<T> out;
    for (const std::string& item : listItems(field.toStdString())) {
        if (auto v = fieldValue<T>(QString::fromStdString(item), read, unreadable)) {
            out.push_back(*v);
        }
    }
    return out;
}

std::optional<int> hexByte(std::string_view text) {
    return readHex(text, 255);
}

std::optional<int> hexWord(std::string_view text) {
    return readHex(text, 0xFFFF);
}

// One row: its caption, then its fields.
QWidget* row(ui::CaptionKeeper& captions, const char* caption,
             std::initializer_list<QWidget*> fields, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(w);
    captions.keep(label, "text", caption);
    label->setMinimumWidth(200);
    l->addWidget(label);
    for (QWidget* f : fields) {
        f->setParent(w);
        l->addWidget(f);
    }
    l->addStretch();
    return w;
}

// The page of the stack that holds a kind's fields, in the order they are built.
int answerPage(TaskKind k) {
    switch (k) {
    case TaskKind::FrameBits:
        return 0;
    case TaskKind::ReadFrame:
        return 1;
    case TaskKind::TransactionVerdict:
        return 2;
    case TaskKind::PullUp:
        return 3;
    case TaskKind::Arbitration:
        return 4;
    case TaskKind::Pec:
        return 5;
    case TaskKind::TimingViolation:
        return 6;
    case TaskKind::RiseTime:
        return 7;
    case TaskKind::NackCause:
        return 8;
    case TaskKind::ClockStretch:
        return 9;
    case TaskKind::RegisterRead:
        return 10;
    case TaskKind::Eeprom:
        return 11;
    case TaskKind::Register:
        return 12;
    case TaskKind::Recording:
        break; // answered as the kind it asks
    }
    return 0;
}

} // namespace

void PracticePage::buildAnswers(QWidget* tab) {
    answers_ = new QStackedWidget(tab);
    answers_->setObjectName(named("valasz"));
    using Build = void (PracticePage::*)(QWidget*, QVBoxLayout*);
    for (Build build :
         {&PracticePage::buildFrameBits, &PracticePage::buildReadFrame, &PracticePage::buildVerdict,
          &PracticePage::buildPullUp, &PracticePage::buildArbitration, &PracticePage::buildPec,
          &PracticePage::buildTiming, &PracticePage::buildRiseTime, &PracticePage::buildNackCause,
          &PracticePage::buildClockStretch, &PracticePage::buildRegisterRead,
          &PracticePage::buildEeprom, &PracticePage::buildRegister}) {
        // Each kind's answer: its rows one under the other, the rest of the height left empty.
        auto* page = new QWidget;
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        (this->*build)(page, l);
        l->addStretch();
        answers_->addWidget(page);
    }
    // The series beside the answers, so that both stay in sight on a small screen.
    auto* row = new QHBoxLayout;
    row->addWidget(answers_, 3);
    row->addWidget(buildSeries(tab), 2, Qt::AlignTop);
    static_cast<QVBoxLayout*>(tab->layout())->addLayout(row);
}

void PracticePage::buildFrameBits(QWidget* page, QVBoxLayout* l) {
    sda_ = lineEdit("sda", page);
    captions_->keep(sda_, "placeholderText",
                    QT_TR_NOOP("pl. 1010 0000 0 …: bájtonként 8 bit és a nyugtázó bit"));
    connect(sda_, &QLineEdit::textEdited, this, &PracticePage::bitsFromText);
    l->addWidget(row(*captions_, QT_TR_NOOP("SDA bitjei:"), {sda_}, page));
    cells_ = new QWidget(page);
    cells_->setObjectName(named("bitek"));
    auto* grid = new QGridLayout(cells_);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setHorizontalSpacing(3);
    grid->setColumnMinimumWidth(8, 14);
    l->addWidget(cells_);
}

void PracticePage::buildReadFrame(QWidget* page, QVBoxLayout* l) {
    address_ = spin("v_cim", 0, 1023, page);
    rw_ = ui::makeRadioGroup(*captions_, QT_TR_NOOP("Irány"), {"W", "R"}, 2, page);
    rw_->setObjectName(named("v_rw"));
    rw_->setFixedSize(rw_->size().expandedTo(QSize(110, 44)));
    data_ = lineEdit("v_adat", page, QStringLiteral("12h A5h"));
    acks_ = lineEdit("v_nyugtak", page, QStringLiteral("ACK ACK NACK"));
    l->addWidget(row(*captions_, QT_TR_NOOP("Cím (decimálisan):"), {address_, rw_}, page));
    l->addWidget(row(*captions_, QT_TR_NOOP("Adatbájtok (hexában):"), {data_}, page));
    l->addWidget(row(*captions_, QT_TR_NOOP("Nyugtázások sorban:"), {acks_}, page));
}

void PracticePage::buildVerdict(QWidget* page, QVBoxLayout* l) {
    verdict_ = ui::makeRadioGroup(*captions_, QT_TR_NOOP("Az adatkommunikáció"),
                                  {QT_TR_NOOP("sikeres"), QT_TR_NOOP("sikertelen")}, 2, page);
    verdict_->setObjectName(named("v_itelet"));
    slaveReceived_ = spin("v_sv", 0, 4, page);
    masterReceived_ = spin("v_mv", 0, 4, page);
    l->addWidget(verdict_);
    l->addWidget(
        row(*captions_, QT_TR_NOOP("A Slave által fogadott bájtok:"), {slaveReceived_}, page));
    l->addWidget(
        row(*captions_, QT_TR_NOOP("A Master által fogadott bájtok:"), {masterReceived_}, page));
}

void PracticePage::buildPullUp(QWidget* page, QVBoxLayout* l) {
    rpMin_ = lineEdit("v_rpmin", page, QStringLiteral("966,7"));
    rpMax_ = lineEdit("v_rpmax", page, QStringLiteral("1770,3"));
    e12_ = lineEdit("v_e12", page);
    captions_->keep(e12_, "placeholderText", QT_TR_NOOP("pl. 1000 1200 1500, vagy: nincs"));
    l->addWidget(row(*captions_, QT_TR_NOOP("Rp(min) (Ω):"), {rpMin_}, page));
    l->addWidget(row(*captions_, QT_TR_NOOP("Rp(max) (Ω):"), {rpMax_}, page));
    l->addWidget(row(*captions_, QT_TR_NOOP("E12 értékek a tartományban (Ω):"), {e12_}, page));
    e12_->setMinimumWidth(360);
}

void PracticePage::buildArbitration(QWidget* page, QVBoxLayout* l) {
    winner_ = ui::makeRadioGroup(*captions_, QT_TR_NOOP("A nyertes"),
                                 {"M1", "M2", QT_TR_NOOP("senki (azonos üzenetek)")}, 3, page);
    winner_->setObjectName(named("v_nyertes"));
    clockNumber_ = spin("v_orajel", 0, 99, page);
    l->addWidget(winner_);
    l->addWidget(
        row(*captions_, QT_TR_NOOP("A vesztes kiesésének órajele:"), {clockNumber_}, page));
}

void PracticePage::buildRegisterRead(QWidget* page, QVBoxLayout* l) {
    pointer_ = lineEdit("v_mutato", page, QStringLiteral("1Ch"));
    registerBytes_ = lineEdit("v_regbajtok", page);
    captions_->keep(registerBytes_, "placeholderText", QT_TR_NOOP("pl. 12 A5 07"));
    l->addWidget(row(*captions_, QT_TR_NOOP("A regisztermutató (hexában):"), {pointer_}, page));
    l->addWidget(
        row(*captions_, QT_TR_NOOP("Az olvasott bájtok (hexában):"), {registerBytes_}, page));
    registerBytes_->setMinimumWidth(240);
}

void PracticePage::buildEeprom(QWidget* page, QVBoxLayout* l) {
    eepromBytes_ = lineEdit("v_eeprom", page);
    captions_->keep(eepromBytes_, "placeholderText", QT_TR_NOOP("pl. A0 1C 37"));
    landAt_ = lineEdit("v_helyek", page);
    captions_->keep(landAt_, "placeholderText", QT_TR_NOOP("csak lapírásnál: pl. 1E 1F 18"));
    l->addWidget(
        row(*captions_, QT_TR_NOOP("Keret / visszaolvasott bájtok (hex):"), {eepromBytes_}, page));
    l->addWidget(row(*captions_, QT_TR_NOOP("A bájtok helye (hex, lapírásnál):"), {landAt_}, page));
    eepromBytes_->setMinimumWidth(240);
    landAt_->setMinimumWidth(240);
}

void PracticePage::buildRegister(QWidget* page, QVBoxLayout* l) {
    reading_ = lineEdit("v_ertek", page);
    captions_->keep(reading_, "placeholderText",
                    QT_TR_NOOP("pl. 25,5 °C, vagy 2027-01-04 16:55:09"));
    l->addWidget(row(*captions_, QT_TR_NOOP("A hőmérséklet (°C), vagy a dátum és az idő:"),
                     {reading_}, page));
    reading_->setMinimumWidth(240);
}

void PracticePage::buildPec(QWidget* page, QVBoxLayout* l) {
    pec_ = lineEdit("v_pec", page, QStringLiteral("5Fh"));
    l->addWidget(row(*captions_, QT_TR_NOOP("A PEC (hexában):"), {pec_}, page));
}

void PracticePage::buildRiseTime(QWidget* page, QVBoxLayout* l) {
    riseTime_ = lineEdit("v_tr", page, QStringLiteral("420 ns"));
    holds_ = ui::makeRadioGroup(*captions_, QT_TR_NOOP("A mód tr(max) értékébe"),
                                {QT_TR_NOOP("belefér"), QT_TR_NOOP("nem fér bele")}, 2, page);
    holds_->setObjectName(named("v_belefer"));
    l->addWidget(
        row(*captions_, QT_TR_NOOP("tr (ns-ban, vagy mértékegységgel):"), {riseTime_}, page));
    l->addWidget(holds_);
}

void PracticePage::buildNackCause(QWidget* page, QVBoxLayout* l) {
    cause_ = ui::makeRadioGroup(
        *captions_, QT_TR_NOOP("A NACK oka"),
        [] {
            QStringList out;
            for (NackCause c : allNackCauses) {
                out << nackCauseName(c);
            }
            return out;
        },
        1, page);
    cause_->setObjectName(named("v_ok"));
    l->addWidget(cause_);
}

void PracticePage::buildClockStretch(QWidget* page, QVBoxLayout* l) {
    stretch_ = lineEdit("v_nyujtas", page, QStringLiteral("35 µs"));
    stretchByte_ = spin("v_nyujtas_utan", 0, 4, page);
    l->addWidget(row(*captions_, QT_TR_NOOP("Az SCL alacsony (µs-ban, vagy mértékegységgel):"),
                     {stretch_}, page));
    l->addWidget(
        row(*captions_, QT_TR_NOOP("Ennyiedik bájt után (0 = a cím):"), {stretchByte_}, page));
}

void PracticePage::buildTiming(QWidget* page, QVBoxLayout* l) {
    parameter_ = new QComboBox(page);
    parameter_->setObjectName(named("v_parameter"));
    for (bus::Parameter p : plantableParameters) {
        parameter_->addItem(QString::fromLatin1(bus::parameterName(p).data()));
    }
    parameter_->setCurrentIndex(-1);
    place_ = lineEdit("v_hely", page);
    place_->setReadOnly(true);
    captions_->keep(place_, "placeholderText", QT_TR_NOOP("kattintson a diagramon a hiba helyére"));
    place_->setMinimumWidth(260);
    l->addWidget(row(*captions_, QT_TR_NOOP("A sérült paraméter:"), {parameter_}, page));
    l->addWidget(row(*captions_, QT_TR_NOOP("A helye a diagramon:"), {place_}, page));
}

// The task's kind, its question, and its fields, empty.
void PracticePage::clearAnswer() {
    // A register read asked by its bits is answered as a frame's bits are.
    answers_->setCurrentIndex(
        bitsAsked() ? 0
                    : answerPage(task_.kind == TaskKind::Recording ? answeredAs(task_).kind : task_.kind));
    for (QLineEdit* e : {sda_, data_, acks_, rpMin_, rpMax_, e12_, pec_, riseTime_, stretch_,
                         pointer_, registerBytes_, eepromBytes_, landAt_, reading_}) {
        e->clear();
    }
    for (ui::RadioGroup* r : {rw_, verdict_, winner_, holds_, cause_}) {
        r->setItemIndex(-1);
    }
    for (ui::SpinField* s : {address_, slaveReceived_, masterReceived_, clockNumber_, stretchByte_}) {
        s->setValue(0);
    }
    parameter_->setCurrentIndex(-1);
    chart_->setMeasureCursor(0, std::nullopt);
    // One cell a bit: 8 a byte and its acknowledge, a row a byte.
    qDeleteAll(bits_);
    bits_.clear();
    auto* grid = static_cast<QGridLayout*>(cells_->layout());
    if (const std::optional<std::string> asked = bitsAsked()) {
        const std::size_t count = asked->size();
        for (std::size_t i = 0; i < count; ++i) {
            auto* cell = new QPushButton(QStringLiteral("0"), cells_);
            cell->setObjectName(named("bit") + QString::number(i + 1));
            cell->setCheckable(true);
            cell->setFixedSize(26, 22);
            cell->setToolTip(i % 9 == 8 ? QStringLiteral("ACK/NACK")
                                        : QString::number(7 - static_cast<int>(i % 9)));
            grid->addWidget(cell, static_cast<int>(i / 9),
                            static_cast<int>(i % 9) + (i % 9 == 8 ? 1 : 0));
            connect(cell, &QPushButton::toggled, this, [this, cell](bool on) {
                cell->setText(on ? QStringLiteral("1") : QStringLiteral("0"));
                QString text;
                for (std::size_t b = 0; b < bits_.size(); ++b) {
                    text += bits_[b]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
                    text += b % 9 == 7 || b % 9 == 8 ? QStringLiteral(" ") : QString();
                }
                sda_->setText(text.trimmed());
            });
            // Made on a page already on screen: shown by hand.
            cell->show();
            bits_.push_back(cell);
        }
    }
    hintButton_->setEnabled(!hint_);
}

void PracticePage::bitsFromText() {
    std::size_t b = 0;
    for (const QChar c : sda_->text()) {
        if ((c == QLatin1Char('0') || c == QLatin1Char('1')) && b < bits_.size()) {
            const QSignalBlocker quiet(bits_[b]);
            bits_[b]->setChecked(c == QLatin1Char('1'));
            bits_[b]->setText(QString(c));
            ++b;
        }
    }
}

std::optional<std::string> PracticePage::bitsAsked() const {
    if (const auto* f = std::get_if<FrameTask>(&task_.given);
        f && task_.kind == TaskKind::FrameBits) {
        return f->sda;
    }
    if (const auto* r = std::get_if<RegisterReadTask>(&task_.given); r && r->byBits) {
        return r->sda;
    }
    return std::nullopt;
}

Answer PracticePage::answer() const {
    if (task_.kind == TaskKind::RegisterRead && bitsAsked()) {
        return FrameBitsAnswer{sda_->text().toStdString()};
    }
    const TaskKind kind = task_.kind == TaskKind::Recording ? answeredAs(task_).kind : task_.kind;
    const bool aboutPart =
        kind == TaskKind::RegisterRead || kind == TaskKind::Eeprom || kind == TaskKind::Register;
    return aboutPart ? partAnswer(kind) : busAnswer(kind);
}

// The answer to a task about the bus and its lines, of its kind.
Answer PracticePage::busAnswer(TaskKind kind) const {
    switch (kind) {
    case TaskKind::FrameBits:
        return FrameBitsAnswer{sda_->text().toStdString()};
    case TaskKind::ReadFrame: {
        ReadFrameAnswer a;
        a.address = address_->value();
        if (rw_->itemIndex() >= 0) {
            a.rw = rw_->itemIndex() == 0 ? Direction::Write : Direction::Read;
        }
        a.data = fieldList<int>(data_->text(), hexByte, a.unreadable);
        a.acks = fieldList<bool>(acks_->text(), readAck, a.unreadable);
        return a;
    }
    case TaskKind::TransactionVerdict:
        return VerdictAnswer{verdict_->itemIndex() < 0 ? std::nullopt
                                                       : std::optional(verdict_->itemIndex() == 0),
                             slaveReceived_->value(), masterReceived_->value()};
    case TaskKind::PullUp: {
        PullUpAnswer a;
        a.rpMinOhm = fieldValue<double>(rpMin_->text(), readOhms, a.unreadable);
        a.rpMaxOhm = fieldValue<double>(rpMax_->text(), readOhms, a.unreadable);
        if (!readsNone(e12_->text().toStdString())) {
            a.e12 = fieldList<double>(e12_->text(), readOhms, a.unreadable);
        }
        return a;
    }
    case TaskKind::Arbitration: {
        ArbitrationAnswer a;
        if (winner_->itemIndex() == 0 || winner_->itemIndex() == 1) {
            a.winner = winner_->itemIndex() + 1;
            a.lostAtClock = clockNumber_->value();
        }
        return a;
    }
    case TaskKind::RiseTime: {
        RiseTimeAnswer a;
        a.trNs = fieldValue<double>(riseTime_->text(), readNanoseconds, a.unreadable);
        if (holds_->itemIndex() >= 0) {
            a.holds = holds_->itemIndex() == 0;
        }
        return a;
    }
    case TaskKind::NackCause: {
        NackCauseAnswer a;
        if (cause_->itemIndex() >= 0) {
            a.cause = allNackCauses[static_cast<std::size_t>(cause_->itemIndex())];
        }
        return a;
    }
    case TaskKind::ClockStretch: {
        ClockStretchAnswer a;
        a.heldUs = fieldValue<double>(stretch_->text(), readMicroseconds, a.unreadable);
        a.afterByte = stretchByte_->value();
        return a;
    }
    case TaskKind::Pec: {
        PecAnswer a;
        a.pec = fieldValue<int>(pec_->text(), hexByte, a.unreadable);
        return a;
    }
    case TaskKind::TimingViolation: {
        TimingAnswer a;
        const int chosen = parameter_->currentIndex();
        if (chosen >= 0 && chosen < static_cast<int>(std::size(plantableParameters))) {
            a.parameter = plantableParameters[static_cast<std::size_t>(chosen)];
        }
        a.atUs = chart_->measureCursor(0);
        return a;
    }
    case TaskKind::RegisterRead:
    case TaskKind::Eeprom:
    case TaskKind::Register:
    case TaskKind::Recording:
        break;
    }
    return FrameBitsAnswer{};
}

// The answer to a task about a part, of its kind.
Answer PracticePage::partAnswer(TaskKind kind) const {
    switch (kind) {
    case TaskKind::RegisterRead: {
        RegisterReadAnswer a;
        a.pointer = fieldValue<int>(pointer_->text(), hexByte, a.unreadable);
        a.data = fieldList<int>(registerBytes_->text(), hexByte, a.unreadable);
        return a;
    }
    case TaskKind::Eeprom: {
        EepromAnswer a;
        a.bytes = fieldList<int>(eepromBytes_->text(), hexByte, a.unreadable);
        a.landAt = fieldList<int>(landAt_->text(), hexWord, a.unreadable);
        return a;
    }
    case TaskKind::Register: {
        RegisterAnswer a;
        if (std::get<RegisterTask>(task_.given).datetime.empty()) {
            a.value = fieldValue<double>(reading_->text(), readCelsius, a.unreadable);
        } else {
            a.datetime = fieldValue<std::string>(reading_->text(), readDateTime, a.unreadable);
        }
        return a;
    }
    default:
        break;
    }
    return RegisterReadAnswer{};
}

} // namespace i2c::gyakorlas
