#include "i2c_gyakorlas/ui/practice_page.h"

#include "i2c/bus/speed_mode.h"
#include "i2c/colour.h"
#include "i2c/export/chart_export.h"
#include "i2c/export/timing_words.h"
#include "i2c/io/save_file.h"
#include "i2c/levels.h"
#include "i2c/picture/qt_colour.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/chart_tool_row.h"
#include "i2c/ui/file_dialogs.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/lane_captions.h"
#include "i2c/ui/messages.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_advetszim/waveform.h"
#include "i2c_gyakorlas/answer_reading.h"
#include "i2c_gyakorlas/demonstration.h"
#include "i2c_gyakorlas/export/bus_kind_words.h"
#include "i2c_gyakorlas/export/class_grading.h"
#include "i2c_gyakorlas/export/exercise_json.h"
#include "i2c_gyakorlas/export/exercise_words.h"
#include "i2c_gyakorlas/export/recording_source.h"
#include "i2c_gyakorlas/picture/moodle_quiz.h"
#include "i2c_gyakorlas/picture/worksheet.h"
#include "i2c_gyakorlas/task_chart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>


namespace i2c::gyakorlas {

namespace {

constexpr char stem[] = "lab_i2c_gyak_";

QString named(const char* name) {
    return QString::fromLatin1(stem) + QLatin1String(name);
}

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

QPushButton* button(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(named(name));
    return b;
}

QLineEdit* lineEdit(const char* name, QWidget* parent, const QString& placeholder = {}) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(named(name));
    e->setPlaceholderText(placeholder);
    return e;
}

ui::SpinField* spin(const char* name, int lowest, int highest, QWidget* parent) {
    auto* s = new ui::SpinField(lowest, highest, lowest, parent);
    s->setObjectName(named(name));
    s->setFixedWidth(80);
    return s;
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

} // namespace

PracticePage::PracticePage(QWidget* tab, ui::Messages& messages, SeriesStore store)
    : QObject(tab), messages_(messages), store_(std::move(store)),
      captions_(new ui::CaptionKeeper(tab, staticMetaObject.className())) {
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);
    buildChoice(tab);
    title_ = ui::makeLabel(QString(), tab, 0, 0, ui::LabelStyle::Bold, 0, named("cim"));
    question_ = new QLabel(tab);
    question_->setObjectName(named("kerdes"));
    question_->setWordWrap(true);
    question_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(title_);
    layout->addWidget(question_);
    chart_ = new ui::SignalChart(ChartModel::Style::Signal, tab);
    chart_->setObjectName(named("chart"));
    chart_->setFixedHeight(190);
    chart_->setBackground(0xFFFFFF);
    chart_->setTimeLabelsVisible(true);
    chart_->setPanningAllowed(true);
    const ChartModel empty = emptyTaskChart();
    for (const i2c::Series& series : empty.series()) {
        chart_->addSeries(QString::fromStdString(series.name), series.colourEachPoint,
                          series.seriesColour);
    }
    chart_->setLeftRange(0, 3);
    auto* chartRow = new QHBoxLayout;
    chartRow->setSpacing(0);
    const ChartLevels lanes = levelsOf(ChartFamily::Summary);
    chartRow->addWidget(new ui::LaneCaptions(*chart_, {{QStringLiteral("SDA"), *lanes.sda}, {QStringLiteral("SCL"), *lanes.scl}}, tab),
                        0, Qt::AlignTop);
    chartRow->addWidget(chart_, 1);
    layout->addLayout(chartRow);
    // A timing task is answered by a click where the fault is.
    connect(chart_, &ui::SignalChart::cursorsChanged, this, [this] {
        const std::optional<double> at = chart_->measureCursor(0);
        place_->setText(at ? ui::timeText(*at * 1000) : QString());
    });
    buildAnswers(tab);
    buildButtons(tab);
    feedback_ = new QTextEdit(tab);
    feedback_->setObjectName(named("visszajelzes"));
    feedback_->setReadOnly(true);
    feedback_->setFixedHeight(96);
    layout->addWidget(feedback_);
    layout->addWidget(buildLab(tab), 1);

