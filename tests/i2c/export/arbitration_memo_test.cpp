// The arbitration's memo names the loser, the deciding row by its element in the language, and
// the winner.
#include "i2c/export/bit_row_words.h"
#include "i2c/export/language.h"
#include "i2c_buszesem/export/scenario_words.h"
#include "i2c_buszesem/scenario.h"

#include "support/core_application.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace i2c::buszesem {
namespace {

TEST(ArbitrationMemo, TheLoserTheDecidingRowAndTheWinnerInEitherLanguage) {
    needAnApplication();
    ScenarioSettings s;
    s.kind = ScenarioKind::Arbitration;
    s.address = 0x50;
    s.address2 = 0x52; // 101 0000 against 101 0010: M2 sends 1 where M1 sends 0
    const ScenarioRun run = runScenario(s);
    ASSERT_TRUE(run.arbitration.has_value());
    ASSERT_TRUE(run.arbitration->row.has_value());
    const auto lost = std::find_if(run.memo.begin(), run.memo.end(), [](const MemoLine& l) { return l.say == MemoSay::LostAt; });
    ASSERT_NE(lost, run.memo.end());
    const BitRow& deciding = run.rows[*run.arbitration->row].row;
    EXPECT_TRUE(sameElement(deciding, addressBitRow(Direction::Write, 2, true)));
    ui::LanguageSwitch language;
    for (const ui::Language l : {ui::Language::Hungarian, ui::Language::English}) {
        language.apply(l);
        const QString text = memoText(*lost, run.rows);
        const QString row = QString::number(*run.arbitration->row + 1);
        EXPECT_TRUE(text.startsWith(l == ui::Language::Hungarian ? QStringLiteral("M2 a táblázat %1. sorában („%2”").arg(row, ui::bitRowText(deciding))
                                                                 : QStringLiteral("In row %1 of the table (“%2”").arg(row, ui::bitRowText(deciding))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(l == ui::Language::Hungarian ? QStringLiteral("M1 pedig 0-t") : QStringLiteral("M1 sent 0")))
            << text.toStdString();
    }
}

} // namespace
} // namespace i2c::buszesem
