// Captions a page composes with tr(), set again in the new language on every language change:
// each is kept as its source text, never read back from its widget.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QTabWidget;
class QWidget;

namespace i2c::ui {

class CaptionKeeper : public QObject {
    Q_OBJECT // so that captionsOf() finds keepers among a widget's children by their type

public:
    // Watches `root` (a page's tab) for language changes; `context` is the one the sources
    // were marked in (QT_TR_NOOP in that class, or QT_TRANSLATE_NOOP with it).
    CaptionKeeper(QWidget* root, const char* context);
    const char* context() const { return context_; }

    // Sets the caption now, in the installed language, and again after each change.
    void keep(const char* source, std::function<void(const QString&)> set);
    // The same for a widget's text property ("text", "title", "toolTip", "placeholderText").
    void keep(QObject* target, const char* property, const char* source);
    // The same with values filled in: `fill` turns the translated text into the caption
    // (e.g. its %1 replaced by a number).
    void keep(QObject* target, const char* property, const char* source,
              std::function<QString(const QString&)> fill);
    // The caption of a tab, found by its page (tabs may be moved or hidden).
    void keepTab(QTabWidget* tabs, QWidget* page, const char* source);
    // The installed language's text for a source marked in the context.
    QString text(const char* source) const;

    // Runs after the kept captions are set again, to re-format what the page composed itself.
    void onChange(std::function<void()> reformat) { reformat_.push_back(std::move(reformat)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Kept {
        const char* source;
        std::function<void(const QString&)> set;
    };
    const char* context_;
    std::vector<Kept> kept_;
    std::vector<std::function<void()>> reformat_;
};

// The keeper of a context watching `root`, made the first time it is asked for.
CaptionKeeper& captionsOf(QWidget* root, const char* context);

} // namespace i2c::ui