    // A series under way when the program last closed goes on where it was left.
    const QByteArray kept = store_.load ? store_.load() : QByteArray();
    if (const std::optional<Series> s = seriesFromJson(QJsonDocument::fromJson(kept).object()); s) {
        series_ = s;
        task_ = series_->entries[series_->current].task;
        clock_.start();
    } else {
        task_ = makeTask(TaskKind::FrameBits, 1, Level::Medium);
    }
    captions_->onChange([this] {
        present();
        showFeedback();
        showSeries();
    });
    clearAnswer();
    present();
    showSeries();
}

void PracticePage::buildChoice(QWidget* tab) {
    ui::CaptionKeeper& k = *captions_;
    auto* group = new QGroupBox(tab);
    k.keep(group, "title", QT_TR_NOOP("Feladat választása"));
    auto* rows = new QVBoxLayout(group);
    auto* l = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    rows->addLayout(l);
    rows->addLayout(second);
    kind_ = new QComboBox(group);
    kind_->setObjectName(named("fajta"));
    const auto kinds = [this] {
        const int chosen = kind_->currentIndex();
        kind_->clear();
        for (TaskKind kind : allTaskKinds) {
            kind_->addItem(kindName(kind));
        }
        kind_->addItem(kindName(TaskKind::Recording));
        kind_->addItem(tr("Vegyes sorozat"));
        kind_->setCurrentIndex(std::max(0, chosen));
    };
    kinds();
    k.onChange(kinds);
    level_ = new QComboBox(group);
    level_->setObjectName(named("szint"));
    const auto levels = [this] {
        const int chosen = level_->currentIndex();
        level_->clear();
        for (Level l : allLevels) {
            level_->addItem(levelName(l));
        }
        // Medium at first, as the command line takes it.
        level_->setCurrentIndex(chosen >= 0 ? chosen : static_cast<int>(Level::Medium));
    };
    levels();
    k.onChange(levels);
    auto* levelLabel = new QLabel(group);
    k.keep(levelLabel, "text", QT_TR_NOOP("Szint:"));
    seed_ = spin("mag", 0, 999999, group);
    seed_->setValue(1);
    count_ = spin("db", 1, 50, group);
    count_->setValue(5);
    auto* single = button("uj", group);
    k.keep(single, "text", QT_TR_NOOP("Feladat"));
    auto* series = button("sorozat", group);
    k.keep(series, "text", QT_TR_NOOP("Sorozat indítása"));
    auto* nameLabel = new QLabel(group);
    k.keep(nameLabel, "text", QT_TR_NOOP("Név:"));
    student_ = lineEdit("nev", group);
    k.keep(student_, "placeholderText", QT_TR_NOOP("a sorozat fájljába kerül"));
    student_->setMaxLength(200);
    exam_ = new QCheckBox(group);
    exam_->setObjectName(named("vizsga"));
    k.keep(exam_, "text", QT_TR_NOOP("Vizsga"));
    k.keep(exam_, "toolTip",
           QT_TR_NOOP("Vizsga: a helyes válasz és a „Mutassa meg” csak a sorozat beadása után"));
    auto* seedLabel = new QLabel(group);
    k.keep(seedLabel, "text", QT_TR_NOOP("Sorszám:"));
    auto* countLabel = new QLabel(group);
    k.keep(countLabel, "text", QT_TR_NOOP("Feladatok:"));
    recordingButton_ = button("felvetel", group);
    k.keep(recordingButton_, "text", QT_TR_NOOP("Felvétel…"));
    k.keep(recordingButton_, "toolTip",
           QT_TR_NOOP("A tanár felvétele (.vcd, .sr, .csv), amelyből a feladatok készülnek"));
    recordingName_ = new QLabel(group);
    recordingName_->setObjectName(named("felvetel_nev"));
    const auto recordingShownIf = [this] {
        const bool chosen = chosenKind() == TaskKind::Recording;
        recordingButton_->setVisible(chosen);
        recordingName_->setVisible(chosen);
    };
    connect(kind_, &QComboBox::currentIndexChanged, this, recordingShownIf);
    recordingShownIf();
    for (QWidget* w : std::initializer_list<QWidget*>{kind_, recordingButton_, recordingName_,
                                                      levelLabel, level_, seedLabel, seed_, single,
                                                      countLabel, count_}) {
        l->addWidget(w);
    }
    // A series: who works it, whether it is an exam, and its start.
    student_->setMinimumWidth(260);
    for (QWidget* w : std::initializer_list<QWidget*>{nameLabel, student_, exam_, series}) {
        second->addWidget(w);
    }
    second->addStretch();
    connect(single, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_ujClick);
    connect(series, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_sorozatClick);
    connect(recordingButton_, &QPushButton::clicked, this,
            &PracticePage::lab_i2c_gyak_felvetelClick);
    static_cast<QVBoxLayout*>(tab->layout())->addWidget(group);
}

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

