// A table header that remembers how large each title is. A plain header measures every title
// again (text shaping included) each time its model is reset, which a grid whose query is
// re-opened at every search pays for dozens of columns and every row number; titles rarely
// change, so their sizes are kept by text until the font or the style changes.
#pragma once

#include <QHash>
#include <QHeaderView>

class QTableView;

namespace korv::ui {

class HeaderView : public QHeaderView {
public:
    explicit HeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Puts a header of this kind on both sides of a table, with the table's usual settings.
    static void install(QTableView* table);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    struct Key {
        QString text;
        bool sortIndicator = false;
        bool operator==(const Key& o) const { return sortIndicator == o.sortIndicator && text == o.text; }
    };
    friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.text, k.sortIndicator); }
    static constexpr qsizetype MaxSizesKept = 1024;
    mutable QHash<Key, QSize> sizes_;
};

} // namespace korv::ui
