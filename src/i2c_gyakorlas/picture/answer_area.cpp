#include "i2c_gyakorlas/picture/answer_area.h"

#include "i2c/bus/speed_mode.h"
#include "i2c_gyakorlas/export/bus_kind_words.h"
#include "i2c_gyakorlas/recording_task.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include <algorithm>

namespace i2c::gyakorlas {

namespace {

class AnswerWords {
    Q_DECLARE_TR_FUNCTIONS(AnswerWords)

public:
    static std::vector<std::vector<AnswerItem>> rows(const Task& task) {
        switch (task.kind) {
        case TaskKind::FrameBits:
            return {};
        case TaskKind::ReadFrame:
            return {{{tr("Cím (hex):"), 25, QStringLiteral("h"), {}},
                     {tr("Irány:"), 0, {}, {QStringLiteral("W"), QStringLiteral("R")}}},
                    {{tr("Adatbájtok (hex), sorban:"), 95, {}, {}}},
                    {{tr("Nyugtázások (ACK/NACK), sorban:"), 85, {}, {}}}};
        case TaskKind::TransactionVerdict:
            return {{{tr("Az adatkommunikáció:"), 0, {}, {tr("sikeres"), tr("sikertelen")}}},
                    {{tr("A Slave fogad:"), 15, tr("bájtot"), {}},
                     {tr("A Master fogad:"), 15, tr("bájtot"), {}}}};
        case TaskKind::PullUp:
            return {{{QStringLiteral("Rp(min) ="), 30, QStringLiteral("Ω"), {}},
                     {QStringLiteral("Rp(max) ="), 30, QStringLiteral("Ω"), {}}},
                    {{tr("E12 értékek (vagy: nincs):"), 95, QStringLiteral("Ω"), {}}}};
        case TaskKind::Arbitration:
            return {
                {{tr("Nyertes:"), 0, {}, {QStringLiteral("M1"), QStringLiteral("M2"), tr("senki")}},
                 {tr("A vesztes kiesik a(z)"), 15, tr(". órajelnél"), {}}}};
        case TaskKind::Pec:
            return {{{QStringLiteral("PEC ="), 25, QStringLiteral("h"), {}}}};
        case TaskKind::RiseTime:
            return {{{QStringLiteral("tr ="), 30, QStringLiteral("ns"), {}},
                     {tr("A mód tr(max) értékébe:"), 0, {}, {tr("belefér"), tr("nem fér bele")}}}};
        case TaskKind::NackCause: {
            // One choice a row: the causes are sentences, too long to stand side by side.
            std::vector<std::vector<AnswerItem>> out;
            for (NackCause cause : allNackCauses) {
                out.push_back({{out.empty() ? tr("Az ok:") : QString(), 0, {}, {nackCauseName(cause)}}});
            }
            return out;
        }
        case TaskKind::ClockStretch:
            return {{{tr("Az SCL alacsony:"), 30, QStringLiteral("µs"), {}},
                     {tr("ennyiedik bájt után (0: a cím):"), 15, {}, {}}}};
        case TaskKind::RegisterRead:
            if (std::get<RegisterReadTask>(task.given).byBits) {
                return {};
            }
            return {{{tr("Regisztermutató (hex):"), 25, QStringLiteral("h"), {}}},
                    {{tr("Olvasott bájtok (hex), sorban:"), 95, {}, {}}}};
        case TaskKind::Eeprom: {
            const EepromAsk ask = std::get<EepromTask>(task.given).ask;
            if (ask == EepromAsk::ReadBack) {
                return {{{tr("Visszaolvasott bájtok (hex), sorban:"), 85, {}, {}}}};
            }
            std::vector<std::vector<AnswerItem>> out{
                {{tr("A keret bájtjai (hex), a címbájttal kezdve:"), 80, {}, {}}}};
            if (ask == EepromAsk::PageWrite) {
                out.push_back({{tr("A bájtok helye (hex címek), sorban:"), 85, {}, {}}});
            }
            return out;
        }
        case TaskKind::Register:
            if (std::get<RegisterTask>(task.given).datetime.empty()) {
                return {{{tr("Hőmérséklet:"), 30, QStringLiteral("°C"), {}}}};
            }
            return {{{tr("Dátum és idő (ÉÉÉÉ-HH-NN ÓÓ:PP:MM):"), 70, {}, {}}}};
        case TaskKind::TimingViolation: {
            QStringList names;
            for (bus::Parameter p : plantableParameters) {
                names << QString::fromLatin1(bus::parameterName(p).data());
            }
            return {{{tr("Paraméter:"), 0, {}, names}},
                    {{tr("Helye (a diagramon is jelölje):"), 30, QStringLiteral("µs"), {}}}};
        }
        case TaskKind::Recording:
            return rows(answeredAs(task));
        }
        return {};
    }
    static QString byte(int n) { return tr("%1. bájt").arg(n); }
};

} // namespace

SheetBlock answerRowBlock(SheetPages& pages, std::vector<AnswerItem> items) {
    const double height = pages.mm(9);
    const double gap = pages.mm(6);
    const double box = pages.mm(3.5);
    return {height,
            [&pages, items = std::move(items), height, gap, box](QPainter& p, const QRectF& at) {
                const QFontMetricsF metrics(p.font(), p.device());
                const double baseline = at.top() + height - pages.mm(2.5);
                double x = at.left();
                const auto write = [&](const QString& text) {
                    p.drawText(QPointF(x, baseline), text);
                    x += metrics.horizontalAdvance(text) + pages.mm(1.5);
                };
                p.save();
                p.setPen(QPen(Qt::black, pages.mm(0.25)));
                for (const AnswerItem& item : items) {
                    write(item.caption);
                    if (item.lineMm > 0) {
                        const double end = x + pages.mm(item.lineMm);
                        p.drawLine(QPointF(x, baseline + pages.mm(0.8)),
                                   QPointF(end, baseline + pages.mm(0.8)));
                        x = end + pages.mm(1);
                        if (!item.unit.isEmpty()) {
                            write(item.unit);
                        }
                    }
                    for (const QString& label : item.boxes) {
                        p.drawRect(QRectF(x, baseline - box + pages.mm(0.3), box, box));
                        x += box + pages.mm(1.2);
                        write(label);
                        x += pages.mm(1.5);
                    }
                    x += gap;
                }
                p.restore();
            }};
}

SheetBlock bitCellsBlock(SheetPages& pages, int bytes) {
    constexpr int perLine = 4;
    const double cell = pages.width() / (perLine * 9 + (perLine - 1));
    const double label = pages.mm(4.5);
    const double lineHeight = label + cell + pages.mm(2);
    const int lines = (bytes + perLine - 1) / perLine;
    return {
        lines * lineHeight,
        [&pages, bytes, cell, label, lineHeight](QPainter& p, const QRectF& at) {
            p.save();
            QFont small = p.font();
            small.setPointSizeF(small.pointSizeF() * 0.8);
            p.setFont(small);
            for (int b = 0; b < bytes; ++b) {
                const double left = at.left() + (b % perLine) * 10 * cell;
                const double top = at.top() + (b / perLine) * lineHeight;
                p.setPen(Qt::black);
                p.drawText(QPointF(left, top + label - pages.mm(1.2)), AnswerWords::byte(b + 1));
                p.drawText(QPointF(left + 8 * cell + cell * 0.25, top + label - pages.mm(1.2)),
                           QStringLiteral("A"));
                for (int c = 0; c < 9; ++c) {
                    const QRectF r(left + c * cell, top + label, cell, cell);
                    // The acknowledge cell shaded, so that it stands apart in black and white.
                    p.fillRect(r, c == 8 ? QColor(0xDD, 0xDD, 0xDD) : QColor(Qt::white));
                    p.setPen(QPen(Qt::black, c == 0 || c == 8 ? pages.mm(0.35) : pages.mm(0.2)));
                    p.drawRect(r);
                }
            }
            p.restore();
        }};
}

std::vector<SheetBlock> answerAreaBlocks(SheetPages& pages, const Task& task) {
    std::vector<SheetBlock> out;
    if (task.kind == TaskKind::FrameBits) {
        out.push_back(
            bitCellsBlock(pages, static_cast<int>(std::get<FrameTask>(task.given).sda.size() / 9)));
    }
    if (const auto* r = std::get_if<RegisterReadTask>(&task.given); r && r->byBits) {
        out.push_back(bitCellsBlock(pages, static_cast<int>(r->sda.size() / 9)));
    }
    for (std::vector<AnswerItem>& row : AnswerWords::rows(task)) {
        out.push_back(answerRowBlock(pages, std::move(row)));
    }
    return out;
}

} // namespace i2c::gyakorlas
