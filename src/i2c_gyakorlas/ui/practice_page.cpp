#include "i2c_gyakorlas/ui/practice_page.h"

#include "i2c_gyakorlas/ui/practice_widgets.h"

#include "i2c/export/chart_export.h"
#include "i2c/export/timing_words.h"
#include "i2c/levels.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/chart_tool_row.h"
#include "i2c/ui/file_dialogs.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/lane_captions.h"
#include "i2c/ui/messages.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_gyakorlas/export/bus_kind_words.h"
#include "i2c_gyakorlas/export/exercise_json.h"
#include "i2c_gyakorlas/export/exercise_words.h"
#include "i2c_gyakorlas/export/recording_source.h"
#include "i2c_gyakorlas/task_chart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace i2c::gyakorlas {

using namespace practice_widgets;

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

// The kind's and the level's choices, their items in the language of the moment.
void PracticePage::buildKindAndLevel(QWidget* group) {
    ui::CaptionKeeper& k = *captions_;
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
    buildKindAndLevel(group);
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


} // namespace i2c::gyakorlas