void PracticePage::buildButtons(QWidget* tab) {
    auto* bar = new QWidget(tab);
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(0, 0, 0, 0);
    check_ = button("ellenoriz", bar);
    hintButton_ = button("segitseg", bar);
    show_ = button("mutasd", bar);
    auto* next = button("kovetkezo", bar);
    handIn_ = button("beadas", bar);
    captions_->keep(handIn_, "text", QT_TR_NOOP("Beadás"));
    captions_->keep(check_, "text", QT_TR_NOOP("Ellenőrzés"));
    captions_->keep(hintButton_, "text", QT_TR_NOOP("Segítség (fél pont)"));
    captions_->keep(show_, "text", QT_TR_NOOP("Mutassa meg"));
    captions_->keep(next, "text", QT_TR_NOOP("Következő"));
    for (QPushButton* b : {check_, hintButton_, show_, next, handIn_}) {
        b->setMinimumHeight(30);
        l->addWidget(b);
    }
    connect(check_, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_ellenorizClick);
    // Enter in an answer's field checks it, as the button does.
    for (QLineEdit* field : {sda_, data_, acks_, rpMin_, rpMax_, e12_, pec_, place_, riseTime_,
                             stretch_, pointer_, registerBytes_, eepromBytes_, landAt_, reading_}) {
        connect(field, &QLineEdit::returnPressed, this, &PracticePage::lab_i2c_gyak_ellenorizClick);
    }
    for (ui::SpinField* field :
         {address_, slaveReceived_, masterReceived_, clockNumber_, stretchByte_}) {
        connect(field->lineEdit(), &QLineEdit::returnPressed, this,
                &PracticePage::lab_i2c_gyak_ellenorizClick);
    }
    connect(hintButton_, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_segitsegClick);
    connect(show_, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_mutasdClick);
    connect(next, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_kovetkezoClick);
    connect(handIn_, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_beadasClick);
    static_cast<QVBoxLayout*>(tab->layout())->addWidget(bar);
}

QWidget* PracticePage::buildSeries(QWidget* tab) {
    auto* group = new QGroupBox(tab);
    captions_->keep(group, "title", QT_TR_NOOP("Sorozat"));
    auto* l = new QGridLayout(group);
    l->setContentsMargins(6, 4, 6, 4);
    list_ = new QListWidget(group);
    list_->setObjectName(named("lista"));
    list_->setFixedHeight(96);
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    score_ = new QLabel(group);
    score_->setObjectName(named("pont"));
    score_->setMinimumWidth(200);
    score_->setWordWrap(true);
    auto* save = button("mentes", group);
    captions_->keep(save, "text", QT_TR_NOOP("Mentés…"));
    auto* open = button("megnyitas", group);
    captions_->keep(open, "text", QT_TR_NOOP("Sorozat megnyitása…"));
    auto* summary = button("pdf", group);
    captions_->keep(summary, "text", QT_TR_NOOP("Összesítő (PDF)…"));
    auto* quiz = button("moodle", group);
    captions_->keep(quiz, "text", QT_TR_NOOP("Moodle-kérdésbank…"));
    l->addWidget(list_, 0, 0);
    l->addWidget(score_, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(save);
    buttons->addWidget(summary);
    buttons->addWidget(quiz);
    buttons->addStretch();
    l->addLayout(buttons, 0, 1, 2, 1);
    connect(save, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_mentesClick);
    connect(open, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_megnyitasClick);
    connect(summary, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_pdfClick);
    connect(quiz, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_moodleClick);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (series_ && r >= 0 && static_cast<std::size_t>(r) != series_->current &&
            static_cast<std::size_t>(r) < series_->entries.size()) {
            series_->current = static_cast<std::size_t>(r);
            const SeriesEntry& e = series_->entries[series_->current];
            task_ = e.task;
            grade_ = e.grade;
            hint_ = e.hint;
            clearAnswer();
            present();
            showFeedback();
        }
    });
    return group;
}

