// Adapters of the list controls: the report list view (QTableView over ListViewModel), combo
// boxes and list boxes (over StringListModel).
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>

#include "ui/list_boxes.h"
#include "ui/list_view.h"
#include "ui/qt/adapter.h"
#include "ui/qt/conversions.h"
#include "ui/qt/form_binder.h"
#include "ui/qt/list_models.h"

namespace ui::qt {

namespace {

// Binds a ui::ListView to a QTableView in report form. User clicks and selection changes go to the
// model through run. syncOwn pushes model changes to the view, checking them against the revision
// counters it keeps so only what changed is redone.
class ListViewAdapter final : public Adapter {
  public:
    ListViewAdapter(FormBinder& b, ui::ListView& l, QWidget* parent)
        : Adapter(b, l), list_(l), w_(new QTableView(parent)), model_(new ListViewModel(l, w_)) {
        // The model is created with the table as its QObject parent, so it is destroyed with the
        // table.
        w_->setModel(model_);
        w_->verticalHeader()->hide();
        // Rows keep the height syncOwn sets from the font, and the user cannot drag them taller or
        // shorter.
        w_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        w_->setSelectionBehavior(QAbstractItemView::SelectRows);
        w_->setWordWrap(false);
        w_->setShowGrid(false);
        w_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        w_->horizontalHeader()->setSectionsClickable(true);
        w_->horizontalHeader()->setHighlightSections(false);
        w_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setWidget(w_, false, w_->viewport());
        // The clicked header section is the column index handed to the model's columnClick, so
        // sorting by column is left to the model.
        QObject::connect(w_->horizontalHeader(), &QHeaderView::sectionClicked, this,
                         [this](int section) { run([&] { list_.columnClick(static_cast<std::size_t>(section)); }); });
        // A cell click passes its row to onItemClick when one is set, then runs the control's
        // click, always in that order.
        QObject::connect(w_, &QTableView::clicked, this, [this](const QModelIndex& index) {
            run([&] {
                if (list_.onItemClick) {
                    list_.onItemClick(static_cast<std::size_t>(index.row()));
                }
                list_.click();
            });
        });
        // Both signals feed selectionFromView, so either a changed selection or a moved current
        // row reaches the model.
        QObject::connect(w_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                         [this] { selectionFromView(); });
        QObject::connect(w_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                         [this] { selectionFromView(); });
    }

  private:
    // Hands the view's selection to the model as inclusive row ranges plus the current row, -1
    // when there is none. It returns at once while applying_ is set, so the selection syncOwn
    // writes is not sent back as if the user had made it.
    void selectionFromView() {
        if (applying_) {
            return;
        }
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        // Under SelectRows each range spans whole rows, so only its top and bottom rows are kept;
        // rows 2 to 4 selected give the pair (2, 4).
        for (const QItemSelectionRange& r : w_->selectionModel()->selection()) {
            ranges.emplace_back(static_cast<std::size_t>(r.top()), static_cast<std::size_t>(r.bottom()));
        }
        const QModelIndex current = w_->selectionModel()->currentIndex();
        list_.selectionFromView(ranges, current.isValid() ? current.row() : -1);
    }

    // Rebuilds the view's selection from the rows' selected flags, merging each run of adjacent
    // selected rows into one range across all columns.
    void applySelection() {
        QItemSelection selection;
        const auto& rows = list_.rows();
        // Index of the last column; columnCount is at least 1, so this is at least 0.
        const int columns = model_->columnCount() - 1;
        std::size_t i = 0;
        // Trace with flags F T T F T: at i=1, j moves to 2 and range (1,2) is added, then i jumps
        // to 3; at i=4 j stays 4, giving (4,4).
        while (i < rows.size()) {
            if (!rows[i].selected) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j + 1 < rows.size() && rows[j + 1].selected) {
                ++j;
            }
            selection.select(model_->index(static_cast<int>(i), 0), model_->index(static_cast<int>(j), columns));
            i = j + 1;
        }
        // ClearAndSelect drops what the view had before, so rows the model deselected do not stay
        // highlighted.
        w_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        // The current row moves only when selectedItem is within the rows; NoUpdate keeps this
        // move from altering the selection just set.
        if (list_.selectedItem >= 0 && static_cast<std::size_t>(list_.selectedItem) < rows.size()) {
            w_->selectionModel()->setCurrentIndex(model_->index(static_cast<int>(list_.selectedItem), 0),
                                                  QItemSelectionModel::NoUpdate);
        }
    }

