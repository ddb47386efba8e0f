#include "i2c/ui/display_group.h"
#include "i2c/ui/signal_chart.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("ZELK LAB4T2-I2C"));
    auto* layout = new QVBoxLayout(&window);
    using namespace i2c::ui;
    layout->addWidget(DisplayGroup::makeHeadings(i2c::ValueKind::Byte, &window));
    auto* group = new DisplayGroup({"adat", i2c::ValueKind::Byte, 0, 255, 0, false}, &window);
    auto* chart = makePatternChart("adatc", "adats", 8, &window);
    chart->setFixedSize(290, 33);
    group->attachPattern(chart, "adats");
    group->refresh();
    layout->addWidget(group);
    layout->addWidget(chart);
    window.show();
    return QApplication::exec();
}