// The kinds in their order, then the recording's, then the mixed series.
std::optional<TaskKind> PracticePage::chosenKind() const {
    const int i = kind_->currentIndex();
    const int kinds = static_cast<int>(std::size(allTaskKinds));
    return i >= 0 && i < kinds ? std::optional(allTaskKinds[i])
           : i == kinds        ? std::optional(TaskKind::Recording)
                               : std::nullopt;
}

void PracticePage::chooseKindOf(const Task& task) {
    kind_->setCurrentIndex(static_cast<int>(
        std::find(std::begin(allTaskKinds), std::end(allTaskKinds), task.kind) -
        std::begin(allTaskKinds)));
}

Level PracticePage::chosenLevel() const {
    return allLevels[static_cast<std::size_t>(std::max(0, level_->currentIndex()))];
}

void PracticePage::showTask(const Task& task) {
    task_ = task;
    // The choice shows the task's kind, level and number, so that the next one follows on.
    if (!series_ || series_->kind) {
        chooseKindOf(task);
    }
    level_->setCurrentIndex(static_cast<int>(task.level));
    if (!series_) {
        seed_->setValue(static_cast<int>(std::min<std::uint32_t>(task.seed, 999999)));
    }
    grade_.reset();
    hint_ = false;
    clearAnswer();
    present();
    showFeedback();
}

