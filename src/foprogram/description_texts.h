// Description texts: finding a file in the description folders, reading it within limits
// and putting its rich text into a QTextDocument.
#pragma once

#include "foprogram/rtf_parser.h"

#include <QString>
#include <QStringList>

class QTextDocument;
class QTextEdit;

namespace foprogram {

enum class LoadOutcome {
    Loaded,  // read whole and well formed
    Partial, // read, but malformed: what could be read is shown, and the load counts as failed
    Failed,  // missing, unreadable, empty or over the size limit: nothing to show
};

struct DescriptionLoad {
    LoadOutcome outcome = LoadOutcome::Failed;
    RtfDocument document;
};

// The first folder that holds the file; the name as given when none does.
QString findDescription(const QStringList& folders, const QString& fileName);

DescriptionLoad readDescription(const QString& path);

// Replaces the whole content of the document.
void fillDocument(QTextDocument& target, const RtfDocument& source);

// Loads a description into a viewer, showing it from the top. True when it was read whole;
// a malformed file still shows what could be read, but counts as failed. A file that could
// not be read at all leaves the viewer as it was.
// The document in the viewer, from its start.
void showDescription(QTextEdit& viewer, const RtfDocument& document);

bool loadDescription(QTextEdit& viewer, const QStringList& folders, const QString& fileName);

// The warning shown when a description cannot be loaded.
QString fileNotFoundText();

} // namespace foprogram
