#include "i2c_gyakorlas/picture/moodle_quiz.h"

#include "i2c_gyakorlas/export/bus_kind_words.h"

#include "i2c/export/pull_up_words.h"
#include "i2c/io/save_file.h"
#include "i2c_gyakorlas/export/exercise_words.h"
#include "i2c_gyakorlas/picture/sheet_pages.h"
#include "i2c_gyakorlas/task_chart.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cmath>

namespace i2c::gyakorlas {

namespace {

class QuizWords {
    Q_DECLARE_TR_FUNCTIONS(QuizWords)

public:
    static QString bytePlace(int place) { return tr("%1. bájt").arg(place); }
    static QString bitsOfByte(int place) { return tr("%1. bájt (8 bit és a nyugtázó bit)").arg(place); }
    static QString ackOf(int place) { return tr("%1. nyugtázó bit").arg(place); }
    static QString success() { return tr("sikeres"); }
    static QString failure() { return tr("sikertelen"); }
    static QString nobody() { return tr("senki (ugyanazt küldik)"); }
    static QString noneFits() { return tr("nincs megfelelő"); }
    static QString e12Range(const QString& from, const QString& to) {
        return tr("%1 … %2 (mindegyik E12 érték)").arg(from, to);
    }
    static QString holds() { return tr("belefér"); }
    static QString doesNotHold() { return tr("nem fér bele"); }
    static QString chart() { return tr("A feladat diagramja"); }
    static QString bank() { return tr("I2C gyakorlás"); }
    static QString series(Level level, std::uint32_t first, std::uint32_t last) {
        return tr("%1, mag %2–%3").arg(levelName(level)).arg(first).arg(last);
    }
};

QString hexText(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// Every form the grader takes a byte in: 3A, 0x3A, 3Ah.
QStringList hexForms(int value) {
    const QString h = hexText(value);
    return {h, QStringLiteral("0x") + h, h + QLatin1Char('h')};
}

QuizField number(QString label, double value, double tolerance, QString unit = {}) {
    QuizField f;
    f.type = QuizField::Type::Number;
    f.label = std::move(label);
    f.value = value;
    f.tolerance = tolerance;
    f.unit = std::move(unit);
    return f;
}

QuizField choice(QString label, QStringList choices, std::vector<int> right) {
    QuizField f;
    f.type = QuizField::Type::Choice;
    f.label = std::move(label);
    f.choices = std::move(choices);
    f.right = std::move(right);
    return f;
}

QuizField text(QString label, QStringList accepted) {
    QuizField f;
    f.type = QuizField::Type::Text;
    f.label = std::move(label);
    f.accepted = std::move(accepted);
    return f;
}

QuizField ackField(QString label, bool ack) {
    return choice(std::move(label), {QStringLiteral("ACK"), QStringLiteral("NACK")}, {ack ? 0 : 1});
}

// SDA byte by byte: its 8 bits and its acknowledge.
std::vector<QuizField> bitFields(const std::string& sda) {
    std::vector<QuizField> out;
    for (std::size_t i = 0; 9 * i < sda.size(); ++i) {
        const QString bits = QString::fromStdString(sda.substr(9 * i, 9));
        out.push_back(text(
            QuizWords::bitsOfByte(static_cast<int>(i) + 1),
            {bits, bits.left(8) + QLatin1Char(' ') + bits.mid(8),
             bits.left(4) + QLatin1Char(' ') + bits.mid(4, 4) + QLatin1Char(' ') + bits.mid(8)}));
    }
    return out;
}

std::vector<QuizField> frameBitsFields(const FrameTask& t) {
    return bitFields(t.sda);
}

std::vector<QuizField> byteFields(const std::vector<int>& bytes) {
    std::vector<QuizField> out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out.push_back(text(QuizWords::bytePlace(static_cast<int>(i) + 1), hexForms(bytes[i])));
    }
    return out;
}

std::vector<QuizField> registerReadFields(const RegisterReadTask& t) {
    if (t.byBits) {
        return bitFields(t.sda);
    }
    std::vector<QuizField> out{text(partName(TaskPart::Pointer), hexForms(t.pointer))};
    const std::vector<QuizField> bytes = byteFields(t.data);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

std::vector<QuizField> eepromFields(const EepromTask& t) {
    if (t.ask == EepromAsk::ReadBack) {
        return byteFields(t.readBack);
    }
    std::vector<QuizField> out = byteFields(t.frame);
    for (std::size_t i = 0; i < t.landAt.size(); ++i) {
        out.push_back(text(partName(TaskPart::LandAt) + QStringLiteral(" %1").arg(i + 1),
                           hexForms(t.landAt[i])));
    }
    return out;
}

std::vector<QuizField> registerFields(const RegisterTask& t) {
    if (t.datetime.empty()) {
        return {number(partName(TaskPart::Value), t.value.value_or(0), temperatureTolerance,
                       QString::fromStdString(t.unit))};
    }
    QString spaced = QString::fromStdString(t.datetime);
    spaced.replace(QLatin1Char('T'), QLatin1Char(' '));
    return {text(partName(TaskPart::DateTime), {spaced, QString::fromStdString(t.datetime)})};
}

std::vector<QuizField> readFrameFields(const FrameTask& t) {
    const Frame& f = t.frame;
    std::vector<QuizField> out{text(partName(TaskPart::Address), hexForms(f.address)),
                               choice(partName(TaskPart::Direction),
                                      {QStringLiteral("W"), QStringLiteral("R")},
                                      {f.rw == Direction::Read ? 1 : 0})};
    for (std::size_t i = 0; i < f.data.size(); ++i) {
        out.push_back(text(QuizWords::bytePlace(static_cast<int>(i) + 1), hexForms(f.data[i])));
    }
    for (std::size_t i = 0; i < f.acks.size(); ++i) {
        out.push_back(ackField(QuizWords::ackOf(static_cast<int>(i) + 1), f.acks[i]));
    }
    return out;
}

// The parts the grader scores in this task (a verdict task asks for the counts only where they
// tell something).
bool scored(const Task& task, TaskPart part) {
    for (const PartGrade& p : grade(task, rightAnswer(task)).parts) {
        if (p.part == part) {
            return true;
        }
    }
    return false;
}

std::vector<QuizField> verdictFields(const Task& task, const VerdictTask& t) {
    std::vector<QuizField> out;
    if (scored(task, TaskPart::Verdict)) {
        out.push_back(choice(partName(TaskPart::Verdict),
                             {QuizWords::success(), QuizWords::failure()}, {t.ok ? 0 : 1}));
    }
    if (scored(task, TaskPart::SlaveCount)) {
        out.push_back(number(partName(TaskPart::SlaveCount), t.slaveReceived, 0));
    }
    if (scored(task, TaskPart::MasterCount)) {
        out.push_back(number(partName(TaskPart::MasterCount), t.masterReceived, 0));
    }
    return out;
}

// Every E12 value from 10 Ω to 82 kΩ, rising.
std::vector<double> e12Values() {
    static constexpr std::array<int, 12> series{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    std::vector<double> out;
    for (int decade = 1; decade <= 1000; decade *= 10) {
        for (int v : series) {
            out.push_back(static_cast<double>(v * decade));
        }
    }
    return out;
}

// E12 values from one to another, as a choice reads them.
QString e12Range(double from, double to) {
    return from == to ? ui::ohmsText(from)
                      : QuizWords::e12Range(ui::ohmsText(from), ui::ohmsText(to));
}

// The E12 values that fit, offered as one choice among ranges a step off at either end (they are
// every value from the smallest to the largest), and "none fits": one right choice, so that its
// grade is Moodle's whole point however many values fit.
QuizField e12Field(const PullUpTask& t) {
    const std::vector<double> all = e12Values();
    const auto indexOf = [&all](double ohms) {
        return static_cast<int>(std::lower_bound(all.begin(), all.end(), ohms - 0.5) - all.begin());
    };
    const int last = static_cast<int>(all.size()) - 1;
    std::vector<std::pair<int, int>> ranges;
    if (!t.e12.empty()) {
        const int a = indexOf(t.e12.front());
        const int b = indexOf(t.e12.back());
        ranges = {{a, b}, {a - 1, b}, {a + 1, b}, {a, b + 1}, {a, b - 1}};
    } else {
        const int j = indexOf(std::min(t.rpMinOhm, t.rpMaxOhm));
        ranges = {{j - 1, j - 1}, {j, j}, {j + 1, j + 1}};
    }
    const std::pair<int, int> right = t.e12.empty() ? std::pair{-1, -1} : ranges.front();
    std::erase_if(ranges, [last](const std::pair<int, int>& r) {
        return r.first < 0 || r.second > last || r.first > r.second;
    });
    std::sort(ranges.begin(), ranges.end());
    ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
    QuizField f = choice(partName(TaskPart::E12), {}, {});
    for (const auto& r : ranges) {
        if (r == right) {
            f.right.push_back(static_cast<int>(f.choices.size()));
        }
        f.choices << e12Range(all[static_cast<std::size_t>(r.first)],
                              all[static_cast<std::size_t>(r.second)]);
    }
    if (t.e12.empty()) {
        f.right.push_back(static_cast<int>(f.choices.size()));
    }
    f.choices << QuizWords::noneFits();
    return f;
}

std::vector<QuizField> pullUpFields(const PullUpTask& t) {
    return {number(partName(TaskPart::RpMin), t.rpMinOhm, valueTolerance * t.rpMinOhm,
                   QStringLiteral("Ω")),
            number(partName(TaskPart::RpMax), t.rpMaxOhm, valueTolerance * t.rpMaxOhm,
                   QStringLiteral("Ω")),
            e12Field(t)};
}

std::vector<QuizField> arbitrationFields(const ArbitrationTask& t) {
    std::vector<QuizField> out{
        choice(partName(TaskPart::Winner),
               {QStringLiteral("M1"), QStringLiteral("M2"), QuizWords::nobody()},
               {t.winner ? *t.winner - 1 : 2})};
    if (t.lostAtClock) {
        out.push_back(number(partName(TaskPart::Clock), *t.lostAtClock, 0));
    }
    return out;
}

std::vector<QuizField> timingFields(const TimingTask& t) {
    QuizField parameter = choice(partName(TaskPart::Parameter), {}, {});
    for (bus::Parameter p : plantableParameters) {
        if (p == t.parameter) {
            parameter.right.push_back(static_cast<int>(parameter.choices.size()));
        }
        parameter.choices << QString::fromLatin1(bus::parameterName(p).data());
    }
    const AxisRange window = faultWindowUs(t);
    return {parameter, number(partName(TaskPart::Place), (window.minimum + window.maximum) / 2,
                              window.span() / 2, QStringLiteral("µs"))};
}

std::vector<QuizField> riseTimeFields(const RiseTimeTask& t) {
    return {
        number(partName(TaskPart::RiseTime), t.trNs, valueTolerance * t.trNs, QStringLiteral("ns")),
        choice(partName(TaskPart::ModeHolds), {QuizWords::holds(), QuizWords::doesNotHold()},
               {t.holds ? 0 : 1})};
}

std::vector<QuizField> nackCauseFields(const NackCauseTask& t) {
    QuizField cause = choice(partName(TaskPart::Cause), {}, {});
    for (NackCause c : allNackCauses) {
        if (c == t.cause) {
            cause.right.push_back(static_cast<int>(cause.choices.size()));
        }
        cause.choices << nackCauseName(c);
    }
    return {cause};
}

std::vector<QuizField> clockStretchFields(const ClockStretchTask& t) {
    return {number(partName(TaskPart::StretchLength), t.heldUs(), stretchToleranceUs(t),
                   QStringLiteral("µs")),
            number(partName(TaskPart::StretchByte), t.afterByte, 0)};
}

QString numberText(double v) {
    return QString::number(v, 'g', 12);
}

// A cloze part's answer text: the characters the cloze syntax reads escaped.
QString clozeEscaped(QString text) {
    for (const char* c : {"\\", "}", "#", "~", "/", "\"", "{", "="}) {
        text.replace(QLatin1String(c), QLatin1String("\\") + QLatin1String(c));
    }
    return text;
}

// Moodle's grade fractions for a share of the point split among several right choices.
QString shareOf(std::size_t parts) {
    return QString::number(100.0 / static_cast<double>(parts), 'f', 5);
}

QString clozePart(const QuizField& f) {
    switch (f.type) {
    case QuizField::Type::Number:
        return QStringLiteral("{1:NUMERICAL:=%1:%2}")
            .arg(numberText(f.value), numberText(f.tolerance));
    case QuizField::Type::Text: {
        QStringList forms;
        for (const QString& a : f.accepted) {
            forms << QLatin1Char('=') + clozeEscaped(a);
        }
        return QStringLiteral("{1:SHORTANSWER:%1}").arg(forms.join(QLatin1Char('~')));
    }
    case QuizField::Type::Choice: {
        const bool several = f.right.size() > 1;
        QStringList options;
        for (int i = 0; i < f.choices.size(); ++i) {
            const bool right = std::find(f.right.begin(), f.right.end(), i) != f.right.end();
            const QString mark = !several ? (right ? QStringLiteral("=") : QString())
                                 : right  ? QStringLiteral("%%1%").arg(shareOf(f.right.size()))
                                          : QStringLiteral("%-%1%").arg(shareOf(f.right.size()));
            options << mark + clozeEscaped(f.choices[i]);
        }
        return QStringLiteral("{1:%1:%2}")
            .arg(several ? QStringLiteral("MULTIRESPONSE") : QStringLiteral("MULTICHOICE"),
                 options.join(QLatin1Char('~')));
    }
    }
    return {};
}

QString paragraphs(const QStringList& lines) {
    QString html;
    for (const QString& line : lines) {
        html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    }
    return html;
}

QByteArray chartPng(const ChartModel& model) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    chartImage(model, 1.5).save(&buffer, "PNG");
    return png;
}

void textElement(QXmlStreamWriter& xml, const QString& name, const QString& value) {
    xml.writeStartElement(name);
    xml.writeTextElement(QStringLiteral("text"), value);
    xml.writeEndElement();
}

void htmlElement(QXmlStreamWriter& xml, const QString& name, const QString& html) {
    xml.writeStartElement(name);
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(html);
    xml.writeEndElement();
    xml.writeEndElement();
}

QString questionType(const std::vector<QuizField>& fields) {
    if (fields.size() != 1) {
        return QStringLiteral("cloze");
    }
    switch (fields.front().type) {
    case QuizField::Type::Number:
        return QStringLiteral("numerical");
    case QuizField::Type::Choice:
        return QStringLiteral("multichoice");
    case QuizField::Type::Text:
        return QStringLiteral("shortanswer");
    }
    return {};
}

// The question's text: the task, its chart, and (for a cloze) each part with its field.
QString questionHtml(const Task& task, const std::vector<QuizField>& fields, bool chart,
                     bool cloze) {
    QString html = paragraphs(taskQuestion(task, TaskMedium::Quiz));
    if (chart) {
        html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/chart.png\" alt=\"%1\"></p>")
                    .arg(QuizWords::chart().toHtmlEscaped());
    }
    if (cloze) {
        for (const QuizField& f : fields) {
            html += QStringLiteral("<p>%1: %2 %3</p>")
                        .arg(f.label.toHtmlEscaped(), clozePart(f), f.unit.toHtmlEscaped());
        }
    } else if (!fields.front().label.isEmpty()) {
        html += QStringLiteral("<p>%1%2</p>")
                    .arg(fields.front().label.toHtmlEscaped(),
                         fields.front().unit.isEmpty()
                             ? QString()
                             : QStringLiteral(" (%1)").arg(fields.front().unit.toHtmlEscaped()));
    }
    return html;
}

// The answers of a question answered in one field.
void singleAnswers(QXmlStreamWriter& xml, const QuizField& f) {
    const auto answer = [&xml](const QString& fraction, const QString& text,
                               const std::optional<double>& tolerance) {
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), fraction);
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
        xml.writeTextElement(QStringLiteral("text"), text);
        if (tolerance) {
            xml.writeTextElement(QStringLiteral("tolerance"), numberText(*tolerance));
        }
        textElement(xml, QStringLiteral("feedback"), {});
        xml.writeEndElement();
    };
    switch (f.type) {
    case QuizField::Type::Number:
        answer(QStringLiteral("100"), numberText(f.value), f.tolerance);
        break;
    case QuizField::Type::Text:
        xml.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
        for (const QString& a : f.accepted) {
            answer(QStringLiteral("100"), a, std::nullopt);
        }
        break;
    case QuizField::Type::Choice: {
        const bool several = f.right.size() > 1;
        xml.writeTextElement(QStringLiteral("single"),
                             several ? QStringLiteral("false") : QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("false"));
        xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        for (int i = 0; i < f.choices.size(); ++i) {
            const bool right = std::find(f.right.begin(), f.right.end(), i) != f.right.end();
            answer(right ? (several ? shareOf(f.right.size()) : QStringLiteral("100"))
                         : (several ? QLatin1Char('-') + shareOf(f.right.size())
                                    : QStringLiteral("0")),
                   f.choices[i], std::nullopt);
        }
        break;
    }
    }
}

