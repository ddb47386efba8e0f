// sigrok-cli read as it writes: what it answers kept up to a bound, its complaints as their last
// lines, and a process that floods either stopped and said so, in bounded memory.
#include "i2c_meres/export/sigrok_run.h"

#include "support/fake_sigrok.h"
#include "support/core_application.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace i2c::meres {
namespace {

TEST(SigrokRun, KeepsTheLastWholeLines) {
    const struct {
        QByteArray tail, more;
        qsizetype limit;
        QByteArray kept;
    } cases[] = {
        {"", "one\ntwo\n", 100, "one\ntwo\n"},
        {"one\n", "two\nthree\n", 10, "two\nthree\n"},      // cut where a line begins
        {"one\n", "two\nthree\n", 9, "three\n"},
        {"", "aaaaaaaaaaaaaaaaaaaa\nlast\n", 8, "last\n"}, // a line cut at its start is left out
        {"x\n", "", 4, "x\n"},
    };
    for (const auto& c : cases) {
        QByteArray tail = c.tail;
        keepLastLines(tail, c.more, c.limit);
        EXPECT_EQ(tail, c.kept) << c.more.toStdString();
    }
}

TEST(SigrokRun, AFloodIsStoppedAndSaidSo) {
    needAnApplication();
    const struct {
        const char* what;
        QByteArray script;
        SigrokRun::End end;
        const char* said;
    } cases[] = {
        {"an answer", "echo 'demo - Demo device with 2 channels: D0 D1'\necho note >&2\n",
         SigrokRun::End::Done, ""},
        {"a complaint", "echo 'sr: no such driver' >&2\nexit 1\n", SigrokRun::End::Refused,
         "no such driver"},
        {"an answer without end", "exec yes 'demo - Demo device with 2 channels: D0 D1'\n",
         SigrokRun::End::TooMuch, "4 MB"},
        {"complaints without end", "exec yes 'sr: complaint' >&2\n", SigrokRun::End::TooMuch,
         "4 MB"},
    };
    for (const auto& c : cases) {
        FakeSigrok fake(c.script);
        const SigrokRun::Result r = runSigrokToEnd({"--scan"}, 60);
        EXPECT_EQ(r.end, c.end) << c.what;
        EXPECT_LE(r.output.size(), maxSigrokOutput) << c.what;
        EXPECT_LE(r.errors.size(), maxSigrokErrors) << c.what;
        EXPECT_TRUE(r.failureText().contains(QString::fromUtf8(c.said))) << c.what;
        if (c.end == SigrokRun::End::Done) {
            EXPECT_EQ(r.output, "demo - Demo device with 2 channels: D0 D1\n");
            EXPECT_EQ(r.errors, "note\n");
        }
    }
}

} // namespace
} // namespace i2c::meres
