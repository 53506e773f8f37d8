#include "platform/vcl/TDirectoryListBox.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/FolderListing.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/TApplication.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVariant>
#include <algorithm>

namespace {

// Item data roles: the entry's full path, and its level, which is 0 for the root.
constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 8;

// Indents each entry by its depth, so the levels read as a tree; the text stays the name.
// A row height above zero is every row's height, whatever the font and icon ask for.
class IndentDelegate : public QStyledItemDelegate {
public:
    IndentDelegate(QObject* parent, int rowHeight)
        : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented = option;
        // Only the left edge moves: at depth 3 the icon and name start 24 pixels further in.
        indented.rect.setLeft(option.rect.left() + kIndentPixels * index.data(kDepthRole).toInt());
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The width grows by the same indent that paint() uses, so that deep entries are measured
        // at the width they really take.
        size.rwidth() += kIndentPixels * index.data(kDepthRole).toInt();
        if (rowHeight_ > 0) {
            size.setHeight(rowHeight_);
        }
        return size;
    }

private:
    int rowHeight_;
};

// Enter opens the highlighted folder while the list has the focus.
class EnterOpens : public QObject {
public:
    EnterOpens(QListWidget* list, TDirectoryListBox* box) : QObject(list), list_(list), box_(box) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        // With no current item this is -1; OpenItem then finds no item and does nothing.
        int row = list_->currentRow();
        Application->HandleEvent([this, row] { box_->OpenItem(row); });
        return true;
    }

private:
    QListWidget* list_;
    TDirectoryListBox* box_;
};

std::string JoinLevel(const std::string& folder, const std::string& name) {
    // A root already ends in a backslash: "C:\" and "A" give "C:\A", while "C:\A" and "B" give
    // "C:\A\B". The folder must not be empty, since back() reads its last character.
    return folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

} // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* widget)
    : TControl(widget), list_(qobject_cast<QListWidget*>(widget)), directory_(CurrentFolder()) {
    // A missing property converts to 0, which leaves rows and icons at their natural size.
    int rowHeight = list_->property("ItemHeight").toInt();
    list_->setItemDelegate(new IndentDelegate(list_, rowHeight));
    if (rowHeight > 0) {
        // The icons shrink to the row rather than overlap the rows around.
        int side = std::min(rowHeight, list_->style()->pixelMetric(QStyle::PM_SmallIconSize));
        list_->setIconSize(QSize(side, side));
    }
    list_->installEventFilter(new EnterOpens(list_, this));
    QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [this](QListWidgetItem* item) {
        int row = list_->row(item);
        Application->HandleEvent([this, row] { OpenItem(row); });
    });
    Fill();
}

void TDirectoryListBox::SetDirectory(const std::string& path) {
    // If this raises, Update is not reached, so the list and directory_ still show the old folder.
    ChangeFolder(path);
    Update();
}

void TDirectoryListBox::Update() {
    directory_ = CurrentFolder();
    Fill();
}

void TDirectoryListBox::OpenItem(int row) {
    QListWidgetItem* item = list_->item(row);
    if (item != nullptr) {
        SetDirectory(item->data(kPathRole).toByteArray().toStdString());
    }
}

void TDirectoryListBox::Fill() {
    QStyle* style = QApplication::style();
    list_->clear();
    // Each item is whole before it joins the list: a change to a listed item has the view
    // lay out every row again, which made a fill cost the square of the count.
    auto add = [this](const QIcon& icon, const std::string& name, const std::string& path,
                      int depth) {
        auto* item = new QListWidgetItem(icon, ToQt(name));
        item->setData(kPathRole, QByteArray::fromStdString(path));
        item->setData(kDepthRole, depth);
        list_->addItem(item);
    };

    // directory_ is "X:\" or "X:\level\...\level".
    std::string path = directory_.substr(0, 3);
    add(style->standardIcon(QStyle::SP_DriveHDIcon), path, path, 0);
    int depth = 0;
    for (std::size_t start = 3; start < directory_.size();) {
        std::size_t end = directory_.find('\\', start);
        if (end == std::string::npos) {
            end = directory_.size();
        }
        std::string level = directory_.substr(start, end - start);
        path = JoinLevel(path, level);
        add(style->standardIcon(QStyle::SP_DirOpenIcon), level, path, ++depth);
        start = end + 1;
    }
    int openRow = list_->count() - 1;

    std::vector<std::string> subfolders;
    try {
        subfolders = SubfolderNames(directory_);
    } catch (const EInOutError&) {
        // A folder that can be entered but not read shows no subfolders.
    }
    QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon);
    for (const std::string& name : subfolders) {
        // Hidden folders stay out of the list, as the system's own folder lists keep them.
        if ((FileGetAttr(JoinLevel(directory_, name)) & faHidden) != 0) {
            continue;
        }
        add(closed, name, JoinLevel(directory_, name), depth + 1);
    }
    list_->setCurrentRow(openRow);
}
