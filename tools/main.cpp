// Renders the pictures of both window definitions into the folder given as the argument,
// one <component name>.bmp each, plus icon.bmp.

#include "tools/Banner.h"
#include "tools/BmpFile.h"
#include "tools/Icon.h"
#include "tools/PictureFonts.h"
#include "tools/TextPicture.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

const QColor kDarkBrown(0x80, 0x40, 0x00);
const QColor kOliveBrown(0x80, 0x68, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kMagenta(0xFF, 0x00, 0xFF);
const QColor kDarkBlue(0x00, 0x00, 0x80);
const QColor kPurple(0x80, 0x00, 0x80);

// The name doubles as the file name without its extension, so two entries with the same name would
// overwrite each other.
struct Picture {
    const char* name;
    QImage image;
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The text starts at 1 because TextPicture rejects ink in column 0.
QImage FieldLabel(const char* text) {
    return TextPicture({64, 20}, {{1, Utf8(text), kDarkBrown, PictureFonts::ChineseSerif(15)}});
}

QImage HelpLine(QSize size, const char* text) {
    return TextPicture(size, {{1, Utf8(text), kOliveBrown, PictureFonts::ChineseSerif(12)}});
}

// Drawn from x = 1, the ball covers columns 1 to 10; text starting at 14 leaves three free columns
// between them.
constexpr int kBallDiameter = 10;
constexpr int kAfterBall = 14;

QImage HelpHeading(QSize size, const char* text) {
    QImage picture =
        TextPicture(size, {{kAfterBall, Utf8(text), kGreen, PictureFonts::ChineseSerif(13, true)}});
    // The ball comes second because TextPicture creates and fills the image. Its fit check does
    // not see the ball, which keeps clear of column 0 by starting at 1.
    DrawBall(picture, 1, kBallDiameter);
    return picture;
}

// The tip line: its second part ends near the right edge, leaving a wide gap after "提示".
QImage TipHeading() {
    const QSize size(204, 15);
    const QFont font = PictureFonts::ChineseSerif(12);
    const QString command = Utf8("DOS 下使用以下命令合并");
    // Works back from the right edge: a command 140 wide would start at 204 - 2 - 140 = 62 and end
    // at 202.
    const int commandX = size.width() - 2 - TextWidth(font, command);
    QImage picture = TextPicture(
        size, {{kAfterBall, Utf8("提示"), kGreen, font}, {commandX, command, kMagenta, font}});
    DrawBall(picture, 1, kBallDiameter);
    return picture;
}

QImage CommandLine() {
    return TextPicture({244, 15}, {{1, Utf8("Copy/b <file.001>+...+<file.xxx>  <file.ext>"),
                                    kOliveBrown, PictureFonts::LatinSans(12)}});
}

QImage ProductLine() {
    const QFont latin = PictureFonts::LatinSerif(17, true);
    const QString name = Utf8("Mizbo1.31Beta");
    // The name starts at 1, so starting the second run at 2 plus its width leaves one pixel
    // between them. With a width of 150 the name ends at 151 and the next run starts at 152. The
    // two fonts differ but share the baseline TextPicture computes.
    return TextPicture({209, 20}, {{1, name, kDarkBlue, latin},
                                   {2 + TextWidth(latin, name), Utf8("版"), kDarkBlue,
                                    PictureFonts::ChineseSerif(17, true)}});
}

QImage AboutLine(QSize size, const char* text, const QColor& colour) {
    return TextPicture(size, {{1, Utf8(text), colour, PictureFonts::ChineseSerif(16)}});
}

// The about page has no person or address to name, so these lines show nothing.
QImage EmptyLine(QSize size) {
    QImage picture(size, QImage::Format_RGB888);
    // A new QImage holds undefined pixels, so the fill is needed even though nothing is drawn on
    // it.
    picture.fill(kSilver);
    return picture;
}

// The whole list is built before WriteAll writes its first file, so a missing font or a text that
// does not fit stops the run with the folder untouched.
std::vector<Picture> TextPictures() {
    return {
        {"Image2", FieldLabel("选择文件")},
        {"Image3", FieldLabel("保存位置")},
        {"Image4", FieldLabel("每块容量")},
        {"Image5", FieldLabel("切割块数")},
        {"Image12", FieldLabel("文件容量")},
        {"Image6", FieldLabel("选择文件")},
        {"Image7", FieldLabel("保存位置")},
        {"Image8", FieldLabel("扩展名")},
        {"Image10", HelpHeading({71, 17}, "切割文件")},
        {"Image18", HelpLine({107, 17}, "1. 选择要切割文件")},
        {"Image19", HelpLine({121, 15}, "2. 选择文件保存位置")},
        {"Image20", HelpLine({160, 15}, "3. 选择切割生成文件的容量")},
        {"Image21", HelpLine({108, 15}, "4. 点“切割”按钮")},
        {"Image16", HelpHeading({70, 16}, "合并文件")},
        {"Image22", HelpLine({209, 14}, "1. 选择待合并的第一个文件（.001）")},
        {"Image23", HelpLine({121, 14}, "2. 选择文件保存位置")},
        {"Image24", HelpLine({250, 14}, "3. 如果合并后删除切割文件，在复选框打勾")},
        {"Image25", HelpLine({107, 14}, "4. 按“合并”按钮")},
        {"Image17", TipHeading()},
        {"Image26", CommandLine()},
        {"Image27", HelpLine({292, 15}, "切割后的 nf 文件保存原文件扩展名，不是合并必需")},
        {"Image9", ProductLine()},
        {"Image11", EmptyLine({89, 21})},
        {"Image13", AboutLine({113, 22}, "类型：免费软件", kPurple)},
        {"Image14", AboutLine({227, 22}, "用途：将大文件切割成小文件", kGreen)},
        {"Image15", EmptyLine({217, 18})},
    };
}

void WriteAll(const QDir& folder) {
    for (const Picture& picture : TextPictures()) {
        // Checks the finished image, including the balls and the empty lines that TextPicture's
        // own check does not cover. A failure here leaves the files of earlier entries in the
        // folder.
        if (picture.image.pixelColor(0, picture.image.height() - 1) != kSilver) {
            throw std::runtime_error(std::string(picture.name) + ": bottom-left pixel not silver");
        }
        WriteBmp(picture.image, folder.filePath(QString::fromUtf8(picture.name) + ".bmp"), 24);
    }
    // The banner and the icon skip the silver check, since their own colours fill that corner.
    WriteBmp(Banner(), folder.filePath("Image1.bmp"), 24);
    WriteBmp(Icon(), folder.filePath("icon.bmp"), 4);
}

} // namespace

// Returns 0 on success, 1 when rendering or writing throws and 2 for a wrong number of arguments.
int main(int argc, char** argv) {
    // Has to happen before the application object exists, because Qt chooses its platform plugin
    // while constructing it. Offscreen needs no display; a value already set by the caller is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    // Counted after construction because QGuiApplication removes the options it recognises, such
    // as -platform, from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <folder>\n");
        return 2;
    }
    try {
        // The folder must already exist: QDir does not create it, and the first save would fail.
        WriteAll(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
