#include "split_join/Split.h"

#include "platform/rtl/BinaryFile.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/FileIdentity.h"
#include "platform/rtl/PathText.h"
#include "split_join/CopyBlock.h"
#include "split_join/FolderPaths.h"
#include "split_join/PieceSet.h"
#include "split_join/ProgressStep.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace {

void RefuseSameFile(OperationUi& ui) {
    ui.Show("目标文件不能与源文件名称相同!", BoxKind::Warning, BoxButtons::Ok);
}

// Whether two of the files that a split of size bytes would write, or one of them and the
// source, are one host file (hard links, or a link to another of them): writing one would
// destroy what another holds.
bool OutputsShareAFile(const SplitRequest& request, const FileIdentity& source, std::int64_t size) {
    std::set<FileIdentity> seen{source};
    auto taken = [&seen](const std::string& path) {
        std::optional<FileIdentity> file = IdentityOf(path);
        return file && !seen.insert(*file).second;
    };
    const std::int64_t pieces = (size + request.pieceSize - 1) / request.pieceSize;
    for (std::int64_t k = 1; k <= pieces; ++k) {
        if (taken(PiecePathForWriting(request.source, request.targetFolder, k))) {
            return true;
        }
    }
    return taken(ExtensionFilePath(PiecePathForWriting(request.source, request.targetFolder, 1)));
}

bool IsOneOf(const std::set<FileIdentity>& files, const std::string& path) {
    std::optional<FileIdentity> file = IdentityOf(path);
    return file && files.count(*file) > 0;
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

// Counted from the piece size: passes past the source's end still step the bar. The first
// transfer's held bytes are already in the buffer.
void CopyPiece(BinaryFile& source, BinaryFile& piece, char* buffer, std::size_t held,
               std::int64_t pieceSize, ProgressBar& bar) {
    auto transfer = [&](std::size_t count) {
        std::size_t got = held > 0 ? std::exchange(held, 0) : source.Read(buffer, count);
        if (got > 0) {
            piece.Write(buffer, got);
        }
    };
    for (std::int64_t pass = 0; pass < pieceSize / static_cast<std::int64_t>(CopyBlock); ++pass) {
        transfer(CopyBlock);
        bar.StepIt();
    }
    const std::size_t rest = static_cast<std::size_t>(pieceSize % CopyBlock);
    if (rest > 0) {
        transfer(rest);
    }
}

} // namespace

void SplitFile(OperationUi& ui, const SplitRequest& request) {
    ProgressBar& bar = ui.Progress();
    SetFileMode(FileOpenMode::ReadOnly);
    BinaryFile source;
    source.Open(request.source);
    const FileIdentity sourceFile = source.Identity();
    // The source and every piece written so far: no output is ever created over one of them.
    std::set<FileIdentity> written{sourceFile};

    std::int64_t size = source.Size();
    if (size > 0 && OutputsShareAFile(request, sourceFile, size)) {
        RefuseSameFile(ui);
        return;
    }

    auto buffer = std::make_unique_for_overwrite<char[]>(CopyBlock);
    // A piece's first transfer: a full block, or the whole of a smaller piece.
    const auto firstTransfer =
        static_cast<std::size_t>(std::min(request.pieceSize, static_cast<std::int64_t>(CopyBlock)));
    std::string piecePath;
    for (std::int64_t k = 1;; ++k) {
        // A piece's first bytes come before its question and its creation, so that a source
        // that ends sooner than its size said leaves no empty piece. None at the source's end.
        std::size_t held = source.Read(buffer.get(), firstTransfer);
        if (held == 0) {
            break;
        }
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
        if (IsOneOf(written, piecePath)) {
            RefuseSameFile(ui);
            return;
        }
        BinaryFile piece;
        if (!CreatePiece(ui, piece, piecePath, k == 1)) {
            return;
        }
        written.insert(piece.Identity());
        SetProgressStep(bar, source.Size(), CopyBlock);
        CopyPiece(source, piece, buffer.get(), held, request.pieceSize, bar);
        piece.Close();
    }
    source.Close();
    // Found empty, however late: there is no piece to name the extension file after.
    if (piecePath.empty()) {
        ui.Show("不能切割零字节文件！", BoxKind::Warning, BoxButtons::Ok);
        return;
    }

    std::string extensionFile = ExtensionFilePath(piecePath);
    if (IsOneOf(written, extensionFile)) {
        RefuseSameFile(ui);
        return;
    }
    WriteExtensionFile(extensionFile, ExtensionLine(request.source));
    bar.SetPosition(bar.Max());
    ui.Show("文件切割完毕", BoxKind::Information, BoxButtons::Ok);
}
