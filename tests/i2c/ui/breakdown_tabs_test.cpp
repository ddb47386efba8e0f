// The element tabs' result fields stand after their captions, whole in either language: the
// acknowledge bit's caption is as long as the bit table's word for it, and the fields and their
// explanations move aside for it.
#include "i2c/export/language.h"
#include "i2c/ui/breakdown_tabs.h"
#include "i2c/ui/caption_keeper.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using i2c::ui::Language;

struct Beside : ::testing::Test {
    void to(Language l) {
        language.apply(l);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~Beside() override { language.apply(Language::Hungarian); }

    QLabel* labelReading(const QWidget& page, const QString& text) {
        for (QLabel* label : page.findChildren<QLabel*>()) {
            if (label->text() == text) {
                return label;
            }
        }
        ADD_FAILURE() << "no label " << text.toStdString();
        return nullptr;
    }

    i2c::ui::LanguageSwitch language;
};

// A caption shown whole, and its field (and the field's explanation) right of it.
void expectBeside(const QLabel& caption, const QWidget& field, const QLabel* explanation) {
    EXPECT_GE(caption.width(), caption.sizeHint().width()) << caption.text().toStdString();
    EXPECT_GT(field.x(), caption.x() + caption.width()) << caption.text().toStdString();
    if (explanation != nullptr) {
        EXPECT_GT(explanation->x(), field.x() + field.width()) << explanation->text().toStdString();
        EXPECT_GE(explanation->height(), explanation->heightForWidth(explanation->width()));
    }
}

TEST_F(Beside, TheAddressTabsFieldsStandAfterTheWidestCaptionInBothLanguages) {
    QWidget page;
    page.resize(622, 240);
    i2c::ui::CaptionKeeper& captions = i2c::ui::captionsOf(&page, "BreakdownTabs");
    i2c::ui::AddressBreakdown address(
        captions, &page, {"a7", "a10", "type", "rw", "0/W", "ack", "sa", "srw", "sack"});
    auto* readWrite = page.findChild<QLineEdit*>("rw");
    auto* ack = page.findChild<QLineEdit*>("ack");
    ASSERT_NE(readWrite, nullptr);
    ASSERT_NE(ack, nullptr);
    struct Words {
        Language language;
        const char* ackCaption;
        const char* readWriteNote;
        const char* ackNote;
    };
    const Words words[] = {
        {Language::Hungarian, "Nyugta:",
         "Az adatátvitel irányát határozza meg. (W-írás, R-olvasás Master szempontjából)",
         "A nyugtázó bitet mindig az éppen fogadó egység küldi."},
        {Language::English, "Acknowledge bit:",
         "Sets the direction of the transfer. (W: write, R: read, as seen by the Master)",
         "The acknowledge bit is always sent by the unit that is receiving."},
    };
    for (const Words& w : words) {
        to(w.language);
        QLabel* ackCaption = page.findChild<QLabel*>("ackl");
        ASSERT_NE(ackCaption, nullptr);
        EXPECT_EQ(ackCaption->text(), QString::fromUtf8(w.ackCaption));
        expectBeside(*ackCaption, *ack, labelReading(page, QString::fromUtf8(w.ackNote)));
        expectBeside(*labelReading(page, "R/W:"), *readWrite,
                     labelReading(page, QString::fromUtf8(w.readWriteNote)));
        // The two fields in one column.
        EXPECT_EQ(readWrite->x(), ack->x());
    }
}

TEST_F(Beside, EachDataBytesAcknowledgeFieldStandsAfterItsCaption) {
    QWidget page;
    page.resize(622, 240);
    i2c::ui::CaptionKeeper& captions = i2c::ui::captionsOf(&page, "BreakdownTabs");
    i2c::ui::DataBreakdown data(
        captions, &page, {"d%1", "d%1_ack", "d%1_ackl", {"0/ACK", "1/NACK"}, "sd", "sack", {}});
    for (const Language l : {Language::Hungarian, Language::English}) {
        to(l);
        for (const char* n : {"1", "2"}) {
            auto* caption = page.findChild<QLabel*>(QStringLiteral("d%1_ackl").arg(n));
            auto* field = page.findChild<QLineEdit*>(QStringLiteral("d%1_ack").arg(n));
            ASSERT_NE(caption, nullptr);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(caption->text(), l == Language::English ? "Acknowledge bit:"
                                                              : QString::fromUtf8("Nyugta:"));
            expectBeside(*caption, *field, nullptr);
            EXPECT_LE(field->x() + field->width(), page.width());
        }
    }
}

} // namespace
