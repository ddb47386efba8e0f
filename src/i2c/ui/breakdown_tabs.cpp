#include "i2c/ui/breakdown_tabs.h"

#include "i2c/ui/swatches.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/colour_swatch.h"
#include "i2c/ui/display_group.h"
#include "i2c/ui/labels.h"
#include "i2c/picture/qt_colour.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/spin_field.h"

#include <QTabBar>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace i2c::ui {

namespace {

QLabel* label(CaptionKeeper& captions, const char* text, QWidget* parent, int x, int y, int width = 0) {
    return makeLabel(captions, text, parent, x, y, LabelStyle::Plain, width);
}

QLabel* boldLabel(CaptionKeeper& captions, const char* text, QWidget* parent, int x, int y) {
    return makeLabel(captions, text, parent, x, y, LabelStyle::Bold);
}

constexpr int swatchWidth = 150;
constexpr int resultWidth = 60;

// Swatches stand at the right of the page; texts wrap before them.
int swatchX(const QWidget* page) { return std::max(330, page->width() - swatchWidth - 10); }
// Leaves a gap of 12 before the swatches: from x = 12 on a page 600 wide the text gets 440 - 12 -
// 12 = 416 pixels. x must stay below swatchX() - 12 for the result to be positive.
int textWidth(const QWidget* page, int x) { return swatchX(page) - x - 12; }

// A caption's field (and the explanation after it) stands right after the widest of the
// captions in its column, in whatever language they are shown: placed now and after every
// language change.
void keepBeside(CaptionKeeper& captions, std::vector<QLabel*> column, std::vector<QWidget*> fields,
                std::vector<QLabel*> explanations, QWidget* page) {
    auto place = [column, fields, explanations, page] {
        int widest = 0;
        for (QLabel* caption : column) {
            caption->adjustSize();
            widest = std::max(widest, caption->width());
        }
        const int x = column.front()->x() + widest + 8;
        for (QWidget* field : fields) {
            field->move(x, field->y());
        }
        for (QLabel* explanation : explanations) {
            const int after = x + resultWidth + 10;
            explanation->move(after, explanation->y());
            if (explanation->wordWrap()) {
                explanation->setFixedWidth(std::max(120, textWidth(page, after)));
                explanation->adjustSize();
            }
        }
    };
    place();
    captions.onChange(place);
}

} // namespace

QWidget* makeSwatch(const QString& name, QWidget* parent) {
    // The view given to findSwatch() points into these UTF-8 bytes, so they are held in a local
    // until the lookup is done.
    const QByteArray key = name.toUtf8();
    const SwatchSpec* spec = findSwatch(std::string_view(key.constData(), static_cast<std::size_t>(key.size())));
    // A name that findSwatch() does not know gives a null spec and so a panel with an empty
    // caption.
    auto* swatch = ColourSwatch::captioned(spec != nullptr ? spec->caption : std::string_view(), parent);
    swatch->setObjectName(name);
    swatch->resize(swatchWidth, 17);
    return swatch;
}

QLineEdit* makeResultText(const QString& name, const QString& text, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setFixedWidth(resultWidth);
    QPalette p = field->palette();
    p.setColor(QPalette::Base, toQColor(readOnlyFieldBackground));
    field->setPalette(p);
    return field;
}

ConditionBreakdown::ConditionBreakdown(CaptionKeeper& captions, QWidget* page, const char* text,
                                       const QString& swatchName, const QString& checkName,
                                       const char* checkCaption)
    : QObject(page) {
    check_ = new QCheckBox(page);
    captions.keep(check_, "text", checkCaption);
    check_->setObjectName(checkName);
    check_->setChecked(true);
    check_->move(12, 10);
    check_->adjustSize();
    label(captions, text, page, 12, 36, textWidth(page, 12));
    makeSwatch(swatchName, page)->move(swatchX(page), 10);
    // A result indicator: a click puts the tick straight back.
    connect(check_, &QCheckBox::toggled, this, [this](bool on) {
        // setChecked(true) emits toggled once more, now with on = true, which this test ignores,
        // so the handler does not call itself endlessly.
        if (!on) {
            check_->setChecked(true);
        }
    });
}

