// The colour legends name each element in the language of the moment, from the element alone.
#include "foprogram/tform1.h"
#include "i2c/ui/colour_swatch.h"
#include "i2c_buszesem/ui/bus_events_page.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/qt_printers.h"

namespace {

TEST(LegendTest, TheBusAndTransactionLegendsFollowTheLanguage) {
    FormFixture f;
    f.find<QTabWidget>("lab_i2c_pc")->setCurrentIndex(4);
    f.form->busEventsPage();
    const QString idleOnBus = QStringLiteral("lab_i2c_busz_szin_%1").arg(static_cast<int>(i2c::ElementKind::Idle));
    auto* bus = f.find<i2c::ui::ColourSwatch>(idleOnBus);
    auto* transaction = f.find<i2c::ui::ColourSwatch>("lab_i2c_avsz_szmagy_cim");
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(transaction, nullptr);
    EXPECT_EQ(bus->text(), QString::fromUtf8("busz tétlen/vár"));
    EXPECT_EQ(transaction->text(), QString::fromUtf8("cím"));
    f.form->setLanguage(foprogram::Language::English, false);
    EXPECT_EQ(bus->text(), "bus idle/wait");
    EXPECT_EQ(transaction->text(), "address");
    f.form->setLanguage(foprogram::Language::Hungarian, false);
    EXPECT_EQ(transaction->text(), QString::fromUtf8("cím"));
}

} // namespace
