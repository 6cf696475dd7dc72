#pragma once
// Qt item models over the control model's lists: a list view's rows (only the rows on screen are
// ever read, so a million rows scroll smoothly) and a combo or list box's items.
#include <QAbstractListModel>
#include <QAbstractTableModel>

#include "ui/list_view.h"
#include "ui/string_list.h"

namespace ui::qt {

class ListViewModel final : public QAbstractTableModel {
  public:
    explicit ListViewModel(ui::ListView& list, QObject* parent = nullptr) : QAbstractTableModel(parent), list_(list) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows were added, removed or reordered.
    void relayout();
    // Row contents changed.
    void contentsChanged();
    // Column captions changed.
    void headersChanged();

  private:
    ui::ListView& list_;
    int columns_ = 1;
};

class StringListModel final : public QAbstractListModel {
  public:
    explicit StringListModel(const ui::StringList& list, QObject* parent = nullptr)
        : QAbstractListModel(parent), list_(list) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void relayout();

  private:
    const ui::StringList& list_;
};

}  // namespace ui::qt
