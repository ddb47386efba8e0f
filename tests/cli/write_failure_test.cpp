// Every command that writes, into every way a write can fail: one message in the language, exit
// 1, the old file byte-identical, no temporary file left anywhere (beside the target or in the
// temporary folder). The program is run as a child, nothing of the failure arranged for it but
// the place it writes to (a file-size limit is set, its signal left as it is).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/fake_sigrok.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

enum class Way { FullDisk, SizeLimit, DevFull, ReadOnlyFolder, MissingFolder };

struct Ran {
    int exit = -1; // -1: killed by a signal (or hung)
    QString error;
};

Ran runIn(const QStringList& arguments, const QString& temporary, bool limited) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", temporary);
    // Qt's own runtime folder, which it makes in the temporary folder where none is set.
    const QTemporaryDir runtime;
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([limited] {
        if (limited) {
            // Smaller than any command's output; SIGXFSZ left at its default, which ends a
            // program that does not ignore it.
            const rlimit small{64, 64};
            setrlimit(RLIMIT_FSIZE, &small);
        }
    });
    p.start(QStringLiteral(I2CSIM_EXPORT), arguments);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardError()).split('\n').filter(QStringLiteral("i2csim-export"));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, lines.join('\n')};
}

// A small tmpfs, filled up: root only, and skipped where it cannot be mounted.
class MountedFolder {
public:
    MountedFolder(const QString& path, const char* options) : path_(path) {
        QDir().mkpath(path);
        mounted_ = geteuid() == 0 &&
                   ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options) == 0;
    }
    ~MountedFolder() {
        if (mounted_) {
            ::umount(QFile::encodeName(path_).constData());
        }
    }
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;
    bool mounted() const { return mounted_; }

private:
    QString path_;
    bool mounted_ = false;
};

QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void fillUp(const QString& folder) {
    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

const char* wayName(Way w) {
    switch (w) {
    case Way::FullDisk:
        return "a full disk";
    case Way::SizeLimit:
        return "a file-size limit";
    case Way::DevFull:
        return "/dev/full";
    case Way::ReadOnlyFolder:
        return "a read-only folder";
    case Way::MissingFolder:
        return "a missing folder";
    }
    return "";
}

TEST(WriteFailures, EveryCommandInEveryWay) {
    QTemporaryDir dir;
    const QString recording = dir.filePath("in.vcd");
    const QString answer = dir.filePath("answer.json");
    ASSERT_EQ(runIn({"transaction", "--mode", "both", "--master-data", "1,2,3,4", "--format", "vcd",
                     "--output", recording},
                    dir.path(), false)
                  .exit,
              0);
    {
        QFile f(answer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
    }
    const bool sigrok = !QStandardPaths::findExecutable("sigrok-cli").isEmpty();
    const QStringList demo = {"capture", "--driver", "demo", "--samplerate", "1000000",
                              "--duration", "0.01"};
    struct Command {
        QStringList arguments;
        QString extension;
        bool needsSigrok = false;
    };
    const std::vector<Command> commands = {
        {{"transaction", "--mode", "both", "--format", "json"}, "json"},
        {{"transaction", "--format", "svg"}, "svg"},
        {{"timing", "--mode", "fm", "--format", "png"}, "png"},
        {{"scenario", "--kind", "arbitration", "--format", "csv"}, "csv"},
        {{"decode", recording, "--format", "json"}, "json"},
        {{"decode", recording, "--format", "csv"}, "csv"},
        {{"decode", recording, "--format", "vcd"}, "vcd"},
        {{"check", recording, "--mode", "sm", "--format", "json"}, "json"},
        {{"exercise", "--kind", "pec", "--seed", "1", "--format", "pdf"}, "pdf"},
        {{"exercise", "--kind", "pec", "--seed", "1", "--answer", answer, "--format", "json"}, "json"},
        {demo + QStringList{"--format", "vcd"}, "vcd", true},
        {demo + QStringList{"--format", "sr"}, "sr", true},
        {demo + QStringList{"--format", "json"}, "json", true},
        {{"capture", "--scan", "--format", "json"}, "json", true},
    };
    const QString disk = dir.filePath("disk");
    const QString locked = dir.filePath("locked");
    const MountedFolder full(disk, "size=64k");
    const MountedFolder readOnly(locked, "ro,size=64k");
    if (!full.mounted() || !readOnly.mounted()) {
        std::cout << "[ NOTE ] no tmpfs can be mounted here (root only): the full disk and the "
                     "read-only folder are not tried\n";
    }
    const QByteArray old = "old contents, kept whole\n";
    for (const Way way : {Way::FullDisk, Way::SizeLimit, Way::DevFull, Way::ReadOnlyFolder,
                          Way::MissingFolder}) {
        if ((way == Way::FullDisk && !full.mounted()) ||
            (way == Way::ReadOnlyFolder && !readOnly.mounted())) {
            continue;
        }
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const Command& c = commands[i];
            if (c.needsSigrok && !sigrok) {
                continue;
            }
            const QString name = QString("out%1.%2").arg(i).arg(c.extension);
            QString target;
            QString folder;
            QString said;
            switch (way) {
            case Way::FullDisk:
                folder = disk;
                said = QString::fromUtf8("megtelt a lemez: ");
                break;
            case Way::SizeLimit:
                folder = dir.filePath("limited");
                said = QString::fromUtf8("túllépi a megengedett fájlméretet: ");
                break;
            case Way::DevFull:
                target = "/dev/full";
                said = QString::fromUtf8("megtelt a lemez: /dev/full");
                break;
            case Way::ReadOnlyFolder:
                folder = locked;
                said = QString::fromUtf8("A mappába nem lehet írni: ") + locked;
                break;
            case Way::MissingFolder:
                target = dir.filePath("missing/") + name;
                said = QString::fromUtf8("A mappa nem létezik: ") + dir.filePath("missing");
                break;
            }
            const bool oldFile = way == Way::FullDisk || way == Way::SizeLimit;
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                target = folder + "/" + name;
            }
            if (oldFile) {
                QFile f(target);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(old);
            }
            if (way == Way::FullDisk) {
                fillUp(disk);
            }
            QTemporaryDir temporary;
            const Ran ran = runIn(c.arguments + QStringList{"--output", target}, temporary.path(),
                                  way == Way::SizeLimit);
            const std::string label = c.arguments.join(' ').toStdString() + " into " + wayName(way);
            EXPECT_EQ(ran.exit, 1) << label << ": " << ran.error.toStdString();
            EXPECT_TRUE(ran.error.contains(said)) << label << ": " << ran.error.toStdString();
            EXPECT_EQ(ran.error.trimmed().count('\n'), 0) << label << ": " << ran.error.toStdString();
            if (oldFile) {
                EXPECT_EQ(contentsOf(target), old) << label;
            }
            EXPECT_TRUE(QDir(temporary.path()).isEmpty()) << label << ": the temporary folder holds "
                                                          << QDir(temporary.path()).entryList().join(' ').toStdString();
            if (!folder.isEmpty()) {
                // Only the old files of the commands before and this one's: no temporary beside.
                QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
                left.removeIf([](const QString& f) {
                    return f == "filler" || QRegularExpression("^out\\d+\\.[a-z]+$").match(f).hasMatch();
                });
                EXPECT_EQ(left, QStringList{}) << label;
                EXPECT_EQ(QFileInfo::exists(target), oldFile) << label;
            }
            if (way == Way::FullDisk) {
                QFile::remove(disk + "/filler");
                QFile::remove(target);
            }
        }
    }
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());
}

} // namespace

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitized = true;
#else
constexpr bool addressSanitized = false;
#endif
#else
constexpr bool addressSanitized = false;
#endif

