// The main window on a real X server under a real window manager (run by under_openbox.sh):
// its frame, title bar included, lies inside the screen's available area, and a screen smaller
// than the pages brings no error box, only the status line's word that the pages scroll.
#include "foprogram/tform1.h"

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

TEST(WindowManager, TheFrameWithItsTitleBarIsInsideTheAvailableArea) {
    i2c::ui::RecordedMessages messages;
    foprogram::Environment env;
    env.messages = &messages;
    env.screenSize = [] { return QGuiApplication::primaryScreen()->availableGeometry().size(); };
    env.now = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 5, 3)); };
    env.descriptionFolders = {QStringLiteral(I2CSIM_SOURCE_DIR "/inf")};
    foprogram::TForm1 form(env);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The window manager has framed the window: the frame is known. (QTest's QTRY macros
    // report to QtTest, not to GoogleTest: the waits are QTest::qWaitFor, checked here.)
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); }, 10000));
    const QRect area = form.screen()->availableGeometry();
    // The window manager answers in its own time: the placement settles, then stays.
    const auto placed = [&] {
        return area.contains(form.frameGeometry()) && form.geometry().top() > area.top();
    };
    EXPECT_TRUE(QTest::qWaitFor(placed, 5000))
        << "frame " << form.frameGeometry().x() << ',' << form.frameGeometry().y() << ' '
        << form.frameGeometry().width() << 'x' << form.frameGeometry().height() << " in "
        << area.width() << 'x' << area.height() << " client " << form.geometry().x() << ',' << form.geometry().y() << ' ' << form.geometry().width() << 'x' << form.geometry().height() << " state " << int(form.windowState());
    // The title bar is above the window's own area, inside the screen.
    EXPECT_GT(form.geometry().top(), area.top());
    EXPECT_TRUE(messages.entries.empty());
    EXPECT_TRUE(form.contentScrolls());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.statusBar()->currentMessage().isEmpty(); }, 5000));
    EXPECT_EQ(form.statusBar()->currentMessage(), foprogram::TForm1::pagesScrollText());
    // The message takes the panels' place, never drawn over them; when it ends, they are back.
    auto* panel = form.findChild<QWidget*>("StatusBar1_panel0");
    EXPECT_FALSE(panel->isVisible());
    form.statusBar()->clearMessage();
    EXPECT_TRUE(panel->isVisible());
}

} // namespace

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
