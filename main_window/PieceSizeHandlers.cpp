/*
 * Turns the typed piece size and the chosen unit into a byte count and shows how many pieces the
 * source would give. Button7Click moves to the next unit and runs Edit5Change again, so both
 * routes share one calculation. The result stays in pieceSize_ and in Label7, where the split
 * handler picks it up.
 */
#include "main_window/TForm1.h"
#include "platform/rtl/BinaryFile.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/NumberConversion.h"
#include "platform/vcl/MessageDlg.h"

#include <cmath>
#include <cstdint>
#include <exception>

namespace {

const char* const UnitNames[] = {"MB", "KB", "B"};
// Runs parallel to UnitNames: one index must select a name and its factor.
const std::int64_t UnitFactors[] = {1048576, 1024, 1};

// A split can use piece sizes from 1 to 2^31 - 1 bytes only.
constexpr long double PieceSizeLimit = 2147483648.0L;

} // namespace

void TForm1::Button7Click(TObject* Sender) {
    ++sizeUnitCounter_;
    // The counter only grows and the remainder picks the unit: 0 is MB, 1 KB, 2 B, and 3 is MB
    // again.
    Label6->SetCaption(UnitNames[sizeUnitCounter_ % 3]);
    Edit5Change(Sender);
}

void TForm1::Edit5Change(TObject*) {
    if (Edit5->Text().empty()) {
        Label7->SetCaption("");
        return;
    }
    try {
        long double typed = TextToFloat(Edit5->Text());
        if (typed == 0) {
            Label7->SetCaption("");
            return;
        }
        if (typed < 0) {
            MessageDlg("容量无效", mtWarning, mbOK, 0);
            return;
        }
        if (!FileExists(Edit1->Text())) {
            return;
        }
        // Fractions of a byte are cut off: 1.44 MB is 1509949.44 bytes and becomes 1509949.
        long double bytes = std::trunc(typed * UnitFactors[sizeUnitCounter_ % 3]);
        // Must precede the cast, which is undefined for values that do not fit. 2048 MB equals the
        // limit and is refused; one byte less passes.
        if (bytes >= PieceSizeLimit) {
            throw EConvertError("piece size out of range");
        }
        pieceSize_ = static_cast<std::int32_t>(bytes);

        SetFileMode(FileOpenMode::ReadOnly);
        BinaryFile source;
        source.Open(Edit1->Text());
        std::int64_t sourceSize = source.Size();
        // Input such as 0.5 B passes the test for zero above but truncates to 0, which the
        // division below could not take.
        if (pieceSize_ == 0) {
            throw EConvertError("piece size of zero bytes");
        }
        if (sourceSize == 0) {
            Label7->SetCaption("");
        } else {
            // A remainder needs one more piece: 3000000 bytes in pieces of 1509949 give 1 and a
            // rest, so 2.
            std::int64_t count = sourceSize / pieceSize_ + (sourceSize % pieceSize_ != 0 ? 1 : 0);
            Label7->SetCaption(IntToStr(count));
        }
        source.Close();
    } catch (const std::exception&) {
        MessageDlg("容量无效", mtWarning, mbOK, 0);
        Edit5->Clear();
    }
}
