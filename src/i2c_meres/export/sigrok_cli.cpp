#include "i2c_meres/export/sigrok_cli.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace i2c::meres {

namespace {

class SigrokWords {
    Q_DECLARE_TR_FUNCTIONS(SigrokWords)

public:
    static QString notInstalled() {
        return tr("A sigrok-cli nem indítható: telepítse a Debian sigrok-cli csomagját.");
    }
    static QString firmware(const QString& e) {
        return tr("A logikai analizátor firmware-e hiányzik (Debian: sigrok-firmware-fx2lafw): %1")
            .arg(e);
    }
    static QString permission(const QString& e) {
        return tr("Az eszköz nem nyitható meg, nincs jogosultság (a libsigrok udev szabályai és a "
                  "plugdev csoport tagsága "
                  "kell): %1")
            .arg(e);
    }
    static QString refused(const QString& e) { return tr("A sigrok-cli nem rögzített: %1").arg(e); }
    static QString gone(const QString& e) {
        return tr("Az eszköz rögzítés közben elérhetetlenné vált (kihúzták?): %1").arg(e);
    }
    static QString shorter(const QString& got, const QString& gotMs, const QString& asked,
                           const QString& askedMs, bool triggered) {
        return triggered
                   ? tr("A felvétel rövidebb a kértnél: %1 minta (%2 ms) a kért %3 minta (%4 ms) "
                        "helyett, mert az eszköz az indítás után csak ennyi mintát küldött.")
                         .arg(got, gotMs, asked, askedMs)
                   : tr("A felvétel rövidebb a kértnél: %1 minta (%2 ms) a kért %3 minta (%4 ms) "
                        "helyett, mert az eszköz csak ennyi mintát küldött.")
                         .arg(got, gotMs, asked, askedMs);
    }
    static QString said(const QString& words) { return tr("A sigrok-cli szerint: „%1”").arg(words); }
    static QString nothing() { return tr("A sigrok-cli nem írt felvételt."); }
    static QString timeout(int s) {
        return tr("A sigrok-cli %1 másodperc alatt sem végzett; leállítva.").arg(s);
    }
};

} // namespace

