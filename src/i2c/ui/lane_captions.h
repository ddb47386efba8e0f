// The names of a chart's lanes ("SDA", "SCL"), in a narrow column beside it, each at the height of
// its lane, following the chart as it is resized, shown and hidden with it.
#pragma once

#include "i2c/levels.h"

#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QLabel;

namespace i2c::ui {

class SignalChart;

class LaneCaptions : public QWidget {
    Q_OBJECT

public:
    static constexpr int columnWidth = 34;

    // The lanes' names are the standard's, the same in every language.
    LaneCaptions(SignalChart& chart, const std::vector<std::pair<QString, LevelPair>>& lanes,
                 QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    SignalChart& chart_;
    std::vector<std::pair<QLabel*, LevelPair>> captions_;
};

} // namespace i2c::ui