void question(QXmlStreamWriter& xml, const Task& task) {
    const std::vector<QuizField> fields = quizFields(task);
    const QString type = questionType(fields);
    const std::optional<ChartModel> chart = taskChart(task, false);
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), type);
    textElement(xml, QStringLiteral("name"), taskTitle(task));
    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(questionHtml(task, fields, chart.has_value(), type == QLatin1String("cloze")));
    xml.writeEndElement();
    if (chart) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("chart.png"));
        xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
        xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        xml.writeCharacters(QString::fromLatin1(chartPng(*chart).toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    htmlElement(xml, QStringLiteral("generalfeedback"),
                paragraphs(QStringList{answerText(task)} + keyWorking(task)));
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.5"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("idnumber"),
                         QStringLiteral("%1-%2-%3")
                             .arg(QString::fromLatin1(kindKey(task.kind).data()))
                             .arg(task.seed)
                             .arg(QString::fromLatin1(levelKey(task.level).data())));
    if (type != QLatin1String("cloze")) {
        singleAnswers(xml, fields.front());
    }
    xml.writeEndElement();
}

} // namespace

std::vector<QuizField> quizFields(const Task& task) {
    return std::visit(
        [&task](const auto& given) -> std::vector<QuizField> {
            using T = std::decay_t<decltype(given)>;
            if constexpr (std::is_same_v<T, FrameTask>) {
                return task.kind == TaskKind::FrameBits ? frameBitsFields(given)
                                                        : readFrameFields(given);
            } else if constexpr (std::is_same_v<T, VerdictTask>) {
                return verdictFields(task, given);
            } else if constexpr (std::is_same_v<T, PullUpTask>) {
                return pullUpFields(given);
            } else if constexpr (std::is_same_v<T, ArbitrationTask>) {
                return arbitrationFields(given);
            } else if constexpr (std::is_same_v<T, PecTask>) {
                return {text(partName(TaskPart::Pec), hexForms(given.pec))};
            } else if constexpr (std::is_same_v<T, TimingTask>) {
                return timingFields(given);
            } else if constexpr (std::is_same_v<T, NackCauseTask>) {
                return nackCauseFields(given);
            } else if constexpr (std::is_same_v<T, ClockStretchTask>) {
                return clockStretchFields(given);
            } else if constexpr (std::is_same_v<T, RegisterReadTask>) {
                return registerReadFields(given);
            } else if constexpr (std::is_same_v<T, EepromTask>) {
                return eepromFields(given);
            } else if constexpr (std::is_same_v<T, RegisterTask>) {
                return registerFields(given);
            } else {
                return riseTimeFields(given);
            }
        },
        task.given);
}

