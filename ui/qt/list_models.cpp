/*
 * Implements the Qt item models the list adapters read. ListViewModel answers cells, icons,
 * colours, fonts and check states straight from the ui::ListView on each request. StringListModel
 * exposes a string list's texts. Neither model copies the data, so the adapters call relayout or
 * the change notices whenever the list's revisions move.
 */
#include "ui/qt/list_models.h"

#include <QFont>

#include "platform/qt/pictures.h"
#include "ui/image_list.h"
#include "ui/qt/conversions.h"

namespace ui::qt {

int ListViewModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(list_.rowCount());
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
    // columns_ is cached by relayout, so the column count stays fixed between resets.
    return parent.isValid() ? 0 : columns_;
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    // The row is checked against the list again, because the list may have changed before the view
    // was told.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= list_.rowCount()) {
        return {};
    }
    const ui::ListItem& item = list_.row(static_cast<std::size_t>(index.row()));
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            const std::string_view cell = item.cell(static_cast<std::size_t>(index.column()));
            return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
        }
        case Qt::DecorationRole:
            // Only column 0 shows an icon, and an icon number of 0 or less shows none.
            if (index.column() == 0 && item.icon > 0 && list_.smallIcons != nullptr) {
                const ui::ImageList& images = *list_.smallIcons;
                return platform::qt::picturePixmap(images.picture(item.icon),
                                                   QSize(images.imageWidth, images.imageHeight));
            }
            return {};
        case Qt::ForegroundRole:
            return toQColor(item.foreColor);
        case Qt::FontRole:
            if (item.bold) {
                QFont f = toQFont(list_.font);
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::CheckStateRole:
            if (index.column() == 0 && list_.checkboxes) {
                return item.checked ? Qt::Checked : Qt::Unchecked;
            }
            return {};
        default:
            return {};
    }
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    const auto& columns = list_.columns();
    if (section < 0 || static_cast<std::size_t>(section) >= columns.size()) {
        return {};
    }
    return qs(columns[static_cast<std::size_t>(section)].text);
}

void ListViewModel::relayout() {
    beginResetModel();
    // At least one column, so a list with no columns still shows its rows; zero columns give 1,
    // three give 3.
    columns_ = std::max(1, static_cast<int>(list_.columns().size()));
    endResetModel();
}

void ListViewModel::contentsChanged() {
    // An empty list emits nothing, since the bottom-right index would be row -1.
    if (list_.rowCount() > 0) {
        emit dataChanged(index(0, 0), index(static_cast<int>(list_.rowCount()) - 1, columns_ - 1));
    }
}

void ListViewModel::headersChanged() {
    const int wanted = std::max(1, static_cast<int>(list_.columns().size()));
    // A changed column count needs a full reset; changed captions alone need only a header notice.
    if (wanted != columns_) {
        relayout();
        return;
    }
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

int StringListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.count();
}

QVariant StringListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return qs(list_.text(index.row()));
}

// With nothing cached, a reset is the only way the views learn that the list changed.
void StringListModel::relayout() {
    beginResetModel();
    endResetModel();
}

}  // namespace ui::qt
