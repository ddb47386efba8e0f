// The "Gyakorlás" page: the program asks, the student answers, the program explains. A task of
// a chosen kind and level (or a series of them) is made from a seed; the student answers in
// the kind's own fields (SDA bit by bit, a frame read off a chart, a verdict, a pull-up range,
// an arbitration, a PEC); the page grades it with the engines, says what was right and wrong and
// why, draws the right answer in the program's own view and can show the matching page with
// exactly those settings. A series is kept as it goes, so that nothing is lost if the program
// closes, and can be saved to hand in.
#pragma once

#include "i2c_gyakorlas/demonstration.h"
#include "i2c_gyakorlas/exercise.h"
#include "i2c_gyakorlas/recording_task.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace i2c::ui {
class CaptionKeeper;
class LabCheckView;
class Messages;
class RadioGroup;
class SignalChart;
class SpinField;
} // namespace i2c::ui

namespace i2c::gyakorlas {

// Where the series under way is kept between runs of the program.
struct SeriesStore {
    std::function<QByteArray()> load;
    std::function<void(const QByteArray&)> save;
};

class PracticePage : public QObject {
    Q_OBJECT

public:
    PracticePage(QWidget* tab, ui::Messages& messages, SeriesStore store);

    const Task& task() const { return task_; }
    const std::optional<Series>& series() const { return series_; }
    // Shows a task alone (not in a series).
    void showTask(const Task& task);
    // The answer as the fields hold it now.
    Answer answer() const;
    // Writes the series to a file (the one writer: whole or not at all); false after a message.
    bool saveSeries(const QString& path);
    // Opens a series file and shows it graded from its answers (a damaged file is said so);
    // false after a message.
    bool openSeries(const QString& path);
    // Opens a teacher's recording for the kind "recording" (what "Felvétel…" chooses); false
    // after a message (it cannot be read, it holds no transfer).
    bool chooseRecording(const QString& path);
    // The series' printable summary (PDF); false after a message.
    bool saveSummary(const QString& path);
    // The series' tasks as a Moodle question bank (XML); false after a message, and for an exam
    // not yet handed in.
    bool saveQuiz(const QString& path);

    // A lab assignment handed to the student: its steps shown in words; then a recording of them
    // (a file, or a capture from the bench) graded at once against it, as `grade` grades it.
    void openLabAssignment(const QString& path);
    void gradeLabRecording(const QString& path);
    ui::LabCheckView* labCheck() const { return labCheck_; }

signals:
    // "Mutassa meg": the matching page asked to show the task, each through its own entry.
    void transactionShown(const i2c::TransactionSettings& settings);
    void timingShown(const i2c::idozites::TimingSettings& settings);
    void busEventsShown(i2c::buszesem::ScenarioKind scenario, const i2c::buszesem::ScenarioSettings& settings);
    // A recording to show on the "Mérés" page (a timing task's, written to a file).
    void recordingShown(const QString& path);
    // The student asks to record the assignment on the bench: the window's capture dialog, whose
    // recording comes back through gradeLabRecording.
    void captureRequested();

public:
    void lab_i2c_gyak_ujClick();
    void lab_i2c_gyak_sorozatClick();
    void lab_i2c_gyak_ellenorizClick();
    void lab_i2c_gyak_segitsegClick();
    void lab_i2c_gyak_mutasdClick();
    // Hands an exam series in: from then on its results and right answers are shown.
    void lab_i2c_gyak_beadasClick();
    void lab_i2c_gyak_kovetkezoClick();
    void lab_i2c_gyak_mentesClick();
    void lab_i2c_gyak_megnyitasClick();
    void lab_i2c_gyak_pdfClick();
    void lab_i2c_gyak_moodleClick();
    void lab_i2c_gyak_felvetelClick();
    void lab_i2c_gyak_laborClick();
    void lab_i2c_gyak_labor_felvetelClick();

private:
    bool withheldInExam(const QString& said);
    void demonstrate(const TransactionShown& shown);
    void demonstrate(const TimingShown& shown);
    void demonstrate(const BusEventsShown& shown);
    void demonstrate(const RecordingShown& shown);
    void demonstrate(const ChosenRecordingShown& shown);
    void demonstrate(const NothingShown& shown);
    void buildChoice(QWidget* tab);
    void buildKindAndLevel(QWidget* group);
    // The answer fields (practice_answers.cpp).
    void buildAnswers(QWidget* tab);
    void buildButtons(QWidget* tab);
    // The series' list, score and files (practice_series.cpp).
    QWidget* buildSeries(QWidget* tab);
    // The lab assignment's box (practice_assignment.cpp).
    QWidget* buildLab(QWidget* tab);
    // Each kind's answer fields, added to its page's column.
    void buildFrameBits(QWidget* page, QVBoxLayout* l);
    void buildReadFrame(QWidget* page, QVBoxLayout* l);
    void buildVerdict(QWidget* page, QVBoxLayout* l);
    void buildPullUp(QWidget* page, QVBoxLayout* l);
    void buildArbitration(QWidget* page, QVBoxLayout* l);
    void buildPec(QWidget* page, QVBoxLayout* l);
    void buildTiming(QWidget* page, QVBoxLayout* l);
    void buildRiseTime(QWidget* page, QVBoxLayout* l);
    void buildNackCause(QWidget* page, QVBoxLayout* l);
    void buildClockStretch(QWidget* page, QVBoxLayout* l);
    void buildRegisterRead(QWidget* page, QVBoxLayout* l);
    void buildEeprom(QWidget* page, QVBoxLayout* l);
    void buildRegister(QWidget* page, QVBoxLayout* l);
    // SDA's bits where the task asks for them (frame bits, a register read by its bits).
    std::optional<std::string> bitsAsked() const;
    // The answer to a task about a part (register-read, eeprom, register), or about the bus.
    Answer partAnswer(TaskKind kind) const;
    Answer busAnswer(TaskKind kind) const;
    void present();
    void clearAnswer();
    void showChart();
    void showFeedback();
    void markBits();
    void bitsFromText();
    void keepSeries();
    bool writeSeries(const std::function<void()>& write);
    void showSeries();
    bool answersShown() const;
    QString entryResult(const SeriesEntry& e) const;
    static QString pointsText(double points);
    std::optional<TaskKind> chosenKind() const;
    void chooseKindOf(const Task& task);
    // The recording's task of a seed; none after a message where no recording is chosen.
    std::optional<Task> recordingTaskOf(std::uint32_t seed);
    Level chosenLevel() const;