std::vector<QuizCategory> quizCategories(const std::vector<Task>& series, int variants) {
    if (series.empty()) {
        return {};
    }
    const QString name =
        QuizWords::series(series.front().level, series.front().seed, series.back().seed);
    if (variants <= 0) {
        return {{name, series}};
    }
    std::vector<QuizCategory> out;
    const auto apart = static_cast<std::uint32_t>(series.size());
    for (const Task& task : series) {
        QuizCategory c{name + QLatin1Char('/') + taskLabel(task), {}};
        for (int k = 0; k < variants; ++k) {
            c.tasks.push_back(
                makeTask(task.kind, task.seed + static_cast<std::uint32_t>(k) * apart, task.level));
        }
        out.push_back(std::move(c));
    }
    return out;
}

QByteArray moodleQuiz(const std::vector<QuizCategory>& categories) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    for (const QuizCategory& c : categories) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        textElement(xml, QStringLiteral("category"),
                    QStringLiteral("$course$/top/%1/%2").arg(QuizWords::bank(), c.name));
        xml.writeEndElement();
        for (const Task& task : c.tasks) {
            question(xml, task);
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

void saveMoodleQuiz(const QString& path, const std::vector<QuizCategory>& categories) {
    io::saveFile(path, moodleQuiz(categories));
}

} // namespace i2c::gyakorlas
