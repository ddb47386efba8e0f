// Information, warning and error boxes with one OK button; tests record them instead.
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace i2c::ui {

enum class MessageKind { Information, Warning, Error };

QString titleOf(MessageKind kind);

class Messages {
public:
    virtual ~Messages() = default;
    virtual void show(MessageKind kind, const QString& text) = 0;

    void information(const QString& text) { show(MessageKind::Information, text); }
    void warning(const QString& text) { show(MessageKind::Warning, text); }
    void error(const QString& text) { show(MessageKind::Error, text); }
};

// Modal QMessageBox over the given parent.
class BoxMessages : public Messages {
public:
    explicit BoxMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(MessageKind kind, const QString& text) override;

private:
    QWidget* parent_;
};

// Keeps every message in order and never blocks.
class RecordedMessages : public Messages {
public:
    struct Entry {
        MessageKind kind;
        QString text;
    };
    void show(MessageKind kind, const QString& text) override { entries.push_back({kind, text}); }
    std::vector<Entry> entries;
};

} // namespace i2c::ui