    ui::Messages& messages_;
    SeriesStore store_;
    ui::CaptionKeeper* captions_ = nullptr;
    Task task_;
    std::optional<Grade> grade_;
    bool hint_ = false;
    std::optional<Series> series_;
    QElapsedTimer clock_;
    QTemporaryDir recordings_; // where a timing task's recording is written to be shown

    QComboBox* kind_ = nullptr;
    // The kind "recording": its file's choice and name, and the recording chosen.
    QPushButton* recordingButton_ = nullptr;
    QLabel* recordingName_ = nullptr;
    std::optional<RecordingSource> recording_;
    QString recordingPath_;
    QComboBox* level_ = nullptr;
    ui::SpinField* seed_ = nullptr;
    ui::SpinField* count_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* question_ = nullptr;
    ui::SignalChart* chart_ = nullptr;
    QStackedWidget* answers_ = nullptr;
    // frame-bits
    QLineEdit* sda_ = nullptr;
    QWidget* cells_ = nullptr;
    std::vector<QPushButton*> bits_;
    // read-frame
    ui::SpinField* address_ = nullptr;
    ui::RadioGroup* rw_ = nullptr;
    QLineEdit* data_ = nullptr;
    QLineEdit* acks_ = nullptr;
    // transaction-verdict
    ui::RadioGroup* verdict_ = nullptr;
    ui::SpinField* slaveReceived_ = nullptr;
    ui::SpinField* masterReceived_ = nullptr;
    // pull-up
    QLineEdit* rpMin_ = nullptr;
    QLineEdit* rpMax_ = nullptr;
    QLineEdit* e12_ = nullptr;
    // arbitration
    ui::RadioGroup* winner_ = nullptr;
    ui::SpinField* clockNumber_ = nullptr;
    // pec
    QLineEdit* pec_ = nullptr;
    // timing-violation
    QComboBox* parameter_ = nullptr;
    QLineEdit* place_ = nullptr;
    // rise-time
    QLineEdit* riseTime_ = nullptr;
    ui::RadioGroup* holds_ = nullptr;
    // nack-cause
    ui::RadioGroup* cause_ = nullptr;
    // clock-stretch
    QLineEdit* stretch_ = nullptr;
    ui::SpinField* stretchByte_ = nullptr;
    // register-read, eeprom, register
    QLineEdit* pointer_ = nullptr;
    QLineEdit* registerBytes_ = nullptr;
    QLineEdit* eepromBytes_ = nullptr;
    QLineEdit* landAt_ = nullptr;
    QLineEdit* reading_ = nullptr;

    QLineEdit* student_ = nullptr;
    QCheckBox* exam_ = nullptr;
    QPushButton* handIn_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    QPushButton* show_ = nullptr;
    QTextEdit* feedback_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* score_ = nullptr;
    ui::LabCheckView* labCheck_ = nullptr;
    QString labAssignment_;
    QPushButton* labRecording_ = nullptr;
    QPushButton* labCapture_ = nullptr;
};

} // namespace i2c::gyakorlas
