// The colour legend's words, made in the installed language from the element alone.
#include "i2c/export/element_words.h"
#include "i2c/export/language.h"

#include "support/core_application.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace i2c::ui {
namespace {

struct Legend {
    ElementKind kind;
    const char* hungarian;
    const char* english;
};

TEST(ElementWords, EveryLegendWordInBothLanguagesAndNoneForUnshownKinds) {
    needAnApplication();
    const Legend cases[] = {
        {ElementKind::Start, "start", "start"},       {ElementKind::Address, "cím", "address"},
        {ElementKind::Data, "adat", "data"},          {ElementKind::ReadWrite, "R/W", "R/W"},
        {ElementKind::Ack, "ACK/NACK", "ACK/NACK"},   {ElementKind::Idle, "busz tétlen/vár", "bus idle/wait"},
        {ElementKind::Stop, "stop", "stop"},          {ElementKind::AddressPrefix, "", ""},
        {ElementKind::Plain, "", ""}};
    LanguageSwitch language;
    for (const Language l : {Language::Hungarian, Language::English}) {
        language.apply(l);
        for (const Legend& c : cases) {
            EXPECT_EQ(legendCaption(c.kind), QString::fromUtf8(l == Language::Hungarian ? c.hungarian : c.english))
                << static_cast<int>(c.kind);
        }
    }
}

} // namespace
} // namespace i2c::ui