std::vector<CaptureDevice> parseScan(const QString& output) {
    // "demo - Demo device with 13 channels: D0 D1 …", "fx2lafw:conn=1.7 - Saleae Logic with 8
    // channels: D0 …"
    static const QRegularExpression line(QStringLiteral(
        R"(^([\w-]+)(?::conn=(\S+))?\s+-\s+(.*?)\s+with\s+\d+\s+channels?:\s*(.*)$)"));
    std::vector<CaptureDevice> out;
    for (const QString& l : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(l.trimmed());
        if (m.hasMatch()) {
            out.push_back({m.captured(1), m.captured(2), m.captured(3),
                           m.captured(4).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
        }
    }
    return out;
}

namespace {

// "24 MHz", "1.5 kHz", "1 GHz": the rate in Hz; nothing where it is not a rate.
std::optional<long long> rateOf(const QString& text) {
    static const QRegularExpression rate(QStringLiteral(R"(^(\d+(?:\.\d+)?)\s*([kMG]?)Hz\b)"));
    const QRegularExpressionMatch m = rate.match(text.trimmed());
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    const QString unit = m.captured(2);
    const double scale = unit == QLatin1String("k")   ? 1e3
                         : unit == QLatin1String("M") ? 1e6
                         : unit == QLatin1String("G") ? 1e9
                                                      : 1;
    return std::llround(m.captured(1).toDouble() * scale);
}

} // namespace

DeviceDetails parseShow(const QString& output) {
    DeviceDetails d;
    static const QRegularExpression logic(QStringLiteral(R"(^Logic:\s*channels?\s+(.*)$)"));
    static const QRegularExpression span(
        QStringLiteral(R"(^samplerate\s*\((.+?)\s+-\s+(.+?)\s+in steps)"));
    static const QRegularExpression triggers(QStringLiteral(R"(^Supported triggers:\s*(.*)$)"));
    // A session names its channels a line each: "- SDA: logic".
    static const QRegularExpression sessionChannel(QStringLiteral(R"(^-\s+(\S+):\s+logic$)"));
    QStringList sessionChannels;
    bool inRates = false;
    for (const QString& raw : output.split(QLatin1Char('\n'))) {
        const QString l = raw.trimmed();
        if (inRates) {
            if (const std::optional<long long> r = rateOf(l)) {
                d.samplerates.push_back(*r);
                continue;
            }
            inRates = false;
        }
        if (l.startsWith(QLatin1String("samplerate - supported samplerates"))) {
            inRates = true;
        } else if (const QRegularExpressionMatch m = logic.match(l); m.hasMatch()) {
            d.logicChannels = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        } else if (const QRegularExpressionMatch m = span.match(l); m.hasMatch()) {
            const std::optional<long long> lo = rateOf(m.captured(1));
            const std::optional<long long> hi = rateOf(m.captured(2));
            if (lo && hi && *lo <= *hi) {
                d.samplerateRange = std::pair{*lo, *hi};
            }
        } else if (const QRegularExpressionMatch m = triggers.match(l); m.hasMatch()) {
            const QStringList kinds = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            d.triggers = kinds.contains(QLatin1String("1")) && kinds.contains(QLatin1String("f"));
        } else if (l.startsWith(QLatin1String("captureratio"))) {
            d.preTrigger = true;
        } else if (const QRegularExpressionMatch m = sessionChannel.match(l); m.hasMatch()) {
            sessionChannels << m.captured(1);
        }
    }
    if (d.logicChannels.isEmpty()) {
        d.logicChannels = sessionChannels;
    }
    std::sort(d.samplerates.begin(), d.samplerates.end());
    d.samplerates.erase(std::unique(d.samplerates.begin(), d.samplerates.end()),
                        d.samplerates.end());
    return d;
}

QStringList showArguments(const QString& driver, const QString& connection, const QString& replay) {
    if (!replay.isEmpty()) {
        return {QStringLiteral("--input-file"), replay, QStringLiteral("--show")};
    }
    return {QStringLiteral("--driver"),
            connection.isEmpty() ? driver : driver + QStringLiteral(":conn=") + connection,
            QStringLiteral("--show")};
}

std::vector<long long> offeredRates(const DeviceDetails& d, const std::vector<long long>& usual) {
    if (!d.samplerates.empty()) {
        return d.samplerates;
    }
    if (!d.samplerateRange) {
        return usual;
    }
    std::vector<long long> out;
    std::copy_if(usual.begin(), usual.end(), std::back_inserter(out), [&d](long long r) {
        return r >= d.samplerateRange->first && r <= d.samplerateRange->second;
    });
    return out.empty() ? usual : out;
}

namespace {

// Every channel, the chosen two renamed SCL and SDA so that the readers take them by name; only
// those two where the device's channels are not known.
QString channelArgument(const CaptureSettings& s) {
    if (!s.channels.contains(s.scl) || !s.channels.contains(s.sda)) {
        return QStringLiteral("%1=SCL,%2=SDA").arg(s.scl, s.sda);
    }
    QStringList all;
    for (const QString& c : s.channels) {
        all << (c == s.scl   ? c + QStringLiteral("=SCL")
                : c == s.sda ? c + QStringLiteral("=SDA")
                             : c);
    }
    return all.join(QLatin1Char(','));
}

} // namespace

QStringList captureArguments(const CaptureSettings& s, const QString& path) {
    QString driver = s.driver;
    if (!s.connection.isEmpty()) {
        driver += QStringLiteral(":conn=") + s.connection;
    }
    // The share kept from before the trigger is a device setting beside the rate.
    const QString config = s.triggerOnStart && s.preTrigger
                               ? QStringLiteral("samplerate=%1:captureratio=%2")
                                     .arg(s.samplerate)
                                     .arg(std::clamp(*s.preTrigger, 0, 100))
                               : QStringLiteral("samplerate=%1").arg(s.samplerate);
    QStringList a = s.replay.isEmpty() ? QStringList{QStringLiteral("--driver"), driver,
                                                     QStringLiteral("--config"), config}
                                       : QStringList{QStringLiteral("--input-file"), s.replay};
    a << QStringLiteral("--channels") << channelArgument(s);
    if (!s.replay.isEmpty()) {
        // A session plays whole: its rate and length are its own.
    } else if (s.samples) {
        a << QStringLiteral("--samples") << QString::number(*s.samples);
    } else {
        a << QStringLiteral("--time")
          << QString::number(std::llround(s.seconds.value_or(1) * 1000));
    }
    if (s.triggerOnStart) {
        a << QStringLiteral("--triggers") << QStringLiteral("SCL=1,SDA=f");
    }
    a << QStringLiteral("--output-format")
      << (s.session ? QStringLiteral("srzip") : QStringLiteral("vcd"));
    if (!path.isEmpty()) {
        a << QStringLiteral("--output-file") << path;
    }
    return a;
}

double captureSeconds(const CaptureSettings& s) {
    return s.samples ? static_cast<double>(*s.samples) / static_cast<double>(s.samplerate)
                     : s.seconds.value_or(1);
}

int captureTimeout(const CaptureSettings& s) {
    // As long as the capture takes at its rate, and a minute to open the device and write.
    return static_cast<int>(std::ceil(captureSeconds(s))) + 60;
}

void killAtDeadline(QProcess& process, int seconds, std::function<void()> timedOut) {
    // Timed by the process itself: gone with it when it ends in time.
    QTimer::singleShot(seconds * 1000, &process, [&process, timedOut = std::move(timedOut)] {
        if (process.state() != QProcess::NotRunning) {
            timedOut();
            process.kill();
        }
    });
}

CapturedLength capturedLength(const CaptureSettings& settings, long long spanPs) {
    const auto rate = static_cast<double>(settings.samplerate);
    CapturedLength out;
    out.seconds = static_cast<double>(spanPs) / 1e12;
    out.samples = std::llround(out.seconds * rate);
    out.asked = std::llround(captureSeconds(settings) * rate);
    return out;
}

std::optional<long long> samplesSent(const QString& errors) {
    static const QRegularExpression sent(QStringLiteral(R"(Device only sent (\d+) samples)"));
    const QRegularExpressionMatch m = sent.match(errors);
    return m.hasMatch() ? std::optional<long long>(m.captured(1).toLongLong()) : std::nullopt;
}

QString shortCaptureText(const CaptureSettings& settings, const CapturedLength& got,
                         const QString& errors) {
    if (!got.shorter()) {
        return {};
    }
    // Counts with the language's digit groups.
    QLocale locale = ui::numberLocale();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    const auto ms = [](double seconds) { return ui::numberText(seconds * 1000, 3); };
    QString text = SigrokWords::shorter(
        locale.toString(got.samples), ms(got.seconds), locale.toString(got.asked),
        ms(captureSeconds(settings)), settings.triggerOnStart);
    // Its own words, the line that says so.
    static const QRegularExpression line(QStringLiteral(R"([^\n]*Device only sent[^\n]*)"));
    if (const QRegularExpressionMatch m = line.match(errors); m.hasMatch()) {
        text += QLatin1Char(' ') + SigrokWords::said(m.captured(0).trimmed());
    }
    return text;
}

QString notInstalledText() {
    return SigrokWords::notInstalled();
}

QString refusalText(const QString& errors) {
    const QString e = errors.trimmed().isEmpty() ? QStringLiteral("?") : errors.trimmed();
    if (e.contains(QLatin1String("firmware"), Qt::CaseInsensitive)) {
        return SigrokWords::firmware(e);
    }
    // libusb's words for a device unplugged while it was open.
    if (e.contains(QLatin1String("LIBUSB_ERROR_NO_DEVICE")) ||
        e.contains(QLatin1String("LIBUSB_ERROR_IO")) ||
        e.contains(QLatin1String("LIBUSB_ERROR_PIPE"))) {
        return SigrokWords::gone(e);
    }
    if (e.contains(QLatin1String("LIBUSB_ERROR_ACCESS")) ||
        e.contains(QLatin1String("ermission"))) {
        return SigrokWords::permission(e);
    }
    return SigrokWords::refused(e);
}

QString nothingRecordedText() {
    return SigrokWords::nothing();
}

QString timeoutText(int seconds) {
    return SigrokWords::timeout(seconds);
}

} // namespace i2c::meres