    // Column widths come from the model's units through px; a width of zero or less hides the
    // column instead of sizing it.
    void applyColumns() {
        const auto& columns = list_.columns();
        QHeaderView* header = w_->horizontalHeader();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const int width = px(columns[c].width);
            w_->setColumnHidden(static_cast<int>(c), width <= 0);
            if (width > 0) {
                header->resizeSection(static_cast<int>(c), width);
            }
        }
    }

    void syncOwn() override {
        // applying_ stays set for the whole pass, so selection signals caused by this sync's own
        // changes to the view are not mirrored back.
        applying_ = true;
        list_.applyPendingSort();
        bool rowsChanged = false;
        // On the first sync or a new layout revision the model is reset. The data and column
        // revisions are recorded along with it, because the reset already covers them.
        if (!synced_ || list_.layoutRevision() != layout_) {
            layout_ = list_.layoutRevision();
            data_ = list_.dataRevision();
            columnsRev_ = list_.columnsRevision();
            model_->relayout();
            applyColumns();
            rowsChanged = true;
        } else {
            if (list_.columnsRevision() != columnsRev_) {
                columnsRev_ = list_.columnsRevision();
                model_->headersChanged();
                applyColumns();
            }
            if (list_.dataRevision() != data_) {
                data_ = list_.dataRevision();
                model_->contentsChanged();
                rowsChanged = true;
            }
        }
        // After a reset the view has lost its selection, and after a content change the selected
        // flags may differ, so in both cases the selection is rebuilt from the model.
        if (rowsChanged) {
            applySelection();
        }
        // A stamp rather than a row is compared, so asking twice for the same row scrolls again; a
        // negative row only uses up the stamp.
        if (list_.ensureVisibleStamp() != ensureStamp_) {
            ensureStamp_ = list_.ensureVisibleStamp();
            if (list_.ensureVisibleRow() >= 0) {
                w_->scrollTo(model_->index(static_cast<int>(list_.ensureVisibleRow()), 0));
            }
        }
        // Font and colours are compared with cached copies, so the widget is restyled only on the
        // first sync or an actual change.
        if (!synced_ || list_.foreColor != fore_ || list_.backColor != back_ || !(list_.font == font_)) {
            fore_ = list_.foreColor;
            back_ = list_.backColor;
            font_ = list_.font;
            setColors(w_, fore_, back_);
            w_->setFont(toQFont(font_));
            // Row height is the font's height plus 4 pixels; a 16-pixel font gives 20-pixel rows.
            w_->verticalHeader()->setDefaultSectionSize(w_->fontMetrics().height() + 4);
        }
        w_->setShowGrid(list_.gridLines);
        w_->setSelectionMode(list_.multiSelect ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
        w_->horizontalHeader()->setVisible(!list_.hideColumnHeaders);
        w_->horizontalHeader()->setSortIndicatorShown(list_.sorted);
        // The indicator's column and direction are set only while the list is sorted; otherwise
        // the line above hides it.
        if (list_.sorted) {
            w_->horizontalHeader()->setSortIndicator(
                static_cast<int>(list_.sortKey),
                list_.sortOrder == ui::SortOrder::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        }
        // synced_ is set last so that every branch keyed on !synced_ runs on the first pass.
        synced_ = true;
        applying_ = false;
    }

    ui::ListView& list_;
    QTableView* w_;
    ListViewModel* model_;
    bool applying_ = false;
    bool synced_ = false;
    // Revisions last read from the model; each sync compares them to choose between a reset, a
    // header refresh and a content refresh.
    unsigned long layout_ = 0;
    unsigned long data_ = 0;
    unsigned long columnsRev_ = 0;
    unsigned long ensureStamp_ = 0;
    ui::Color fore_ = 0;
    ui::Color back_ = 0;
    ui::Font font_;
};

// A combo box that tells the model when its list opens and closes.
class ModelComboBox final : public QComboBox {
  public:
    explicit ModelComboBox(QWidget* parent) : QComboBox(parent) {}
    std::function<void()> aboutToShow;
    std::function<void()> hidden;
    // aboutToShow runs before the list opens, so the model is marked dropped down before the user
    // sees the list.
    void showPopup() override {
        if (aboutToShow) {
            aboutToShow();
        }
        QComboBox::showPopup();
        // The click that closes the list outside it ends there, as with the system's lists:
        // it does not also click what lies below.
        view()->window()->setAttribute(Qt::WA_NoMouseReplay);
    }
    // hidden runs only after Qt has closed the list.
    void hidePopup() override {
        QComboBox::hidePopup();
        if (hidden) {
            hidden();
        }
    }
};

// Binds a ui::ComboBox to a ModelComboBox. Choosing an item, typing, and opening or closing the
// list all reach the model. syncOwn and syncAfterVisibility push the model's items, index, text,
// style and dropped-down state back to the widget.
class ComboAdapter final : public Adapter {
  public:
    ComboAdapter(FormBinder& b, ui::ComboBox& c, QWidget* parent)
        : Adapter(b, c), combo_(c), w_(new ModelComboBox(parent)), model_(new StringListModel(c.list, w_)) {
        w_->setModel(model_);
        // At most 20 items show before the list scrolls.
        w_->setMaxVisibleItems(20);
        setWidget(w_, false);
        // activated fires only on a user's choice, not on the setCurrentIndex in syncOwn, so it
        // needs no applying_ check.
        QObject::connect(w_, QOverload<int>::of(&QComboBox::activated), this,
                         [this](int index) { run([&] { combo_.setListIndex(index); }); });
        // editTextChanged also fires for setEditText in syncOwn, hence the applying_ check.
        QObject::connect(w_, &QComboBox::editTextChanged, this, [this](const QString& text) {
            if (!applying_) {
                run([&] { combo_.setText(text.toStdString()); });
            }
        });
        // When the user opens the list, the model is marked dropped down before onDropDown runs.
        // shownDropped_ records that the widget shows it open, so syncAfterVisibility does not
        // open it again.
        w_->aboutToShow = [this] {
            if (applying_) {
                return;
            }
            combo_.droppedDown = true;
            shownDropped_ = true;
            run([&] {
                if (combo_.onDropDown) {
                    combo_.onDropDown();
                }
            });
        };
        // A close made by the user records the list as shut and calls the model's closeUp; a close
        // made by syncAfterVisibility skips both.
        w_->hidden = [this] {
            if (!applying_) {
                shownDropped_ = false;
                run([&] { combo_.closeUp(); });
            }
        };
    }

  private:
    void syncOwn() override {
        applying_ = true;
        // The model is reset only on the first sync or when the item list's revision moved.
        if (!synced_ || combo_.list.revision() != revision_) {
            revision_ = combo_.list.revision();
            model_->relayout();
        }
        // Only the DropDownList style is read-only; every other style gets a line edit.
        const bool editable = combo_.style != ui::ComboStyle::DropDownList;
        if (w_->isEditable() != editable) {
            w_->setEditable(editable);
        }
        if (w_->currentIndex() != combo_.listIndex()) {
            w_->setCurrentIndex(combo_.listIndex());
        }
        // The edit text is written only for editable styles and only when it differs, so a sync
        // with nothing changed leaves the line edit alone.
        if (editable && w_->currentText() != qs(combo_.text())) {
            w_->setEditText(qs(combo_.text()));
        }
        if (!synced_ || !(combo_.font == font_) || combo_.foreColor != fore_ || combo_.backColor != back_) {
            font_ = combo_.font;
            fore_ = combo_.foreColor;
            back_ = combo_.backColor;
            w_->setFont(toQFont(font_));
            setColors(w_, fore_, back_);
            // The line edit exists only for editable styles and takes the colours separately from
            // the box.
            if (w_->lineEdit() != nullptr) {
                setColors(w_->lineEdit(), fore_, back_);
            }
        }
        applying_ = false;
        synced_ = true;
    }

    // The dropped-down state is applied after visibility and only while the combo is visible,
    // because a hidden combo's list is not opened. The list is opened or closed only when the
    // model's state differs from what the widget last showed.
    void syncAfterVisibility() override {
        if (combo_.droppedDown != shownDropped_ && w_->isVisible()) {
            shownDropped_ = combo_.droppedDown;
            // With applying_ set, the aboutToShow and hidden callbacks return early, so an open or
            // close made by this code neither runs onDropDown nor calls closeUp.
            applying_ = true;
            if (shownDropped_) {
                w_->showPopup();
            } else {
                w_->hidePopup();
            }
            applying_ = false;
        }
    }

    ui::ComboBox& combo_;
    ModelComboBox* w_;
    StringListModel* model_;
    bool applying_ = false;
    bool synced_ = false;
    // Whether the widget's list was last known open; compared with the model's droppedDown.
    bool shownDropped_ = false;
    unsigned long revision_ = 0;
    ui::Font font_;
    ui::Color fore_ = 0;
    ui::Color back_ = 0;
};

// Binds a ui::ListBox to a QListView over the control's strings. A click stores the selected rows
// and the clicked index in the model. syncOwn applies the items, selection mode, current row and
// styling.
class ListBoxAdapter final : public Adapter {
  public:
    ListBoxAdapter(FormBinder& b, ui::ListBox& l, QWidget* parent)
        : Adapter(b, l), list_(l), w_(new QListView(parent)), model_(new StringListModel(l.list, w_)) {
        w_->setModel(model_);
        w_->setUniformItemSizes(true);
        setWidget(w_, false, w_->viewport());
        QObject::connect(w_, &QListView::clicked, this, [this](const QModelIndex& index) {
            run([&] {
                // selectedItems is filled before setListIndex, so the new selection is already in
                // the model when it runs.
                updateSelected();
                list_.setListIndex(index.row());
            });
        });
    }

  private:
    // Rebuilds selectedItems from scratch in the order the selection model lists the rows, not
    // sorted; an empty selection leaves it empty.
    void updateSelected() {
        list_.selectedItems.clear();
        for (const QModelIndex& i : w_->selectionModel()->selectedRows()) {
            list_.selectedItems.push_back(i.row());
        }
    }

    void syncOwn() override {
        if (!synced_ || list_.list.revision() != revision_) {
            revision_ = list_.list.revision();
            model_->relayout();
        }
        w_->setSelectionMode(list_.multiSelect ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
        // A listIndex outside the rows gives an invalid index, which clears the view's current
        // item.
        const QModelIndex want = model_->index(list_.listIndex(), 0);
        if (w_->currentIndex() != want) {
            w_->setCurrentIndex(want);
        }
        if (!synced_ || !(list_.font == font_) || list_.foreColor != fore_ || list_.backColor != back_) {
            font_ = list_.font;
            fore_ = list_.foreColor;
            back_ = list_.backColor;
            w_->setFont(toQFont(font_));
            setColors(w_, fore_, back_);
        }
        // No applying_ guard is needed here: the only signal handled is clicked, which
        // setCurrentIndex does not emit.
        synced_ = true;
    }

    ui::ListBox& list_;
    QListView* w_;
    StringListModel* model_;
    bool synced_ = false;
    unsigned long revision_ = 0;
    ui::Font font_;
    ui::Color fore_ = 0;
    ui::Color back_ = 0;
};

}  // namespace

// Picks the adapter by control kind. Every kind other than ListView and ComboBox is cast to
// ListBox, so only these three kinds may be passed.
std::unique_ptr<Adapter> makeListAdapter(FormBinder& binder, ui::Control& control, QWidget* parent) {
    switch (control.kind()) {
        case ui::ControlKind::ListView:
            return std::make_unique<ListViewAdapter>(binder, static_cast<ui::ListView&>(control), parent);
        case ui::ControlKind::ComboBox:
            return std::make_unique<ComboAdapter>(binder, static_cast<ui::ComboBox&>(control), parent);
        default:
            return std::make_unique<ListBoxAdapter>(binder, static_cast<ui::ListBox&>(control), parent);
    }
}

}  // namespace ui::qt
