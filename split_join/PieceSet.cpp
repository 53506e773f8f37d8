/*
 * Derives the names of a set's files by swapping the last extension of a path, so that the split
 * and the join agree on them without a stored list. The extension file carries the source's
 * extension from one to the other.
 */
#include "split_join/PieceSet.h"

#include "platform/rtl/NumberConversion.h"
#include "platform/rtl/PathText.h"
#include "platform/rtl/TextFile.h"
#include "split_join/FolderPaths.h"

std::string PieceSuffix(std::int64_t k) {
    // Pads to three digits and lets longer numbers grow: 7 gives ".007", 42 gives ".042", 1000
    // gives ".1000".
    if (k < 10) {
        return ".00" + IntToStr(k);
    }
    if (k < 100) {
        return ".0" + IntToStr(k);
    }
    return "." + IntToStr(k);
}

std::string PiecePathForWriting(const std::string& source, const std::string& folder,
                                std::int64_t k) {
    return JoinFolderAndName(folder, ReplaceLastExtension(source, PieceSuffix(k)));
}

std::string PiecePathForReading(const std::string& firstPiece, std::int64_t k) {
    return ReplaceLastExtension(firstPiece, PieceSuffix(k));
}

std::string ExtensionFilePath(const std::string& piecePath) {
    return ReplaceLastExtension(piecePath, ".nf");
}

std::string ExtensionLine(const std::string& source) {
    return LastExtension(source);
}

void WriteExtensionFile(const std::string& path, const std::string& line) {
    TextFile file;
    file.Create(path);
    file.Write(line);
    file.WriteLineBreak();
    file.Close();
}

std::string ReadExtensionFile(const std::string& path) {
    TextFile file;
    file.Open(path);
    // A longer line is cut at the limit.
    std::string line = file.ReadLine(ExtensionLineLimit);
    file.Close();
    return line;
}
