// The whole main window, built against the project's own description texts, a large
// screen and a fixed clock, with the message boxes recorded.
#pragma once

#include "foprogram/tform1.h"

#include <QDateTime>
#include <QSize>

#include <memory>

struct FormFixture {
    FormFixture() {
        foprogram::Environment env;
        env.messages = &messages;
        env.screenSize = [] { return QSize(1600, 1200); };
        env.availableArea = [] { return QRect(0, 0, 1600, 1200); };
        env.now = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 5, 3)); };
        env.descriptionFolders = {QStringLiteral(I2CSIM_SOURCE_DIR "/inf")};
        form = std::make_unique<foprogram::TForm1>(env);
        form->show();
        // What the first paint sets off in the program.
        form->buildSimulationPages();
    }
    template <typename T> T* find(const QString& name) const { return form->findChild<T*>(name); }

    i2c::ui::RecordedMessages messages;
    std::unique_ptr<foprogram::TForm1> form;
};