AddressBreakdown::AddressBreakdown(CaptionKeeper& captions, QWidget* page, const AddressBreakdownNames& names)
    : QObject(page) {
    boldLabel(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "Célcím:"), page, 12, 8);
    heads7_ = DisplayGroup::makeHeadings(ValueKind::Address7, page);
    heads7_->move(12, 26);
    heads7_->adjustSize();
    heads10_ = DisplayGroup::makeHeadings(ValueKind::Address10, page);
    heads10_->move(12, 26);
    heads10_->adjustSize();
    heads10_->hide();
    address7_ = new DisplayGroup({names.address7, ValueKind::Address7, 8, 119, 8, true}, page);
    address7_->move(12, 42);
    address7_->adjustSize();
    address10_ = new DisplayGroup({names.address10, ValueKind::Address10, 0, 1023, 0, true}, page);
    address10_->move(12, 42);
    address10_->adjustSize();
    address10_->hide();

    type_ = makeRadioGroup(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "Cím típusa"),
                           {QT_TRANSLATE_NOOP("BreakdownTabs", "7 bit"), QT_TRANSLATE_NOOP("BreakdownTabs", "10 bit")}, 2,
                           page);
    type_->setObjectName(names.typeRadio);
    type_->setItemIndex(0);
    type_->move(230, 4);
    type_->resize(type_->sizeHint());
    label(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "A cím típusától függően más a keret felépítése."), page, 230, 52,
          std::min(200, textWidth(page, 230)));

    QLabel* readWriteCaption = boldLabel(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "R/W:"), page, 12, 84);
    QLineEdit* readWrite = makeResultText(names.readWrite, names.readWriteText, page);
    readWrite->move(70, 80);
    QLabel* readWriteText = label(
        captions, QT_TRANSLATE_NOOP("BreakdownTabs", "Az adatátvitel irányát határozza meg. (W-írás, R-olvasás Master szempontjából)"),
        page, 140, 80, textWidth(page, 140));
    QLabel* ackCaption = boldLabel(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "Nyugta:"), page, 12, 124);
    ackCaption->setObjectName(names.ack + "l");
    ack_ = makeResultText(names.ack, QStringLiteral("0/ACK"), page);
    ack_->move(70, 120);
    QLabel* ackText = label(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "A nyugtázó bitet mindig az éppen fogadó egység küldi."),
                            page, 140, 124, textWidth(page, 140));
    keepBeside(captions, {readWriteCaption, ackCaption}, {readWrite, ack_}, {readWriteText, ackText}, page);

    makeSwatch(names.swatchAddress, page)->move(swatchX(page), 100);
    makeSwatch(names.swatchReadWrite, page)->move(swatchX(page), 124);
    makeSwatch(names.swatchAck, page)->move(swatchX(page), 148);

    connect(type_, &RadioGroup::clicked, this, &AddressBreakdown::applyRecordedWidth);
}

void AddressBreakdown::showAddress(bool tenBit, int address) {
    // Recorded first, because applyRecordedWidth() reads tenBit_ to choose the fields. Only the
    // matching group then receives the address; the hidden one keeps its earlier value.
    tenBit_ = tenBit;
    applyRecordedWidth();
    (tenBit ? address10_ : address7_)->setValue(address);
}

void AddressBreakdown::setAck(const QString& text) { ack_->setText(text); }

// Runs after a new result and after a click on the selector. Everything is derived from tenBit_,
// so the selector, the headings and the fields cannot disagree.
void AddressBreakdown::applyRecordedWidth() {
    type_->setItemIndex(tenBit_ ? 1 : 0);
    address7_->setVisible(!tenBit_);
    heads7_->setVisible(!tenBit_);
    address10_->setVisible(tenBit_);
    heads10_->setVisible(tenBit_);
    (tenBit_ ? address10_ : address7_)->refresh();
}

