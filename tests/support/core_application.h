// A QCoreApplication for tests of the Qt Core layer that need an event loop (processes, threads
// reporting through queued signals): made once, on first need, unless one exists already.
#pragma once

#include <QCoreApplication>

#include <memory>

inline void needAnApplication() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QCoreApplication> app =
        QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc, argv);
}