// The task's kind, its question, and its fields, empty.
void PracticePage::clearAnswer() {
    const auto index = [](TaskKind k) {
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
    };
    // A register read asked by its bits is answered as a frame's bits are.
    answers_->setCurrentIndex(
        bitsAsked() ? 0
                    : index(task_.kind == TaskKind::Recording ? answeredAs(task_).kind : task_.kind));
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

void PracticePage::present() {
    title_->setText(taskTitle(task_));
    title_->adjustSize();
    question_->setText(taskQuestion(task_).join(QLatin1Char('\n')));
    showChart();
    show_->setEnabled(answersShown());
    handIn_->setVisible(series_ && series_->exam);
    handIn_->setEnabled(series_ && series_->exam && !series_->handedIn);
}

bool PracticePage::answersShown() const {
    return !series_ || series_->answersShown();
}

// The task's chart as the program draws it (see taskChart), its readout and decoded row where
// they give nothing away.
void PracticePage::showChart() {
    const std::optional<ChartModel> model = taskChart(task_, grade_.has_value() && answersShown());
    chart_->setVisible(model.has_value());
    if (!model) {
        return;
    }
    for (const i2c::Series& series : model->series()) {
        chart_->setPoints(QString::fromStdString(series.name), series.points);
    }
    chart_->setMarkers(ui::labelledMarkers(model->markers()));
    chart_->setDecodedRow(model->decodedRow());
    if (model->decodedRow()) {
        ui::probeFromExport(*chart_, [] {
            return ui::transactionChartExport(named(""), ChartFamily::Summary, {});
        });
    } else {
        chart_->setProbeSource({});
    }
    chart_->setBottomRange(model->bottomAxis().minimum, model->bottomAxis().maximum);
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
    switch (task_.kind == TaskKind::Recording ? answeredAs(task_).kind : task_.kind) {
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
    case TaskKind::Recording:
        break;
    }
    return FrameBitsAnswer{};
}

void PracticePage::lab_i2c_gyak_ujClick() {
    const std::uint32_t seed = static_cast<std::uint32_t>(seed_->value());
    // A task alone leaves the series under way; it stays kept as it was answered, and comes
    // back at the next start (only a new series takes its place).
    if (series_) {
        keepSeries();
    }
    if (chosenKind() == TaskKind::Recording) {
        const std::optional<Task> t = recordingTaskOf(seed);
        if (!t) {
            return;
        }
        series_.reset();
        showSeries();
        showTask(*t);
        return;
    }
    series_.reset();
    showSeries();
    showTask(makeTask(chosenKind().value_or(mixedKind(seed)), seed, chosenLevel()));
}

std::optional<Task> PracticePage::recordingTaskOf(std::uint32_t seed) {
    if (!recording_) {
        messages_.error(tr("Előbb válassza ki a felvételt („Felvétel…”), amelyből a feladat "
                           "készül."));
        return std::nullopt;
    }
    // A recording holds a transfer, or it is not taken (chooseRecording).
    return recordingTask(*recording_, seed, chosenLevel());
}

void PracticePage::lab_i2c_gyak_felvetelClick() {
    const QString path = ui::openFileName(chart_->window(), tr("Felvétel választása"),
                                          ui::recordingFilters());
    if (!path.isEmpty()) {
        chooseRecording(path);
    }
}

bool PracticePage::chooseRecording(const QString& path) {
    OpenedRecording opened = openRecording(path);
    if (!opened.source) {
        messages_.error(opened.error);
        return false;
    }
    recording_ = std::move(opened.source);
    recordingPath_ = path;
    // The file's name is the user's: shown as it is.
    recordingName_->setText(QString::fromStdString(recording_->file));
    return true;
}

void PracticePage::lab_i2c_gyak_sorozatClick() {
    if (chosenKind() == TaskKind::Recording && !recordingTaskOf(0)) {
        return;
    }
    series_ = chosenKind() == TaskKind::Recording
                  ? recordingSeries(*recording_, chosenLevel(),
                                    static_cast<std::uint32_t>(seed_->value()), count_->value())
                  : makeSeries(chosenKind(), chosenLevel(),
                               static_cast<std::uint32_t>(seed_->value()), count_->value());
    series_->exam = exam_->isChecked();
    series_->student = student_->text().trimmed().toStdString();
    clock_.start();
    showTask(series_->entries.front().task);
    keepSeries();
    showSeries();
}

void PracticePage::lab_i2c_gyak_ellenorizClick() {
    const Answer given = answer();
    if (series_) {
        keepSeries(); // brings the series' clock up to now
        grade_ = series_->entries[series_->current].attempt(given, hint_, series_->seconds);
        keepSeries();
        showSeries();
    } else {
        grade_ = grade(task_, given, hint_);
    }
    present();
    showFeedback();
    markBits();
}

void PracticePage::lab_i2c_gyak_segitsegClick() {
    hint_ = true;
    hintButton_->setEnabled(false);
    if (series_) {
        SeriesEntry& e = series_->entries[series_->current];
        e.hint = e.hint || e.attempts.empty();
        keepSeries();
    }
    showFeedback();
}

void PracticePage::lab_i2c_gyak_beadasClick() {
    if (!series_ || !series_->exam || series_->handedIn) {
        return;
    }
    series_->handedIn = true;
    keepSeries();
    present();
    showFeedback();
    markBits();
    showSeries();
}

void PracticePage::lab_i2c_gyak_mutasdClick() {
    if (series_) {
        if (!series_->answersShown()) {
            return;
        }
        series_->entries[series_->current].shown();
        keepSeries();
        showSeries();
        showFeedback();
    }
    std::visit([this](const auto& shown) { demonstrate(shown); }, demonstrationOf(task_));
}

void PracticePage::demonstrate(const TransactionShown& shown) { emit transactionShown(shown.settings); }

void PracticePage::demonstrate(const NothingShown&) {}

void PracticePage::demonstrate(const TimingShown& shown) { emit timingShown(shown.settings); }

void PracticePage::demonstrate(const BusEventsShown& shown) { emit busEventsShown(shown.scenario, shown.settings); }

// The teacher's recording itself, where it was chosen.
void PracticePage::demonstrate(const ChosenRecordingShown&) {
    if (!recordingPath_.isEmpty()) {
        emit recordingShown(recordingPath_);
    }
}

// The recording as a logic analyser's file, opened where recordings are read and checked: the
// task's chart, or the shared bus's run of a 10-bit arbitration.
void PracticePage::demonstrate(const RecordingShown&) {
    const ui::ChartExport what = ui::transactionChartExport(named(""), ChartFamily::Summary, {});
    const QString path = recordings_.filePath(QStringLiteral("gyakorlas-%1.vcd").arg(task_.seed));
    const ChartModel model = tenBitArbitration(task_)
                                 ? arbitrationChart(std::get<ArbitrationTask>(task_.given))
                                 : chart_->model();
    try {
        io::saveFile(path, QByteArray::fromStdString(ui::chartVcd(model, what)));
    } catch (const std::exception& error) {
        messages_.error(QString::fromUtf8(error.what()));
        return;
    }
    emit recordingShown(path);
}

void PracticePage::lab_i2c_gyak_kovetkezoClick() {
    if (series_) {
        if (series_->current + 1 < series_->entries.size()) {
            ++series_->current;
            const SeriesEntry& e = series_->entries[series_->current];
            task_ = e.task;
            grade_ = e.grade;
            hint_ = e.hint;
            clearAnswer();
            present();
            showFeedback();
            keepSeries();
            showSeries();
        }
        return;
    }
    seed_->setValue(seed_->value() + 1);
    lab_i2c_gyak_ujClick();
}

void PracticePage::lab_i2c_gyak_megnyitasClick() {
    const QString path = ui::openFileName(chart_->window(), tr("Sorozat megnyitása"), tr("Gyakorlás (*.json)"));
    if (!path.isEmpty()) {
        openSeries(path);
    }
}

bool PracticePage::openSeries(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messages_.error(tr("A sorozat nem olvasható: %1 (%2)").arg(path, file.errorString()));
        return false;
    }
    // A series file is small: what is beyond 4 MiB is no series of this program's.
    const HandedInSeries read = readHandedIn(path, file.read(4 << 20));
    if (!read.series) {
        messages_.error(tr("Ez nem gyakorló sorozat: %1 (%2)").arg(path, read.error));
        return false;
    }
    series_ = read.series;
    // Opened to be seen graded: an exam's results are shown as handed in.
    series_->handedIn = series_->exam;
    clock_.invalidate();
    showTask(series_->entries[series_->current].task);
    const SeriesEntry& e = series_->entries[series_->current];
    grade_ = e.grade;
    hint_ = e.hint;
    present();
    showFeedback();
    showSeries();
    if (!read.intact) {
        messages_.warning(damagedSeriesText());
    }
    return true;
}

