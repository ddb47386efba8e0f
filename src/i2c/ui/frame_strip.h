// A picture of a frame's format: a row of labelled light-blue element cells with grey gaps
// between them, drawn from a list of cells.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace i2c::ui {

// The context a cell's label is marked for (QT_TRANSLATE_NOOP): it is shown in the installed
// language, and again in the new one after a change.
inline constexpr char stripContext[] = "FrameStrip";

struct StripCell {
    const char* label = ""; // its source text; may hold '\n' for a second line
    int weight = 1;     // share of the strip's width
    bool gap = false;   // a pause between elements, drawn in the window's grey
};

class FrameStrip : public QWidget {
    Q_OBJECT

public:
    explicit FrameStrip(std::vector<StripCell> cells, QWidget* parent = nullptr);

    const std::vector<StripCell>& cells() const { return cells_; }
    // Where each cell lands in a strip of the given width (for tests and layout).
    static std::vector<QRect> cellRects(const std::vector<StripCell>& cells, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::vector<StripCell> cells_;
};

} // namespace i2c::ui
