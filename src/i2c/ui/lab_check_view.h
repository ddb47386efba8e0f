// A recording held against a lab assignment, shown: the assignment's title and the student, the
// expected steps (found ones green, the first difference red), the points of each criterion, the
// total and the first difference told. A check runs on a worker thread; its words are composed
// again on every language change. The measurement page and the practice page show it alike.
#pragma once

#include "i2c/export/lab_check.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QTableWidget;
class QThread;

namespace i2c::ui {

class CaptionKeeper;

// Row colours: a step found, the step (or transfer) the recording first differs at.
inline constexpr unsigned foundRgb = 0xC6EFC6;
inline constexpr unsigned differsRgb = 0xF4B8B8;
QColor rowColour(unsigned rgb);

class LabCheckView : public QWidget {
    Q_OBJECT

public:
    // Its parts are named `name` + "cim", "lepesek", "pontok", "osszesen", "elteres"; the steps
    // and the points one under the other (Qt::Vertical) or side by side.
    LabCheckView(const QString& name, QWidget* parent, Qt::Orientation orientation = Qt::Vertical);
    ~LabCheckView() override;

    // Runs the check on a worker thread and shows what it comes to; a check under way is given up.
    void run(std::function<LabCheckWords()> check);
    bool running() const { return worker_ != nullptr; }
    // The last check's view, in the language of the moment; empty before one.
    const LabCheck& shown() const { return shown_; }
    void clear();
    // Each step also in words, for the student who records it.
    void setStepWords(bool shown);
    // The file dialog an assignment is opened with; empty where none was chosen.
    static QString askForAssignment(QWidget* parent);

signals:
    // A check has been shown.
    void checked();
    // A found or differing step was chosen: the recording's time it begins at.
    void stepChosen(bus::Tick at);

private:
    void present();

    CaptionKeeper* captions_;
    LabCheckWords words_;
    LabCheck shown_;
    bool stepWords_ = false;
    QThread* worker_ = nullptr;     // the check whose result is awaited
    std::vector<QThread*> threads_; // every check not yet ended, awaited or given up
    QLabel* title_ = nullptr;
    QListWidget* steps_ = nullptr;
    QTableWidget* points_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* difference_ = nullptr;
};

} // namespace i2c::ui
