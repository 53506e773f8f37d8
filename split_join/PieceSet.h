#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Names of a piece set's files and the content of its extension file. Piece k of a set is
// the source's base name followed by PieceSuffix(k); the extension file is the base name
// followed by ".nf".

// ".001" to ".999", then as many digits as k has (".1000").
std::string PieceSuffix(std::int64_t k);
// Piece k of source, placed in folder.
std::string PiecePathForWriting(const std::string& source, const std::string& folder,
                                std::int64_t k);
// Piece k of the set whose first piece is firstPiece; piece 1 is firstPiece itself.
std::string PiecePathForReading(const std::string& firstPiece, std::int64_t k);
// The extension file beside a piece.
std::string ExtensionFilePath(const std::string& piecePath);
// What the extension file of source holds: its last extension, dot included, or nothing.
std::string ExtensionLine(const std::string& source);

// Creates the extension file anew and writes line and CR LF.
void WriteExtensionFile(const std::string& path, const std::string& line);
// The most of an extension line that is read: as much as an edit box holds, so that the
// extension field shows all of what was read.
constexpr std::size_t ExtensionLineLimit = 32767;
// The first line of an existing extension file, up to ExtensionLineLimit bytes of it.
std::string ReadExtensionFile(const std::string& path);
