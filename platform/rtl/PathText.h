#pragma once

#include <string>

// Windows-style path text, handled as bytes. Only "\" and ":" delimit; "/" does not.
// In UTF-8 no byte of a multi-byte character can be taken for a delimiter.

// Everything up to and including the last "\" or ":"; empty when there is neither.
std::string FolderPart(const std::string& path);

// Everything after the last "\" or ":" (the whole path when there is neither).
std::string FileNamePart(const std::string& path);

// From the last "." to the end, when that dot stands after the last "\" and ":"; else empty.
std::string LastExtension(const std::string& path);

// The path up to the dot of its last extension, then extension; appended when it has none.
std::string ReplaceLastExtension(const std::string& path, const std::string& extension);

// "C:" for a path whose second character is ":", "\\server\share" for a network path, else "".
std::string DrivePart(const std::string& path);
