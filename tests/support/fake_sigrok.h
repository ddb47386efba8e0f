// A sigrok-cli of our own making first on the PATH, for what the real one does only with
// hardware or when it misbehaves: its output and its end as the script gives them.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

class FakeSigrok {
public:
    explicit FakeSigrok(const QByteArray& script) : path_(qgetenv("PATH")) {
        QFile f(dir_.filePath("sigrok-cli"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + script);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", dir_.path().toLocal8Bit() + ":" + path_);
    }
    ~FakeSigrok() { qputenv("PATH", path_); }
    FakeSigrok(const FakeSigrok&) = delete;
    FakeSigrok& operator=(const FakeSigrok&) = delete;
    QString file(const char* name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};
