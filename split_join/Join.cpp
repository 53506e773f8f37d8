#include "split_join/Join.h"

#include "platform/rtl/BinaryFile.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/PathText.h"
#include "split_join/CopyBlock.h"
#include "split_join/FolderPaths.h"
#include "split_join/PieceSet.h"
#include "split_join/ProgressStep.h"
#include "split_join/ReadOnlyConfirm.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>

const std::string IllegalExtensionChars = "\"*/:<>?\\|";

bool HasIllegalExtensionChar(const std::string& extension) {
    return extension.find_first_of(IllegalExtensionChars) != std::string::npos;
}

namespace {

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The first piece number, from 2 up, that has no piece.
std::int64_t CountPieces(const std::string& firstPiece) {
    std::int64_t k = 1;
    while (FileExists(PiecePathForReading(firstPiece, k))) {
        ++k;
    }
    return k;
}

// Whether target is, or would become, a file the join reads or deletes: a piece up to two
// numbers past the last one (created there, the joined file would extend the set, also
// when the set gains a piece meanwhile), or the extension file it deletes. A file of the set's
// folder is matched by name with case ignored, however the folder is spelt, as on the
// case-insensitive disks users carry.
bool TargetInPieceSet(const JoinRequest& request, const std::string& target, std::int64_t n) {
    if (EqualIgnoringCase(target, request.firstPiece)) {
        return true;
    }
    const bool inSetFolder = SameHostFolder(FolderPart(target), FolderPart(request.firstPiece));
    auto isTarget = [&](const std::string& file) {
        return SameHostFile(target, file) ||
               (inSetFolder && EqualIgnoringCase(FileNamePart(target), FileNamePart(file)));
    };
    for (std::int64_t k = 1; k <= n + 1; ++k) {
        if (isTarget(PiecePathForReading(request.firstPiece, k))) {
            return true;
        }
    }
    return request.deletePieces && isTarget(ExtensionFilePath(request.firstPiece));
}

void DeleteUnlessDeclined(OperationUi& ui, const std::string& path) {
    if (ConfirmClearReadOnly(ui, path) != ReadOnlyAnswer::Declined) {
        DeleteFile(path);
    }
}

// Appends the whole piece; one progress step for every read that brought bytes. The end
// is tested before each read, so a piece gives no more than its size says, and a read
// that comes short ends it.
void AppendPiece(BinaryFile& piece, BinaryFile& joined, char* buffer, ProgressBar& bar) {
    while (!piece.AtEnd()) {
        std::size_t read = piece.Read(buffer, CopyBlock);
        if (read > 0) {
            joined.Write(buffer, read);
            bar.StepIt();
        }
    }
}

} // namespace

JoinOutcome JoinPieces(OperationUi& ui, const JoinRequest& request) {
    ProgressBar& bar = ui.Progress();
    if (!FileExists(request.firstPiece)) {
        ui.Show("源文件不存在！", BoxKind::Warning, BoxButtons::Ok);
        return JoinOutcome::Stopped;
    }

    std::string extension = request.extension;
    if (extension.empty() || extension.front() != '.') {
        extension = "." + extension;
    }
    std::string fileName = ReplaceLastExtension(request.firstPiece, extension);
    CreateFolderChain(request.targetFolder);
    std::string target = JoinFolderAndName(request.targetFolder, fileName);

    // Counted before the joined file exists, so that it cannot count itself in.
    std::int64_t n = CountPieces(request.firstPiece);
    if (TargetInPieceSet(request, target, n)) {
        ui.Show("目标文件不能与源文件名称相同!", BoxKind::Warning, BoxButtons::Ok);
        return JoinOutcome::Stopped;
    }
    if (FileExists(target) && ui.Show("该文件已存在，覆盖吗？", BoxKind::Confirmation,
                                      BoxButtons::YesNo) != Answer::Yes) {
        ui.Show("操作取消！", BoxKind::Warning, BoxButtons::Ok);
        return JoinOutcome::Stopped;
    }
    if (FileExists(target) && ConfirmClearReadOnly(ui, target) == ReadOnlyAnswer::Declined) {
        ui.Show("操作取消!", BoxKind::Warning, BoxButtons::Ok);
        return JoinOutcome::StoppedRestoreExtension;
    }

    BinaryFile joined;
    try {
        joined.Create(target);
    } catch (const EInOutError&) {
        ui.Show("文件写入失败!", BoxKind::Warning, BoxButtons::Ok);
        return JoinOutcome::StoppedRestoreExtension;
    }

    SetFileMode(FileOpenMode::ReadOnly);
    auto buffer = std::make_unique_for_overwrite<char[]>(CopyBlock);
    std::string piecePath = request.firstPiece;
    for (std::int64_t k = 2; FileExists(piecePath); ++k) {
        BinaryFile piece;
        piece.Open(piecePath);
        // Reading the joined file into itself would never end: the set ends before it.
        if (piece.SameFileAs(joined)) {
            piece.Close();
            break;
        }
        SetProgressStep(bar, piece.Size() * n, CopyBlock);
        AppendPiece(piece, joined, buffer.get(), bar);
        piece.Close();
        if (request.deletePieces) {
            // The piece goes only once its bytes are on the disk.
            joined.Flush();
            DeleteUnlessDeclined(ui, piecePath);
        }
        piecePath = PiecePathForReading(request.firstPiece, k);
    }
    joined.Close();

    std::string extensionFile = ExtensionFilePath(request.firstPiece);
    if (request.deletePieces && FileExists(extensionFile)) {
        DeleteUnlessDeclined(ui, extensionFile);
    }
    bar.SetPosition(bar.Max());
    ui.Show("文件合并成功", BoxKind::Information, BoxButtons::Ok);
    return JoinOutcome::Done;
}
