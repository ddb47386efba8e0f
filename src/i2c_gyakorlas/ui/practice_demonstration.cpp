// "Mutassa meg" on the practice page: each task shown on the page that draws it, through the
// signal of that page's entry.
#include "i2c_gyakorlas/ui/practice_page.h"

#include "i2c_gyakorlas/ui/practice_widgets.h"

#include "i2c/export/chart_export.h"
#include "i2c/io/save_file.h"
#include "i2c/ui/messages.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_gyakorlas/task_chart.h"

namespace i2c::gyakorlas {

using namespace practice_widgets;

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

} // namespace i2c::gyakorlas