DataBreakdown::DataBreakdown(CaptionKeeper& captions, QWidget* page, const DataBreakdownNames& names, int top)
    : QObject(page) {
    const int count = static_cast<int>(names.ackTexts.size());
    int y = top;
    if (!names.lengthName.isEmpty()) {
        boldLabel(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "Adathossz:"), page, 12, y + 4);
        length_ = new SpinField(1, 4, count, page);
        length_->setObjectName(names.lengthName);
        length_->setResultField(true);
        length_->setFixedWidth(44);
        length_->move(80, y);
        length_->adjustSize();
        connect(length_, &SpinField::changed, this, [this](int n) { showBytes(n); });
        y += 26;
    }
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i + 1);
        RowWidgets row;
        QLabel* caption = makeLabel(QString(), page, 12, y + 18, LabelStyle::Bold);
        captions.keep(caption, "text", QT_TRANSLATE_NOOP("BreakdownTabs", "%1. adat:"),
                      [n](const QString& t) { return t.arg(n); });
        caption->setObjectName(names.bytePattern.arg(n) + "l");
        row.widgets.push_back(caption);
        QWidget* heads = DisplayGroup::makeHeadings(ValueKind::Byte, page);
        heads->move(80, y);
        heads->adjustSize();
        row.widgets.push_back(heads);
        auto* group = new DisplayGroup({names.bytePattern.arg(n), ValueKind::Byte, 0, 255, 0, true}, page);
        group->move(80, y + 16);
        group->adjustSize();
        row.widgets.push_back(group);
        QLabel* ackCaption = boldLabel(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "Nyugta:"), page, 300, y + 18);
        if (!names.ackCaptionPattern.isEmpty()) {
            ackCaption->setObjectName(names.ackCaptionPattern.arg(n));
        }
        row.widgets.push_back(ackCaption);
        QLineEdit* ack = makeResultText(names.ackPattern.arg(n), names.ackTexts[static_cast<std::size_t>(i)], page);
        ack->move(356, y + 16);
        keepBeside(captions, {ackCaption}, {ack}, {}, page);
        row.widgets.push_back(ack);
        bytes_.push_back(group);
        acks_.push_back(ack);
        rows_.push_back(row);
        y += count > 2 ? 40 : 44;
    }
    label(captions, QT_TRANSLATE_NOOP("BreakdownTabs", "Az adat bitjei bájtonként MSB...LSB sorrendben kerülnek átküldésre."), page, 12, y + 4,
          textWidth(page, 12));
    makeSwatch(names.swatchData, page)->move(12, y + 26);
    makeSwatch(names.swatchAck, page)->move(12 + swatchWidth + 8, y + 26);
    bottom_ = y + 46;
}

// The index counts from 0, although captions and object names count from 1. It is not
// range-checked, so it must be below byteCount().
void DataBreakdown::setByte(int index, int value) {
    bytes_[static_cast<std::size_t>(index)]->setValue(value);
}

void DataBreakdown::setAck(int index, const QString& text) {
    acks_[static_cast<std::size_t>(index)]->setText(text);
}

// Without a length field this does nothing, and the rows change only through showBytes().
void DataBreakdown::setLength(int n) {
    if (length_ != nullptr) {
        length_->setValue(n);
    }
}

void DataBreakdown::showBytes(int n) {
    // One row stays visible at the least: n = 0 shows one, and n = 9 with two rows shows both.
    // std::clamp needs a lower bound no greater than the upper, so there must be at least one row.
    const int shown = std::clamp(n, 1, byteCount());
    for (int i = 0; i < byteCount(); ++i) {
        for (QWidget* w : rows_[static_cast<std::size_t>(i)].widgets) {
            w->setVisible(i < shown);
        }
    }
}