// A sigrok-cli that writes without end, on the PATH: the command stops it and says so, in
// bounded memory (the program may take no more than a gigabyte of address space).
TEST(SigrokFloods, EveryCommandStopsItAndSaysSo) {
    const QByteArray answers = "echo 'Logic: channels D0 D1'\n";
    const struct {
        const char* what;
        QByteArray script;
        QStringList arguments;
    } cases[] = {
        {"the device list", "exec yes 'demo - Demo device with 2 channels: D0 D1'\n",
         {"capture", "--scan", "--format", "json"}},
        {"the device's details", "exec yes 'Logic: channels D0 D1'\n",
         {"capture", "--driver", "demo", "--samplerate", "1000", "--samples", "10"}},
        {"complaints during a capture",
         "case \"$*\" in *--show*) " + answers + " exit 0;; esac\nexec yes 'sr: complaint' >&2\n",
         {"capture", "--driver", "demo", "--samplerate", "1000", "--samples", "10"}},
    };
    for (const auto& c : cases) {
        FakeSigrok fake(c.script);
        QProcess p;
        p.setChildProcessModifier([] {
            // AddressSanitizer reserves terabytes of address space for itself: there the memory
            // is left unbounded, and only the message is asked.
            if (!addressSanitized) {
                const rlimit gigabyte{rlim_t{1} << 30, rlim_t{1} << 30};
                setrlimit(RLIMIT_AS, &gigabyte);
            }
        });
        p.start(QStringLiteral(I2CSIM_EXPORT), c.arguments);
        ASSERT_TRUE(p.waitForFinished(60000)) << c.what;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.what;
        EXPECT_EQ(p.exitCode(), 1) << c.what;
        const QString said = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(said.contains(QString::fromUtf8("több mint 4 MB szöveget írt ki; leállítva")))
            << c.what << ": " << said.left(300).toStdString();
    }
}

} // namespace

namespace {

// A decode's JSON is written by the pass's thread while the recording is read: a file-size
// limit met there is named as such, not as an unknown error read on the other thread.
TEST(WriteFailures, ALimitMetOnThePassThreadIsNamed) {
    QTemporaryDir dir;
    QByteArray vcd = "$timescale 1 us $end\n$var wire 1 ! SCL $end\n$var wire 1 \" SDA $end\n"
                     "$enddefinitions $end\n#0\n1!\n1\"\n";
    long long t = 10;
    for (int i = 0; i < 20000; ++i) {
        for (const char* change : {"0\"", "0!", "1!", "1\""}) {
            vcd += "#" + QByteArray::number(t) + "\n" + change + "\n";
            t += 5;
        }
    }
    const QString recording = dir.filePath("many.vcd");
    QFile f(recording);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(vcd);
    f.close();
    const QString target = dir.filePath("out.json");
    const Ran ran = runIn({"decode", recording, "--format", "json", "--output", target}, dir.path(), true);
    EXPECT_EQ(ran.exit, 1);
    EXPECT_EQ(ran.error, QString::fromUtf8("i2csim-export: A fájl nem írható, mert túllépi a megengedett fájlméretet: ") + target);
}

} // namespace
