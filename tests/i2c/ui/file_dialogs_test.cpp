// The file dialogs show every column whole: a long recording's name beside its size, type and
// date, within the screen.
#include "i2c/ui/file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

TEST(FileDialogs, EveryColumnOfTheListIsWholeWithinTheScreen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString longName = QStringLiteral("eeprom-page-write-and-polling-lab4.vcd");
    for (const QString& name :
         {longName, QStringLiteral("arbitration.csv"), QStringLiteral("a.sr")}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("$timescale 1 us $end\n");
    }
    QFileDialog dialog(nullptr, QStringLiteral("Open"), folder.path(), QStringLiteral("All (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    i2c::ui::fitFileDialog(dialog);
    dialog.show();
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 3; }));
    QCoreApplication::processEvents();

    const QRect free = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.width(), free.width());
    EXPECT_LE(dialog.height(), free.height());
    const QHeaderView* header = list->header();
    ASSERT_GE(header->count(), 4);
    // The name column holds the long name and its icon.
    EXPECT_GT(header->sectionSize(0),
              list->fontMetrics().horizontalAdvance(longName) + list->iconSize().width());
    // Size, type and date: as wide as their widest cell and their heading.
    const QAbstractItemModel& model = *list->model();
    for (int column = 1; column < header->count(); ++column) {
        for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
            const QModelIndex cell = model.index(row, column, list->rootIndex());
            EXPECT_GE(header->sectionSize(column), list->sizeHintForIndex(cell).width())
                << column << ": " << cell.data().toString().toStdString();
        }
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
    }
}

} // namespace