void PracticePage::lab_i2c_gyak_mentesClick() {
    const QString path = ui::saveFileName(chart_->window(), tr("Sorozat mentése"),
                                          tr("gyakorlas") + QStringLiteral(".json"), tr("Gyakorlás (*.json)"));
    if (!path.isEmpty()) {
        saveSeries(path);
    }
}

void PracticePage::lab_i2c_gyak_pdfClick() {
    const QString path = ui::saveFileName(chart_->window(), tr("Összesítő mentése"),
                                          tr("gyakorlas") + QStringLiteral(".pdf"), tr("PDF dokumentum (*.pdf)"));
    if (!path.isEmpty()) {
        saveSummary(path);
    }
}

// An exam's answers stay unseen until it is handed in: what would show them is refused, with
// `said` in a message.
bool PracticePage::withheldInExam(const QString& said) {
    if (series_ && !series_->answersShown()) {
        messages_.information(said);
        return true;
    }
    return false;
}

bool PracticePage::saveSummary(const QString& path) {
    if (withheldInExam(tr("Vizsga: az összesítő a sorozat beadása után készíthető."))) {
        return false;
    }
    return writeSeries([this, &path] { saveSeriesSummary(path, *series_); });
}

void PracticePage::lab_i2c_gyak_moodleClick() {
    const QString path = ui::saveFileName(chart_->window(), tr("Moodle-kérdésbank mentése"),
                                          tr("gyakorlas") + QStringLiteral(".xml"), tr("Moodle XML (*.xml)"));
    if (!path.isEmpty()) {
        saveQuiz(path);
    }
}

bool PracticePage::saveQuiz(const QString& path) {
    // The bank holds every answer.
    if (withheldInExam(tr("Vizsga: a kérdésbank a sorozat beadása után készíthető."))) {
        return false;
    }
    return writeSeries([this, &path] {
        std::vector<Task> tasks;
        for (const SeriesEntry& e : series_->entries) {
            tasks.push_back(e.task);
        }
        saveMoodleQuiz(path, quizCategories(tasks, 0));
    });
}

bool PracticePage::saveSeries(const QString& path) {
    return writeSeries([this, &path] {
        io::saveFile(path, QJsonDocument(seriesJson(*series_)).toJson(QJsonDocument::Indented));
    });
}

