#pragma once

#include <QStringList>
#include <string>

// A "description|pattern|..." filter as Qt's name filters ("description (patterns)");
// ";" between patterns becomes a blank and "*.*" means every file.
QStringList QtNameFilters(const std::string& filter);
