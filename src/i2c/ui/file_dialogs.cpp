#include "i2c/ui/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace i2c::ui {

QString recordingFilters() {
    return QCoreApplication::translate("FileDialogs",
                                       "Logikai analizátor felvételei (*.vcd *.sr *.csv *.bin);;Minden fájl (*)");
}

namespace {

// Wide enough for a long recording's name beside its size, type and date; never beyond the
// screen's free area.
constexpr QSize wished(960, 560);

QString chosen(QFileDialog& dialog) {
    fitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

} // namespace

void fitFileDialog(QFileDialog& dialog) {
    const QScreen* screen =
        dialog.parentWidget() != nullptr ? dialog.parentWidget()->screen() : dialog.screen();
    if (screen != nullptr) {
        const QRect free = screen->availableGeometry();
        dialog.resize(std::min(wished.width(), free.width() - 60),
                      std::min(wished.height(), free.height() - 60));
    }
    // The detail list: the name takes what the others leave, each other column its contents.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
}

QString openFileName(QWidget* parent, const QString& title, const QString& filters) {
    QFileDialog dialog(parent, title, QString(), filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog);
}

QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                     const QString& filters, QString* chosenFilter) {
    QFileDialog dialog(parent, title, suggested, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString path = chosen(dialog);
    if (chosenFilter != nullptr) {
        *chosenFilter = dialog.selectedNameFilter();
    }
    return path;
}

} // namespace i2c::ui
