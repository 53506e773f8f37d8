#include "platform/vcl/OpenDialogFilter.h"

#include "platform/vcl/QtText.h"

#include <QString>

namespace {

QString QtPatterns(const QString& patterns) {
    QStringList qt;
    for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts)) {
        QString trimmed = pattern.trimmed();
        // Qt's "*.*" wants a dot in the name; the Windows one takes every file.
        qt.append(trimmed == "*.*" ? QString("*") : trimmed);
    }
    return qt.join(' ');
}

} // namespace

QStringList QtNameFilters(const std::string& filter) {
    QStringList parts = ToQt(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters.append(parts[i] + " (" + QtPatterns(parts[i + 1]) + ")");
    }
    return filters;
}
