#pragma once

#include <QString>
#include <optional>
#include <string>

// The one way 8-bit text crosses into Qt's strings and back. Valid UTF-8 decodes as usual;
// each byte that is no part of a valid UTF-8 sequence becomes the lone low surrogate
// U+DC80..U+DCFF, which no valid UTF-8 decodes to, so no two byte strings meet in one
// QString and every byte comes back as it went in. Qt draws those surrogates as a
// replacement mark.
QString ToQt(const std::string& text);
// Surrogates U+DC80..U+DCFF standing alone give their byte back; any other character is
// UTF-8 encoded, and another lone surrogate becomes U+FFFD.
std::string FromQt(const QString& text);
// A host path as Qt's file classes take it, when they hold its bytes exactly; nothing when
// they would name another file (Qt's file names are UTF-8 and replace what is not).
std::optional<QString> ToQtFileName(const std::string& hostPath);
