// The texts of a chart's decoded row, whole, one after the other: what a reader sees under the
// lanes where every annotation has room.
#pragma once

#include "i2c/export/annotation_words.h"
#include "i2c/ui/signal_chart.h"

#include <QStringList>

inline QString decodedRowText(const i2c::ui::SignalChart& chart) {
    QStringList texts;
    for (const i2c::bus::Annotation& a : chart.annotations()) {
        texts << i2c::ui::annotationText(a, i2c::ui::AnnotationLength::Whole);
    }
    return texts.join(' ');
}