// The series under way, written by `write`; a failure said in a message.
bool PracticePage::writeSeries(const std::function<void()>& write) {
    if (!series_) {
        messages_.information(
            tr("Nincs mentendő sorozat: indítson egyet a „Sorozat indítása” gombbal."));
        return false;
    }
    keepSeries();
    try {
        write();
    } catch (const std::exception& error) {
        messages_.error(QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

// What was right and wrong, why, and the right answer; or the hint taken.
void PracticePage::showFeedback() {
    QStringList lines;
    const SeriesEntry* entry = series_ ? &series_->entries[series_->current] : nullptr;
    if (grade_ && !answersShown()) {
        lines << tr("A válasz rögzítve (%n. ellenőrzés). Vizsga: az eredmény és a helyes válasz a "
                    "sorozat beadása után látszik.",
                    "", static_cast<int>(entry->attempts.size()));
    } else if (grade_) {
        lines << feedbackTexts(*grade_);
        if (!grade_->correct) {
            lines << tr("A helyes válasz: %1").arg(answerText(task_));
        }
    } else if (hint_) {
        lines << tr("Segítség: %1").arg(taskHint(task_));
    }
    if (entry && entry->practice()) {
        lines << tr("Gyakorlás: a megoldás az első ellenőrzés előtt látszott („Mutassa meg”), ezért "
                    "ez a feladat nem ér pontot.");
    } else if (entry && entry->attempts.size() > 1 && answersShown()) {
        lines << tr("Ismételt ellenőrzés: a pontszámba az első ellenőrzés számít (%1 pont).")
                     .arg(ui::numberText(entry->points(), 2));
    }
    feedback_->setPlainText(lines.join(QLatin1Char('\n')));
}

// The bits that differ from the right ones, in red.
void PracticePage::markBits() {
    if (task_.kind != TaskKind::FrameBits || !grade_ || !answersShown()) {
        return;
    }
    const std::string& right = std::get<FrameTask>(task_.given).sda;
    std::string given;
    for (QPushButton* b : bits_) {
        given += b->isChecked() ? '1' : '0';
    }
    for (std::size_t i = 0; i < bits_.size(); ++i) {
        const bool wrong = i >= right.size() || given[i] != right[i];
        bits_[i]->setStyleSheet(wrong ? QStringLiteral("background-color: #f09090;") : QString());
    }
}

void PracticePage::keepSeries() {
    if (!series_) {
        return;
    }
    if (clock_.isValid()) {
        series_->seconds += clock_.restart() / 1000;
    }
    if (store_.save) {
        store_.save(QJsonDocument(seriesJson(*series_)).toJson(QJsonDocument::Compact));
    }
}

// How a task of the series stands: what its first check scored, once it may be shown.
QString PracticePage::entryResult(const SeriesEntry& e) const {
    if (e.attempts.empty()) {
        return e.practice() ? tr("gyakorlás, nincs még válasz") : tr("nincs még válasz");
    }
    if (!answersShown()) {
        return tr("válasz rögzítve");
    }
    if (e.practice()) {
        return tr("gyakorlás, 0 pont");
    }
    const QString points = pointsText(e.points());
    const Grade& first = e.attempts.front().grade;
    return first.correct    ? tr("helyes, %1").arg(points)
           : e.points() > 0 ? tr("részben helyes, %1").arg(points)
                            : tr("hibás");
}

// "1 pont", "0,5 pont"; "1 point", "0.5 points".
QString PracticePage::pointsText(double points) {
    return points == 1.0 ? tr("1 pont") : tr("%1 pont").arg(ui::numberText(points, 2));
}

void PracticePage::showSeries() {
    list_->blockSignals(true);
    list_->clear();
    if (!series_) {
        score_->setText(tr("Egy-egy feladat; sorozathoz válassza a „Sorozat indítása” gombot."));
        list_->blockSignals(false);
        return;
    }
    for (std::size_t i = 0; i < series_->entries.size(); ++i) {
        const SeriesEntry& e = series_->entries[i];
        const QString result = entryResult(e);
        list_->addItem(
            tr("%1. %2 (%3): %4").arg(i + 1).arg(taskLabel(e.task), kindName(e.task.kind), result));
    }
    list_->setCurrentRow(static_cast<int>(series_->current));
    list_->blockSignals(false);
    const long long seconds = series_->seconds;
    const QString time =
        QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    score_->setText(answersShown()
                        ? tr("Pontszám: %1 / %2, helyes: %3, idő: %4")
                              .arg(ui::numberText(series_->points(), 2))
                              .arg(series_->entries.size())
                              .arg(series_->right())
                              .arg(time)
                        : tr("Vizsga: %1 / %2 feladat megválaszolva, idő: %3. Az eredmény a "
                             "„Beadás” után látszik.")
                              .arg(series_->answered())
                              .arg(series_->entries.size())
                              .arg(time));
}

} // namespace i2c::gyakorlas