BreakdownTabSet::BreakdownTabSet(const BreakdownNames& names, const QRect& place, QWidget* parent)
    : QTabWidget(parent) {
    // In the order of pages_, which the fixed page indexes below and in applyRun() also rely on.
    const char* const tabCaptions[7] = {
        QT_TRANSLATE_NOOP("BreakdownTabs", "start feltétel"), QT_TRANSLATE_NOOP("BreakdownTabs", "cím (W)"),
        QT_TRANSLATE_NOOP("BreakdownTabs", "adat (W)"),       QT_TRANSLATE_NOOP("BreakdownTabs", "ismételt start"),
        QT_TRANSLATE_NOOP("BreakdownTabs", "cím (R)"),        QT_TRANSLATE_NOOP("BreakdownTabs", "adat (R)"),
        QT_TRANSLATE_NOOP("BreakdownTabs", "stop feltétel")};
    // A child of the tab widget and deleted with it. The context must equal the one in the
    // QT_TRANSLATE_NOOP marks, or the lookups find no translation.
    auto& captions = *new CaptionKeeper(this, "BreakdownTabs");
    setObjectName(names.pageControl);
    setGeometry(place);
    // On the tab bar only: a sheet on the tab widget would reach every control of every tab.
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i] = new QWidget(this);
        pages_[i]->setObjectName(names.pages[i]);
        // Sized by hand because the breakdowns read the page's width while they are built, before
        // the tab widget has been shown.
        pages_[i]->resize(place.width() - 8, place.height() - 30);
        // Added before keepTab(), which finds the tab by its page and would otherwise set no
        // caption.
        addTab(pages_[i], QString());
        captions.keepTab(this, pages_[i], tabCaptions[i]);
    }
    // No pointer is kept: the page is the object's parent and deletes it.
    new ConditionBreakdown(
        captions, pages_[0],
        QT_TRANSLATE_NOOP("BreakdownTabs", "A start feltétel: az órajel magas értéke alatt az adatvonal \"1\" szintről \"0\" "
          "szintre vált. Az adatok között ez azért nem fordulhat elő, mivel az adatoknak az "
          "órajel magas értéke alatt stabilnak kell lennie (nem válthat értéket)."),
        names.startSwatch, names.startCheck, QT_TRANSLATE_NOOP("BreakdownTabs", "start feltétel"));
    writeAddress_ = new AddressBreakdown(captions, pages_[1], names.writeAddress);
    writeData_ = new DataBreakdown(captions, pages_[2], names.writeData, 4);
    new ConditionBreakdown(
        captions, pages_[3],
        QT_TRANSLATE_NOOP("BreakdownTabs", "Az ismételt start feltétel: az órajel magas értéke alatt az adatvonal \"1\" szintről "
          "\"0\" szintre vált. Ez a fajta start feltétel egy start és egy stop feltétel közt "
          "szerepel."),
        names.repeatedStartSwatch, names.repeatedStartCheck, QT_TRANSLATE_NOOP("BreakdownTabs", "ismételt start feltétel"));
    readAddress_ = new AddressBreakdown(captions, pages_[4], names.readAddress);
    readData_ = new DataBreakdown(captions, pages_[5], names.readData, 4);
    new ConditionBreakdown(
        captions, pages_[6],
        QT_TRANSLATE_NOOP("BreakdownTabs", "A stop feltétel: az órajel magas értéke alatt az adatvonal \"0\" szintről \"1\" "
          "szintre vált."),
        names.stopSwatch, names.stopCheck, QT_TRANSLATE_NOOP("BreakdownTabs", "stop feltétel"));
}

void BreakdownTabSet::applyRun(const std::array<bool, 5>& shown, bool readFirst) {
    // Hiding the displayed tab makes the tab bar move on to a neighbour by itself; the rule is
    // to fall back on the start condition, so the tab shown before is remembered.
    QWidget* displayed = currentWidget();
    // Entry i is the index in pages_ of the page that belongs at tab position i.
    const std::array<std::size_t, 7> order = readFirst
                                                 ? std::array<std::size_t, 7>{0, 4, 5, 3, 1, 2, 6}
                                                 : std::array<std::size_t, 7>{0, 1, 2, 3, 4, 5, 6};
    // After step i the positions 0 to i are final, so a page still out of place is found further
    // right. Going from the form's order to the read pages first, pages 4, 5 and 3 move to
    // positions 1, 2 and 3, and the rest are then in place.
    for (int i = 0; i < 7; ++i) {
        QWidget* p = pages_[order[static_cast<std::size_t>(i)]];
        const int at = indexOf(p);
        if (at != i) {
            // Read before removeTab(), which drops the tab and its caption but leaves the page
            // alive.
            const QString caption = tabText(at);
            removeTab(at);
            insertTab(i, p, caption);
        }
    }
    // The flags go by page, not by tab position: shown[0] is page 1 even when that stands at
    // position 4. This follows the moves because a reinserted tab starts out visible.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int at = indexOf(pages_[i + 1]);
        if (isTabVisible(at) != shown[i]) {
            setTabVisible(at, shown[i]);
        }
    }
    if (displayed == nullptr || !isTabVisible(indexOf(displayed))) {
        setCurrentWidget(pages_[0]);
    } else {
        // Needed even though the page is still visible, because taking its tab out above may have
        // made another one current.
        setCurrentWidget(displayed);
    }
}

} // namespace i2c::ui
