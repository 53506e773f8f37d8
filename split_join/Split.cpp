#include "split_join/Split.h"

#include "platform/rtl/BinaryFile.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/PathText.h"
#include "split_join/CopyBlock.h"
#include "split_join/FolderPaths.h"
#include "split_join/PieceSet.h"
#include "split_join/ProgressStep.h"

#include <memory>

namespace {

// Whether a file the split would write for a source of size bytes is the source itself:
// writing it would destroy what is still to be read, or the source once read.
bool WritesOverSource(const SplitRequest& request, std::int64_t size) {
    std::int64_t pieces = (size + request.pieceSize - 1) / request.pieceSize;
    for (std::int64_t k = 1; k <= pieces; ++k) {
        if (SameHostFile(PiecePathForWriting(request.source, request.targetFolder, k),
                         request.source)) {
            return true;
        }
    }
    std::string extensionFile =
        ExtensionFilePath(PiecePathForWriting(request.source, request.targetFolder, 1));
    return SameHostFile(extensionFile, request.source);
}

// Creates a piece; false when the creation failed and the user has been told.
bool CreatePiece(OperationUi& ui, BinaryFile& piece, const std::string& path, bool firstPiece) {
    try {
        piece.Create(path);
        return true;
    } catch (const EInOutError&) {
        ui.Show("\"" + FileNamePart(path) + "\"为只读,不能被覆盖!操作中止", BoxKind::Warning,
                BoxButtons::Ok);
        if (!firstPiece) {
            ui.Progress().SetPosition(ui.Progress().Max());
        }
        return false;
    }
}

} // namespace

void SplitFile(OperationUi& ui, const SplitRequest& request) {
    ProgressBar& bar = ui.Progress();
    SetFileMode(FileOpenMode::ReadOnly);
    BinaryFile source;
    source.Open(request.source);

    std::int64_t size = source.Size();
    if (size > 0 && WritesOverSource(request, size)) {
        ui.Show("目标文件不能与源文件名称相同!", BoxKind::Warning, BoxButtons::Ok);
        return;
    }

    auto buffer = std::make_unique_for_overwrite<char[]>(CopyBlock);
    const std::int64_t fullBlocks = request.pieceSize / CopyBlock;
    const std::size_t rest = static_cast<std::size_t>(request.pieceSize % CopyBlock);
    std::string piecePath;
    for (std::int64_t k = 1; !source.AtEnd(); ++k) {
        piecePath = PiecePathForWriting(request.source, request.targetFolder, k);
        if (FileExists(piecePath)) {
            Answer answer = ui.Show("文件\"" + FileNamePart(piecePath) + "\"已存在,覆盖吗?",
                                    BoxKind::Warning, BoxButtons::YesNo);
            if (answer != Answer::Yes) {
                if (k == 1) {
                    ui.Show("操作取消", BoxKind::Warning, BoxButtons::Ok);
                } else {
                    bar.SetPosition(bar.Max());
                    ui.Show("文件切割完毕", BoxKind::Information, BoxButtons::Ok);
                }
                return;
            }
        }
        CreateFolderChain(request.targetFolder);
        BinaryFile piece;
        if (!CreatePiece(ui, piece, piecePath, k == 1)) {
            return;
        }
        SetProgressStep(bar, source.Size(), CopyBlock);
        // Counted from the piece size: passes past the source's end still step the bar.
        for (std::int64_t pass = 0; pass < fullBlocks; ++pass) {
            std::size_t read = source.Read(buffer.get(), CopyBlock);
            if (read > 0) {
                piece.Write(buffer.get(), read);
            }
            bar.StepIt();
        }
        if (rest > 0) {
            std::size_t read = source.Read(buffer.get(), rest);
            if (read > 0) {
                piece.Write(buffer.get(), read);
            }
        }
        piece.Close();
    }
    source.Close();
    // Found empty, however late: there is no piece to name the extension file after.
    if (piecePath.empty()) {
        ui.Show("不能切割零字节文件！", BoxKind::Warning, BoxButtons::Ok);
        return;
    }

    WriteExtensionFile(ExtensionFilePath(piecePath), ExtensionLine(request.source));
    bar.SetPosition(bar.Max());
    ui.Show("文件切割完毕", BoxKind::Information, BoxButtons::Ok);
}
